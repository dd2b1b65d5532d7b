/*
 * Leads from a menu or dialog choice to the matching writer: asks for a target, does nothing more
 * when none is given, and leaves messages about the outcome to the writer. For CSV and vCard,
 * RunExport lists the whole book's identifiers and goes through the same functions as a selection.
 * The rest serves the export-selected dialog, carrying CsvFields between the settings, the list
 * rows and the column headings.
 */
#include "exchange/ExportCommand.h"

#include <algorithm>

#include "core/FileChoice.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"
#include "exchange/ClipboardFormats.h"
#include "exchange/VcardExport.h"

namespace orbly::exchange {
namespace {

std::optional<std::string> ChooseToSave(IDocumentUi& ui, StringId filter, const char* extension) {
    FileChoice choice;
    choice.question.save = true;
    choice.question.filter = std::string(LoadString(filter));
    choice.defaultExtension = extension;
    choice.askBeforeReplacing = true;
    return ChooseFile(ui, choice);
}

std::vector<std::uint32_t> WholeBook(const COBDoc& doc) {
    std::vector<std::uint32_t> ids;
    // Group 0 stands for the whole book. The identifiers keep the directory's order, which the
    // lines of a CSV export then follow.
    doc.Directory().LoadDataInList(0,
                                   [&ids](std::uint32_t id, const CData&) { ids.push_back(id); });
    return ids;
}

}  // namespace

void RunExport(COBDoc& doc, IDocumentUi& ui, ExportChoice choice) {
    switch (choice) {
        case ExportChoice::Text:
            if (const auto path = ChooseToSave(ui, StringId::FilterTextExport, "txt")) {
                ExportTextFormat(doc, ui, *path);
            }
            return;
        case ExportChoice::OwnFormat:
            if (const auto path = ChooseToSave(ui, StringId::FilterOwnExport, "adr")) {
                ExportOwnFormat(doc, ui, *path);
            }
            return;
        case ExportChoice::WordExcel:
            ui.MessageBox(std::string(LoadString(StringId::ExportWordExcelInfo)),
                          MsgIcon::Information, MsgButtons::Ok);
            return;
        case ExportChoice::Csv:
            // A default CsvFields has every flag set, so the field choices kept in the settings
            // play no part here.
            SaveSelectedCsv(doc, ui, WholeBook(doc), CsvFields{});
            return;
        case ExportChoice::Vcard:
            SaveSelectedVcard(doc, ui, WholeBook(doc));
            return;
    }
}

void SaveSelectedCsv(const COBDoc& doc, IDocumentUi& ui, const std::vector<std::uint32_t>& ids,
                     const CsvFields& fields) {
    if (const auto path = ChooseToSave(ui, StringId::FilterCsvExport, "csv")) {
        ExportSelectedCSVFormat(doc, ui, *path, ids, fields);
    }
}

void SaveSelectedOwnFormat(COBDoc& doc, IDocumentUi& ui, const std::vector<std::uint32_t>& ids) {
    // An empty selection ends before the user is asked for a file. SaveSelectedCsv has no such
    // test: an empty list there still writes a file with just the heading line.
    if (ids.empty()) {
        return;
    }
    // Asked before replacing: a few chosen contacts must not silently take the place of a
    // whole book, the open one included.
    if (const auto path = ChooseToSave(ui, StringId::FilterOwnSelected, "adr")) {
        ExportSelectedOBFormat(doc, ui, *path, ids);
    }
}

void SaveSelectedVcard(const COBDoc& doc, IDocumentUi& ui, const std::vector<std::uint32_t>& ids) {
    if (const auto path = ChooseToSave(ui, StringId::FilterVcard, "vcf")) {
        ExportSelectedVcardFormat(doc, ui, *path, ids, VcardVersion::V4);
    }
}

CsvFields ExportFieldsFromSettings(const CSettings& settings) {
    // The name has no setting and keeps its default of true. Any nonzero setting counts as set, so
    // a stored 2 reads as true and StoreExportFields writes it back as 1.
    CsvFields fields;
    fields.voice = settings.bExportVoice != 0;
    fields.fax = settings.bExportFax != 0;
    fields.email = settings.bExportEmail != 0;
    fields.web = settings.bExportUrl != 0;
    fields.postal = settings.bExportAddress != 0;
    fields.notes = settings.bExportNotes != 0;
    return fields;
}

void StoreExportFields(CSettings& settings, const CsvFields& fields) {
    settings.bExportVoice = fields.voice ? 1 : 0;
    settings.bExportFax = fields.fax ? 1 : 0;
    settings.bExportEmail = fields.email ? 1 : 0;
    settings.bExportUrl = fields.web ? 1 : 0;
    settings.bExportAddress = fields.postal ? 1 : 0;
    settings.bExportNotes = fields.notes ? 1 : 0;
}

std::vector<ExportListEntry> ExportListEntries(const COBDoc& doc, std::uint32_t group,
                                               const CsvFields& fields) {
    std::vector<ExportListEntry> entries;
    doc.Directory().LoadDataInList(group, [&](std::uint32_t id, const CData& contact) {
        entries.push_back({id, ExportListRow(doc, contact, fields)});
    });
    // A stable sort, so contacts whose names compare equal stay in the order the directory gave
    // them. Taking front() needs at least one cell in each row, even with all flags off.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ExportListEntry& a, const ExportListEntry& b) {
                         return CompareForSorting(a.cells.front(), b.cells.front()) < 0;
                     });
    return entries;
}

std::vector<std::string> ExportListColumns(const CsvFields& fields) {
    std::vector<std::string> columns = {"Name"};
    // Only the first element spells out std::pair: the list's type is deduced from it, and the
    // bare braces after it convert to that type. The order here is the order of the headings.
    for (const auto& [flag, name] : {std::pair{fields.voice, "Voice"},
                                     {fields.fax, "Fax"},
                                     {fields.email, "Email"},
                                     {fields.web, "URL"},
                                     {fields.postal, "Address"},
                                     {fields.notes, "Notes"}}) {
        if (flag) {
            columns.push_back(name);
        }
    }
    return columns;
}

}  // namespace orbly::exchange
