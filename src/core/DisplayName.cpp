/*
 * Turns a stored name into the text shown in lists and finds the letter section that text belongs
 * to. FormDisplayName reorders the parts of the name, DirectoryText trims and capitalises the
 * result for the tree, and SectionOf reduces its first character to a base letter with
 * BaseLetterOf.
 */
#include "core/DisplayName.h"

#include "core/ItemKind.h"
#include "core/PersonName.h"
#include "core/TextCompare.h"
#include "platform/TextEncoding.h"

namespace orbly {

// Only the space character counts; tabs and line breaks stay. A text of nothing but spaces becomes
// empty.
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
    // A single word has nothing to reorder. A name that begins with a space is also returned
    // untouched, with its spaces.
    if (space == std::string::npos || space == 0) {
        return name;
    }
    const PersonName parts = SplitPersonName(name, prefixes, postfixes);
    std::string rest;
    // Without a given name the family name stands alone, which avoids a dangling comma or space.
    if (parts.given.empty()) {
        rest = parts.family;
    } else if (organizeBy == OrganizeBy::LastName) {
        rest = parts.family + ", " + parts.given;
    } else {
        rest = parts.given + " " + parts.family;
    }
    if (!parts.prefix.empty() || !parts.suffix.empty()) {
        // The slash appears only between two present parts. Prefix "Dr.", given "Ann", family
        // "Lee" and suffix "Jr." give "Lee, Ann (Dr./Jr.)" by last name.
        rest += " (" + parts.prefix + (!parts.prefix.empty() && !parts.suffix.empty() ? "/" : "") +
                parts.suffix + ")";
    }
    return rest;
}

std::string DirectoryText(const std::string& displayName) {
    std::string text = TrimSpaces(displayName);
    // Only a-z is changed. An accented first letter takes several bytes in UTF-8, and changing one
    // byte alone would damage it.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

namespace {

// The base letter of the accented and stroked Latin letters U+00C0-U+017F, by ranges of code
// points sharing one.
struct BaseLetterRange {
    char32_t first, last;
    char letter;
};
// The gaps are deliberate in effect: U+00D7 and U+00F7, the multiplication and division signs,
// match no range and so count as no letter.
constexpr BaseLetterRange kBaseLetters[] = {
    {0xC0, 0xC6, 'A'},   {0xC7, 0xC7, 'C'},   {0xC8, 0xCB, 'E'},   {0xCC, 0xCF, 'I'},
    {0xD0, 0xD0, 'D'},   {0xD1, 0xD1, 'N'},   {0xD2, 0xD6, 'O'},   {0xD8, 0xD8, 'O'},
    {0xD9, 0xDC, 'U'},   {0xDD, 0xDD, 'Y'},   {0xDF, 0xDF, 'S'},   {0xE0, 0xE6, 'A'},
    {0xE7, 0xE7, 'C'},   {0xE8, 0xEB, 'E'},   {0xEC, 0xEF, 'I'},   {0xF0, 0xF0, 'D'},
    {0xF1, 0xF1, 'N'},   {0xF2, 0xF6, 'O'},   {0xF8, 0xF8, 'O'},   {0xF9, 0xFC, 'U'},
    {0xFD, 0xFD, 'Y'},   {0xFF, 0xFF, 'Y'},   {0x100, 0x105, 'A'}, {0x106, 0x10D, 'C'},
    {0x10E, 0x111, 'D'}, {0x112, 0x11B, 'E'}, {0x11C, 0x123, 'G'}, {0x124, 0x127, 'H'},
    {0x128, 0x133, 'I'}, {0x134, 0x135, 'J'}, {0x136, 0x138, 'K'}, {0x139, 0x142, 'L'},
    {0x143, 0x14B, 'N'}, {0x14C, 0x153, 'O'}, {0x154, 0x159, 'R'}, {0x15A, 0x161, 'S'},
    {0x162, 0x167, 'T'}, {0x168, 0x173, 'U'}, {0x174, 0x175, 'W'}, {0x176, 0x178, 'Y'},
    {0x179, 0x17E, 'Z'}, {0x17F, 0x17F, 'S'},
};

}  // namespace

// Plain ASCII letters are answered before the table is searched, so the table holds none of them.
char BaseLetterOf(char32_t cp) {
    if ((cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z')) {
        return static_cast<char>(cp >= U'a' ? cp - U'a' + 'A' : cp);
    }
    for (const BaseLetterRange& range : kBaseLetters) {
        if (cp >= range.first && cp <= range.last) {
            return range.letter;
        }
    }
    return '\0';
}

// An ASCII first byte is judged alone; only a higher one needs the text decoded. "Élodie" gives
// 'E' and so section 4, while a digit or a sign goes to kOtherSection.
std::uint32_t SectionOf(std::string_view directoryText) {
    if (directoryText.empty()) {
        return kOtherSection;
    }
    char first = directoryText[0];
    if (static_cast<unsigned char>(first) >= 0x80) {
        // The whole text decides how it is stored (UTF-8 or Windows-1252), as on the screen.
        const std::u32string decoded = text::ToCodePoints(directoryText);
        first = decoded.empty() ? '\0' : BaseLetterOf(decoded[0]);
    } else if (first >= 'a' && first <= 'z') {
        first = static_cast<char>(first - 'a' + 'A');
    }
    // The '\0' of an unknown character fails this range test and ends in kOtherSection.
    return first >= 'A' && first <= 'Z' ? static_cast<std::uint32_t>(first - 'A') : kOtherSection;
}

}  // namespace orbly
