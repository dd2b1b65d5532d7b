/*
 * Chooses between the default word processor and a program given by path, holding the state in a
 * WordProcessorPage. ReadFields and Show move that state from and to the controls, and Leave puts
 * the page to its check before GetValues is of use. Unlike the path, the choice is stored at the
 * click, by Choose.
 */
#include "options/ui/WizConfigWordProc.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "widgets/WxText.h"

namespace orbly::options {

CWizConfigWordProc::CWizConfigWordProc(CCSPropertySheet& sheet, const CSettings& settings,
                                       IDocumentUi& ui)
    : CConfigPage(sheet, ConfigPage::WordProcessor, 1247, "Word Processor"),
      m_ui(ui),
      m_page(OpenWordProcessorPage(settings)) {
    m_choices = {AddChoice(kDefault, "&Use Default ", true), AddChoice(kOther, "&Other", false)};
    m_path = AddPathRow("Path:", kPath, kBrowse, "&...");
    OnChoices(m_choices, [this](int choice) { Choose(choice); });
    OnBrowse(m_path, [] { return ProgramFileBrowse(); });
    m_choices[0]->SetToolTip(
        "Choose this to use the system default RTF word processor (Recommended!)");
    m_choices[1]->SetToolTip(
        "Choose this if you do not want to use system default RTF word processor");
    m_path.edit->SetToolTip("Type custom word processor path here");
    m_path.browse->SetToolTip("Click here to browse the path for custom word processor");
    Show();
}

// The typed path is read before Show rewrites the edit field, so it survives switching between the
// two choices.
void CWizConfigWordProc::Choose(int choice) {
    ReadFields();
    m_page.choice = choice;
    Show();
}

void CWizConfigWordProc::ReadFields() {
    m_page.path = m_path.edit->GetValue().utf8_string();
}

void CWizConfigWordProc::Show() {
    // Any choice but 0 selects the Other button, so an unexpected stored number can't index past
    // the two entries.
    m_choices[m_page.choice == 0 ? 0 : 1]->SetValue(true);
    m_path.edit->ChangeValue(widgets::Utf8(m_page.path));
    m_path.Enable(m_page.PathEnabled());
}

// The result of the check decides whether the page may be left; the path is read first so that it
// judges the current text.
bool CWizConfigWordProc::Leave() {
    ReadFields();
    return LeaveWordProcessorPage(m_page, m_ui);
}

void CWizConfigWordProc::GetValues(CSettings& settings) {
    WordProcessorPageValues(m_page, settings);
}

}  // namespace orbly::options
