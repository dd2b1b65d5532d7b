// The phone on the main window: Dial, Send Fax and the quick dialer. It owns the modem line (one
// call at a time) and the quick dialer's keypad, registers the commands and their enabling
// rules, and runs the dial loop with its windows over the form that hosts it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/CommandContext.h"
#include "core/CommandTable.h"

class wxWindow;

namespace orbly {
class CSettings;
class IDocumentUi;
}  // namespace orbly

namespace orbly::dialer {

class CModemLine;
class CDlgDialer;

// What the phone commands need of the form that hosts them.
class IDialForm {
public:
    virtual ~IDialForm() = default;
    // The window the dial windows open over.
    virtual wxWindow& DialParent() = 0;
    virtual IDocumentUi& Ui() = 0;
    virtual CSettings& Settings() = 0;
    // What a command works on now, with the value a menu chose.
    virtual CommandContext Context(const CommandArgs& args) = 0;
    // The form's texts as they are now, and whether it shows a group's members.
    virtual const FormFields& ReadFields() = 0;
    virtual bool ShowsGroup() const = 0;
    // The form shows `number` as its voice or fax number (an edited redial number).
    virtual void ShowNumber(FieldType type, const std::string& number) = 0;
};

class CDialController {
public:
    explicit CDialController(IDialForm& form);
    ~CDialController();
    CDialController(const CDialController&) = delete;
    CDialController& operator=(const CDialController&) = delete;

    // Dial (with its value commands), Send Fax and Quick Dialer.
    void Register(CCommandTable& commands);

    // Dial: the voice number (or the value a menu chose); without one, the quick dialer.
    void Dial(const CommandArgs& args);
    // Send Fax: the fax number, with the dialing window's fax instruction.
    void SendFax();
    // Dials a number that is no contact's; the form keeps what it shows.
    void DialNumber(const std::string& number);

    // The quick dialer, created at its first showing and only hidden afterwards.
    void ShowQuickDialer();
    void HideQuickDialer();
    bool QuickDialerShown() const { return m_quickDialerShown; }
    CDlgDialer* QuickDialer() const { return m_quickDialer; }
    // The keypad follows the form: the voice number shown.
    void FollowNumber(const std::string& voice);

    CModemLine& ModemLine();

private:
    IDialForm& m_form;
    std::unique_ptr<CModemLine> m_modemLine;
    CDlgDialer* m_quickDialer = nullptr;  // a child window of the form, kept once created
    bool m_quickDialerShown = false;
};

}  // namespace orbly::dialer
