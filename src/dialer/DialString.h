// What of a stored number may reach the modem. A number goes into an AT command, so only dial
// characters pass: digits, * # A-D , W @ !. Blanks and -()./ are formatting and dropped, a
// leading '+' becomes the international prefix, and any other character ends the number, so a
// contact's "555\rATS0=1" dials 555 and never sends a command of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbly::dialer {

// The characters to dial for a stored number (its label left out); nothing when it has no digit
// to dial.
std::optional<std::string> DialString(std::string_view stored,
                                      std::string_view internationalPrefix);

}  // namespace orbly::dialer
