// The lines of a vCard file: content lines unfolded, each split into its group, name,
// parameters and value, and the value's escapes, quoted-printable and structured parts resolved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/TextLines.h"

namespace orbly::exchange::vcard {

// One content line split into its parts: "group.NAME;PARAMS:value".
struct Property {
    std::string name;       // upper case, without group
    std::string params;     // upper case, without the leading ';'
    std::string rawParams;  // the same as written
    std::string value;      // the text after the first ':'
    bool hasColon = false;
};

std::string ToUpperAscii(std::string text);
// True when `text` begins with `upper`, letters compared without case.
bool StartsWithNoCase(std::string_view text, std::string_view upper);
// The first of `wanted` in `text` from `from` that is not inside double quotes: parameter
// values in quotes may hold ':' ';' and ','.
std::size_t FindUnquoted(std::string_view text, char wanted, std::size_t from = 0);
// Splits `line` into `p`, reusing the room its texts already have.
void Split(std::string_view line, Property& p);
bool IsQuotedPrintable(const Property& p);
// The value of a parameter such as CHARSET=..., or "". `key` is upper case.
std::string Param(const Property& p, std::string_view key);
// The same with its letters as written (a LABEL's text).
std::string ParamAsWritten(const Property& p, std::string_view key);
std::string DecodeQuotedPrintable(const std::string& text);
// vCard 3.0 and 4.0 escapes resolved.
std::string Unescape(std::string text);
// Splits a structured value at the semicolons that are not escaped, and resolves the escapes.
std::vector<std::string> Components(std::string_view value);

// Content lines of a vCard file: a line starting with a space or a tab continues the one before.
class CContentLines {
public:
    // Reads the lines of text the caller keeps alive for the reader's lifetime.
    explicit CContentLines(std::string_view bytes) : m_lines(bytes) {}

    // The next physical line, as written.
    bool ReadRaw(std::string& line);
    // The next content line, with folded continuation lines joined to it.
    bool Read(std::string& line);
    // Gives back a line read with ReadRaw: the next read returns it again.
    void Unread(std::string line);
    // The next line when it cannot begin a property (it has no ':'), for a value that goes on
    // there; false, reading nothing, otherwise.
    bool ReadContinuation(std::string& line);

private:
    static bool EndsInSoftBreak(const std::string& line);

    CTextLineReader m_lines;
    std::string m_pending;  // the line read after a content line, when it starts the next one
    bool m_hasPending = false;
};

}  // namespace orbly::exchange::vcard
