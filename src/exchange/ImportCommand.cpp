/*
 * Runs the imports as chains of steps, most of which can end the import early. The vCard, CSV and
 * own-format paths read the file, show what would change and touch the book only after OK. The
 * vCard and CSV functions return an ImportReport; an early exit gives an empty one, except that a
 * file of the wrong kind sets notVcard. Long vCard and CSV files get a progress window, whose
 * Cancel ends the import before anything is added.
 */
#include "exchange/ImportCommand.h"

#include <algorithm>
#include <memory>

#include "core/FileChoice.h"
#include "core/StringTable.h"
#include "exchange/NetscapeImport.h"
#include "exchange/OwnFormatImport.h"
#include "exchange/VcardImport.h"
#include "platform/File.h"

namespace orbly::exchange {
namespace {

// Files with more records than this are read with a progress window.
constexpr std::size_t kRecordsWithoutProgress = 2000;
constexpr std::size_t kRecordsPerStep = 250;

void Tell(IDocumentUi& ui, StringId id, MsgIcon icon) {
    ui.MessageBox(std::string(LoadString(id)), icon, MsgButtons::Ok);
}

// A file's bytes; nothing, after saying so, when it cannot be read.
std::optional<std::string> ReadImportFile(IDocumentUi& ui, const std::string& path) {
    try {
        return platform::ReadWholeFile(path);
    } catch (const platform::FileError&) {
        // Nothing returned means a read error; an empty file gives an empty string and goes on to
        // the parser.
        Tell(ui, StringId::CouldNotOpenFile, MsgIcon::None);
        return std::nullopt;
    }
}

std::optional<std::string> ChooseToOpen(IDocumentUi& ui, StringId filter, const char* extension) {
    FileChoice choice;
    choice.question.filter = std::string(LoadString(filter));
    choice.defaultExtension = extension;
    return ChooseFile(ui, choice);
}

// The contacts of every record; nothing when the user cancels the progress window.
std::optional<std::vector<CData>> ReadContacts(IDocumentUi& ui, const CsvFile& file,
                                               const CsvMapping& mapping) {
    const std::size_t total = file.rows.size();
    if (total <= kRecordsWithoutProgress) {
        return CsvContacts(file, mapping);
    }
    const auto progress = ui.BeginProgress(std::string(LoadString(StringId::ImportReading)), total);
    std::vector<CData> contacts;
    contacts.reserve(total);
    for (std::size_t i = 0; i < total; ++i) {
        // Progress is reported at i 0, 250, 500 and so on; the text counts from one, so at i 250
        // it says 251. False from Step means Cancel, and the contacts read so far are dropped.
        if (i % kRecordsPerStep == 0 &&
            !progress->Step(i, FormatString(StringId::ImportReadingStep,
                                            {std::to_string(i + 1), std::to_string(total)}))) {
            return std::nullopt;
        }
        contacts.push_back(CsvContact(file.rows[i], file.traits, mapping));
    }
    return contacts;
}

void ImportNetscape(COBDoc& doc, IDocumentUi& ui) {
    if (NetscapeLocation()) {
        ImportNetscapeFormat(doc, ui);
        return;
    }
    // Nothing here writes the browser's registry value: after the message the user may point to
    // the address book file, which is kept for the next import.
    Tell(ui, StringId::NetscapeNotFound, MsgIcon::Error);
    if (const auto path = ChooseToOpen(ui, StringId::FilterNetscape, "htm")) {
        // Stored before the import runs, so the place is kept whatever the import comes to.
        StoreNetscapeLocation(*path);
        ImportNetscapeFile(doc, ui, *path);
    }
}

}  // namespace

bool ImportDroppedFiles(COBDoc& doc, const std::vector<std::string>& files) {
    bool imported = false;
    // Each vCard file brings its own question; cancelling one gives an empty report and the loop
    // goes on with the next. CommitStep waits until after the loop, so three imported files make
    // one step, and it is not called when nothing was added or merged.
    for (const std::string& file : files) {
        if (IsVCardFileName(file)) {
            const ImportReport report = ImportVcardFile(doc, doc.Ui(), file);
            imported |= !report.added.empty() || !report.merged.empty();
        }
    }
    if (imported) {
        doc.CommitStep({StepKind::Import, {}});
    }
    return imported;
}

ImportReport ImportVcardFile(COBDoc& doc, IDocumentUi& ui, const std::string& path) {
    const auto read = ReadImportFile(ui, path);
    if (!read) {
        return {};
    }
    const std::string& bytes = *read;
    // A long file is read with a progress window: its cards counted roughly first.
    std::size_t cards = 0;
    // Counts the marker wherever it stands, in this letter case only, so the number can differ
    // from the cards really read. It decides only whether a window opens and how far its bar runs.
    for (auto at = bytes.find("BEGIN:VCARD"); at != std::string::npos;
         at = bytes.find("BEGIN:VCARD", at + 1)) {
        ++cards;
    }
    std::unique_ptr<IProgress> progress;
    if (cards > kRecordsWithoutProgress) {
        progress = ui.BeginProgress(std::string(LoadString(StringId::ImportVcardReading)), cards);
    }
    // True goes on, false stops the reading. Without a window, or between multiples of 250, Step
    // is not called. The position is capped because the rough count may be too low: with cards at
    // 2100 and done at 2250, the bar gets 2100 while the text says 2250.
    VCardFile file = ReadVCardFile(bytes, [&](std::size_t done) {
        return !progress || done % kRecordsPerStep != 0 ||
               progress->Step(std::min(done, cards), FormatString(StringId::ImportVcardReadingStep,
                                                                  {std::to_string(done)}));
    });
    // Released here so that the progress window does not outlast the reading and stand behind the
    // messages below.
    progress.reset();
    // Tested before isVcard, so a cancelled read ends without a message about the file.
    if (file.cancelled) {
        return {};
    }
    if (!file.isVcard) {
        ui.MessageBox(FormatString(StringId::NotAVcardFile, {path}), MsgIcon::Error,
                      MsgButtons::Ok);
        ImportReport report;
        report.notVcard = true;
        return report;
    }
    // The true here and the one given to AddVCards must agree, or the question would describe
    // another import than the one that runs.
    ImportPreview preview = PreviewImport(doc, file.contacts, true);
    preview.leftOutProperties = file.leftOut;
    if (ui.MessageBox(PreviewText(preview), MsgIcon::Question, MsgButtons::OkCancel) !=
        MsgResult::Ok) {
        return {};
    }
    return AddVCards(doc, std::move(file), true);
}

ImportReport ImportCsvFile(COBDoc& doc, IDocumentUi& ui, const std::string& path,
                           ICsvImportPages& pages) {
    const auto bytes = ReadImportFile(ui, path);
    if (!bytes) {
        return {};
    }
    const auto file = ReadCsvFile(*bytes);
    if (!file) {
        return {};  // an empty file imports nothing
    }
    std::vector<MappingRow> mappingRows = MappingRows(file->columns);
    if (!pages.ChooseMapping(mappingRows)) {
        return {};
    }
    const CsvMapping mapping = MappingFromRows(mappingRows);
    // Tested only after the mapping page, since the user's choices there decide whether any column
    // supplies a name.
    if (!MapsAName(mapping)) {
        ui.MessageBox(FormatString(StringId::CsvHasNoNameColumn, {path}), MsgIcon::Warning,
                      MsgButtons::Ok);
        return {};
    }
    auto contacts = ReadContacts(ui, *file, mapping);
    if (!contacts) {
        return {};
    }
    std::vector<ContactRow> contactRows = ContactRows(*contacts);
    // Merging is the page's starting value. The answer goes to both PreviewImport and
    // AddImportedContacts, so the report shown matches what is done.
    bool merge = true;
    if (!pages.ChooseContacts(contactRows, merge)) {
        return {};
    }
    std::vector<CData> ticked = TickedContacts(std::move(*contacts), contactRows);
    ImportPreview preview = PreviewImport(doc, ticked, merge);
    preview.leftOutProperties = LeftOutColumns(*file, mapping);
    if (ui.MessageBox(PreviewText(preview), MsgIcon::Question, MsgButtons::OkCancel) !=
        MsgResult::Ok) {
        return {};
    }
    ImportReport report = AddImportedContacts(doc, std::move(ticked), merge);
    // AddImportedContacts gets neither the file nor the mapping, so the columns left out are
    // carried over from the preview.
    report.leftOutProperties = preview.leftOutProperties;
    return report;
}

bool RunImport(COBDoc& doc, IDocumentUi& ui, ImportSource source, ICsvImportPages& pages) {
    switch (source) {
        case ImportSource::OwnFormat: {
            doc.SaveModified();  // the merge goes on whatever the answer
            if (const auto path = ChooseToOpen(ui, StringId::FilterOwnImport, "dir")) {
                // What the merge will do is said, and agreed to, before anything changes.
                const auto preview = PreviewOwnFormat(doc, ui, *path);
                if (!preview) {
                    return true;
                }
                // The own-format preview has a type of its own; its counts are copied over so that
                // PreviewText can word the question as for the other imports.
                ImportPreview counts;
                counts.added = static_cast<int>(preview->added.size());
                counts.sameName = preview->sameName;
                counts.bookFull = preview->bookFull;
                if (ui.MessageBox(PreviewText(counts), MsgIcon::Question, MsgButtons::OkCancel) ==
                    MsgResult::Ok) {
                    ImportOwnFormat(doc, ui, *path);
                }
            }
            return true;
        }
        case ImportSource::Csv:
            if (const auto path = ChooseToOpen(ui, StringId::FilterCsvImport, "csv")) {
                ImportCsvFile(doc, ui, *path, pages);
            }
            return true;
        case ImportSource::Netscape:
            ImportNetscape(doc, ui);
            return true;
        case ImportSource::OutlookExpress:
            Tell(ui, StringId::ImportOutlookInfo, MsgIcon::Information);
            return false;
        case ImportSource::Vcard:
            if (const auto path = ChooseToOpen(ui, StringId::FilterVcard, "vcf")) {
                ImportVcardFile(doc, ui, *path);
            }
            return true;
    }
    // Reached only with a value outside the enumeration, since every case above returns.
    return false;
}

}  // namespace orbly::exchange
