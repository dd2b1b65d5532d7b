// The General page (1012): autosave, starting with the desktop, the window's place, sounds and
// the two confirmations.
#pragma once

#include "options/OptionPages.h"
#include "options/ui/ConfigPage.h"

class wxCheckBox;

namespace orbly::options {

class CWizConfigGeneral final : public CConfigPage {
public:
    static constexpr int kAutoSave = 1708;
    static constexpr int kAutostart = 1706;
    static constexpr int kWindowState = 1743;
    static constexpr int kSoundsOff = 1707;
    static constexpr int kConfirmDragging = 1674;
    static constexpr int kConfirmUpdate = 1675;

    CWizConfigGeneral(CCSPropertySheet& sheet, const CSettings& settings, AutostartLink link);

    // Hands over the state as of the last Leave; ticks made since then aren't included.
    void GetValues(CSettings& settings) override;
    const GeneralPage& State() const { return m_page; }

private:
    bool Leave() override;

    // Must stay declared before m_page: members are built in declaration order, and the
    // constructor opens m_page from this link.
    AutostartLink m_link;
    GeneralPage m_page;
    // These pointers don't own the check boxes. Each box belongs to its wx parent window, which
    // deletes it.
    wxCheckBox* m_autoSave = nullptr;
    wxCheckBox* m_autostart = nullptr;
    wxCheckBox* m_windowState = nullptr;
    wxCheckBox* m_soundsOff = nullptr;
    wxCheckBox* m_dragging = nullptr;
    wxCheckBox* m_update = nullptr;
};

}  // namespace orbly::options
