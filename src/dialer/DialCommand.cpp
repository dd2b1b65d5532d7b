/*
 * Takes a call from the phonebook entry to an open modem port, repeats it while the line is busy,
 * and counts down to a redial. PrepareDial stops at the first step that fails, so the port is
 * opened only once there is an entry and a dialable number. DialStart carries the outcome and the
 * port to the caller.
 */
#include "dialer/DialCommand.h"

#include <algorithm>
#include <cstring>

#include "core/StringTable.h"
#include "dialer/DialString.h"

namespace orbly::dialer {
namespace {

// The question appears only when the phonebook cannot be read. One that reads well but yields no
// entry goes straight back to PrepareDial, which shows the no-entry message, as it does when the
// user declines.
std::optional<PhonebookEntry> LookUpEntry(IDocumentUi& ui, const DialEnvironment& env,
                                          const std::function<bool()>& createEntry) {
    Phonebook book = ReadPhonebook(env.phonebookPath);
    if (book.status != PhonebookStatus::Ok) {
        if (ui.MessageBox(std::string(LoadString(StringId::DialCreateEntryQuestion)),
                          MsgIcon::Question, MsgButtons::OkCancel) != MsgResult::Ok ||
            !createEntry()) {
            return std::nullopt;
        }
        book = ReadPhonebook(env.phonebookPath);
    }
    return FindDialEntry(book.entries);
}

std::string PortProblem(const platform::PortOpenResult& result, const PhonebookEntry& entry) {
    switch (result.status) {
        case platform::PortOpenStatus::NotFound:
            return FormatString(StringId::DialPortMissing,
                                {entry.device, entry.name, PhonebookPath()});
        case platform::PortOpenStatus::NoPermission:
            return FormatString(StringId::DialPortForbidden, {entry.device});
        default:
            return FormatString(StringId::DialPortFailed,
                                {entry.device, std::strerror(result.error)});
    }
}

}  // namespace

DialStart PrepareDial(IDocumentUi& ui, const std::string& number, const DialEnvironment& env,
                      const std::function<bool()>& createEntry) {
    DialStart start;
    const std::optional<PhonebookEntry> entry = LookUpEntry(ui, env, createEntry);
    if (!entry) {
        ui.MessageBox(std::string(LoadString(StringId::DialNoEntry)), MsgIcon::Error,
                      MsgButtons::Ok);
        start.kind = DialStartKind::NoEntry;
        return start;
    }
    start.entry = *entry;
    // A leading "+" is replaced by the entry's prefix: "+49 30 1234" with prefix "00" is dialed as
    // "0049301234". A number without a digit gives nothing.
    const std::optional<std::string> dial = DialString(number, entry->internationalPrefix);
    if (!dial) {
        ui.MessageBox(FormatString(StringId::DialNoDigits, {number}), MsgIcon::None,
                      MsgButtons::Ok);
        start.kind = DialStartKind::Refused;
        return start;
    }
    start.dialString = *dial;
    const platform::PortOpenResult opened =
        start.port.Open(entry->device, entry->speed, env.lockFolder);
    // Tested before the general failure below, which would otherwise show a port message for a
    // busy modem.
    if (opened.status == platform::PortOpenStatus::Busy) {
        start.kind = DialStartKind::ModemBusy;
        return start;
    }
    if (opened.status != platform::PortOpenStatus::Opened) {
        ui.MessageBox(PortProblem(opened, *entry), MsgIcon::None, MsgButtons::Ok);
        start.kind = DialStartKind::Refused;
        return start;
    }
    start.kind = DialStartKind::Dialing;
    return start;
}

void RunDialLoop(std::string number, bool fax, IDialWindows& windows,
                 const std::function<void(const std::string&)>& keepNumber) {
    if (number.empty()) {
        if (!fax) {
            windows.ShowQuickDialer();
        }
        return;
    }
    // Any result but kDialLineBusy ends the loop. A number emptied in the redial dialog ends it
    // too, after keepNumber has been given the empty text.
    while (!number.empty() && windows.DialNumber(number, fax) == kDialLineBusy) {
        const std::optional<std::string> again = windows.Redial(number);
        if (!again) {
            return;
        }
        number = *again;
        keepNumber(number);
    }
}

CRedialCountdown::CRedialCountdown(int storedSeconds)
    : m_interval(std::clamp(storedSeconds, kLowest, kHighest)) {}

void CRedialCountdown::Start(int seconds) {
    m_interval = std::clamp(seconds, kLowest, kHighest);
    m_left = m_interval;
    m_running = true;
}

// The text is made before the count drops: after Start(6), six ticks show 6 down to 1 and leave 0.
// Ending the countdown is up to the caller.
std::string CRedialCountdown::Tick() {
    const std::string text = FormatString(StringId::RedialCountdown, {std::to_string(m_left)});
    --m_left;
    return text;
}

}  // namespace orbly::dialer
