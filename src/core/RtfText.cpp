#include "core/RtfText.h"


#include "platform/TextEncoding.h"

namespace orbly {
namespace {

bool IsUtf8Text(std::string_view stored) {
    for (const char c : stored) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return text::IsValidUtf8(stored);
        }
    }
    return false;
}

// One character below 0x80, escaped where RTF gives it a meaning. A line break is one \line
// whether it is CR LF, CR or LF; `i` moves past a CR LF pair.
void AppendAscii(std::string& out, std::u32string_view text, std::size_t& i) {
    const char32_t c = text[i];
    switch (c) {
        case U'\\':
        case U'{':
        case U'}':
            out += '\\';
            out += static_cast<char>(c);
            break;
        case U'\r':
            if (i + 1 < text.size() && text[i + 1] == U'\n') {
                ++i;
            }
            out += "\\line ";
            break;
        case U'\n':
            out += "\\line ";
            break;
        case U'\t':
            out += "\\tab ";
            break;
        default:
            out += static_cast<char>(c);
    }
}

void AppendUnicode(std::string& out, char32_t c) {
    // \uN takes a signed 16-bit number; characters beyond it go as a surrogate pair. The '?' is
    // what a reader without Unicode shows.
    const auto unit = [&out](unsigned value) {
        out += "\\u" + std::to_string(static_cast<int>(static_cast<short>(value))) + '?';
    };
    if (c > 0xFFFF) {
        const char32_t v = c - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
    } else {
        unit(c);
    }
}

}  // namespace

std::string RtfEscape(std::string_view stored) {
    std::string out;
    out.reserve(stored.size() + stored.size() / 8);
    const bool utf8 = IsUtf8Text(stored);
    // A Windows-1252 text goes through byte by byte: its bytes above 0x7F are written as such.
    std::u32string codePoints;
    if (utf8) {
        codePoints = text::ToCodePoints(stored);
    } else {
        for (const char b : stored) {
            codePoints += static_cast<unsigned char>(b);
        }
    }
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (c < 0x80) {
            AppendAscii(out, codePoints, i);
        } else if (utf8) {
            AppendUnicode(out, c);
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\'";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string RtfEscapeForTemplate(std::string_view stored) {
    const std::u32string codePoints = text::ToCodePoints(stored);
    std::string out;
    out.reserve(stored.size() + stored.size() / 8);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < codePoints.size() && codePoints[i + 1] == U'\n') {
                ++i;
            }
            out += "\\line ";
        } else if (c == U'\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c == 0x7F) {
            continue;
        } else if (c < 0x80) {
            AppendAscii(out, codePoints, i);
        } else {
            out += "{\\uc1";
            AppendUnicode(out, c);
            out += '}';
        }
    }
    return out;
}

std::string RtfDocument(std::string_view body) {
    return "{\\rtf1\\ansi\\ansicpg1252 {" + std::string(body) + "}}";
}

}  // namespace orbly
