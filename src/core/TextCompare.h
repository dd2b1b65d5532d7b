// Letter-case rules for the program's texts. Stored texts may be Windows-1252 or UTF-8; they are
// compared as the letters they stand for, so "Élodie" and "élodie" (in either encoding) match.
// Upper and lower case are told apart for ASCII and the Latin letters of Windows-1252.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace orbly {

// Only A-Z lowered: for file extensions, column names and other ASCII words.
std::string ToLowerAscii(std::string_view text);
// A key equal for two texts exactly when EqualsNoCase holds (for indexes of names).
std::string FoldCaseKey(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Negative, zero or positive, like strcmp, ignoring ASCII letter case.
int CompareNoCase(std::string_view a, std::string_view b);
// The order of every sorted list of names (the directory, printing, the group editor, exports):
// letters by their base letter ("Élodie" among the E, "Łódź" among the L), letter case
// ignored; names equal so are ordered by CompareNoCase.
int CompareForSorting(std::string_view a, std::string_view b);
// A key whose order is CompareForSorting's: sorting many names by their keys converts each name
// once instead of at every comparison.
struct SortKey {
    std::u32string letters;  // base letters, lower case
    std::u32string folded;   // the letters themselves, lower case
    auto operator<=>(const SortKey&) const = default;
};
SortKey MakeSortKey(std::string_view text);
// Whether `text` begins with `typed` by base letters, case ignored: what typing in a list of
// names jumps by ("e" reaches "Élodie", "lu" reaches "Łukasz").
bool BeginsWithByBaseLetters(std::string_view text, std::string_view typed);
bool ContainsNoCase(std::string_view text, std::string_view part);
// The text as searches compare it, in UTF-8: every letter its base letter in lower case. One
// text contains another by base letters, case ignored, exactly when its folded form contains
// the other's.
std::string SearchFolded(std::string_view text);
void AppendSearchFolded(std::string& out, std::string_view text);

}  // namespace orbly
