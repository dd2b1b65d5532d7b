#include "dialer/DialString.h"

#include <algorithm>

#include "core/NumberLabel.h"

namespace orbly::dialer {
namespace {

bool IsDialCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '*' || c == '#' || (c >= 'A' && c <= 'D') || c == ',' ||
           c == 'W' || c == '@' || c == '!';
}

bool IsFormatting(char c) {
    return c == ' ' || c == '\t' || c == '-' || c == '(' || c == ')' || c == '.' || c == '/';
}

// Appends the dial characters of `text` up to the first character that is neither.
void AppendDialCharacters(std::string_view text, std::string& out) {
    for (const char c : text) {
        if (IsDialCharacter(c)) {
            out += c;
        } else if (!IsFormatting(c)) {
            return;
        }
    }
}

}  // namespace

std::optional<std::string> DialString(std::string_view stored,
                                      std::string_view internationalPrefix) {
    // A label after the number ("555 0100 Work") is no part of what is dialed: its W would wait
    // for a dial tone, a "Cellular" would send the tone C.
    const std::string unlabelled = SplitNumberLabel(stored).number;
    std::string_view number = unlabelled;
    const auto start = number.find_first_not_of(" \t");
    number = start == std::string_view::npos ? std::string_view{} : number.substr(start);
    std::string prefix;
    if (!number.empty() && number.front() == '+') {
        AppendDialCharacters(internationalPrefix, prefix);
        number.remove_prefix(1);
    }
    std::string digits;
    AppendDialCharacters(number, digits);
    // The prefix alone dials nobody: the number itself must hold a digit.
    if (std::none_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return prefix + digits;
}

}  // namespace orbly::dialer
