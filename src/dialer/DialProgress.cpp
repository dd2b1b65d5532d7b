#include "dialer/DialProgress.h"

#include <utility>

namespace orbly::dialer {
namespace {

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
};

constexpr std::pair<std::string_view, ModemAnswer> kAnswers[] = {
    {"OK", ModemAnswer::Ok},
    {"ERROR", ModemAnswer::Error},
    {"BUSY", ModemAnswer::LineEnded},
    {"NO CARRIER", ModemAnswer::LineEnded},
    {"NO ANSWER", ModemAnswer::LineEnded},
    {"NO DIALTONE", ModemAnswer::LineEnded},
    {"NO DIAL TONE", ModemAnswer::LineEnded},
    {"DELAYED", ModemAnswer::LineEnded},
    {"BLACKLISTED", ModemAnswer::LineEnded},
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

std::span<const DialState> ClosingReports(DialEnd end) {
    static constexpr DialState kConnected[] = {DialState::DeviceConnected,
                                               DialState::Disconnected};
    static constexpr DialState kEnded[] = {DialState::Disconnected};
    if (end == DialEnd::Connect) {
        return kConnected;
    }
    return kEnded;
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
    if (report.problem) {
        return DialStep::Problem;
    }
    return progress.messageCount <= 2 ? DialStep::ModemBusy : DialStep::LineBusy;
}

}  // namespace orbly::dialer
