#include "exchange/CsvImport.h"

#include <algorithm>
#include <array>

#include "core/ContactForm.h"
#include "core/TextCompare.h"
#include "exchange/NameIndex.h"
#include "exchange/TextLines.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

struct TargetText {
    CsvTarget target;
    std::string_view name;
};

constexpr std::array<TargetText, 11> kTargetNames = {{
    {CsvTarget::Name, "Name"},
    {CsvTarget::Phone, "Phone"},
    {CsvTarget::Fax, "Fax"},
    {CsvTarget::Email, "Email"},
    {CsvTarget::WebUrl, "Web URL"},
    {CsvTarget::Address, "Address"},
    {CsvTarget::Notes, "Notes"},
    {CsvTarget::AddressMerge, "Address (Merge)"},
    {CsvTarget::NotesMerge, "Notes (Merge)"},
    {CsvTarget::NameMerge, "Name (Merge)"},
    {CsvTarget::None, "None"},
}};

// Tested in this order on the lower-cased column name; the first hit wins.
struct Proposal {
    std::string_view contained;
    CsvTarget target;
};

constexpr Proposal kProposals[] = {
    {"name", CsvTarget::Name},
    {"phone", CsvTarget::Phone},
    {"fax", CsvTarget::Fax},
    {"email", CsvTarget::Email},
    {"e-mail", CsvTarget::Email},
    {"url", CsvTarget::WebUrl},
    {"address", CsvTarget::Address},
    {"notes", CsvTarget::Notes},
    {"home street", CsvTarget::AddressMerge},
    {"home city", CsvTarget::AddressMerge},
    {"home postal code", CsvTarget::AddressMerge},
    {"home state", CsvTarget::AddressMerge},
    {"home country", CsvTarget::AddressMerge},
    {"business street", CsvTarget::AddressMerge},
    {"business city", CsvTarget::AddressMerge},
    {"business postal code", CsvTarget::AddressMerge},
    {"business state", CsvTarget::AddressMerge},
    {"business country", CsvTarget::AddressMerge},
    {"company", CsvTarget::NotesMerge},
    {"web", CsvTarget::WebUrl},
    {"pager", CsvTarget::Phone},
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;) {
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// Every line break as CR LF, the form the book stores. Blank lines inside a quoted value stay.
void NormaliseLineBreaks(std::string& record) {
    ReplaceAll(record, "\r\n", "\r");
    ReplaceAll(record, "\n", "\r");
    ReplaceAll(record, "\r", "\r\n");
}

void ApplyField(CData& contact, CsvTarget target, const std::string& value,
                std::string& mergedNotes) {
    const auto front = [&value](CStringList& list) {
        if (!value.empty()) {
            list.insert(list.begin(), value);
        }
    };
    switch (target) {
        case CsvTarget::Name:
            if (!value.empty()) {  // an empty name column leaves the name alone
                contact.SetName(value);
            }
            break;
        case CsvTarget::Phone:
            front(contact.GetPhoneArr());
            break;
        case CsvTarget::Fax:
            front(contact.GetFaxArr());
            break;
        case CsvTarget::Email:
            front(contact.GetEmailArr());
            break;
        case CsvTarget::WebUrl:
            front(contact.GetURLArr());
            break;
        case CsvTarget::Address:
            front(contact.GetAddressArr());
            break;
        case CsvTarget::Notes:
            contact.SetNotes(value);
            break;
        case CsvTarget::AddressMerge: {
            if (value.empty()) {
                break;
            }
            CStringList& addresses = contact.GetAddressArr();
            if (addresses.empty()) {
                addresses.push_back(value);
            } else {
                StoredText& address = addresses[addresses.size() == 1 ? 0 : 1];
                address = JoinStored(address, value, "\r\n");
            }
            break;
        }
        case CsvTarget::NameMerge:
            if (!value.empty()) {
                const StoredText& name = contact.GetName();
                contact.SetName(name.empty() ? value : JoinStored(name, value, " "));
            }
            break;
        case CsvTarget::NotesMerge:
            if (!value.empty()) {
                mergedNotes = mergedNotes.empty() ? value : text::Join(mergedNotes, value, "\r\n");
            }
            break;
        case CsvTarget::None:
            break;
    }
}

// Whether a CSV line leaves a quoted field open, starting inside one or not. A quote opens a
// field only at the field's start; inside, two quotes stand for one and a single one closes it.
// A quote anywhere else (Tom 19" Screen) is an ordinary character.
bool EndsInsideQuotes(std::string_view line, bool inside, char separator) {
    bool atFieldStart = !inside;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inside) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    ++i;
                } else {
                    inside = false;
                }
            }
        } else if (c == '"' && atFieldStart) {
            inside = true;
        } else {
            atFieldStart = c == separator;
            continue;
        }
        atFieldStart = false;
    }
    return inside;
}

}  // namespace

std::string_view TargetName(CsvTarget target) {
    for (const auto& entry : kTargetNames) {
        if (entry.target == target) {
            return entry.name;
        }
    }
    return "None";
}

CsvTarget TargetFromName(std::string_view name) {
    for (const auto& entry : kTargetNames) {
        if (entry.name == name) {
            return entry.target;
        }
    }
    return CsvTarget::None;
}

const std::vector<CsvTarget>& ChoosableTargets() {
    static const std::vector<CsvTarget> targets = {
        CsvTarget::Name,   CsvTarget::Phone,   CsvTarget::Fax,  CsvTarget::Email,
        CsvTarget::WebUrl, CsvTarget::Address, CsvTarget::Notes};
    return targets;
}

char DetectSeparator(std::string_view headerLine) {
    char best = ',';
    auto most = std::count(headerLine.begin(), headerLine.end(), ',');
    for (const char candidate : {';', '\t'}) {
        const auto count = std::count(headerLine.begin(), headerLine.end(), candidate);
        if (count > most) {
            best = candidate;
            most = count;
        }
    }
    return best;
}

std::vector<std::string> DoImportCSVFields(std::string_view headerLine, char separator) {
    std::vector<std::string> columns;
    for (;;) {
        const auto comma = headerLine.find(separator);
        columns.emplace_back(headerLine.substr(0, comma));
        if (comma == std::string_view::npos) {
            return columns;
        }
        headerLine.remove_prefix(comma + 1);
    }
}

std::optional<CsvTarget> DefaultTarget(const std::string& columnName) {
    const std::string lower = ToLowerAscii(columnName);
    for (const auto& proposal : kProposals) {
        if (lower.find(proposal.contained) != std::string::npos) {
            return proposal.target;
        }
    }
    return std::nullopt;
}

CsvMapping DefaultMapping(const std::vector<std::string>& columns) {
    // Column names that hold the whole name, and those that hold a part of it.
    const auto whole = [](const std::string& lower) {
        return lower == "name" || lower == "display name" || lower == "full name";
    };
    const auto part = [](const std::string& lower) {
        for (const char* name : {"first name", "given name", "middle name", "additional name",
                                 "last name", "family name", "surname"}) {
            if (lower == name) {
                return true;
            }
        }
        return false;
    };
    bool hasWhole = false;
    bool hasParts = false;
    for (const auto& column : columns) {
        const std::string lower = ToLowerAscii(column);
        hasWhole = hasWhole || whole(lower);
        hasParts = hasParts || part(lower);
    }
    CsvMapping mapping;
    for (const auto& column : columns) {
        const std::string lower = ToLowerAscii(column);
        CsvTarget target = DefaultTarget(column).value_or(CsvTarget::None);
        if (target == CsvTarget::Name && (hasWhole || hasParts)) {
            target = whole(lower)               ? CsvTarget::Name
                     : !hasWhole && part(lower) ? CsvTarget::NameMerge
                                                : CsvTarget::None;
        }
        mapping[column] = target;
    }
    return mapping;
}

bool MapsAName(const CsvMapping& mapping) {
    return std::any_of(mapping.begin(), mapping.end(), [](const auto& entry) {
        return entry.second == CsvTarget::Name || entry.second == CsvTarget::NameMerge;
    });
}

CData DoImportCSVContact(const std::string& record, const std::vector<std::string>& columns,
                         const CsvMapping& mapping, char separator) {
    CData contact;
    std::string mergedNotes;
    std::size_t position = 0;
    std::size_t pos = 0;
    bool more = !record.empty();
    while (more && position < columns.size()) {
        std::string value;
        bool present = true;
        if (pos < record.size() && record[pos] == '"') {
            // A quoted field runs to the closing quote, commas and line breaks included; two
            // quotes inside it stand for one.
            ++pos;
            for (;;) {
                const auto quote = record.find('"', pos);
                if (quote == std::string::npos) {
                    value.append(record, pos, std::string::npos);
                    pos = record.size();
                    break;
                }
                value.append(record, pos, quote - pos);
                pos = quote + 1;
                if (pos < record.size() && record[pos] == '"') {
                    value += '"';
                    ++pos;
                    continue;
                }
                break;
            }
            // Text between the closing quote and the next separator is kept with the value.
            const auto comma = record.find(separator, pos);
            value.append(record, pos, comma == std::string::npos ? std::string::npos : comma - pos);
            pos = comma == std::string::npos ? record.size() : comma;
        } else {
            const auto comma = record.find(separator, pos);
            value.assign(record, pos, comma == std::string::npos ? std::string::npos : comma - pos);
            // Blanks around an unquoted value are layout (", Notes"), not part of it.
            const auto first = value.find_first_not_of(' ');
            value = first == std::string::npos
                        ? std::string()
                        : value.substr(first, value.find_last_not_of(' ') - first + 1);
            present = !value.empty();
            pos = comma == std::string::npos ? record.size() : comma;
        }
        if (present) {
            const auto target = mapping.find(columns[position]);
            if (target != mapping.end()) {
                ApplyField(contact, target->second, text::FromUtf8(value), mergedNotes);
            }
        }
        ++position;
        more = pos < record.size();  // at a comma: another field follows
        ++pos;
    }
    // Each value went in front of the ones before it; the lists are turned round so that the
    // values keep the order of their columns ("Phone 1" first, as a CSV export writes it).
    for (CStringList* list : {&contact.GetPhoneArr(), &contact.GetFaxArr(), &contact.GetEmailArr(),
                              &contact.GetURLArr(), &contact.GetAddressArr()}) {
        std::reverse(list->begin(), list->end());
    }
    if (!mergedNotes.empty()) {
        const StoredText& notes = contact.GetNotes();
        contact.SetNotes(notes.empty() ? mergedNotes : JoinStored(notes, mergedNotes, "\r\n"));
    }
    return contact;
}

std::optional<CsvFile> ReadCsvFile(std::string_view bytes) {
    // UTF-16 files are converted first; any other file is read where it lies.
    // The file is read as UTF-8: a UTF-16 file is converted, and one that is not valid UTF-8 is
    // Windows-1252 throughout (a value of it that happens to be valid UTF-8 included).
    std::string converted;
    std::string_view text = WithoutUtf8Bom(bytes);
    if (auto utf8 = text::Utf16FileToUtf8(bytes)) {
        converted = std::move(*utf8);
        text = WithoutUtf8Bom(converted);
    } else if (!text::IsValidUtf8(text)) {
        converted = text::Windows1252ToUtf8(text);
        text = converted;
    }
    CTextLineReader reader(text);
    std::string header;
    if (!reader.ReadLine(header)) {
        return std::nullopt;
    }
    CsvFile file;
    file.separator = DetectSeparator(header);
    const char separator = file.separator;
    file.columns = DoImportCSVFields(header, separator);
    const auto headerCommas =
        static_cast<std::size_t>(std::count(header.begin(), header.end(), separator));
    std::string line;
    while (reader.ReadLine(line)) {
        std::string record = line;
        // The quote state and the commas are followed as lines are added, not over the whole
        // record again.
        bool inside = EndsInsideQuotes(line, false, separator);
        auto commas = static_cast<std::size_t>(std::count(line.begin(), line.end(), separator));
        if (inside) {
            // A quoted field spans lines: read on while it is open or commas are missing.
            while ((commas < headerCommas || inside) && reader.ReadLine(line)) {
                record += "\r\n" + line;
                inside = EndsInsideQuotes(line, inside, separator);
                commas += static_cast<std::size_t>(std::count(line.begin(), line.end(), separator));
            }
        }
        NormaliseLineBreaks(record);
        file.records.push_back(std::move(record));
    }
    return file;
}

std::vector<CData> CsvContacts(const CsvFile& file, const CsvMapping& mapping) {
    std::vector<CData> contacts;
    contacts.reserve(file.records.size());
    for (const auto& record : file.records) {
        contacts.push_back(DoImportCSVContact(record, file.columns, mapping, file.separator));
    }
    return contacts;
}

ImportReport AddImportedContacts(COBDoc& doc, std::vector<CData> contacts, bool merge,
                                 const std::function<void(std::size_t, std::uint32_t)>& placed) {
    ImportReport report;
    CNameIndex names(doc);
    for (std::size_t index = 0; index < contacts.size(); ++index) {
        CData& contact = contacts[index];
        // A record without a name (a blank line, binary junk) would give a contact that the
        // directory cannot show: it is left out and counted.
        if (TrimmedName(contact.GetName().Bytes()).empty()) {
            ++report.skipped;
            continue;
        }
        if (merge) {
            // The first stored contact of that name in walk order takes the imported values.
            if (const auto same = names.Find(contact.GetName()); !same.empty()) {
                doc.GetEntry(same.front())->Merge(contact);
                doc.SetModifiedFlag();
                report.merged.push_back(same.front());
                if (placed) {
                    placed(index, same.front());
                }
                continue;
            }
        }
        if (BookIsFull(doc)) {
            ++report.bookFull;
            ++report.skipped;
            continue;
        }
        const std::uint32_t id = AddIndexed(doc, names, std::move(contact));
        if (id != 0) {
            report.added.push_back(id);
            if (placed) {
                placed(index, id);
            }
        } else {
            ++report.skipped;
        }
    }
    TellBookFull(doc, report.bookFull);
    return report;
}

}  // namespace orbly::exchange
