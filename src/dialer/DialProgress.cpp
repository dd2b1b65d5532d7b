/*
 * Translates state numbers and modem lines through two tables, decides how an ended dial is
 * reported, and turns each report into the window's next step. A problem text carried by the
 * Disconnected report takes precedence over the busy messages. The only state is the caller's
 * DialProgress, whose count must start from zero for each call.
 */
#include "dialer/DialProgress.h"

#include <utility>

#include "core/StringTable.h"

namespace orbly::dialer {
namespace {

// OnDialReport compares against the text "Connecting Device", so changing it here alone would
// leave Talk disabled.
constexpr std::pair<int, std::string_view> kStateTexts[] = {
    {0, "Opening Port"},
    {1, "Port Opened"},
    {2, "Connecting Device"},
    {3, "Device Connected"},
    {4, "All Devices Connected"},
    {5, "Starting Authentication"},
    {6, "Authentication Notify"},
    {7, "Authentication Retry"},
    {8, "Callback Requested"},
    {9, "Change Password Requested"},
    {10, "Projection Phase Started"},
    {11, "Link Speed Calculation"},
    {12, "Authentication Acknowledged"},
    {13, "Reauthenticatation Started"},
    {14, "Authenticated"},
    {15, "Preparation For Callback"},
    {16, "Waiting For Modem Reset"},
    {17, "Waiting For Callback"},
    {0x1000, "Interactive"},
    {0x1001, "Retry Authentication"},
    {0x1002, "Callback Set By Caller"},
    {0x1003, "Password Expired"},
    {0x2000, "Connected"},
    {0x2001, "Disconnected"},
    {0x3000, "Waiting For Answer"},
};

// Read in both directions: ClassifyModemLine goes from text to answer, EndProblem from answer back
// to text.
constexpr std::pair<std::string_view, ModemAnswer> kAnswers[] = {
    {"OK", ModemAnswer::Ok},
    {"ERROR", ModemAnswer::Error},
    {"BUSY", ModemAnswer::Busy},
    {"NO CARRIER", ModemAnswer::NoCarrier},
    {"NO ANSWER", ModemAnswer::NoAnswer},
    {"NO DIALTONE", ModemAnswer::NoDialtone},
    {"NO DIAL TONE", ModemAnswer::NoDialtone},
    {"DELAYED", ModemAnswer::Delayed},
    {"BLACKLISTED", ModemAnswer::Blacklisted},
};

}  // namespace

std::string_view DialStateText(int state) {
    for (const auto& [value, text] : kStateTexts) {
        if (value == state) {
            return text;
        }
    }
    return "Undefined Error Code";
}

ModemAnswer ClassifyModemLine(std::string_view line) {
    // The whole line must match, including case; only CONNECT below is matched by its beginning,
    // since a speed may follow it.
    for (const auto& [text, answer] : kAnswers) {
        if (line == text) {
            return answer;
        }
    }
    // "CONNECT", "CONNECT 33600", "CONNECT 9600/ARQ"...
    if (line.starts_with("CONNECT")) {
        return ModemAnswer::Connect;
    }
    return ModemAnswer::None;
}

// The arrays are static because the returned span only points at them and must stay valid after
// the return.
std::span<const DialState> ClosingReports(DialEnd end) {
    static constexpr DialState kConnected[] = {DialState::DeviceConnected, DialState::Disconnected};
    static constexpr DialState kEnded[] = {DialState::Disconnected};
    if (end == DialEnd::Connect) {
        return kConnected;
    }
    return kEnded;
}

std::optional<std::string> EndProblem(DialEnd end, ModemAnswer answer) {
    switch (end) {
        case DialEnd::Connect:
        case DialEnd::PortLost:
            return std::nullopt;
        case DialEnd::Timeout:
            return std::string(LoadString(StringId::DialNoAnswer));
        case DialEnd::Error:
            return std::string(LoadString(StringId::DialRefused));
        case DialEnd::LineEnded:
            break;
    }
    // Only LineEnded gets here; the other ends are settled above without looking at `answer`.
    switch (answer) {
        case ModemAnswer::Busy:
            return std::nullopt;
        case ModemAnswer::NoAnswer:
            return std::string(LoadString(StringId::DialNoAnswer));
        case ModemAnswer::NoDialtone:
            return std::string(LoadString(StringId::DialNoDialtone));
        default:
            break;
    }
    // NoCarrier, for example, puts "NO CARRIER" into the message. An answer the table lacks, such
    // as None, falls through to "?".
    for (const auto& [text, known] : kAnswers) {
        if (known == answer) {
            return FormatString(StringId::DialEndedAnswer, {text});
        }
    }
    return FormatString(StringId::DialEndedAnswer, {"?"});
}

DialStep OnDialReport(DialProgress& progress, const DialReport& report) {
    progress.status = DialStateText(static_cast<int>(report.state));
    ++progress.messageCount;
    if (progress.status == "Connecting Device") {
        progress.talkEnabled = true;
    }
    if (report.state != DialState::Disconnected) {
        return DialStep::ShowStatus;
    }
    // Checked before the count, so that an early drop with a known reason is not taken for a busy
    // modem.
    if (report.problem) {
        return DialStep::Problem;
    }
    // The count includes this Disconnected report. OpenPort then Disconnected makes 2 and means a
    // busy modem; with PortOpened between them it is 3 and means a busy line.
    return progress.messageCount <= 2 ? DialStep::ModemBusy : DialStep::LineBusy;
}

}  // namespace orbly::dialer
