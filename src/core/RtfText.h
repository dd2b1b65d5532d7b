// Stored texts written into rich text (RTF): what a contact holds arrives in the reader's
// document as text, never as RTF control words.
#pragma once

#include <string>
#include <string_view>

namespace orbly {

// A stored text as RTF: '\' '{' '}' escaped, a line break (CR LF, CR or LF) as \line, a tab as
// \tab, letters beyond ASCII as \'hh (Windows-1252 texts) or \uN? (UTF-8 texts).
std::string RtfEscape(std::string_view stored);

// A stored text for a place inside an RTF document made elsewhere (a letter template, whatever
// code page and Unicode skip count it declares): '\' '{' '}' escaped, a line break as \line (the
// lines of an address stay one paragraph, without the gaps between paragraphs), a
// tab as \tab, other control characters dropped, and every letter beyond ASCII as
// {\uc1\uN?}, from Windows-1252 and UTF-8 texts alike.
std::string RtfEscapeForTemplate(std::string_view stored);

// A document around RTF content, declaring the Windows-1252 code page its \'hh escapes use.
std::string RtfDocument(std::string_view body);

}  // namespace orbly
