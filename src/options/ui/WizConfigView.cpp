/*
 * Lets the user pick one of three ways to organise names and edit the prefix and postfix lists in
 * a dialog. All edits stay in m_page until GetValues writes them to the settings. The lists reach
 * m_page as soon as the dialog is accepted, but the radio buttons are read only in Leave, so that
 * must run first.
 */
#include "options/ui/WizConfigView.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "options/ui/DlgPrefixPostfix.h"
#include "widgets/WxText.h"

namespace orbly::options {

CWizConfigView::CWizConfigView(CCSPropertySheet& sheet, const CSettings& settings)
    : CConfigPage(sheet, ConfigPage::View, 1208, "View"), m_page(OpenViewPage(settings)) {
    auto* intro = new wxStaticText(Box(), wxID_ANY,
                                   "Orbly can be customized to view entries in the tree "
                                   "displayed in the left of the program window. ");
    intro->Wrap(FromDIP(320));
    Controls()->Add(intro, 0, wxBOTTOM, 8);
    m_choices = {AddChoice(kDefault, "Use &Default", true),
                 AddChoice(kFirstName, "Organize based on &First Name", false),
                 AddChoice(kFamilyName, "Organize based on Family &Name", false)};
    auto* define = new wxButton(Box(), kDefine, "Define");
    Controls()->Add(define, 0, wxTOP, 6);
    define->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefine(); });

    m_choices[0]->SetToolTip("Do not use custom display");
    m_choices[1]->SetToolTip(widgets::Text(StringId::OrganizeFirstTip));
    m_choices[2]->SetToolTip(widgets::Text(StringId::OrganizeFamilyTip));
    define->SetToolTip(widgets::Text(StringId::DefineListsTip));
    // The stored value indexes m_choices directly. Anything outside 0 to 2 selects the first
    // button, and that includes -1, which becomes a huge number in the cast.
    const auto shown = static_cast<std::size_t>(m_page.organizeBy);
    m_choices[shown < m_choices.size() ? shown : 0]->SetValue(true);
}

// The dialog starts from the page's current lists, so opening it again shows earlier accepted
// edits. Any result but wxID_OK leaves both lists as they were.
void CWizConfigView::OnDefine() {
    CDlgPrefixPostfix dialog(this, m_page.prefixes, m_page.postfixes);
    if (dialog.ShowModal() == wxID_OK) {
        m_page.prefixes = dialog.Prefixes();
        m_page.postfixes = dialog.Postfixes();
    }
}

// The index of the pressed button becomes organizeBy. If none were pressed, the old value would
// stay.
bool CWizConfigView::Leave() {
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i]->GetValue()) {
            m_page.organizeBy = static_cast<int>(i);
        }
    }
    return true;
}

void CWizConfigView::GetValues(CSettings& settings) {
    ViewPageValues(m_page, settings);
}

}  // namespace orbly::options
