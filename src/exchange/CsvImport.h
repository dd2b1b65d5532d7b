// Importing comma-separated files with a header line: the header's columns are mapped to
// contact fields, every record becomes a contact, and each kept contact is merged into a stored
// contact of the same name or added to the book.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data.h"
#include "core/OBDoc.h"
#include "exchange/ImportReport.h"

namespace orbly::exchange {

enum class CsvTarget {
    None,
    Name,
    Phone,
    Fax,
    Email,
    WebUrl,
    Address,
    Notes,
    AddressMerge,
    NotesMerge,
    NameMerge  // first, middle and last name columns joined with blanks
};

// "Name", "Phone", "Fax", "Email", "Web URL", "Address", "Notes", "Address (Merge)",
// "Notes (Merge)", "Name (Merge)", "None".
std::string_view TargetName(CsvTarget target);
// The target of a name as TargetName writes it; any other text is None.
CsvTarget TargetFromName(std::string_view name);
// The targets a user can choose for a column ("Select field").
const std::vector<CsvTarget>& ChoosableTargets();

// The column names of a header line: split at every separator, taken exactly as written.
std::vector<std::string> DoImportCSVFields(std::string_view headerLine, char separator = ',');

// The separator a file uses, told from its header line: the comma, or a semicolon or a tab
// when the header holds more of them (as spreadsheets write in some countries).
char DetectSeparator(std::string_view headerLine);

// The target the mapping page proposes for a column name; nothing for no proposal.
std::optional<CsvTarget> DefaultTarget(const std::string& columnName);

// Column name -> target. A column missing from the map is ignored.
using CsvMapping = std::map<std::string, CsvTarget>;
// The proposals for every column, None where there is none; a repeated name keeps the later.
// The name comes from a column called exactly "Name", "Display Name" or "Full Name" when there
// is one, else from the first, middle and last name columns joined; other columns whose name
// holds "name" (Nickname, Assistant's Name) then propose nothing.
CsvMapping DefaultMapping(const std::vector<std::string>& columns);
// Whether the mapping gives the contacts a name at all.
bool MapsAName(const CsvMapping& mapping);

// One record of the file (UTF-8) turned into a contact through the mapping.
CData DoImportCSVContact(const std::string& record, const std::vector<std::string>& columns,
                         const CsvMapping& mapping, char separator = ',');

// A file read up to the point where the user maps the columns.
struct CsvFile {
    std::vector<std::string> columns;
    std::vector<std::string> records;  // each record's text (UTF-8), line breaks as CR LF
    char separator = ',';
};

// Splits a file into its header and records, in UTF-8. Nothing when the file is empty. A UTF-16
// file (with a byte-order mark) is converted, a file that is not UTF-8 is read as Windows-1252,
// and a UTF-8 byte-order mark is not part of the header.
std::optional<CsvFile> ReadCsvFile(std::string_view bytes);

// The contacts of every record, in file order.
std::vector<CData> CsvContacts(const CsvFile& file, const CsvMapping& mapping);

// Brings imported contacts into the book: with `merge`, a contact whose name (ignoring case)
// matches a stored one is merged into the first such; any other is added without sound, and the
// duplicate-name question applies. `placed`, when given, is told where each contact went (its
// place in `contacts`, the identifier that took it).
ImportReport AddImportedContacts(
    COBDoc& doc, std::vector<CData> contacts, bool merge,
    const std::function<void(std::size_t, std::uint32_t)>& placed = {});

}  // namespace orbly::exchange
