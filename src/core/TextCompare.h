// Letter-case rules for the program's 8-bit texts (ASCII letters only, as the stored bytes may
// be in either of two encodings).
#pragma once

#include <string>
#include <string_view>

namespace orbly {

std::string ToLowerAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Negative, zero or positive, like strcmp, ignoring ASCII letter case.
int CompareNoCase(std::string_view a, std::string_view b);
bool ContainsNoCase(std::string_view text, std::string_view part);

}  // namespace orbly
