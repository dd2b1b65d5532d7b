/*
 * Finds the Netscape address book through the registry, reads its HTML page line by line into
 * entries, and stores those the book does not hold yet. Duplicates are settled when storing, not
 * when reading, so an entry handed over twice still ends up as one contact. The outcome goes into
 * the report if the caller passed one.
 */
#include "exchange/NetscapeImport.h"

#include <optional>

#include "core/FileErrorMessage.h"
#include "core/StringTable.h"
#include "exchange/TextLines.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "platform/Registry.h"

namespace orbly::exchange {
namespace {

// The text from `from` up to the first `stop` character, or to the end of the line.
std::string UpTo(const std::string& line, std::size_t from, char stop) {
    // Keeps substr from throwing when the start lies past the end of the line.
    if (from > line.size()) {
        return "";
    }
    const auto end = line.find(stop, from);
    return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace

// An entry is held back as pending when its link line is read, because its notes may follow on a
// later line. It is handed over when the next link or a closing list tag arrives.
std::vector<NetscapeEntry> ReadNetscapeEntries(std::string_view page) {
    std::vector<NetscapeEntry> entries;
    std::optional<NetscapeEntry> pending;
    CTextLineReader lines{page};
    std::string line;
    while (lines.ReadLine(line)) {
        if (line.find("<DT><A HREF=\"mailto:") != std::string::npos) {
            if (pending) {
                entries.push_back(*pending);
            }
            NetscapeEntry entry;
            // For a line ending in mailto:x">Ann</A>, the text from the colon to the quote gives
            // the email x, and the text from after "> to the next < gives the name Ann.
            entry.email = UpTo(line, line.find(':') + 1, '"');
            const auto nameStart = line.find("\">");
            if (nameStart != std::string::npos) {
                entry.name = UpTo(line, nameStart + 2, '<');
            }
            pending = entry;
        } else if (line.find("<DD>") != std::string::npos) {
            // Notes that come before the first link belong to no entry and are dropped.
            if (pending) {
                pending->notes = UpTo(line.size() >= 4 ? line.substr(4) : "", 0, '\r');
            }
        } else if (line.find("</DL><p>") != std::string::npos) {
            if (pending) {
                entries.push_back(*pending);
            }
        }
    }
    return entries;
}

// The contact is built in full first, so that it can be compared as a whole with the stored ones.
// Zero stands for no match during the walk and for no free identifier in the result.
std::uint32_t AddEntryImportNetscape(COBDoc& doc, const std::string& name, const std::string& email,
                                     const std::string& notes) {
    CData contact;
    contact.SetData(name, "", "", email, "", notes, "");
    std::uint32_t existing = 0;
    doc.Contacts().Walk([&](std::uint32_t id, const CData& stored) {
        // The test for zero keeps the first match in walk order when several stored contacts are
        // equal.
        if (existing == 0 && contact == stored) {
            existing = id;
        }
    });
    if (existing != 0) {
        return existing;
    }
    const auto id = doc.GetUniqueID(RecordKind::Contact);
    if (!id) {
        return 0;
    }
    doc.Contacts().SetAt(*id, std::move(contact));
    return *id;
}

// A missing key or value and a value that cannot be read as text give the same empty result.
std::optional<std::string> NetscapeLocation() {
    platform::CRegVal value;
    std::string path;
    if (!platform::CRegistry(platform::RegRoot::CurrentUser)
             .LoadKey(kNetscapeKey, kNetscapeValue, value) ||
        !value.GetValue(path)) {
        return std::nullopt;
    }
    return path;
}

bool StoreNetscapeLocation(const std::string& path) {
    platform::CProfile profile;
    // Uses the same key and value names that NetscapeLocation reads.
    return profile.WriteProfileString(kNetscapeKey, kNetscapeValue, path);
}

bool ImportNetscapeFormat(COBDoc& doc, IDocumentUi& ui, ImportReport* report) {
    const auto path = NetscapeLocation();
    if (!path) {
        ui.MessageBox(std::string(LoadString(StringId::NetscapeNotFound)), MsgIcon::Error,
                      MsgButtons::Ok);
        return false;
    }
    return ImportNetscapeFile(doc, ui, *path, report);
}

bool ImportNetscapeFile(COBDoc& doc, IDocumentUi& ui, const std::string& path,
                        ImportReport* report) {
    std::string page;
    try {
        page = platform::ReadWholeFile(path);
    } catch (const platform::FileError& error) {
        using platform::FileErrorCause;
        if (error.Cause() == FileErrorCause::NotAFile ||
            error.Cause() == FileErrorCause::TooLarge) {
            // A device or pipe named there would never end: said, not read.
            ui.MessageBox(FileErrorMessage(error), MsgIcon::Error, MsgButtons::Ok);
            return false;
        }
        return true;  // an address book that cannot be opened imports nothing
    }
    for (const auto& entry : ReadNetscapeEntries(page)) {
        // The identifier comes back for a stored duplicate as well as for a new contact, so a
        // grown count is what tells them apart. An unchanged count means a duplicate or a full
        // book, and both are reported as skipped.
        const std::size_t before = doc.Contacts().Count();
        const std::uint32_t id = AddEntryImportNetscape(doc, entry.name, entry.email, entry.notes);
        if (report != nullptr) {
            if (doc.Contacts().Count() > before) {
                report->added.push_back(id);
            } else {
                ++report->skipped;
            }
        }
    }
    doc.SetModifiedFlag();
    return true;
}

}  // namespace orbly::exchange
