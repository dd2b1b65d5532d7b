// "Line is busy" (dialog 1031): the number to dial again, which the user may edit, "Redial" now
// or automatically after a countdown. The auto-redial choice and its interval are the settings
// bAutoRedial and nRedialSeconds, saved whenever the dialog closes.
#pragma once

#include <wx/timer.h>

#include <string>

#include "dialer/DialCommand.h"
#include "widgets/CSDialog.h"

class wxButton;
class wxCheckBox;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

namespace orbly {
class CSettings;
}

namespace orbly::dialer {

class CDlgRedail final : public widgets::CCSDialog {
public:
    static constexpr int kCancel = 1628;
    static constexpr int kRedial = 1629;
    static constexpr int kAutoRedial = 1630;
    static constexpr int kInterval = 1631;
    static constexpr int kNumber = 1632;
    static constexpr int kStatus = 1634;
    static constexpr int kRedialTimer = 2001;
    static constexpr int kSecondTimer = 2002;

    CDlgRedail(wxWindow* parent, CSettings& settings, const std::string& number);
    ~CDlgRedail() override;

    // The number as edited (stored bytes).
    std::string Number() const;
    wxTimer& SecondTimer() { return m_second; }
    wxTimer& RedialTimer() { return m_redial; }

private:
    void CreateTooltips() override;
    void OnAutoRedial();

    CSettings& m_settings;
    dialer::CRedialCountdown m_countdown;
    bool m_timersStarted = false;
    wxTimer m_second{this, kSecondTimer};
    wxTimer m_redial{this, kRedialTimer};
    wxCheckBox* m_auto = nullptr;
    wxSpinCtrl* m_interval = nullptr;
    wxStaticText* m_status = nullptr;
    wxTextCtrl* m_number = nullptr;
    wxButton* m_redialButton = nullptr;
    wxButton* m_cancel = nullptr;
};

}  // namespace orbly::dialer
