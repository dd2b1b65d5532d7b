// How a call reports its progress and what the dialing window makes of each report: the states
// with their texts, the modem's answers and the reports each one ends a call with, and the
// window's count of reports that tells a busy modem from a busy line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbly::dialer {

enum class DialState : int {
    OpenPort = 0,
    PortOpened = 1,
    ConnectDevice = 2,
    DeviceConnected = 3,
    AllDevicesConnected = 4,
    WaitingForAnswer = 0x3000,  // the modem has the number and dials it
    Connected = 0x2000,
    Disconnected = 0x2001,
};

// The status text of a state number; "Undefined Error Code" for a number the table lacks.
std::string_view DialStateText(int state);

struct DialReport {
    DialState state = DialState::OpenPort;
    // With Disconnected: why the modem could not be used, told to the user instead of a redial
    // offer (a silent modem, an init line refused).
    std::optional<std::string> problem;
};

// What a modem's answer line means to a call.
enum class ModemAnswer {
    None,  // not an answer: echo, RING, information lines
    Ok,
    Error,
    // The answers that end a dial without a connection.
    Busy,
    NoCarrier,
    NoAnswer,
    NoDialtone,
    Delayed,
    Blacklisted,
    Connect,
};

// Reads one line from the modem (without its line break).
ModemAnswer ClassifyModemLine(std::string_view line);

// How a dial ended: the modem's answer, no answer in time, or the port gone (EIO, unplugged).
enum class DialEnd { LineEnded, Error, Timeout, PortLost, Connect };
// The reports that close a call that ended so, in order: a modem that connected reports
// "Device Connected" before the line is dropped; every end reports "Disconnected".
std::span<const DialState> ClosingReports(DialEnd end);
// What the user is told when a dial ended so, instead of the busy line's redial offer: nothing
// for BUSY (and for a connection or a lost port, which end as before); why the call did not go
// through for every other answer, an ERROR and no answer in time.
std::optional<std::string> EndProblem(DialEnd end, ModemAnswer answer);

// The dialing window's view of a call: the latest status, the number of reports so far and
// whether "&Talk" may be pressed.
struct DialProgress {
    std::string status = "Initiating call";
    int messageCount = 0;
    bool talkEnabled = false;
};

// What the window does after a report.
enum class DialStep {
    ShowStatus,  // show the new status
    ModemBusy,   // the call dropped after at most two reports: the modem-busy message
    Problem,     // the modem could not be used: say why, no redial
    LineBusy,    // the call ended by itself: end with the redial offer
};

DialStep OnDialReport(DialProgress& progress, const DialReport& report);

}  // namespace orbly::dialer
