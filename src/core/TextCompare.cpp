/*
 * Compares and folds texts at two levels: letter case alone, or base letters that also drop
 * accents. ASCII texts mostly take a short path over bytes, while others are converted to code
 * points first, and both paths must give the same order. Sort keys and search forms hold the
 * folded result, so that repeated comparisons need no new conversion.
 */
#include "core/TextCompare.h"

#include <algorithm>

#include "core/DisplayName.h"
#include "platform/TextEncoding.h"

namespace orbly {
namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there and pass as
// ASCII. An empty text counts as ASCII.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Capitals from 0xC0 to 0xDE lie 0x20 below their small letters, so 0xC9 (É) becomes 0xE9. 0xD7 is
// the multiplication sign and must stay as it is.
char32_t LowerLetter(char32_t cp) {
    if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
        return cp + 0x20;
    }
    switch (cp) {
        case 0x0152:  // OE ligature
        case 0x0160:  // S with caron
        case 0x017D:  // Z with caron
            return cp + 1;
        case 0x0178:  // Y with diaeresis
            return 0xFF;
        default:
            return cp;
    }
}

std::u32string Folded(std::string_view text) {
    std::u32string cps = text::ToCodePoints(text);
    for (char32_t& cp : cps) {
        cp = LowerLetter(cp);
    }
    return cps;
}

// Every letter as its base letter in lower case ("É" as "e", "Ł" as "l"), other characters
// lowered.
std::u32string BaseLetters(std::string_view text) {
    std::u32string cps = text::ToCodePoints(text);
    for (char32_t& cp : cps) {
        const char base = BaseLetterOf(cp);
        // BaseLetterOf answers with a capital A to Z, or '\0' for a character without a base
        // letter, which is then only lowered.
        cp = base != '\0' ? static_cast<char32_t>(base - 'A' + 'a') : LowerLetter(cp);
    }
    return cps;
}

}  // namespace

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    // One text beyond ASCII sends both through code points, since bytes and code points can't be
    // compared with each other.
    if (!IsAscii(a) || !IsAscii(b)) {
        const int c = Folded(a).compare(Folded(b));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    // With the shared part equal, the shorter text comes first: "Ann" before "Anna".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareForSorting(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) {
        return CompareNoCase(a, b);
    }
    // Base letters decide first: "Élodie" sorts before "Zoe" because e is below z, although
    // CompareNoCase alone would put é (0xE9) after z (0x7A).
    const int c = BaseLetters(a).compare(BaseLetters(b));
    if (c != 0) {
        return c < 0 ? -1 : 1;
    }
    return CompareNoCase(a, b);
}

bool BeginsWithByBaseLetters(std::string_view text, std::string_view typed) {
    const std::u32string letters = BaseLetters(text);
    const std::u32string wanted = BaseLetters(typed);
    // compare() cuts the range at the end of a shorter text, which then doesn't match. An empty
    // `typed` matches every text.
    return letters.compare(0, wanted.size(), wanted) == 0;
}

// SortKey compares its members in declaration order, letters before folded, which repeats the two
// stages of CompareForSorting.
SortKey MakeSortKey(std::string_view text) {
    // An ASCII text's base letters are its letters in lower case (CompareNoCase's order).
    SortKey key{BaseLetters(text), {}};
    key.folded = IsAscii(text) ? key.letters : Folded(text);
    return key;
}

std::string SearchFolded(std::string_view text) {
    std::string out;
    AppendSearchFolded(out, text);
    return out;
}

void AppendSearchFolded(std::string& out, std::string_view text) {
    if (IsAscii(text)) {
        // The old length is taken before the resize, so the folded text lands behind what `out`
        // already holds. `text` must not point into `out`, as resizing may move its buffer.
        const std::size_t at = out.size();
        out.resize(at + text.size());
        std::transform(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(at),
                       LowerAscii);
    } else {
        out += text::CodePointsToUtf8(BaseLetters(text));
    }
}

// Accents count here, unlike in SearchFolded: "elodie" isn't found in "Élodie". An empty part is
// found in every text.
bool ContainsNoCase(std::string_view text, std::string_view part) {
    if (IsAscii(text) && IsAscii(part)) {
        return ToLowerAscii(text).find(ToLowerAscii(part)) != std::string::npos;
    }
    return Folded(text).find(Folded(part)) != std::u32string::npos;
}

// Beyond ASCII the key holds raw code point bytes, zeros included, so use it with its length and
// never as a C string or for display.
std::string FoldCaseKey(std::string_view text) {
    if (IsAscii(text)) {
        return ToLowerAscii(text);
    }
    const std::u32string cps = Folded(text);
    std::string key;
    for (const char32_t cp : cps) {
        // Any unambiguous spelling serves as a key: four bytes per code point.
        key.append(reinterpret_cast<const char*>(&cp), sizeof cp);
    }
    return "\x01" + key;  // never equal to an ASCII key
}

}  // namespace orbly
