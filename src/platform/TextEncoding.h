// Conversion between the 8-bit texts the program stores and Unicode.
//
// Address books, options and exchange files hold 8-bit text. The program keeps every text as the
// bytes it read and writes them back unchanged; conversion happens only where text meets the
// screen, typed input or JSON, and only through these functions.
//
// Decoding: a text that is valid UTF-8 and has a byte above 127 is UTF-8; any other text is
// Windows-1252. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// decode to the C1 control characters of the same value, so every byte survives a round trip.
//
// Encoding typed text: Windows-1252 when every character fits and the bytes are not valid UTF-8
// (which would read back as other letters), otherwise UTF-8. So every text reads back as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbly::text {

// True when the bytes form well-formed UTF-8 (no overlong forms, no surrogates, <= U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Stored bytes -> UTF-8 for display or JSON.
std::string ToUtf8(std::string_view stored);

// Bytes known to be Windows-1252 (a file that is not UTF-8 as a whole) -> UTF-8, even where
// some of them happen to form UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);

// Bytes meant as UTF-8 with some not part of any UTF-8 character -> UTF-8: the well-formed
// characters as they are, each stray byte read as Windows-1252.
std::string Utf8WithStrayBytes(std::string_view bytes);

// Stored bytes -> Unicode code points, by the same rule as ToUtf8.
std::u32string ToCodePoints(std::string_view stored);
// Unicode code points -> UTF-8.
std::string CodePointsToUtf8(std::u32string_view cps);

// Two stored texts joined into one, with an ASCII `separator` between them, stored as typed
// text is: the whole reads as each piece did on its own, whatever form each piece had.
std::string Join(std::string_view first, std::string_view second, std::string_view separator = "");

// UTF-8 typed by the user -> bytes to store. Invalid UTF-8 input is stored as it is.
std::string FromUtf8(std::string_view utf8);

// UTF-16 little-endian code units (as a wide-character archive writes them) -> bytes to store,
// by the same rule as typed text. An unpaired surrogate becomes '?'.
std::string FromUtf16(std::u16string_view units);

// Bytes in a named character set ("UTF-8", "ISO-8859-7", "SHIFT_JIS", ...) -> UTF-8; nothing when
// the character set is unknown or the bytes are not valid in it.
std::optional<std::string> CharsetToUtf8(std::string_view bytes, const std::string& charset);

// A whole UTF-16 file (with its byte-order mark) -> UTF-8; nothing when it has no such mark.
std::optional<std::string> Utf16FileToUtf8(std::string_view bytes);

// Equal when only the case of ASCII letters differs (names of sections, keys, files).
bool EqualsAsciiNoCase(std::string_view a, std::string_view b);

}  // namespace orbly::text
