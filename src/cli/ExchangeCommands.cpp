// export, export-selected, import and clip: the exchange formats from the command line.
#include <iostream>
#include <sstream>

#include "cli/CliUi.h"
#include "cli/Commands.h"
#include "core/FileErrorMessage.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "exchange/ClipboardFormats.h"
#include "exchange/CsvImport.h"
#include "exchange/Export.h"
#include "exchange/NetscapeImport.h"
#include "exchange/OwnFormatImport.h"
#include "exchange/QrCard.h"
#include "exchange/VcardImport.h"
#include "platform/File.h"
#include "platform/TextEncoding.h"
#include "print/ModulePicture.h"

namespace orbly::cli {
namespace {

// The user's settings (export field choices) with a book open.
struct OpenBook {
    // Members are built in this order and destroyed in reverse: settings and ui must stand before
    // doc, which is constructed from them.
    CSettings settings;
    CliUi ui;
    COBDoc doc{settings, ui};
    bool open = false;

    // A book opened to be changed stays locked until it is saved and closed, so two programs
    // never change it at once.
    explicit OpenBook(const std::string& path, bool forChange = false) {
        // The user's options are loaded and the lock is asked for before the book opens. A failure
        // to open is left in `open`, which callers check before using doc.
        settings.Load();
        doc.HoldLockWhileOpen(forChange);
        open = doc.OnOpenDocument(path);
    }
};

std::vector<std::uint32_t> Identifiers(const Args& args, std::size_t from) {
    std::vector<std::uint32_t> ids;
    for (std::size_t i = from; i < args.size(); ++i) {
        const auto id = NumberArg(args[i], 0, 0xFFFFFFFFL);
        if (!id) {
            std::cerr << args[i] << " is not a contact identifier\n";
            // One bad argument drops the whole list: "5 x 7" gives nothing, not 5 and 7. The
            // caller takes an empty list as misuse, so no partial selection is exported.
            return {};
        }
        ids.push_back(static_cast<std::uint32_t>(*id));
    }
    return ids;
}

void PrintReport(const COBDoc& doc, const std::string& file, const exchange::ImportReport& r,
                 std::ostream& out = std::cout) {
    const auto name = [&doc](std::uint32_t id) {
        // An identifier that finds no contact prints an empty name, and the line keeps its three
        // columns.
        const CData* c = doc.GetEntry(id);
        return c != nullptr ? c->GetName().Utf8() : std::string();
    };
    for (const auto id : r.added) {
        out << "added\t" << id << '\t' << name(id) << '\n';
    }
    for (const auto id : r.merged) {
        out << "merged\t" << id << '\t' << name(id) << '\n';
    }
    // The full-book count is a part of the skipped ones, not an addition to them: 3 skipped, 1 of
    // them because the book is full, means 3 contacts left out.
    out << file << ": " << r.added.size() << " added, " << r.merged.size() << " merged, "
        << r.skipped << " skipped";
    if (r.bookFull > 0) {
        out << " (" << r.bookFull << " of them because the book is full)";
    }
    out << '\n';
    if (!r.leftOutProperties.empty()) {
        out << file << ": left out: " << exchange::LeftOutPropertiesText(r.leftOutProperties)
            << '\n';
    }
}

// "--vcard 3.0" or "--vcard 4.0" at the end of the arguments (4.0 when absent); removes it.
std::optional<exchange::VcardVersion> VcardVersionArg(Args& args) {
    // Only the last two arguments are looked at. "vcf book out --vcard 3.0" shrinks from five
    // arguments to three, so the counts checked by the callers leave the option out. An unknown
    // version such as "2.1" gives nothing, which they treat as misuse.
    if (args.size() >= 2 && args[args.size() - 2] == "--vcard") {
        const std::string version = args.back();
        args.resize(args.size() - 2);
        if (version == "3.0") {
            return exchange::VcardVersion::V3;
        }
        return version == "4.0" ? std::optional(exchange::VcardVersion::V4) : std::nullopt;
    }
    return exchange::VcardVersion::V4;
}

}  // namespace

int CommandExport(const Args& given) {
    Args args = given;
    const auto version = VcardVersionArg(args);
    if (!version || args.size() != 3 ||
        (args[0] != "text" && args[0] != "csv" && args[0] != "adr" && args[0] != "vcf")) {
        return 2;
    }
    OpenBook book(args[1]);
    if (!book.open) {
        return 1;
    }
    bool done = false;
    if (args[0] == "text") {
        done = exchange::ExportTextFormat(book.doc, book.ui, args[2]);
    } else if (args[0] == "csv") {
        // This form exports all contacts with the default field choice; the user's choice of
        // fields applies in export-selected.
        done = exchange::ExportSelectedCSVFormat(book.doc, book.ui, args[2],
                                                 book.doc.Contacts().Ids(), exchange::CsvFields{});
    } else if (args[0] == "vcf") {
        done = exchange::ExportSelectedVcardFormat(book.doc, book.ui, args[2],
                                                   book.doc.Contacts().Ids(), *version);
    } else {
        done = exchange::ExportOwnFormat(book.doc, book.ui, args[2]);
    }
    return done ? 0 : 1;
}

int CommandExportSelected(const Args& given) {
    Args args = given;
    const auto version = VcardVersionArg(args);
    // Format, book and output file come first, so at least one identifier makes four arguments.
    if (!version || args.size() < 4 || (args[0] != "csv" && args[0] != "adr" && args[0] != "vcf")) {
        return 2;
    }
    // The identifiers are read before the book is opened, so a mistyped one costs no file access.
    // Identifiers has already named it on standard error.
    const auto ids = Identifiers(args, 3);
    if (ids.empty()) {
        return 2;
    }
    OpenBook book(args[1]);
    if (!book.open) {
        return 1;
    }
    if (args[0] == "adr") {
        return exchange::ExportSelectedOBFormat(book.doc, book.ui, args[2], ids) ? 0 : 1;
    }
    if (args[0] == "vcf") {
        return exchange::ExportSelectedVcardFormat(book.doc, book.ui, args[2], ids, *version) ? 0
                                                                                              : 1;
    }
    const CSettings& s = book.settings;
    // The first field is on whatever the settings say; the others follow the user's export
    // options, where any nonzero value means yes. The initialiser is positional, so its order must
    // match CsvFields.
    const exchange::CsvFields fields{true,
                                     s.bExportVoice != 0,
                                     s.bExportFax != 0,
                                     s.bExportEmail != 0,
                                     s.bExportUrl != 0,
                                     s.bExportAddress != 0,
                                     s.bExportNotes != 0};
    return exchange::ExportSelectedCSVFormat(book.doc, book.ui, args[2], ids, fields) ? 0 : 1;
}

int CommandImport(const Args& args) {
    if (args.size() < 2) {
        return 2;
    }
    const std::string& kind = args[0];
    bool merge = true;
    bool dryRun = false;
    std::vector<std::string> files;
    std::vector<std::pair<std::string, exchange::CsvTarget>> overrides;
    // Options and files may be mixed in any order after the kind and the book. They are all
    // collected before the book is opened, so a bad rule stops the command before anything is
    // touched.
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--no-merge") {
            merge = false;
        } else if (args[i] == "--dry-run") {
            dryRun = true;
        } else if (args[i] == "--map" && i + 1 < args.size()) {
            const std::string& rule = args[++i];
            // The last equals sign splits the rule, so a column name may contain one: "a=b=Phone"
            // maps the column "a=b" to Phone.
            const auto eq = rule.rfind('=');
            if (eq == std::string::npos) {
                std::cerr << "--map wants COLUMN=TARGET\n";
                return 2;
            }
            const auto target = exchange::TargetNamed(rule.substr(eq + 1));
            if (!target) {
                std::cerr << "--map: \"" << rule.substr(eq + 1)
                          << "\" is no field; the fields are Name, Name (Merge), Phone, Fax, "
                             "Email, Web URL, Address, Address (Merge), Notes, Notes (Merge), "
                             "None\n";
                return 2;
            }
            overrides.emplace_back(rule.substr(0, eq), *target);
        } else {
            files.push_back(args[i]);
        }
    }
    if (kind != "csv" && kind != "vcf" && kind != "netscape" && kind != "adr") {
        return 2;
    }
    // Both sides must agree: netscape takes no files, and the other kinds need at least one.
    if (files.empty() != (kind == "netscape")) {
        return 2;
    }
    OpenBook book(args[1], true);
    if (!book.open) {
        return 1;
    }
    // A file that fails clears this and the loop goes on, so the other files are still imported
    // and saved, but the exit status is 1.
    bool ok = true;
    // Reports gather here instead of going straight to standard output, because the save at the
    // end can still fail.
    std::ostringstream imported;
    if (kind == "netscape") {
        exchange::ImportReport report;
        ok = exchange::ImportNetscapeFormat(book.doc, book.ui, &report);
        if (ok) {
            PrintReport(book.doc, "netscape", report, imported);
        }
    }
    for (const auto& file : files) {
        exchange::ImportReport report;
        if (kind == "csv" || kind == "vcf") {
            // A file that cannot be read is said, for every format.
            std::string bytes;
            try {
                bytes = platform::ReadWholeFile(file);
            } catch (const platform::FileError&) {
                std::cerr << text::ToUtf8(std::string(LoadString(StringId::CouldNotOpenFile)))
                          << ": " << file << '\n';
                ok = false;
                continue;
            }
            if (kind == "vcf") {
                // The merge choice is passed on for vcf and csv only; the netscape and adr imports
                // are called without it.
                report = exchange::ImportVCards(book.doc, bytes, merge);
                if (report.notVcard) {
                    std::cerr << FormatString(StringId::NotAVcardFile, {file}) << '\n';
                    ok = false;
                    continue;
                }
                PrintReport(book.doc, file, report, imported);
                continue;
            }
            const auto csv = exchange::ReadCsvFile(bytes);
            if (!csv) {
                PrintReport(book.doc, file, report, imported);  // an empty file imports nothing
                continue;
            }
            // The default mapping has to list a column before a --map rule can replace its target.
            // The rules apply to each CSV file in turn, so every one of them needs the named
            // columns.
            auto mapping = exchange::DefaultMapping(csv->columns);
            for (const auto& [column, target] : overrides) {
                if (!mapping.count(column)) {
                    std::cerr << file << " has no column \"" << column
                              << "\"; nothing was imported. Its columns: ";
                    for (std::size_t c = 0; c < csv->columns.size(); ++c) {
                        std::cerr << (c ? ", " : "") << '"' << csv->columns[c] << '"';
                    }
                    std::cerr << '\n';
                    // Leaves the whole command, not just this file. Contacts from earlier files
                    // are so far only in the open document, and returning without a save drops
                    // them too.
                    return 1;
                }
                mapping[column] = target;
            }
            // Checked after the rules are applied, since a rule can supply the name column or map
            // it away.
            if (!exchange::MapsAName(mapping)) {
                std::cerr << text::ToUtf8(FormatString(StringId::CsvHasNoNameColumn, {file}))
                          << '\n';
                ok = false;
                continue;
            }
            report = exchange::AddImportedContacts(book.doc, exchange::CsvContacts(*csv, mapping),
                                                   merge);
            // Set after the import because the assignment above replaces the whole report.
            report.leftOutProperties = exchange::LeftOutColumns(*csv, mapping);
        } else if (!exchange::ImportOwnFormat(book.doc, book.ui, file, &report)) {
            ok = false;
        }
        PrintReport(book.doc, file, report, imported);
    }
    // A dry run reports what the import would do and leaves the book's file as it was.
    if (dryRun) {
        // The imports really ran, but on the document in memory, so the counts are those of a true
        // import; returning before the save keeps them out of the file.
        std::cout << imported.str() << "dry run: " << args[1] << " was not changed\n";
        return ok ? 0 : 1;
    }
    // What was imported is reported only once it is in the book's file.
    if (book.doc.IsModified() && !book.doc.OnSaveDocument(args[1])) {
        std::cerr << args[1] << " could not be saved; nothing was changed.\n";
        return 1;
    }
    std::cout << imported.str();
    return ok ? 0 : 1;
}

int CommandClip(const Args& args) {
    if (args.size() != 3 && args.size() != 5) {
        return 2;
    }
    exchange::CopyFlags flags = exchange::CopyFlags::AllFields;
    if (args.size() == 5) {
        // The range is checked before the cast, so only 0, 1 or 2 can become a CopyFlags value.
        // Without --flag all fields are copied.
        const auto flag = NumberArg(args[4], 0, 2);
        if (args[3] != "--flag" || !flag) {
            return 2;
        }
        flags = static_cast<exchange::CopyFlags>(*flag);
    }
    const auto id = NumberArg(args[2], 0, 0xFFFFFFFFL);
    if (!id || (args[0] != "csv" && args[0] != "text" && args[0] != "rtf")) {
        return 2;
    }
    OpenBook book(args[1]);
    if (!book.open) {
        return 1;
    }
    const auto item = static_cast<std::uint32_t>(*id);
    exchange::ClipboardOffer offer;
    // Both the kind of number and the entry itself must fit: an identifier of the right kind that
    // is not in the book falls through to the error.
    if (const CData* contact = book.doc.GetEntry(item); contact != nullptr && IsContactId(item)) {
        offer = exchange::ContactOffer(*contact, item, flags);
    } else if (book.doc.GetGroup(item) != nullptr && IsGroupId(item)) {
        offer = exchange::GroupOffer(book.doc, item, flags);
    } else {
        std::cerr << item << " names no contact or group of the book\n";
        return 1;
    }
    // The offer holds all three renderings at once; the first argument, already checked, picks the
    // one to print.
    const std::string& rendering =
        args[0] == "csv" ? offer.csv : (args[0] == "rtf" ? offer.rtf : offer.text);
    std::cout << text::ToUtf8(rendering);
    return 0;
}

int CommandQr(const Args& args) {
    if (args.size() != 4 || args[2] != "--png") {
        return 2;
    }
    const auto id = NumberArg(args[1], 0, 0xFFFFFFFFL);
    if (!id) {
        return 2;
    }
    OpenBook book(args[0]);
    if (!book.open) {
        return 1;
    }
    const auto item = static_cast<std::uint32_t>(*id);
    // The kind is tested first, so a group's number is never looked up as a contact and gets the
    // same message as an unknown one.
    const CData* contact = IsContactId(item) ? book.doc.GetEntry(item) : nullptr;
    if (contact == nullptr) {
        std::cerr << item << " names no contact of the book\n";
        return 1;
    }
    // Nothing comes back when the contact does not fit in a code; this is known before the picture
    // file is written.
    const auto card =
        exchange::ContactQrCard(*contact, book.settings.arrPrefixes, book.settings.arrPostfixes);
    if (!card) {
        std::cerr << FormatString(StringId::QrTooLarge, {contact->GetName().Utf8()}) << '\n';
        return 1;
    }
    try {
        platform::WriteWholeFile(
            args[3], print::ModulesPng(card->dark, card->width, exchange::kQrModulePixels));
    } catch (const platform::FileError& error) {
        std::cerr << FileErrorMessage(error) << '\n';
        return 1;
    }
    // Notes that were left out are only a remark on standard error: the picture has been written
    // and the status stays 0.
    if (card->notesLeftOut) {
        std::cerr << LoadString(StringId::QrNotesLeftOut) << '\n';
    }
    return 0;
}

}  // namespace orbly::cli
