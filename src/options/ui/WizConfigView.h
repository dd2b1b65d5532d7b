// The View page (1013): how the directory organises names, and the prefixes and postfixes it
// leaves out (edited on the page's own copies).
#pragma once

#include <array>

#include "options/OptionPages.h"
#include "options/ui/ConfigPage.h"

namespace orbly::options {

class CWizConfigView final : public CConfigPage {
public:
    static constexpr int kDefault = 1685;
    static constexpr int kFirstName = 1687;
    static constexpr int kFamilyName = 1686;
    static constexpr int kDefine = 1684;

    CWizConfigView(CCSPropertySheet& sheet, const CSettings& settings);

    void GetValues(CSettings& settings) override;
    const ViewPage& State() const { return m_page; }

private:
    bool Leave() override;
    void OnDefine();

    ViewPage m_page;
    std::array<wxRadioButton*, 3> m_choices{};
};

}  // namespace orbly::options
