#include "core/PersonName.h"

#include "core/DisplayName.h"
#include "core/TextCompare.h"

namespace orbly {

PersonName SplitPersonName(const std::string& name, const std::vector<std::string>& prefixes,
                           const std::vector<std::string>& postfixes) {
    PersonName parts;
    std::string rest = name;
    // A title counts only as the first of several words.
    if (const auto space = name.find(' '); space != std::string::npos && space != 0) {
        const std::string firstWord = name.substr(0, space);
        for (const auto& candidate : prefixes) {
            if (EqualsNoCase(firstWord, candidate)) {
                parts.prefix = firstWord;
                rest = name.substr(space + 1);
                break;
            }
        }
        for (const auto& candidate : postfixes) {
            if (candidate.empty()) {
                continue;
            }
            // Only the first occurrence counts, and it must end the name.
            const auto at = rest.find(candidate);
            if (at != std::string::npos && at + candidate.size() == rest.size()) {
                parts.suffix = candidate;
                rest = TrimSpaces(rest.substr(0, at));
                break;
            }
        }
    }
    // A name written family name first ("van der Berg, Pieter") keeps its family name whole.
    if (const auto comma = rest.find(','); comma != std::string::npos) {
        const std::string family = TrimSpaces(rest.substr(0, comma));
        const std::string given = TrimSpaces(rest.substr(comma + 1));
        if (!family.empty() && !given.empty()) {
            parts.family = family;
            parts.given = given;
            return parts;
        }
    }
    const auto last = rest.rfind(' ');
    if (last == std::string::npos) {
        parts.family = rest;
    } else {
        parts.family = rest.substr(last + 1);
        parts.given = rest.substr(0, last);
    }
    return parts;
}

}  // namespace orbly
