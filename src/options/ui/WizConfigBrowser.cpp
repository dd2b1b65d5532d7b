#include "options/ui/WizConfigBrowser.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "widgets/WxText.h"

namespace orbly::options {

CWizConfigBrowser::CWizConfigBrowser(CCSPropertySheet& sheet, const CSettings& settings,
                                     const IProgramFacts& facts, IDocumentUi& ui)
    : CConfigPage(sheet, ConfigPage::Browser, 1209, "Browser"),
      m_facts(facts),
      m_ui(ui),
      m_page(OpenBrowserPage(settings, facts)) {
    // The order is the meaning: an index here is the value of m_page.choice, so 0 is the default
    // browser and 3 is "Other", as used below.
    m_choices = {
        AddChoice(kDefault, "Use &Default Browser", true), AddChoice(kNetscape, "&Netscape", false),
        AddChoice(kExplorer, "Internet &Explorer", false), AddChoice(kOther, "&Other", false)};
    m_path = AddPathRow("&Path", kPath, kBrowse, "B&rowse");
    m_addHttp = new wxCheckBox(Box(), kAddHttp, "Automatically add http:// in the URL when ");
    Controls()->Add(m_addHttp, 0, wxTOP, 6);
    Controls()->Add(new wxStaticText(Box(), wxID_ANY, "launching Internet Browser Software"), 0,
                    wxLEFT, FromDIP(24));

    OnChoices(m_choices, [this](int choice) { Choose(choice); });
    // Typing a path of one's own chooses "Other".
    m_path.edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        EditBrowserPath(m_page, m_path.edit->GetValue().utf8_string());
        m_choices[3]->SetValue(true);
    });
    OnBrowse(m_path, [] { return ProgramFileBrowse(); });
    // Show does not touch the check box, so it is set once here.
    m_addHttp->SetValue(m_page.addHttpPrefix);
    Show();
}

void CWizConfigBrowser::OnSetActive() {
    CConfigPage::OnSetActive();
    // With the default browser chosen, the path is looked up again each time the page opens, so it
    // is not left over from an earlier visit.
    if (m_page.choice == 0) {
        m_page.path = BrowserPathFor(0, m_facts);
    }
    Show();
}

void CWizConfigBrowser::Choose(int choice) {
    ReadFields();
    ChooseBrowser(m_page, choice, m_facts);
    Show();
}

void CWizConfigBrowser::ReadFields() {
    m_page.path = m_path.edit->GetValue().utf8_string();
    m_page.addHttpPrefix = m_addHttp->GetValue();
}

void CWizConfigBrowser::Show() {
    const auto choice = static_cast<std::size_t>(m_page.choice);
    // A choice outside the list, including a negative one that the cast makes huge, selects no
    // button.
    if (choice < m_choices.size()) {
        m_choices[choice]->SetValue(true);
    }
    // ChangeValue sends no wxEVT_TEXT; with SetValue the typing handler would run and switch the
    // choice to "Other".
    m_path.edit->ChangeValue(widgets::Utf8(m_page.path));
    m_path.Enable(m_page.PathEnabled());
}

bool CWizConfigBrowser::Leave() {
    ReadFields();
    const bool left = LeaveBrowserPage(m_page, m_ui);
    // Runs whether or not the page may be left, so the controls show m_page as the check left it.
    Show();
    return left;
}

// Reads m_page, not the controls. The check box reaches m_page only through ReadFields, which
// Choose and Leave call.
void CWizConfigBrowser::GetValues(CSettings& settings) {
    BrowserPageValues(m_page, settings);
}

}  // namespace orbly::options
