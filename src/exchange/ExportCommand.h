// File | Export ... and the buttons of the export-selected dialog that write files: each asks
// for a file (with the default extension and the question before replacing) and writes it.
// Also what the export-selected dialog lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OBDoc.h"
#include "core/Settings.h"
#include "exchange/Export.h"

namespace orbly::exchange {

// The export dialog's choices, in its order; vCard comes after them.
enum class ExportChoice { Text = 0, OwnFormat = 1, WordExcel = 2, Csv = 3, Vcard = 4 };

void RunExport(COBDoc& doc, IDocumentUi& ui, ExportChoice choice);

// The export-selected dialog's "Save in CSV forma&t", "Save i&n Orbly format" and vCard buttons.
// Each asks before replacing a file; nothing is written without a file.
void SaveSelectedCsv(const COBDoc& doc, IDocumentUi& ui, const std::vector<std::uint32_t>& ids,
                     const CsvFields& fields);
void SaveSelectedOwnFormat(COBDoc& doc, IDocumentUi& ui, const std::vector<std::uint32_t>& ids);
void SaveSelectedVcard(const COBDoc& doc, IDocumentUi& ui, const std::vector<std::uint32_t>& ids);

// The six field boxes of the export-selected dialog, as the settings keep them (the name is
// always listed).
CsvFields ExportFieldsFromSettings(const CSettings& settings);
void StoreExportFields(CSettings& settings, const CsvFields& fields);

// The export-selected dialog's list: one row per contact (the whole book, or a group's members),
// sorted by the first column; each row's identifier goes with it.
struct ExportListEntry {
    std::uint32_t id = 0;
    std::vector<std::string> cells;
};
std::vector<ExportListEntry> ExportListEntries(const COBDoc& doc, std::uint32_t group,
                                               const CsvFields& fields);
// The column headings for the flags: "Name", then "Voice", "Fax", "Email", "URL", "Address",
// "Notes" for those set.
std::vector<std::string> ExportListColumns(const CsvFields& fields);

}  // namespace orbly::exchange
