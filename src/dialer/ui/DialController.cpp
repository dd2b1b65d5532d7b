/*
 * Connects the phone commands to the dial loop. Dial, SendFax and DialNumber each pick a number,
 * build a CDialWindows on the stack and hand both to RunDialLoop with a callback for a number
 * edited on redial. CDialWindows opens the modal dialogs over the form and shares the controller's
 * single modem line between attempts. The quick dialer is a separate, lasting window whose
 * callbacks lead back into DialNumber and m_quickDialerShown.
 */
#include "dialer/ui/DialController.h"

#include <wx/textctrl.h>
#include <wx/window.h>

#include "core/CommandIds.h"
#include "core/DocumentUi.h"
#include "core/OBDoc.h"
#include "core/ValueCommands.h"
#include "dialer/DialCommand.h"
#include "dialer/ModemLine.h"
#include "dialer/ui/Dialer.h"
#include "dialer/ui/DlgCreateNewConnection.h"
#include "dialer/ui/DlgDialer.h"
#include "dialer/ui/DlgRedail.h"

namespace orbly::dialer {
namespace {

// The dial loop's windows, over the form.
class CDialWindows final : public IDialWindows {
public:
    // Holds references only, so the form and the controller must outlive the dial loop.
    CDialWindows(IDialForm& form, CDialController& controller)
        : m_form(form), m_controller(controller) {}

    int DialNumber(const std::string& number, bool fax) override {
        const DialEnvironment environment;
        wxWindow* parent = &m_form.DialParent();
        // Each attempt gets a new CDialer. Its destructor cancels the call, so the line is already
        // hanging up when a redial starts.
        CDialer dialer(
            parent, m_form.Ui(), m_controller.ModemLine(), environment,
            [this, parent, path = environment.phonebookPath] {
                // Run when the dialer needs a phonebook entry; the path comes from the same
                // environment the dialer is given.
                CDlgCreateNewConnection dialog(parent, m_form.Ui(), path);
                return dialog.CreateEntry();
            },
            fax);
        return dialer.DialNumber(number);
    }
    std::optional<std::string> Redial(const std::string& number) override {
        CDlgRedail dialog(&m_form.DialParent(), m_form.Settings(), number);
        // Any other way out of the dialog gives no number; kRedialNow gives the dialog's number,
        // which may have been edited.
        if (dialog.ShowModal() != kRedialNow) {
            return std::nullopt;
        }
        return dialog.Number();
    }
    void ShowQuickDialer() override { m_controller.ShowQuickDialer(); }

private:
    IDialForm& m_form;
    CDialController& m_controller;
};

}  // namespace

CDialController::CDialController(IDialForm& form) : m_form(form) {}

// Defined here because the header only declares CModemLine, and destroying the unique_ptr needs
// the full type.
CDialController::~CDialController() {
    // The keypad calls back into the controller: it is told first.
    if (m_quickDialer != nullptr) {
        // Only detached, not deleted: the keypad is a child window, and wxWidgets destroys
        // children with their parent.
        m_quickDialer->Detach();
    }
}

// The handlers capture `this`, so the table must not run them once the controller is gone.
void CDialController::Register(CCommandTable& commands) {
    using namespace cmd;
    commands.AddWithArgs(ID_DIAL, ID_DIAL, [this](int, const CommandArgs& args) { Dial(args); });
    commands.Add(
        ID_SEND_FAX, [this](int) { SendFax(); },
        [this](int) {
            // Send Fax needs a fax number and is off while the form shows a group.
            return CommandState{!m_form.ReadFields().fax.empty() && !m_form.ShowsGroup(), false};
        });
    commands.Add(
        ID_QUICK_DIALER,
        [this](int) {
            // The command toggles. The flag is also cleared by the keypad's own callback, so the
            // next use shows the window again.
            if (m_quickDialerShown) {
                HideQuickDialer();
            } else {
                ShowQuickDialer();
            }
        },
        [this](int) {
            return CommandState{true, m_quickDialerShown};
        });
}

CModemLine& CDialController::ModemLine() {
    // Made on first use and then kept: with one line for all attempts, a new call has to wait for
    // the old one's hang-up.
    if (!m_modemLine) {
        m_modemLine = std::make_unique<CModemLine>();
    }
    return *m_modemLine;
}

void CDialController::Dial(const CommandArgs& args) {
    const CommandContext context = m_form.Context(args);
    const std::string number = ValueForCommand(context, FieldType::Voice);
    // A number chosen from a menu is not the form's: an edited redial number stays out of it.
    const bool formNumber = !(context.value && context.value->type == FieldType::Voice);
    CDialWindows windows(m_form, *this);
    RunDialLoop(number, false, windows, [this, formNumber](const std::string& edited) {
        if (formNumber) {
            m_form.ShowNumber(FieldType::Voice, edited);
        }
    });
}

void CDialController::SendFax() {
    // Copied, because ReadFields returns a reference to the form's own fields and an edited redial
    // number can change them during the loop.
    const std::string fax = m_form.ReadFields().fax;
    CDialWindows windows(m_form, *this);
    RunDialLoop(fax, true, windows,
                [this](const std::string& edited) { m_form.ShowNumber(FieldType::Fax, edited); });
}

void CDialController::DialNumber(const std::string& number) {
    CDialWindows windows(m_form, *this);
    // The callback is empty: a number typed on the keypad belongs to no field, so an edit is not
    // written back.
    RunDialLoop(number, false, windows, [](const std::string&) {});
}

void CDialController::ShowQuickDialer() {
    wxWindow& form = m_form.DialParent();
    // Number and place are set at creation only, so a later showing leaves the window where the
    // user moved it.
    if (m_quickDialer == nullptr) {
        m_quickDialer = new CDlgDialer(
            &form, [this](const std::string& number) { DialNumber(number); },
            [this] { m_quickDialerShown = false; });
        m_quickDialer->SetNumber(m_form.ReadFields().voice);
        // Beside the form's fields, in its top right corner.
        const wxRect area = form.GetScreenRect();
        const wxSize size = m_quickDialer->GetSize();
        // With the form at (100, 50), 800 wide, GetRight is 899; a keypad 200 wide and a 12-pixel
        // margin put it at x = 687, y = 62.
        m_quickDialer->Move(area.GetRight() - size.x - form.FromDIP(12),
                            area.GetTop() + form.FromDIP(12));
    }
    m_quickDialer->Show();
    m_quickDialer->Raise();
    // The focus is set after Show, since a hidden window can't take it.
    m_quickDialer->NumberField()->SetFocus();
    m_quickDialerShown = true;
}

void CDialController::HideQuickDialer() {
    if (m_quickDialer != nullptr) {
        m_quickDialer->Hide();
    }
    m_quickDialerShown = false;
}

void CDialController::FollowNumber(const std::string& voice) {
    // A hidden keypad is updated too, so it reopens with the current number. Before its creation
    // nothing is needed: ShowQuickDialer reads the voice number then.
    if (m_quickDialer != nullptr) {
        m_quickDialer->SetNumber(voice);
    }
}

}  // namespace orbly::dialer
