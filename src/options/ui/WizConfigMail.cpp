/*
 * Keeps a MailPage and the widgets in step, with the rules for choices and paths left to the
 * functions that work on MailPage. Each event follows the same path: ReadFields takes the typed
 * path into m_page, a page function changes or checks it, and Show writes the result back to the
 * controls. GetValues then works from m_page alone.
 */
#include "options/ui/WizConfigMail.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "options/OptionPages.h"
#include "widgets/WxText.h"

namespace orbly::options {

CWizConfigMail::CWizConfigMail(CCSPropertySheet& sheet, const CSettings& settings,
                               const IProgramFacts& facts, IDocumentUi& ui)
    : CConfigPage(sheet, ConfigPage::Mail, 1205, "Mail"),
      m_facts(facts),
      m_ui(ui),
      m_page(OpenMailPage(settings)) {
    // The position in the array is the choice number: Show selects m_choices[m_page.choice], so a
    // new button must go in at the place of its number.
    m_choices = {AddChoice(kDefault, "&Use Default ", true),
                 AddChoice(kOutlookExpress, "&MS Outlook Express", false),
                 AddChoice(kOutlook, "M&S Outlook 97/98", false),
                 AddChoice(kNetscape3, "&Netscape 3.0", false),
                 AddChoice(kNetscape4, "N&etscape 4.04 and onwards", false),
                 AddChoice(kOther, "&Other", false)};
    m_path = AddPathRow("Path:", kPath, kBrowse, "&...");
    OnChoices(m_choices, [this](int choice) { Choose(choice); });
    // Reads the choice when the button is clicked, so the browse settings match the program
    // selected at that moment.
    OnBrowse(m_path, [this] { return MailBrowse(m_page.choice); });

    m_choices[0]->SetToolTip("Orbly will use system default Email client if this is checked");
    m_choices[1]->SetToolTip("Orbly will use Microsoft Outlook Express if this is checked");
    m_choices[2]->SetToolTip("Orbly will use Microsoft Outlook 97/98 if this is checked");
    m_choices[3]->SetToolTip(widgets::Text(StringId::NetscapeMailTip));
    m_choices[4]->SetToolTip(widgets::Text(StringId::NetscapeMailTip));
    m_path.edit->SetToolTip(widgets::Text(StringId::MailPathTip));
    m_path.browse->SetToolTip(widgets::Text(StringId::MailBrowseTip));
    Show();
}

// ReadFields must come first. Show overwrites the edit field from m_page.path, so text typed since
// the last read would otherwise be lost.
void CWizConfigMail::Choose(int choice) {
    ReadFields();
    ChooseMailClient(m_page, choice, m_facts, m_ui);
    Show();
}

void CWizConfigMail::ReadFields() {
    m_page.path = m_path.edit->GetValue().utf8_string();
}

void CWizConfigMail::Show() {
    const auto choice = static_cast<std::size_t>(m_page.choice);
    // A negative choice turns into a huge std::size_t in the cast, so this one test covers both
    // ends of the range.
    if (choice < m_choices.size()) {
        m_choices[choice]->SetValue(true);
    }
    m_path.edit->ChangeValue(widgets::Utf8(m_page.path));
    m_path.Enable(m_page.PathEnabled());
}

// Show runs even when leaving is refused, so the controls match whatever LeaveMailPage did to
// m_page.
bool CWizConfigMail::Leave() {
    ReadFields();
    const bool left = LeaveMailPage(m_page, m_facts, m_ui);
    Show();
    return left;
}

void CWizConfigMail::GetValues(CSettings& settings) {
    MailPageValues(m_page, m_facts, settings);
}

}  // namespace orbly::options
