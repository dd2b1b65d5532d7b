// The phone dialer's commands without their windows: finding the phonebook entry and opening
// the modem for a call, the dial loop of Dial and Send Fax (dial, offer a redial on a busy line,
// dial the edited number again), and the redial countdown.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/DocumentUi.h"
#include "dialer/Phonebook.h"
#include "platform/SerialPort.h"

namespace orbly::dialer {

// The dialing window's results: the call ended by itself (busy, no answer), or anything else.
inline constexpr int kDialLineBusy = 100;
inline constexpr int kDialCancelled = 2;
// The redial dialog's "Redial" (and its countdown).
inline constexpr int kRedialNow = 1629;

// Where a call finds its phonebook and the lock files other serial programs leave.
struct DialEnvironment {
    std::string phonebookPath = PhonebookPath();
    std::string lockFolder = "/run/lock";
};

enum class DialStartKind {
    Dialing,    // the port is open: start the conversation
    NoEntry,    // no phonebook entry to dial through (said)
    Refused,    // the number or the port could not be used (said)
    ModemBusy,  // another program holds the modem (not said yet: the window says it)
};

struct DialStart {
    DialStartKind kind = DialStartKind::NoEntry;
    platform::CSerialPort port;
    PhonebookEntry entry;
    std::string dialString;
};

// Finds the entry to dial through and opens its modem. A missing or unreadable phonebook asks
// whether to create an entry; `createEntry` shows the new-entry dialog and gives true when it
// wrote one, and the phonebook is read again.
DialStart PrepareDial(IDocumentUi& ui, const std::string& number, const DialEnvironment& env,
                      const std::function<bool()>& createEntry);

// The windows of the dial loop.
class IDialWindows {
public:
    virtual ~IDialWindows() = default;
    // The modal dialing window for one call: kDialLineBusy or kDialCancelled.
    virtual int DialNumber(const std::string& number, bool fax) = 0;
    // The redial dialog: the number to dial again, nothing when the user cancelled.
    virtual std::optional<std::string> Redial(const std::string& number) = 0;
    virtual void ShowQuickDialer() = 0;
};

// Dial (voice) or Send Fax: a voice call without a number opens the quick dialer, a fax call
// without one does nothing. Each number the redial dialog returns is handed to `keepNumber`
// (the form's field keeps it) and dialed again.
void RunDialLoop(std::string number, bool fax, IDialWindows& windows,
                 const std::function<void(const std::string&)>& keepNumber);

// The redial dialog's countdown: the interval (6 to 120 seconds) and the seconds left.
class CRedialCountdown {
public:
    static constexpr int kLowest = 6;
    static constexpr int kHighest = 120;

    // A stored interval below 6 (a stored 0) opens as 6.
    explicit CRedialCountdown(int storedSeconds);

    int Interval() const { return m_interval; }
    bool Running() const { return m_running; }
    void Start(int seconds);
    void Stop() { m_running = false; }
    // One second's tick: the text to show with the seconds left, then one second less.
    std::string Tick();

private:
    int m_interval;
    int m_left = 0;
    bool m_running = false;
};

}  // namespace orbly::dialer
