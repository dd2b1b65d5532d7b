/*
 * Builds a page of six check boxes from a GeneralPage and carries their state back in two steps.
 * The constructor fills the page data from the settings and the link, Leave copies the boxes into
 * it, and GetValues passes it on to the settings. GetValues doesn't look at the boxes, so a tick
 * counts only once Leave has run.
 */
#include "options/ui/WizConfigGeneral.h"

#include <wx/checkbox.h>
#include <wx/statbox.h>

#include "widgets/GroupBox.h"
#include "widgets/WxText.h"

namespace orbly::options {

// m_link takes over the argument first and m_page is then opened from the member; reading the
// parameter at that point would find it moved from.
CWizConfigGeneral::CWizConfigGeneral(CCSPropertySheet& sheet, const CSettings& settings,
                                     AutostartLink link)
    : CConfigPage(sheet, ConfigPage::General, 1208, "General"),
      m_link(std::move(link)),
      m_page(OpenGeneralPage(settings, m_link)) {
    // The parent is passed apart from the sizer because the two confirmation boxes are children of
    // a static box, while the other four sit straight on Box().
    const auto box = [this](wxWindow* parent, wxSizer* sizer, int id, const char* label,
                            bool value) {
        auto* check = new wxCheckBox(parent, id, label);
        check->SetValue(value);
        sizer->Add(check, 0, wxBOTTOM, 6);
        return check;
    };
    m_autoSave = box(Box(), Controls(), kAutoSave, "Au&toSave Changes ", m_page.autoSave);
    m_autostart =
        box(Box(), Controls(), kAutostart, "Start with the desktop s&ession", m_page.autostart);
    m_windowState = box(Box(), Controls(), kWindowState, "Save Window State when exiting",
                        m_page.saveWindowState);
    m_soundsOff = box(Box(), Controls(), kSoundsOff, "&Shut off all sounds", m_page.soundsOff);
    auto* confirm = widgets::NewGroupSizer(Box(), "Show &Confirmation Dialogs when");
    wxWindow* inner = confirm->GetStaticBox();
    m_dragging = box(inner, confirm, kConfirmDragging, "&Dragging records on groups",
                     m_page.confirmDragging);
    m_update = box(inner, confirm, kConfirmUpdate, "&Updating records", m_page.confirmUpdate);
    Controls()->Add(confirm, 0, wxEXPAND | wxTOP, 4);

    m_dragging->SetToolTip(widgets::Text(StringId::ConfirmDraggingTip));
    m_update->SetToolTip(widgets::Text(StringId::ConfirmUpdateTip));
    m_autostart->SetToolTip(widgets::Text(StringId::AutostartTip));
    m_soundsOff->SetToolTip(widgets::Text(StringId::SoundsOffTip));
    m_autoSave->SetToolTip(widgets::Text(StringId::AutoSaveTip));
    m_windowState->SetToolTip(widgets::Text(StringId::WindowStateTip));
}

// No combination of ticks is invalid, so leaving is never refused.
bool CWizConfigGeneral::Leave() {
    m_page.autoSave = m_autoSave->GetValue();
    m_page.autostart = m_autostart->GetValue();
    m_page.saveWindowState = m_windowState->GetValue();
    m_page.soundsOff = m_soundsOff->GetValue();
    m_page.confirmDragging = m_dragging->GetValue();
    m_page.confirmUpdate = m_update->GetValue();
    return true;
}

void CWizConfigGeneral::GetValues(CSettings& settings) {
    GeneralPageValues(m_page, settings, m_link);
}

}  // namespace orbly::options
