// Importing comma-separated files with a header line: the header's columns are mapped to
// contact fields (proposed from their names, CsvColumns.h), every record becomes a contact, and
// each kept contact is merged into a stored contact of the same name or added to the book.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data.h"
#include "core/OBDoc.h"
#include "exchange/CsvColumns.h"
#include "exchange/CsvRows.h"
#include "exchange/ImportReport.h"

namespace orbly::exchange {

// "Name", "Phone", "Fax", "Email", "Web URL", "Address", "Notes", "Address (Merge)",
// "Notes (Merge)", "Name (Merge)", "None".
std::string_view TargetName(CsvTarget target);
// The target of a name as TargetName writes it; any other text is None.
CsvTarget TargetFromName(std::string_view name);
// The target a name as TargetName writes it stands for, ignoring case; nothing for another text.
std::optional<CsvTarget> TargetNamed(std::string_view name);
// The targets a user can choose for a column ("Select field"): every one.
const std::vector<CsvTarget>& ChoosableTargets();

// The column names of a header line, read like any row (quotes, doubled quotes, quoted
// separators), each without blanks around it.
std::vector<std::string> DoImportCSVFields(std::string_view headerLine, char separator = ',');

// The target the mapping page proposes for a column name read alone; nothing for no proposal.
std::optional<CsvTarget> DefaultTarget(const std::string& columnName);

// Column name -> target. A column missing from the map is ignored.
using CsvMapping = std::map<std::string, CsvTarget>;
// The proposals for every column (ReadColumns), None where there is none; a repeated name
// keeps the later.
CsvMapping DefaultMapping(const std::vector<std::string>& columns);
// Whether the mapping gives the contacts a name at all.
bool MapsAName(const CsvMapping& mapping);

// One row of a file turned into a contact through the mapping: numbers with the label their
// column (or its Google label column) gives, a fax by its label among the faxes, the parts of
// each address joined in postal order (street lines, "City, Region Postcode", country) and
// marked "Home: " or "Office: " as a vCard's are, merged notes after their caption.
CData CsvContact(const CsvRow& row, const std::vector<CsvColumn>& columns,
                 const CsvMapping& mapping);
// The same for one record's text (UTF-8).
CData DoImportCSVContact(const std::string& record, const std::vector<std::string>& columns,
                         const CsvMapping& mapping, char separator = ',');

// A file read up to the point where the user maps the columns.
struct CsvFile {
    std::vector<std::string> columns;  // the header's names
    std::vector<CsvColumn> traits;     // what each column holds
    std::vector<CsvRow> rows;          // the records (UTF-8), line breaks as CR LF
    char separator = ',';
};

// Splits a file into its header and records, in UTF-8. Nothing when the file is empty. A UTF-16
// file (with a byte-order mark) is converted, a file that is not UTF-8 is read as Windows-1252,
// and a UTF-8 byte-order mark is not part of the header.
std::optional<CsvFile> ReadCsvFile(std::string_view bytes);

// The contacts of every record, in file order.
std::vector<CData> CsvContacts(const CsvFile& file, const CsvMapping& mapping);

// The columns the mapping leaves out that hold values, with how many records have one there;
// a Google label column (it labels another) and the parts of an address taken whole are not
// left out.
std::map<std::string, int> LeftOutColumns(const CsvFile& file, const CsvMapping& mapping);

// Brings imported contacts into the book: with `merge`, a contact whose name (ignoring case)
// matches a stored one is merged into the first such; any other is added without sound, and the
// duplicate-name question applies. `placed`, when given, is told where each contact went (its
// place in `contacts`, the identifier that took it).
ImportReport AddImportedContacts(
    COBDoc& doc, std::vector<CData> contacts, bool merge,
    const std::function<void(std::size_t, std::uint32_t)>& placed = {});

}  // namespace orbly::exchange
