// Writing the book, or chosen contacts, to files: the tab-separated text listing, a copy of the
// book's file, comma-separated files and own-format files of chosen contacts. Each reports its
// success or failure to the user.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OBDoc.h"
#include "exchange/VcardExport.h"

namespace orbly::exchange {

// Which columns a comma-separated export holds.
struct CsvFields {
    bool name = true;
    bool voice = true;
    bool fax = true;
    bool email = true;
    bool web = true;
    bool postal = true;
    bool notes = true;
};

// --- the contents ---

// A value as one CSV field: quoted when it holds a comma, a line break, a quote or blanks at
// either end, with each quote inside doubled, so that every CSV reader finds the same fields.
std::string CsvValue(const std::string& value);

// The text listing in UTF-8: a header line ending in a line feed, then one line per contact
// sorted by name, each ended by CR LF. Empty for an empty book.
std::string TextListing(const COBDoc& doc);

// Appends one kind's columns for a contact: for each of `columns` positions "," and the value
// in UTF-8 (quoted where needed, its line breaks CR LF inside the quotes), or "," alone.
void GetCSVLines(bool flag, const CStringList& values, std::size_t columns, std::string& line);

// The comma-separated text of the listed contacts in UTF-8 (RFC 4180): a header line, then one
// line per contact, each ended by CR LF; every value, notes included, kept as it is.
std::string CsvExportText(const COBDoc& doc, const std::vector<std::uint32_t>& ids,
                          const CsvFields& fields);

// --- the files ---

bool ExportTextFormat(const COBDoc& doc, IDocumentUi& ui, const std::string& path);
// Offers the book for saving, then copies its file to `path`. A book never saved fails.
bool ExportOwnFormat(COBDoc& doc, IDocumentUi& ui, const std::string& path);
bool ExportSelectedCSVFormat(const COBDoc& doc, IDocumentUi& ui, const std::string& path,
                             const std::vector<std::uint32_t>& ids, const CsvFields& fields);
// The listed contacts as a vCard file.
bool ExportSelectedVcardFormat(const COBDoc& doc, IDocumentUi& ui, const std::string& path,
                               const std::vector<std::uint32_t>& ids, VcardVersion version);
// An address book file of the listed contacts with the book's prefixes and postfixes, no groups.
bool ExportSelectedOBFormat(COBDoc& doc, IDocumentUi& ui, const std::string& path,
                            const std::vector<std::uint32_t>& ids);

}  // namespace orbly::exchange
