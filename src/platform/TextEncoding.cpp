/*
 * Converts between stored 8-bit text, UTF-8, UTF-16 and code points. Decoding rests on DecodeUtf8,
 * which both checks and reads a sequence, with the Windows-1252 table as the fallback for bytes
 * that are not UTF-8. Text to be stored goes through EncodeCodePoints, which picks the form that
 * will read back the same. The two directions must agree: a change to the test in ToUtf8 and
 * ToCodePoints needs the same change in EncodeCodePoints, or saved text reads back differently. No
 * state is kept between calls.
 */
#include "platform/TextEncoding.h"

#include <cctype>

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace orbly::text {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; the undefined five map to themselves.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kCp1252High[byte - 0x80];
    }
    // Outside 0x80..0x9F the byte equals its code point: 0xE9 is U+00E9.
    return byte;
}

// The Windows-1252 byte for a code point, or -1 when it has none.
int CodePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    // The euro sign U+20AC sits at index 0 and gives 0x80. U+0080 itself is not in the table, so
    // it yields -1 and pushes the text to UTF-8.
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// Writes one to four bytes by size: U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, that is C3 A9.
// Surrogates and values above U+10FFFF are not checked here; callers have to keep them out.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at bytes[pos]; returns its length, or 0 when it is malformed.
std::size_t DecodeUtf8(std::string_view bytes, std::size_t pos, char32_t& cp) {
    // The caller guarantees pos < bytes.size(). After a return of 0, cp may hold a half-built
    // value and must not be used.
    const auto b0 = static_cast<unsigned char>(bytes[pos]);
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        // The lead byte fixes the length and its own payload bits; min is the smallest value that
        // really needs this length.
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed, and the loop below must not read
    // past it.
    if (pos + len > bytes.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(bytes[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms: C1 81 decodes to 0x41, below the minimum of 0x80 for two bytes.
    // Surrogates and values past the end of Unicode fail as well.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

bool HasHighByte(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Windows-1252 when every character fits and those bytes would not read back as UTF-8 (as
// "ß–" would, DF 96 being the UTF-8 form of another letter); otherwise UTF-8.
template <class CodePoints>
std::string EncodeCodePoints(const CodePoints& cps) {
    const auto utf8 = [&cps] {
        std::string out;
        for (const char32_t c : cps) {
            AppendUtf8(out, c);
        }
        return out;
    };
    std::string cp1252;
    cp1252.reserve(cps.size());
    for (const char32_t cp : cps) {
        const int b = CodePointToCp1252(cp);
        if (b < 0) {
            // One character without a Windows-1252 byte turns the whole text to UTF-8, so the two
            // forms are never mixed.
            return utf8();
        }
        cp1252 += static_cast<char>(b);
    }
    // Typed "Ã©" would be the bytes C3 A9, which read back as "é", so it is stored as UTF-8. Pure
    // ASCII is the same in both forms and needs no such test.
    if (HasHighByte(cp1252) && IsValidUtf8(cp1252)) {
        return utf8();
    }
    return cp1252;
}

}  // namespace

// Empty and pure ASCII texts count as valid too, which is why callers that must tell the two
// encodings apart also ask HasHighByte.
bool IsValidUtf8(std::string_view bytes) {
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t len = DecodeUtf8(bytes, pos, cp);
        if (len == 0) {
            return false;
        }
        pos += len;
    }
    return true;
}

std::string ToUtf8(std::string_view stored) {
    // The bytes 63 61 66 E9 fail here, since E9 announces three bytes and only one is left. They
    // are read as Windows-1252 and give "café".
    if (!HasHighByte(stored) || IsValidUtf8(stored)) {
        return std::string(stored);
    }
    return Windows1252ToUtf8(stored);
}

std::string Utf8WithStrayBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (const std::size_t len = DecodeUtf8(bytes, pos, cp); len != 0) {
            out.append(bytes.substr(pos, len));
            pos += len;
        } else {
            AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(bytes[pos])));
            // Only one byte is skipped, so decoding can resume right after it. In E2 82 41 the
            // first two bytes are converted one at a time and the 41 stays "A".
            ++pos;
        }
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Twice the size is only a first reservation; a byte such as 0x80 takes three bytes in UTF-8
    // and the string grows as needed.
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string CodePointsToUtf8(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (const char32_t cp : cps) {
        AppendUtf8(out, cp);
    }
    return out;
}

std::u32string ToCodePoints(std::string_view stored) {
    std::u32string cps;
    cps.reserve(stored.size());
    if (HasHighByte(stored) && IsValidUtf8(stored)) {
        char32_t cp = 0;
        for (std::size_t pos = 0; pos < stored.size();) {
            // The check above ensures a length of at least 1. A return of 0 would keep this loop
            // from ending.
            pos += DecodeUtf8(stored, pos, cp);
            cps += cp;
        }
    } else {
        for (const char c : stored) {
            cps += Cp1252ToCodePoint(static_cast<unsigned char>(c));
        }
    }
    return cps;
}

// Joining raw bytes could change the letters: "Ã" (C3) and "©" (A9) side by side would read as
// "é". Converting both to UTF-8 first keeps them apart.
std::string Join(std::string_view first, std::string_view second, std::string_view separator) {
    // The joined text is a new text: stored by the same rule as typed text, so that it reads
    // back as the pieces did, whatever form each piece had.
    return FromUtf8(ToUtf8(first) + std::string(separator) + ToUtf8(second));
}

std::string FromUtf8(std::string_view utf8) {
    if (!HasHighByte(utf8) || !IsValidUtf8(utf8)) {
        return std::string(utf8);
    }
    std::u32string cps;
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        pos += DecodeUtf8(utf8, pos, cp);
        cps += cp;
    }
    return EncodeCodePoints(cps);
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string cps;
    cps.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step below skips the second half.
            cps += 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            cps += U'?';
        } else {
            cps += u;
        }
    }
    return EncodeCodePoints(cps);
}

std::optional<std::string> CharsetToUtf8(std::string_view bytes, const std::string& charset) {
    std::string name;
    for (const char c : charset) {
        // The upper-case copy serves only the comparison with UTF-8; iconv gets the name as the
        // caller wrote it.
        name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    if (name == "UTF-8" || name == "UTF8") {
        return IsValidUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    }
    iconv_t cd = ::iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out;
    // A copy, because iconv takes a pointer to non-const input.
    std::string input(bytes);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[4096];
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, sizeof buffer - outLeft);
        // E2BIG only means the 4096-byte buffer is full. Its content is already appended and iconv
        // has advanced in and inLeft, so the loop goes on. Other errors, such as an invalid or
        // cut-off sequence, fail the whole text.
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    ::iconv_close(cd);
    if (!ok) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> Utf16FileToUtf8(std::string_view bytes) {
    if (bytes.size() < 2) {
        return std::nullopt;
    }
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    const bool little = b0 == 0xFF && b1 == 0xFE;
    const bool big = b0 == 0xFE && b1 == 0xFF;
    if (!little && !big) {
        return std::nullopt;
    }
    std::string utf8;
    // Starts behind the two mark bytes. An odd byte at the end forms no unit and is left out.
    for (std::size_t i = 2; i + 1 < bytes.size();) {
        // The bytes 41 00 in a little-endian file and 00 41 in a big-endian one both give 0x0041.
        // The caller checks that at + 1 is inside the text.
        auto unit = [&](std::size_t at) {
            const auto lo = static_cast<unsigned char>(bytes[at + (little ? 0 : 1)]);
            const auto hi = static_cast<unsigned char>(bytes[at + (little ? 1 : 0)]);
            return static_cast<char32_t>(lo | hi << 8);
        };
        char32_t cp = unit(i);
        i += 2;
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < bytes.size() && unit(i) >= 0xDC00 &&
            unit(i) <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i) - 0xDC00);
            i += 2;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = U'?';
        }
        // The result is plain UTF-8 and not the stored form, so EncodeCodePoints is not used here.
        AppendUtf8(utf8, cp);
    }
    return utf8;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The comparison goes byte by byte, and the casts keep bytes above 127 from reaching
        // tolower() as negative values.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace orbly::text
