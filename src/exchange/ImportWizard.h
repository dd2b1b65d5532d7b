// What the CSV import wizard's two pages show and decide, without the windows: the mapping rows
// (column, target, tick), the list of contacts read (name, tick) and the report of what the
// import will do, shown before anything changes.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/Data.h"
#include "core/OBDoc.h"
#include "exchange/CsvImport.h"

namespace orbly::exchange {

// One row of the mapping page: a column of the file and the field it goes to. An unticked row
// imports nothing.
struct MappingRow {
    std::string column;
    CsvTarget target = CsvTarget::None;
    bool checked = false;
};

// The rows for a header: the proposed targets, ticked where there is one.
std::vector<MappingRow> MappingRows(const std::vector<std::string>& columns);
// "Change Mapping ...": the row goes to `target` and is ticked.
void ChangeMapping(MappingRow& row, CsvTarget target);
// The mapping the rows give: an unticked row, or one without a target, maps to None. A column
// name that occurs twice takes the later row.
CsvMapping MappingFromRows(const std::vector<MappingRow>& rows);

// One row of the contacts page: an imported contact, by its place in the list read.
struct ContactRow {
    std::size_t index = 0;
    StoredText name;
    bool checked = true;
};

// Every contact read, ticked, sorted by name (letter case ignored; equal names in file order).
std::vector<ContactRow> ContactRows(const std::vector<CData>& contacts);
// "Invert Selection".
void InvertChecks(std::vector<ContactRow>& rows);
// The ticked contacts, in file order.
std::vector<CData> TickedContacts(std::vector<CData> contacts, const std::vector<ContactRow>& rows);

// What adding the contacts would do, as AddImportedContacts does it, counted without changing
// the book.
struct ImportPreview {
    int added = 0;
    int merged = 0;
    int noName = 0;     // left out: no name
    int bookFull = 0;   // left out: the book is full
    int namesakes = 0;  // of the added, those named like a stored contact (asked when not merging)
    int sameName = 0;   // left out: a stored contact has the same name (an Orbly book's import)
    std::map<std::string, int> leftOutProperties;  // what the contacts have no place for
    int LeftOut() const { return noName + bookFull + sameName; }
};
ImportPreview PreviewImport(const COBDoc& doc, const std::vector<CData>& contacts, bool merge);
// The report shown before the import, ending in the question whether to go on.
std::string PreviewText(const ImportPreview& preview);

}  // namespace orbly::exchange
