// Comma-separated text split into rows of fields, the header row like any other (RFC 4180,
// with the leniency real files need): a field that starts with a quote runs to its closing
// quote, separators and line breaks included, two quotes inside standing for one; a quote
// anywhere else is an ordinary character (Tom 19" Screen); text after a closing quote stays
// with the field; a line break ends a row at LF, CR LF, CR alone or CR CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbly::exchange {

using CsvRow = std::vector<std::string>;

// The rows of a text, each field as written (quotes taken off, line breaks inside a field as
// CR LF, blanks around an unquoted field taken off). A text ending in a line break has no empty row
// after it; a blank line is a row of one empty field.
std::vector<CsvRow> ParseCsvRows(std::string_view text, char separator);

// The separator a file uses, told from its first row: the comma, or a semicolon or a tab when
// that row holds more of them outside quotes (as spreadsheets write in some countries).
char DetectSeparator(std::string_view text);

}  // namespace orbly::exchange
