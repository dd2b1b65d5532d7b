#include "core/DisplayName.h"

#include "core/TextCompare.h"

namespace orbly {

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FormDisplayName(const std::string& name, OrganizeBy organizeBy,
                            const std::vector<std::string>& prefixes,
                            const std::vector<std::string>& postfixes) {
    if (organizeBy == OrganizeBy::AsEntered) {
        return name;
    }
    const auto space = name.find(' ');
    if (space == std::string::npos || space == 0) {
        return name;
    }

    std::string rest = name;
    std::string prefix;
    const std::string firstWord = name.substr(0, space);
    for (const auto& candidate : prefixes) {
        if (EqualsNoCase(firstWord, candidate)) {
            prefix = firstWord;
            rest = name.substr(space + 1);
            break;
        }
    }

    std::string postfix;
    for (const auto& candidate : postfixes) {
        if (candidate.empty()) {
            continue;
        }
        // Only the first occurrence counts, and it must end the name.
        const auto at = rest.find(candidate);
        if (at != std::string::npos && at + candidate.size() == rest.size()) {
            postfix = candidate;
            rest = TrimSpaces(rest.substr(0, at));
            break;
        }
    }

    if (organizeBy == OrganizeBy::LastName) {
        const auto last = rest.rfind(' ');
        if (last != std::string::npos) {
            rest = rest.substr(last + 1) + ", " + rest.substr(0, last);
        }
    }

    if (!prefix.empty() || !postfix.empty()) {
        rest += " (" + prefix + (!prefix.empty() && !postfix.empty() ? "/" : "") + postfix + ")";
    }
    return rest;
}

std::string DirectoryText(const std::string& displayName) {
    std::string text = TrimSpaces(displayName);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

}  // namespace orbly
