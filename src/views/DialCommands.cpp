// The contact form's phone commands: Dial (the voice number, or the quick dialer when there is
// none), Send Fax, the quick dialer's own numbers, and the connection monitor the form owns. The
// dial loop is in assist/DialCommand; here are its windows.
#include <wx/textctrl.h>

#include "assist/ConnectionMonitor.h"
#include "assist/DialCommand.h"
#include "assist/ModemLine.h"
#include "core/CommandIds.h"
#include "core/DocumentUi.h"
#include "core/OBDoc.h"
#include "core/ValueCommands.h"
#include "ui/AutoCompleteCombo.h"
#include "ui/WxText.h"
#include "views/Dialer.h"
#include "views/DlgCreateNewConnection.h"
#include "views/DlgDialer.h"
#include "views/DlgRedail.h"
#include "views/OBFormView.h"

namespace orbly::views {
namespace {

// The dial loop's windows, over the form.
class CFormDialWindows final : public assist::IDialWindows {
public:
    explicit CFormDialWindows(COBFormView& form) : m_form(form) {}

    // Each attempt gets a new CDialer, while the modem line comes from the form and is shared
    // between attempts. The callback lets the dialer have a new connection entry created in the
    // same phone book; the path is copied into it.
    int DialNumber(const std::string& number, bool fax) override {
        const assist::DialEnvironment environment;
        CDialer dialer(&m_form, m_form.Ui(), m_form.ModemLine(), environment,
                       [this, path = environment.phonebookPath] {
                           CDlgCreateNewConnection dialog(&m_form, m_form.Ui(), path);
                           return dialog.CreateEntry();
                       },
                       fax);
        return dialer.DialNumber(number);
    }
    std::optional<std::string> Redial(const std::string& number) override {
        CDlgRedail dialog(&m_form, m_form.Settings(), number);
        // Closing the dialog in any way other than "redial now" gives no number. Otherwise the
        // number returned is the dialog's, which the user may have edited.
        if (dialog.ShowModal() != assist::kRedialNow) {
            return std::nullopt;
        }
        return dialog.Number();
    }
    void ShowQuickDialer() override { m_form.ShowQuickDialerWindow(); }

private:
    COBFormView& m_form;
};

}  // namespace

void COBFormView::RegisterDialCommands(CCommandTable& commands) {
    using namespace cmd;
    commands.AddWithArgs(ID_DIAL, ID_DIAL,
                         [this](int, const CommandArgs& args) { OnCommandDial(args); });
    commands.Add(
        ID_SEND_FAX, [this](int) { OnCommandFeedfax(); },
        [this](int) {
            // Reads the controls first, so that the state follows what is in the fax field now and
            // not the last stored value. In group mode the condition is false even with a number
            // present.
            ReadControls();
            return CommandState{!m_fields.fax.empty() && !m_groupMode, false};
        });
}

CSettings& COBFormView::Settings() {
    return m_doc.Settings();
}

assist::CModemLine& COBFormView::ModemLine() {
    // The line is created on first use and then kept by the form, so later calls get the same
    // object.
    if (!m_modemLine) {
        m_modemLine = std::make_unique<assist::CModemLine>();
    }
    return *m_modemLine;
}

// Dials the voice number of the context, which is the value picked from a menu if there is one.
// The loop reports an edited number back through the callback.
void COBFormView::OnCommandDial(const CommandArgs& args) {
    const CommandContext context = BuildContext(args);
    const std::string number = ValueForCommand(context, FieldType::Voice);
    // A number chosen from a menu is not the form's: an edited redial number stays out of it.
    const bool formNumber = !(context.value && context.value->type == FieldType::Voice);
    CFormDialWindows windows(*this);
    assist::RunDialLoop(number, false, windows, [this, formNumber](const std::string& edited) {
        if (formNumber) {
            // ChangeValue sends no text event, so the stored field is set by hand to keep it equal
            // to the control.
            m_voice->ChangeValue(ui::Shown(edited));
            m_fields.voice = edited;
        }
    });
}

void COBFormView::OnCommandFeedfax() {
    // The number is taken from m_fields rather than from a context, so the fields must be
    // refreshed before dialing.
    ReadControls();
    CFormDialWindows windows(*this);
    assist::RunDialLoop(m_fields.fax, true, windows, [this](const std::string& edited) {
        m_fax->ChangeValue(ui::Shown(edited));
        m_fields.fax = edited;
    });
}

// Lends the voice field to a quick dialer number so that the ordinary Dial command can dial it.
// The previous text is put back afterwards, which also drops any redial edit written to the field,
// and ReadControls brings m_fields back in line with it.
void COBFormView::DialSpeedNumber(const std::string& number) {
    const wxString saved = m_voice->GetValue();
    m_voice->ChangeValue(ui::Shown(number));
    OnCommandDial({});
    m_voice->ChangeValue(saved);
    ReadControls();
}

void COBFormView::ShowQuickDialerWindow() {
    // The window is created once and then reused. Its number and position are set only at that
    // first opening, so later calls show it as it was left.
    if (m_quickDialer == nullptr) {
        m_quickDialer = new CDlgDialer(
            this, [this](const std::string& number) { DialSpeedNumber(number); },
            [this] {
                if (m_quickDialerFlag) {
                    m_quickDialerFlag(false);
                }
            });
        ReadControls();
        m_quickDialer->SetNumber(m_fields.voice);
        // Beside the form's fields, in its top right corner.
        const wxRect form = GetScreenRect();
        const wxSize size = m_quickDialer->GetSize();
        // With the form's right edge at 1000, its top at 100 and a dialer 200 wide, at normal
        // scaling this gives x = 788 and y = 112.
        m_quickDialer->Move(form.GetRight() - size.x - FromDIP(12), form.GetTop() + FromDIP(12));
    }
    m_quickDialer->Show();
    m_quickDialer->Raise();
    m_quickDialer->NumberField()->SetFocus();
    // The flag callback hears true on every showing, and false when the dialer calls the second
    // function given to it above.
    if (m_quickDialerFlag) {
        m_quickDialerFlag(true);
    }
}

void COBFormView::HideQuickDialerWindow() {
    // Before the first showing there is no window, and hiding does nothing.
    if (m_quickDialer != nullptr) {
        m_quickDialer->Hide();
    }
}

void COBFormView::StartConnectionMonitor() {
    m_monitor = std::make_unique<assist::CRasMonitor>();
    // The callback and the switch value are set before Start, so the monitor is complete when it
    // begins. m_internetDetected is tested at each notification, so it may be set after the
    // monitor has started.
    m_monitor->pNotifyView = [this] {
        if (m_internetDetected) {
            m_internetDetected();
        }
    };
    m_monitor->nNotifySwitch = 43250;
    m_monitor->Start();
}

}  // namespace orbly::views
