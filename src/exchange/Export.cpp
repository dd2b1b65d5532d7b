/*
 * Turns a book's contacts into the bytes of an export and puts them into a file. The builders work
 * in memory and know nothing of files; the export functions probe the path, build the bytes, write
 * them in one go and announce success. Copying the book's own file differs: it skips the probe and
 * takes its bytes from disk. A false result means the user has already seen an error, so callers
 * need not add one.
 */
#include "exchange/Export.h"

#include <algorithm>

#include "core/Archive.h"
#include "core/FileErrorMessage.h"
#include "core/SortStringArray.h"
#include "core/StringTable.h"
#include "platform/File.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

void Tell(IDocumentUi& ui, StringId id, MsgIcon icon) {
    ui.MessageBox(std::string(LoadString(id)), icon, MsgButtons::Ok);
}

// Writes a whole file through a temporary file; false, after the framework's message, on error.
bool WriteFile(IDocumentUi& ui, const std::string& path, const std::string& bytes) {
    try {
        platform::AtomicFileWriter writer(path);
        writer.Write(bytes.data(), bytes.size());
        // Without Commit the writer leaves nothing behind, which CanCreate relies on; an error in
        // Write skips it.
        writer.Commit();
    } catch (const platform::FileError& error) {
        ui.MessageBox(FileErrorMessage(error), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

// Whether a file can be created at `path`, without leaving one behind if there was none.
bool CanCreate(const std::string& path) {
    try {
        platform::AtomicFileWriter probe(path);
        return true;  // abandoned: nothing is written
    } catch (const platform::FileError&) {
        return false;
    }
}

// A value in UTF-8 with every line break (CR LF, CR or LF) as CR LF.
std::string Utf8WithCrLf(const StoredText& stored) {
    // Bytes can be compared singly because CR and LF never occur inside a multi-byte UTF-8
    // character. A CR takes a following LF with it, so CR LF yields one break while LF CR yields
    // two.
    const std::string utf8 = stored.Utf8();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' || utf8[i] == '\n') {
            if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                ++i;
            }
            out += "\r\n";
        } else {
            out += utf8[i];
        }
    }
    return out;
}

}  // namespace

std::string CsvValue(const std::string& value) {
    // Blanks at either end are kept only inside quotes: readers take them off a bare value.
    const bool blankAtEnd = !value.empty() && (value.front() == ' ' || value.back() == ' ' ||
                                               value.front() == '\t' || value.back() == '\t');
    // The value 5" pipe holds a quote and comes out as "5"" pipe"; plain text such as Oslo is
    // returned bare, and so is an empty value.
    if (value.find_first_of(",\r\n\"") == std::string::npos && !blankAtEnd) {
        return value;
    }
    std::string quoted = "\"";
    for (const char c : value) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + '"';
}

std::string TextListing(const COBDoc& doc) {
    CSortStringArray lines;
    doc.Contacts().Walk([&](std::uint32_t, const CData& c) {
        lines.push_back(
            FormatString(StringId::TextListingLine,
                         {c.GetName().Utf8(), c.GetPhones().Utf8(), c.GetEmails().Utf8(),
                          c.GetFaxes().Utf8(), c.GetAddresses().Utf8(), c.GetNotes().Utf8()}));
    });
    // Sorted before the heading is put in front, so that the heading stays the first line whatever
    // the names are.
    lines.Sort();
    if (lines.empty()) {
        return "";
    }
    std::string text = "Name\tPhone\tEmail\tFax\tAddress\tNotes\n";
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

void GetCSVLines(bool flag, const CStringList& values, std::size_t columns, std::string& line) {
    if (!flag) {
        return;
    }
    // A contact with fewer values than columns still gets its commas: one phone a with columns at
    // 3 appends ",a,,", which keeps later kinds under their own headings. Values beyond columns
    // are not written, so it must be the largest count among the exported contacts.
    for (std::size_t i = 0; i < columns; ++i) {
        line += ',';
        if (i < values.size()) {
            line += CsvValue(Utf8WithCrLf(values[i]));
        }
    }
}

std::string CsvExportText(const COBDoc& doc, const std::vector<std::uint32_t>& ids,
                          const CsvFields& fields) {
    std::vector<const CData*> contacts;
    // Identifiers without an entry are dropped before the columns are counted. The order of ids
    // becomes the order of the lines.
    for (const std::uint32_t id : ids) {
        if (const CData* c = doc.GetEntry(id)) {
            contacts.push_back(c);
        }
    }
    std::size_t voice = 0, fax = 0, email = 0, web = 0, postal = 0;
    // Each kind gets as many columns as the fullest contact needs: with one, three and no phones,
    // voice is 3 and the headings run from Phone 1 to Phone 3. A kind without values stays at 0
    // and gets no column even when its flag is set.
    for (const CData* c : contacts) {
        voice = std::max(voice, c->GetPhoneArr().size());
        fax = std::max(fax, c->GetFaxArr().size());
        email = std::max(email, c->GetEmailArr().size());
        web = std::max(web, c->GetURLArr().size());
        postal = std::max(postal, c->GetAddressArr().size());
    }

    std::string text = fields.name ? "Name" : "";
    const auto header = [&text](bool flag, std::size_t columns, const char* caption) {
        for (std::size_t n = 1; flag && n <= columns; ++n) {
            text += ',' + std::string(caption) + ' ' + std::to_string(n);
        }
    };
    // These calls and the GetCSVLines calls below must keep the same order, flags and counts, or
    // values land under the wrong heading.
    header(fields.voice, voice, "Phone");
    header(fields.fax, fax, "Fax");
    header(fields.email, email, "Email");
    header(fields.web, web, "Web URL");
    header(fields.postal, postal, "Address");
    if (fields.notes) {
        text += ",Notes";
    }
    text += "\r\n";

    for (const CData* c : contacts) {
        // The name is quoted like any value: "van der Berg, Pieter" must stay one column.
        std::string line = fields.name ? CsvValue(Utf8WithCrLf(c->GetName())) : "";
        GetCSVLines(fields.voice, c->GetPhoneArr(), voice, line);
        GetCSVLines(fields.fax, c->GetFaxArr(), fax, line);
        GetCSVLines(fields.email, c->GetEmailArr(), email, line);
        GetCSVLines(fields.web, c->GetURLArr(), web, line);
        GetCSVLines(fields.postal, c->GetAddressArr(), postal, line);
        if (fields.notes) {
            line += ',' + CsvValue(Utf8WithCrLf(c->GetNotes()));
        }
        text += line + "\r\n";
    }
    return text;
}

bool ExportTextFormat(const COBDoc& doc, IDocumentUi& ui, const std::string& path) {
    // The probe comes first, so an unwritable path gets a message naming it before any listing is
    // built. Later errors are reported by WriteFile, hence the plain return below.
    if (!CanCreate(path)) {
        ui.MessageBox(FormatString(StringId::NotWritable, {path}), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    if (!WriteFile(ui, path, TextListing(doc))) {
        return false;
    }
    Tell(ui, StringId::ExportedText, MsgIcon::Information);
    return true;
}

// The copy is made from the file on disk, not from the book in memory, so edits that SaveModified
// did not write are not in it. A book without a path, a failed read and a failed write end in the
// same message.
bool ExportOwnFormat(COBDoc& doc, IDocumentUi& ui, const std::string& path) {
    doc.SaveModified();
    bool copied = false;
    if (!doc.GetPathName().empty()) {
        try {
            // Read in full before the writer is opened, so the bytes are already in memory should
            // path name the same file.
            const std::string bytes = platform::ReadWholeFile(doc.GetPathName());
            platform::AtomicFileWriter writer(path);
            writer.Write(bytes.data(), bytes.size());
            writer.Commit();
            copied = true;
        } catch (const platform::FileError&) {
        }
    }
    if (!copied) {
        Tell(ui, StringId::ExportCopyFailed, MsgIcon::Error);
        return false;
    }
    Tell(ui, StringId::ExportedOwnFormat, MsgIcon::Information);
    return true;
}

bool ExportSelectedCSVFormat(const COBDoc& doc, IDocumentUi& ui, const std::string& path,
                             const std::vector<std::uint32_t>& ids, const CsvFields& fields) {
    if (!CanCreate(path)) {
        Tell(ui, StringId::CannotOpenForWriting, MsgIcon::Error);
        return false;
    }
    if (!WriteFile(ui, path, CsvExportText(doc, ids, fields))) {
        return false;
    }
    Tell(ui, StringId::ExportedCsv, MsgIcon::Information);
    return true;
}

bool ExportSelectedVcardFormat(const COBDoc& doc, IDocumentUi& ui, const std::string& path,
                               const std::vector<std::uint32_t>& ids, VcardVersion version) {
    if (!CanCreate(path)) {
        Tell(ui, StringId::CannotOpenForWriting, MsgIcon::Error);
        return false;
    }
    if (!WriteFile(ui, path, VcardsOf(doc, ids, version))) {
        return false;
    }
    Tell(ui, StringId::ExportedVcard, MsgIcon::Information);
    return true;
}

bool ExportSelectedOBFormat(COBDoc& doc, IDocumentUi& ui, const std::string& path,
                            const std::vector<std::uint32_t>& ids) {
    if (!CanCreate(path)) {
        Tell(ui, StringId::CannotOpenForWriting, MsgIcon::Error);
        return false;
    }
    platform::MemorySink sink;
    CArchive ar(sink);
    ar.WriteString(std::string(LoadString(StringId::Signature)));
    std::vector<std::uint32_t> listed;
    // The count is written ahead of the entries, so identifiers without an entry are sorted out
    // first: with ids 4, 9 and 12 and no entry 9, the count is 2. The size of ids would announce
    // an entry that never follows.
    for (const std::uint32_t id : ids) {
        if (doc.GetEntry(id) != nullptr) {
            listed.push_back(id);
        }
    }
    ar.WriteCount(listed.size());
    for (const std::uint32_t id : listed) {
        ar.WriteUInt(id);
        doc.GetEntry(id)->Serialize(ar);
    }
    doc.SerializePrefixPostfixArrays(ar);
    ar.WriteInt(0);
    ar.Close();
    if (!WriteFile(ui, path, sink.Bytes())) {
        return false;
    }
    Tell(ui, StringId::ExportedOwnFormat, MsgIcon::Information);
    return true;
}

}  // namespace orbly::exchange
