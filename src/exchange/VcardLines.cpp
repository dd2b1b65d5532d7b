#include "exchange/VcardLines.h"

namespace orbly::exchange::vcard {
namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A parameter value with the escapes of RFC 6868 resolved: ^n a line break, ^' a double
// quote, ^^ a caret.
std::string Rfc6868Decoded(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '^' && i + 1 < value.size()) {
            const char next = value[i + 1];
            if (next == 'n' || next == 'N') {
                out += "\r\n";
                ++i;
                continue;
            }
            if (next == '\'' || next == '^') {
                out += next == '^' ? '^' : '"';
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Appends one escaped character (the one after a backslash): "\n" is a line break, "\,"
// ";" and "\\" stand for themselves.
void AppendEscaped(std::string& out, char escaped) {
    if (escaped == 'n' || escaped == 'N') {
        out += "\r\n";
    } else {
        out += escaped;
    }
}

}  // namespace

std::string ToUpperAscii(std::string text) {
    for (char& c : text) {
        c = UpperAscii(c);
    }
    return text;
}

// True when `text` begins with `upper`, letters compared without case.
bool StartsWithNoCase(std::string_view text, std::string_view upper) {
    if (text.size() < upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (UpperAscii(text[i]) != upper[i]) {
            return false;
        }
    }
    return true;
}

// The first of `wanted` in `text` from `from` that is not inside double quotes: parameter
// values in quotes may hold ':' ';' and ','.
std::size_t FindUnquoted(std::string_view text, char wanted, std::size_t from) {
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == wanted && !quoted) {
            return i;
        }
    }
    return std::string::npos;
}

// Splits `line` into `p`, reusing the room its texts already have.
void Split(std::string_view line, Property& p) {
    const auto colon = FindUnquoted(line, ':');
    p.hasColon = colon != std::string_view::npos;
    const std::string_view head = line.substr(0, colon);
    p.value.assign(p.hasColon ? line.substr(colon + 1) : std::string_view());
    const auto semicolon = head.find(';');
    std::string_view name = head.substr(0, semicolon);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) {
        name.remove_prefix(dot + 1);
    }
    p.name.assign(name);
    p.params.assign(semicolon != std::string_view::npos ? head.substr(semicolon + 1)
                                                        : std::string_view());
    p.rawParams = p.params;
    for (std::string* text : {&p.name, &p.params}) {
        for (char& c : *text) {
            c = UpperAscii(c);
        }
    }
}

bool IsQuotedPrintable(const Property& p) {
    return p.params.find("QUOTED-PRINTABLE") != std::string::npos;
}

namespace {

// The value of a parameter, found in the upper-case parameters and taken from `from` (they or
// the parameters as written: the same length).
std::string ParamFrom(const Property& p, std::string_view key, std::string_view from) {
    const std::string_view params = p.params;
    std::size_t pos = 0;
    while (pos <= params.size()) {
        const auto end = FindUnquoted(params, ';', pos);
        const std::string_view part =
            params.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (part.size() > key.size() && part.substr(0, key.size()) == key &&
            part[key.size()] == '=') {
            std::string_view value =
                from.substr(static_cast<std::size_t>(part.data() - params.data()) + key.size() + 1,
                            part.size() - key.size() - 1);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return Rfc6868Decoded(value);
        }
        if (end == std::string::npos) {
            break;
        }
        pos = end + 1;
    }
    return {};
}

}  // namespace

std::string Param(const Property& p, std::string_view key) {
    return ParamFrom(p, key, p.params);
}

std::string ParamAsWritten(const Property& p, std::string_view key) {
    return ParamFrom(p, key, p.rawParams.size() == p.params.size() ? p.rawParams : p.params);
}

std::string DecodeQuotedPrintable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size()) {
            const int hi = HexDigit(text[i + 1]);
            const int lo = HexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// vCard 3.0 and 4.0 escapes resolved.
std::string Unescape(std::string text) {
    if (text.find('\\') == std::string::npos) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            AppendEscaped(out, text[++i]);
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits a structured value at the semicolons that are not escaped, and resolves the escapes.
std::vector<std::string> Components(std::string_view value) {
    std::vector<std::string> parts(1);
    parts.reserve(7);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            AppendEscaped(parts.back(), value[++i]);
        } else if (value[i] == ';') {
            parts.emplace_back();
        } else {
            parts.back() += value[i];
        }
    }
    return parts;
}

bool CContentLines::ReadRaw(std::string& line) {
    if (m_hasPending) {
        line.swap(m_pending);  // swapped, not moved: both keep a buffer for the next lines
        m_hasPending = false;
        return true;
    }
    return m_lines.ReadLine(line);
}

bool CContentLines::Read(std::string& line) {
    if (!ReadRaw(line)) {
        return false;
    }
    // A quoted-printable value ending in '=' continues on the next line as it is written,
    // leading blank included: that is a soft line break, not a folded line.
    while (!EndsInSoftBreak(line) && m_lines.ReadLine(m_pending)) {
        if (!m_pending.empty() && (m_pending[0] == ' ' || m_pending[0] == '\t')) {
            line.append(m_pending, 1);
        } else {
            m_hasPending = true;
            break;
        }
    }
    return true;
}

void CContentLines::Unread(std::string line) {
    m_pending = std::move(line);
    m_hasPending = true;
}

bool CContentLines::ReadContinuation(std::string& line) {
    if (!m_hasPending) {
        if (!m_lines.ReadLine(m_pending)) {
            return false;
        }
        m_hasPending = true;
    }
    if (m_pending.find(':') != std::string::npos) {
        return false;
    }
    return ReadRaw(line);
}

bool CContentLines::EndsInSoftBreak(const std::string& line) {
    if (line.empty() || line.back() != '=') {
        return false;
    }
    const auto colon = line.find(':');
    return colon != std::string::npos &&
           ToUpperAscii(line.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
}

}  // namespace orbly::exchange::vcard
