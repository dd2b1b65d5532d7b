/*
 * Shows the modal window of one dial attempt and drives the modem line from it. DialNumber opens
 * the window; its init event queues DoDial, which prepares the call and starts the line. Reports
 * arise on the line's worker thread and are passed through RunLater to OnReport, which updates the
 * window and decides whether the call goes on. The ways out lead through EndCall, which cancels
 * the line before it closes the window. The UI object and the line are held by reference and must
 * outlive the dialog.
 */
#include "dialer/ui/Dialer.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/DocumentUi.h"
#include "core/StringTable.h"
#include "dialer/ModemLine.h"
#include "widgets/WxText.h"

namespace orbly::dialer {
namespace {

constexpr const char* kVoiceInstruction =
    "If you hear proper ring, please pick up the receiver and click \"Talk\"  button to talk, "
    "To cancel the current operation, click \"Hang up\" button";
constexpr const char* kFaxInstruction =
    "Orbly is dialing the fax number for you, please switch to your faxing application (or "
    "machine) and send the document, Press Hang Up button after you are done";

}  // namespace

CDialer::CDialer(wxWindow* parent, IDocumentUi& ui, dialer::CModemLine& line,
                 dialer::DialEnvironment environment, std::function<bool()> createEntry, bool fax)
    : widgets::CCSDialog(parent, "Dialing"),
      m_ui(ui),
      m_line(line),
      m_environment(std::move(environment)),
      m_createEntry(std::move(createEntry)),
      m_fax(fax),
      m_self(std::make_shared<CDialer*>(this)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* instruction =
        new wxStaticText(this, kInstruction, fax ? kFaxInstruction : kVoiceInstruction);
    // Measured in dialog units, so the wrap width follows the dialog's font.
    instruction->Wrap(ConvertDialogToPixels(wxSize(200, 0)).x);
    column->Add(instruction, 0, wxEXPAND | wxALL, 10);

    auto* grid = new wxFlexGridSizer(2, 6, 10);
    grid->Add(new wxStaticText(this, wxID_ANY, "Number:"));
    // The fixed width with an ellipsis keeps a long number from widening a window whose size is
    // already fitted.
    m_numberText = new wxStaticText(this, kNumber, wxEmptyString, wxDefaultPosition,
                                    wxSize(ConvertDialogToPixels(wxSize(140, 0)).x, -1),
                                    wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    grid->Add(m_numberText, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Status:"));
    // The status text changes during the call; without wxST_NO_AUTORESIZE each SetLabel would
    // resize the control.
    m_status =
        new wxStaticText(this, kStatus, wxEmptyString, wxDefaultPosition,
                         wxSize(ConvertDialogToPixels(wxSize(140, 0)).x, -1), wxST_NO_AUTORESIZE);
    grid->Add(m_status, 1, wxEXPAND);
    grid->AddGrowableCol(1);
    column->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_talk = new wxButton(this, kTalk, "&Talk");
    m_hangUp = new wxButton(this, kHangUp, "&Hang Up");
    buttons->Add(m_talk, 0, wxRIGHT, 8);
    buttons->Add(m_hangUp);
    column->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 10);
    SetSizerAndFit(column);
    Centre();

    // Talk: the handset keeps the call; Hang Up, Escape and the close box end it.
    m_talk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndCall(dialer::kDialCancelled); });
    m_hangUp->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndCall(dialer::kDialCancelled); });
    // The event is not skipped, so wxWidgets' own close handling stays out and EndModal in EndCall
    // closes the window.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndCall(dialer::kDialCancelled); });
    // The hook sees keys before the focused button does. Hang Up has the focus, so an Enter let
    // through could press it; other keys are skipped on to their usual handling.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        switch (event.GetKeyCode()) {
            case WXK_ESCAPE:
                EndCall(dialer::kDialCancelled);
                return;
            case WXK_RETURN:
            case WXK_NUMPAD_ENTER:
                return;  // Enter neither closes the window nor presses a button
            default:
                event.Skip();
        }
    });
    // Sent while ShowModal opens the window, so DialNumber must have set m_number by then.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        m_progress = {};
        m_status->SetLabel("Dialing");
        // A number holding line breaks shows on its one line.
        wxString number = widgets::Shown(m_number);
        // The pair is replaced first: "555\r\n123" becomes "555 123", while taking "\n" and "\r"
        // singly would leave two blanks.
        for (const char* lineBreak : {"\r\n", "\n", "\r"}) {
            number.Replace(lineBreak, " ");
        }
        m_numberText->SetLabel(number);
        // Hang Up (and Escape) can end the call from the start.
        m_hangUp->Enable();
        m_hangUp->SetFocus();
        m_talk->Disable();
        // The window shows before the phonebook's questions and the modem's messages.
        CallAfter([this] { DoDial(); });
        event.Skip();
    });
}

// Clearing the shared pointer turns reports still queued in RunLater into no-ops. Cancel does not
// wait for the hang-up; the line outlives this window, and the next DoDial waits for it.
CDialer::~CDialer() {
    *m_self = nullptr;
    m_line.Cancel();
}

int CDialer::DialNumber(const std::string& number) {
    m_number = number;
    // Every result except kDialLineBusy, including one wxWidgets sets itself, counts as cancelled.
    return ShowModal() == dialer::kDialLineBusy ? dialer::kDialLineBusy : dialer::kDialCancelled;
}

void CDialer::CreateTooltips() {
    m_hangUp->SetToolTip(widgets::Text(StringId::DialHangUpTip));
    m_talk->SetToolTip(widgets::Text(StringId::DialTalkTip));
}

void CDialer::DoDial() {
    if (!IsModal()) {
        return;  // closed before the dial began
    }
    // Must come before PrepareDial, which hands back an open port: until the old worker is joined
    // it may still hold the same device. The wait blocks the window, but a cancelled call takes
    // only its short hang-up.
    m_line.Finish();  // the last call's hang-up is done
    dialer::DialStart start = dialer::PrepareDial(m_ui, m_number, m_environment, m_createEntry);
    if (start.kind == dialer::DialStartKind::NoEntry) {
        return;  // the window stays open with both buttons off
    }
    m_hangUp->Enable();
    if (start.kind == dialer::DialStartKind::ModemBusy) {
        OnAnotherConnectionDetected();
        return;
    }
    if (start.kind != dialer::DialStartKind::Dialing) {
        return;
    }
    // A weak pointer, because a queued report may run after the window is destroyed. The worker's
    // callback uses `ui` and never touches the window.
    std::weak_ptr<CDialer*> self = m_self;
    IDocumentUi& ui = m_ui;
    m_line.Start(std::move(start.port), start.entry, start.dialString,
                 [&ui, self](const dialer::DialReport& report) {
                     // The report is copied, as it runs later on the UI side, when the worker's
                     // object is gone. Queueing also lets the worker's Report release its mutex,
                     // which Cancel needs.
                     ui.RunLater([self, report] {
                         if (const auto window = self.lock(); window && *window) {
                             (*window)->OnReport(report);
                         }
                     });
                 });
}

void CDialer::OnReport(const dialer::DialReport& report) {
    // Cancel stops new reports, but some may already be queued; after EndCall they arrive here and
    // are dropped.
    if (!IsModal()) {
        return;
    }
    const dialer::DialStep step = dialer::OnDialReport(m_progress, report);
    // Talk is switched on by progress and not switched off again during the call.
    if (m_progress.talkEnabled) {
        m_talk->Enable();
    }
    m_status->SetLabel(widgets::Utf8(m_progress.status));
    m_ui.ShowStatusMessage(m_progress.status, false);
    switch (step) {
        case dialer::DialStep::ShowStatus:
            return;
        case dialer::DialStep::ModemBusy:
            OnAnotherConnectionDetected();
            return;
        case dialer::DialStep::Problem:
            // Hangs up before the message, which blocks until answered and would otherwise keep
            // the line in use. The Cancel repeated in EndCall then does nothing.
            HangUp();
            // The text is read unchecked, so the step Problem must come only from a report that
            // carries one.
            m_ui.MessageBox(*report.problem, MsgIcon::Error, MsgButtons::Ok);
            EndCall(dialer::kDialCancelled);
            return;
        case dialer::DialStep::LineBusy:
            // The one result DialNumber passes on as it is, so its caller can tell a busy line
            // from a cancelled call.
            EndCall(dialer::kDialLineBusy);
            return;
    }
}

void CDialer::OnAnotherConnectionDetected() {
    // Hidden first, so the message does not stand over a dialing window that has no call.
    Hide();
    m_ui.MessageBox(std::string(LoadString(StringId::DialModemBusy)), MsgIcon::None,
                    MsgButtons::Ok);
    EndCall(dialer::kDialCancelled);
}

// Only signals the worker, which sends the hang-up commands and closes the port on its own thread.
void CDialer::HangUp() {
    m_line.Cancel();
}

void CDialer::EndCall(int result) {
    HangUp();
    // EndModal is valid only while the modal loop runs, and the window may have left it already,
    // so a second EndCall does no harm.
    if (IsModal()) {
        EndModal(result);
    }
}

}  // namespace orbly::dialer
