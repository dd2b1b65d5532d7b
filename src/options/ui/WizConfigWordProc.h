// The Word Processor page (1038): the program letters open in.
#pragma once

#include <array>

#include "options/OptionPages.h"
#include "options/ui/ConfigPage.h"

namespace orbly::options {

// Edits a WordProcessorPage copy of the settings; only GetValues carries it to CSettings.
class CWizConfigWordProc final : public CConfigPage {
public:
    static constexpr int kDefault = 1709;
    static constexpr int kOther = 1710;
    static constexpr int kPath = 1712;
    static constexpr int kBrowse = 1713;

    CWizConfigWordProc(CCSPropertySheet& sheet, const CSettings& settings, IDocumentUi& ui);

    void GetValues(CSettings& settings) override;
    void Choose(int choice);
    const WordProcessorPage& State() const { return m_page; }

private:
    bool Leave() override;
    void ReadFields();
    void Show();

    // A reference used again on leaving, so the object must outlive the page.
    IDocumentUi& m_ui;
    WordProcessorPage m_page;
    // Index 0 is the default program and 1 the user's own, the numbers passed to Choose.
    std::array<wxRadioButton*, 2> m_choices{};
    PathRow m_path{};
};

}  // namespace orbly::options
