/*
 * Asks what to do about a busy number and ends its modal loop with kRedialNow or wxID_CANCEL;
 * Number then gives the text as edited. While auto-redial is on, two timers run side by side: one
 * refreshes the countdown text each second, the other fires once when the interval is over and
 * ends the dialog. OnAutoRedial starts and stops both together with m_countdown. The destructor
 * writes the checkbox and the interval back to the settings, whichever way the dialog ended.
 */
#include "dialer/ui/DlgRedail.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/Settings.h"
#include "core/StringTable.h"
#include "widgets/WxText.h"

namespace orbly::dialer {
namespace {

// Shown until the first tick of a countdown, and put back when the box is cleared.
constexpr const char* kIdleText = "Click \"Auto redial check box\" to enable auto-redialing";

}  // namespace

CDlgRedail::CDlgRedail(wxWindow* parent, CSettings& settings, const std::string& number)
    : widgets::CCSDialog(parent, "Line is busy"),
      m_settings(settings),
      m_countdown(settings.nRedialSeconds) {
    using dialer::CRedialCountdown;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(
        this, wxID_ANY,
        "The number you dialed is busy. Press \"Redial\" to redial the number now or choose "
        "time interval (in seconds) below for auto redialing.");
    text->Wrap(ConvertDialogToPixels(wxSize(210, 0)).x);
    column->Add(text, 0, wxEXPAND | wxALL, 10);

    auto* autoRow = new wxBoxSizer(wxHORIZONTAL);
    m_auto = new wxCheckBox(this, kAutoRedial, "&Auto redial after");
    m_auto->SetValue(settings.bAutoRedial != 0);
    // Start value and range both come from the countdown class rather than straight from the
    // settings, so the control and the countdown share the same limits.
    m_interval = new wxSpinCtrl(this, kInterval, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, CRedialCountdown::kLowest,
                                CRedialCountdown::kHighest, m_countdown.Interval());
    autoRow->Add(m_auto, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    autoRow->Add(m_interval, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    autoRow->Add(new wxStaticText(this, wxID_ANY, "Seconds"), 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(autoRow, 0, wxLEFT | wxRIGHT, 10);
    m_status = new wxStaticText(this, kStatus, kIdleText);
    column->Add(m_status, 0, wxEXPAND | wxALL, 10);

    auto* numberRow = new wxBoxSizer(wxHORIZONTAL);
    numberRow->Add(new wxStaticText(this, wxID_ANY, "&Number to redial"), 0,
                   wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    m_number = new wxTextCtrl(this, kNumber, widgets::Shown(number));
    numberRow->Add(m_number, 1);
    column->Add(numberRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_redialButton = new wxButton(this, kRedial, "Redial");
    m_cancel = new wxButton(this, kCancel, "Cancel");
    buttons->Add(m_redialButton, 0, wxRIGHT, 8);
    buttons->Add(m_cancel);
    column->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 10);
    SetSizerAndFit(column);
    SetEscapeId(kCancel);
    m_redialButton->SetDefault();
    Centre();

    m_redialButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(dialer::kRedialNow); });
    m_cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    m_auto->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAutoRedial(); });
    m_number->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_redialButton->Enable(!m_number->GetValue().empty());
    });
    // The field got its text before the handler was bound, so the first state is set by hand: an
    // empty number starts with the button disabled.
    m_redialButton->Enable(!m_number->GetValue().empty());
    Bind(wxEVT_TIMER, [this](wxTimerEvent& event) {
        // Both timers send their events to this dialog and are told apart by their ids.
        if (event.GetId() == kSecondTimer) {
            m_status->SetLabel(widgets::Utf8(m_countdown.Tick()));
        } else if (event.GetId() == kRedialTimer && m_redialButton->IsEnabled() && IsModal()) {
            // The button is disabled while the number is empty, so a timer that runs out then
            // redials nothing. The IsModal test keeps EndModal from being called outside
            // ShowModal.
            EndModal(dialer::kRedialNow);
        }
    });
    // A stored auto-redial starts its countdown as the dialog opens.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        OnAutoRedial();
        // Lets the default handling of the init event run as well.
        event.Skip();
    });
}

CDlgRedail::~CDlgRedail() {
    // The controls can still be read here: the base window class deletes its children after this
    // body has finished.
    m_settings.bAutoRedial = m_auto->GetValue() ? 1 : 0;
    m_settings.nRedialSeconds = m_interval->GetValue();
    m_settings.Save();
    m_second.Stop();
    m_redial.Stop();
}

std::string CDlgRedail::Number() const {
    return widgets::Typed(m_number->GetValue());
}

void CDlgRedail::OnAutoRedial() {
    if (m_auto->GetValue()) {
        // The interval is read at this moment, so a later change in the field does not move a
        // running countdown. Start comes before Interval is used below; an interval of 30 sets the
        // one-shot timer to 30 * 1000 = 30000 ms.
        m_countdown.Start(m_interval->GetValue());
        m_second.Start(1000);
        m_redial.Start(m_countdown.Interval() * 1000, wxTIMER_ONE_SHOT);
        m_timersStarted = true;
    } else if (m_timersStarted) {
        // Reached when a countdown was started before. Opening the dialog with the box clear skips
        // this branch, as the timers are idle and the idle text is already shown.
        m_status->SetLabel(kIdleText);
        m_second.Stop();
        m_redial.Stop();
        m_countdown.Stop();
        m_timersStarted = false;
    }
}

void CDlgRedail::CreateTooltips() {
    m_cancel->SetToolTip(widgets::Text(StringId::PrefixTipCancel));
    m_auto->SetToolTip(widgets::Text(StringId::RedialAutoTip));
    m_interval->SetToolTip(widgets::Text(StringId::RedialIntervalTip));
    m_redialButton->SetToolTip(widgets::Text(StringId::RedialNowTip));
}

}  // namespace orbly::dialer
