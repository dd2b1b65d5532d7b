/*
 * Turns delimited text into contacts and places them in the book, in stages that run in order.
 * ReadCsvFile decodes the bytes and splits them into a header and rows, and reads the column
 * traits whose positions have to match the cells. A mapping from column name to target, proposed
 * by DefaultMapping, then steers CsvContact, which builds one contact from each row.
 * AddImportedContacts comes last and merges, adds or skips each contact, counting the outcomes in
 * a report. Cells are found by position but targets by name, so columns with the same name share
 * one target.
 */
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

// Read in both directions, by TargetName and TargetNamed, so a new target needs its entry here;
// without one, TargetName would write it as "None". The size has to grow with it.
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

// Google writes several values of one kind into one cell with " ::: " between them.
std::vector<std::string> Values(const std::string& cell) {
    std::vector<std::string> values;
    std::size_t start = 0;
    // Resumes five characters past each match, the length of the separator: in "one ::: two" the
    // match is at 3, "one" is taken, and the search goes on at 8.
    for (std::size_t at; (at = cell.find(" ::: ", start)) != std::string::npos; start = at + 5) {
        values.push_back(cell.substr(start, at - start));
    }
    values.push_back(cell.substr(start));
    // Empty pieces are dropped, so a cell holding nothing but separators gives no values.
    std::erase(values, std::string());
    return values;
}

void Push(CStringList& list, const std::string& utf8) {
    list.push_back(StoredText::FromUtf8(utf8));
}

// An unknown kind gives an empty prefix, so callers can put the result before the address without
// checking.
std::string AddressPrefix(AddressKind kind) {
    switch (kind) {
        case AddressKind::Home:
            return "Home: ";
        case AddressKind::Work:
            return "Office: ";
        case AddressKind::Unknown:
            break;
    }
    return {};
}

// The parts of one address as the columns give them.
struct AddressParts {
    std::string group;
    AddressKind kind = AddressKind::Unknown;
    std::vector<std::string> streets;
    std::string city, region, postalCode, country;

    // Street values pile up in column order, while a second city, region, postcode or country
    // replaces the first.
    void Add(AddressPart part, const std::string& value) {
        switch (part) {
            case AddressPart::Street:
                streets.push_back(value);
                break;
            case AddressPart::City:
                city = value;
                break;
            case AddressPart::Region:
                region = value;
                break;
            case AddressPart::PostalCode:
                postalCode = value;
                break;
            case AddressPart::Country:
                country = value;
                break;
        }
    }
    // In postal order: the street lines, "City, Region Postcode", the country.
    std::string Joined() const {
        // Starts from a copy of the street lines; the place line and the country are appended
        // below only when they hold text, so missing parts leave no blank lines.
        std::vector<std::string> lines = streets;
        std::string place = city;
        if (!region.empty()) {
            place += (place.empty() ? "" : ", ") + region;
        }
        // Each separator is written only after earlier text: "Albany", "NY", "12207" give "Albany,
        // NY 12207", and without a city the line is "NY 12207".
        if (!postalCode.empty()) {
            place += (place.empty() ? "" : " ") + postalCode;
        }
        for (const std::string& line : {place, country}) {
            if (!line.empty()) {
                lines.push_back(line);
            }
        }
        std::string text;
        for (const std::string& line : lines) {
            text += (text.empty() ? "" : "\r\n") + line;
        }
        // The prefix is added last and only to real text, so a known kind alone never makes an
        // address.
        return text.empty() ? text : AddressPrefix(kind) + text;
    }
};

// A quoted header name may span lines; each break character or tab becomes a blank, so CR LF
// inside a name leaves two. Both header readers here use this, which keeps the names they give
// equal as mapping keys.
std::string CleanColumnName(std::string name) {
    for (char& c : name) {
        if (c == '\r' || c == '\n' || c == '\t') {
            c = ' ';
        }
    }
    const auto first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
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

// Gives None both for the text "None" and for an unknown one; TargetNamed tells the two apart.
CsvTarget TargetFromName(std::string_view name) {
    return TargetNamed(name).value_or(CsvTarget::None);
}

std::optional<CsvTarget> TargetNamed(std::string_view name) {
    for (const auto& entry : kTargetNames) {
        if (EqualsNoCase(std::string(entry.name), std::string(name))) {
            return entry.target;
        }
    }
    return std::nullopt;
}

// The list is in display order, each merging target right after its plain one, and does not
// contain None. It is built on the first call and the reference stays valid afterwards.
const std::vector<CsvTarget>& ChoosableTargets() {
    static const std::vector<CsvTarget> targets = {
        CsvTarget::Name,  CsvTarget::NameMerge, CsvTarget::Phone,   CsvTarget::Fax,
        CsvTarget::Email, CsvTarget::WebUrl,    CsvTarget::Address, CsvTarget::AddressMerge,
        CsvTarget::Notes, CsvTarget::NotesMerge};
    return targets;
}

std::vector<std::string> DoImportCSVFields(std::string_view headerLine, char separator) {
    const auto rows = ParseCsvRows(headerLine, separator);
    std::vector<std::string> columns;
    if (rows.empty()) {
        // An empty header still gives one column, with an empty name, so the result is never an
        // empty list.
        return {""};
    }
    for (const std::string& name : rows.front()) {
        columns.push_back(CleanColumnName(name));
    }
    return columns;
}

// The name is judged without its neighbours, so the proposal can differ from DefaultMapping's,
// where a whole-name column affects what the name parts are proposed for.
std::optional<CsvTarget> DefaultTarget(const std::string& columnName) {
    const CsvTarget target = ReadColumns({columnName}).front().proposal;
    return target == CsvTarget::None ? std::nullopt : std::optional(target);
}

CsvMapping DefaultMapping(const std::vector<std::string>& columns) {
    CsvMapping mapping;
    for (const CsvColumn& column : ReadColumns(columns)) {
        mapping[column.name] = column.proposal;
    }
    return mapping;
}

bool MapsAName(const CsvMapping& mapping) {
    return std::any_of(mapping.begin(), mapping.end(), [](const auto& entry) {
        return entry.second == CsvTarget::Name || entry.second == CsvTarget::NameMerge;
    });
}

// The traits must be in the order of the row's cells, since both are read with the same index. A
// short row leaves its last columns unset, and cells beyond the columns are ignored.
CData CsvContact(const CsvRow& row, const std::vector<CsvColumn>& columns,
                 const CsvMapping& mapping) {
    CData contact;
    std::string name;
    std::string nameParts;
    std::string notes;
    std::vector<std::string> captioned;
    std::vector<AddressParts> addresses;
    // The labels Google's label columns give their pairs.
    std::map<std::string, NamedLabel> labels;
    // Labels are gathered in a pass of their own, so a value finds its label whichever of the two
    // columns comes first. This pass does not look at the mapping: a label counts even when its
    // column is mapped to None.
    for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i) {
        if (columns[i].isLabel && !row[i].empty()) {
            labels[columns[i].group] = LabelNamedBy(row[i]);
        }
    }
    for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i) {
        const CsvColumn& column = columns[i];
        const std::string& value = row[i];
        const auto mapped = mapping.find(column.name);
        if (value.empty() || mapped == mapping.end()) {
            continue;
        }
        // Columns outside a group all have "" as their group, so the empty check keeps a label
        // stored under "" from reaching unrelated columns.
        const auto label = labels.find(column.group);
        const NamedLabel given =
            label != labels.end() && !column.group.empty() ? label->second : NamedLabel{};
        switch (mapped->second) {
            case CsvTarget::Name:
                // With several columns mapped to Name, the last one that is not empty in this row
                // wins.
                name = value;
                break;
            case CsvTarget::NameMerge:
                nameParts += (nameParts.empty() ? "" : " ") + value;
                break;
            case CsvTarget::Phone:
            case CsvTarget::Fax: {
                // A label can turn a phone column's number into a fax, but a column mapped to Fax
                // stays a fax whatever its label says.
                const bool fax = mapped->second == CsvTarget::Fax || given.fax;
                // The label in the row goes before the one taken from the column name, as it can
                // differ from record to record.
                const NumberLabel numberLabel =
                    given.label != NumberLabel::None ? given.label : column.label;
                for (const std::string& number : Values(value)) {
                    Push(fax ? contact.GetFaxArr() : contact.GetPhoneArr(),
                         WithNumberLabel(number, numberLabel));
                }
                break;
            }
            case CsvTarget::Email:
                for (const std::string& address : Values(value)) {
                    Push(contact.GetEmailArr(), address);
                }
                break;
            case CsvTarget::WebUrl:
                for (const std::string& url : Values(value)) {
                    Push(contact.GetURLArr(), url);
                }
                break;
            case CsvTarget::Address: {
                const AddressKind kind =
                    given.kind != AddressKind::Unknown ? given.kind : column.kind;
                for (const std::string& address : Values(value)) {
                    Push(contact.GetAddressArr(), AddressPrefix(kind) + address);
                }
                break;
            }
            case CsvTarget::AddressMerge: {
                // Parts are gathered by group, so the columns of one address need not be adjacent.
                // Columns without a group all fall into one shared address.
                auto it =
                    std::find_if(addresses.begin(), addresses.end(),
                                 [&](const AddressParts& a) { return a.group == column.group; });
                if (it == addresses.end()) {
                    AddressParts parts;
                    parts.group = column.group;
                    parts.kind = column.kind;
                    addresses.push_back(std::move(parts));
                    // Adding to the vector may move its elements, so the iterator is taken again
                    // afterwards.
                    it = addresses.end() - 1;
                }
                if (given.kind != AddressKind::Unknown) {
                    it->kind = given.kind;
                }
                it->Add(column.part, value);
                break;
            }
            case CsvTarget::Notes:
                notes += (notes.empty() ? "" : "\r\n") + value;
                break;
            case CsvTarget::NotesMerge:
                // Held back until all columns are read, so captioned lines follow the plain notes
                // regardless of column order.
                captioned.push_back(column.caption + ": " + value);
                break;
            case CsvTarget::None:
                break;
        }
    }
    // Joined addresses come after those taken whole from one cell, in the order their groups first
    // had a value.
    for (const AddressParts& address : addresses) {
        if (const std::string joined = address.Joined(); !joined.empty()) {
            Push(contact.GetAddressArr(), joined);
        }
    }
    for (const std::string& line : captioned) {
        notes += (notes.empty() ? "" : "\r\n") + line;
    }
    // Decided for each row: where the whole-name cell is empty, the joined parts "Ann" and "Lee"
    // still give "Ann Lee".
    if (name.empty()) {
        name = nameParts;
    }
    contact.SetName(StoredText::FromUtf8(name));
    contact.SetNotes(StoredText::FromUtf8(notes));
    return contact;
}

// Only the first row of the text is used, and an empty text gives an empty contact. The column
// traits are worked out again on every call; CsvContacts reuses those stored in the file instead.
CData DoImportCSVContact(const std::string& record, const std::vector<std::string>& columns,
                         const CsvMapping& mapping, char separator) {
    const auto rows = ParseCsvRows(record, separator);
    return CsvContact(rows.empty() ? CsvRow{} : rows.front(), ReadColumns(columns), mapping);
}

std::optional<CsvFile> ReadCsvFile(std::string_view bytes) {
    // The file is read as UTF-8: a UTF-16 file is converted, and one that is not valid UTF-8 is
    // Windows-1252 throughout (a value of it that happens to be valid UTF-8 included).
    std::string converted;
    // The view points into the caller's bytes or into the converted string, so that string has to
    // outlive the parsing below.
    std::string_view text = WithoutUtf8Bom(bytes);
    if (auto utf8 = text::Utf16FileToUtf8(bytes)) {
        converted = std::move(*utf8);
        text = WithoutUtf8Bom(converted);
    } else if (!text::IsValidUtf8(text)) {
        converted = text::Windows1252ToUtf8(text);
        text = converted;
    }
    if (text.empty()) {
        return std::nullopt;
    }
    CsvFile file;
    file.separator = DetectSeparator(text);
    file.rows = ParseCsvRows(text, file.separator);
    if (file.rows.empty()) {
        return std::nullopt;
    }
    // The names must be taken before the header row is erased; after that, row 0 is the first
    // record.
    for (const std::string& name : file.rows.front()) {
        file.columns.push_back(CleanColumnName(name));
    }
    file.rows.erase(file.rows.begin());
    file.traits = ReadColumns(file.columns);
    return file;
}

// Nameless rows are kept, so a contact's index equals its row's index, and the positions reported
// through placed lead back to the record.
std::vector<CData> CsvContacts(const CsvFile& file, const CsvMapping& mapping) {
    std::vector<CData> contacts;
    contacts.reserve(file.rows.size());
    for (const CsvRow& row : file.rows) {
        contacts.push_back(CsvContact(row, file.traits, mapping));
    }
    return contacts;
}

// A column missing from the mapping counts as left out, just like one mapped to None.
std::map<std::string, int> LeftOutColumns(const CsvFile& file, const CsvMapping& mapping) {
    std::map<std::string, int> leftOut;
    for (std::size_t i = 0; i < file.traits.size(); ++i) {
        const CsvColumn& column = file.traits[i];
        const auto mapped = mapping.find(column.name);
        if (column.isLabel || column.covered || column.name.empty() ||
            (mapped != mapping.end() && mapped->second != CsvTarget::None)) {
            continue;
        }
        const int count = static_cast<int>(
            std::count_if(file.rows.begin(), file.rows.end(),
                          [i](const CsvRow& row) { return i < row.size() && !row[i].empty(); }));
        if (count > 0) {
            // Columns that share a name add up under one key: 3 and 2 filled cells give 5.
            leftOut[column.name] += count;
        }
    }
    return leftOut;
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
                // Merging comes before the check for a full book because it needs no new entry, so
                // matching contacts are still updated when nothing more can be added.
                doc.GetEntry(same.front())->Merge(contact);
                doc.SetModifiedFlag();
                report.merged.push_back(same.front());
                if (placed) {
                    placed(index, same.front());
                }
                continue;
            }
        }
        // The loop goes on when the book is full, since later contacts may still merge. Such a
        // contact is counted twice, as skipped and as the reason for it.
        if (BookIsFull(doc)) {
            ++report.bookFull;
            ++report.skipped;
            continue;
        }
        // The contact is moved from here and must not be read afterwards. An identifier of 0 means
        // it was not added, and placed is not called for it.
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
    // Called once after the loop with the total, not for each contact turned away.
    TellBookFull(doc, report.bookFull);
    return report;
}

}  // namespace orbly::exchange
