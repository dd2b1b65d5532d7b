// How a stored name is shown in lists and prints: a known title taken off the front, a known
// suffix off the end, optionally reordered to "Family, Given", and the title and suffix shown in
// parentheses behind it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbly {

enum class OrganizeBy { AsEntered = 0, FirstName = 1, LastName = 2 };

std::string FormDisplayName(const std::string& name, OrganizeBy organizeBy,
                            const std::vector<std::string>& prefixes,
                            const std::vector<std::string>& postfixes);

// The text a directory item shows for a display name: trimmed, a first letter a-z upper-cased.
std::string DirectoryText(const std::string& displayName);

// The section a directory text is filed under: 0-25 for the letters A-Z, also for a first
// letter with an accent or a stroke ("Élodie" under E, "Łódź" under L), else kOtherSection.
std::uint32_t SectionOf(std::string_view directoryText);

// The capital base letter of a Latin letter, with or without an accent or a stroke ('E' for
// "é", 'L' for "ł"); '\0' for anything else.
char BaseLetterOf(char32_t cp);

// Removes spaces at both ends.
std::string TrimSpaces(const std::string& text);

}  // namespace orbly
