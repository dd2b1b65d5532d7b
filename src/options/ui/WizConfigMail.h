// The Mail page (1011): which program Send Mail starts.
#pragma once

#include <array>

#include "options/OptionPages.h"
#include "options/ui/ConfigPage.h"

namespace orbly::options {

// Edits a MailPage copy of the mail settings, which reach CSettings only through GetValues.
class CWizConfigMail final : public CConfigPage {
public:
    static constexpr int kDefault = 1678;
    // The ids don't follow the choice numbers: kOutlookExpress is choice 1 with id 1682, while
    // kNetscape3 is choice 3 with id 1679. Never work out one from the other.
    static constexpr int kOutlookExpress = 1682;
    static constexpr int kOutlook = 1681;
    static constexpr int kNetscape3 = 1679;
    static constexpr int kNetscape4 = 1680;
    static constexpr int kOther = 1705;
    static constexpr int kPath = 1677;
    static constexpr int kBrowse = 1676;

    CWizConfigMail(CCSPropertySheet& sheet, const CSettings& settings, const IProgramFacts& facts,
                   IDocumentUi& ui);

    void GetValues(CSettings& settings) override;
    // A click on a choice (0 default ... 5 other).
    void Choose(int choice);
    const MailPage& State() const { return m_page; }

private:
    bool Leave() override;
    void ReadFields();
    void Show();

    // Kept by reference, like m_ui; both are used on each click on a choice and on leaving, so
    // they must outlive the page.
    const IProgramFacts& m_facts;
    IDocumentUi& m_ui;
    MailPage m_page;
    std::array<wxRadioButton*, 6> m_choices{};
    PathRow m_path{};
};

}  // namespace orbly::options
