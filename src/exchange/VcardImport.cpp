#include "exchange/VcardImport.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/GroupMembership.h"
#include "core/NumberLabel.h"
#include "core/PostalAddress.h"
#include "core/TextCompare.h"
#include "exchange/CsvImport.h"
#include "exchange/NameIndex.h"
#include "exchange/VcardLines.h"
#include "platform/File.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

using namespace vcard;

// The properties a contact keeps (or that describe the card itself); any other property with
// a value is counted as left out.
bool IsTakenProperty(std::string_view name) {
    static constexpr std::string_view kTaken[] = {"BEGIN",
                                                  "END",
                                                  "VERSION",
                                                  "FN",
                                                  "N",
                                                  "TEL",
                                                  "EMAIL",
                                                  "URL",
                                                  "ADR",
                                                  "LABEL",
                                                  "NOTE",
                                                  "ORG",
                                                  "TITLE",
                                                  "UID",
                                                  "PRODID",
                                                  "REV",
                                                  "KIND",
                                                  "MEMBER",
                                                  "CATEGORIES",
                                                  "X-ADDRESSBOOKSERVER-KIND",
                                                  "X-ADDRESSBOOKSERVER-MEMBER"};
    return std::find(std::begin(kTaken), std::end(kTaken), name) != std::end(kTaken);
}

// A card's values as UTF-8 while it is read, stored by the book's rule once it is complete.
void StoreTexts(CData& contact) {
    contact.SetName(StoredText::FromUtf8(contact.GetName().Bytes()));
    contact.SetNotes(StoredText::FromUtf8(contact.GetNotes().Bytes()));
    for (const FieldType type : kFieldTypes) {
        for (StoredText& value : contact.Values(type)) {
            value = StoredText::FromUtf8(value.Bytes());
        }
    }
}

// Appends a line to notes, on a line of its own.
void AppendLine(std::string& notes, const std::string& line) {
    if (!notes.empty() && !notes.ends_with("\r\n")) {
        notes += "\r\n";
    }
    notes += line;
}

bool IsBeginLine(std::string_view line) {
    return StartsWithNoCase(line, "BEGIN:VCARD");
}

// Cards inside cards are read as cards of their own, to this depth.
constexpr int kMaxNesting = 8;

using TakeCard = std::function<void(CData&&, VCardExtras&&)>;

// An ADR's components (post office box, extended address, street, locality, region, postcode,
// country) as the parts of an address; the street's lines each a street line.
PostalAddress PartsOf(const std::vector<std::string>& components) {
    const auto part = [&components](std::size_t i) {
        if (i >= components.size()) {
            return std::string();
        }
        const std::string& text = components[i];
        const auto first = text.find_first_not_of(" \t");
        return first == std::string::npos
                   ? std::string()
                   : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    };
    PostalAddress address;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string lines = part(i);
        if (lines.empty()) {
            continue;
        }
        for (std::size_t start = 0; start <= lines.size();) {
            const std::size_t end = std::min(lines.find('\n', start), lines.size());
            std::string line = lines.substr(start, end - start);
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
                line.pop_back();
            }
            line.erase(0, std::min(line.find_first_not_of(" \t"), line.size()));
            address.streets.push_back(line);
            start = end + 1;
        }
    }
    while (!address.streets.empty() && address.streets.back().empty()) {
        address.streets.pop_back();
    }
    address.locality = part(3);
    address.region = part(4);
    address.postcode = part(5);
    address.country = part(6);
    return address;
}

class CCardReader {
public:
    // Room for a card's lines that the reader of the next card uses again: most values then
    // fit in what the card before left, and reading allocates little.
    struct Scratch {
        std::vector<Property> properties;
        std::string line;
    };

    // `fileIsUtf8`: the file as a whole is UTF-8, so a value without a declared character set
    // is too; otherwise such a value is Windows-1252.
    CCardReader(CContentLines& lines, Scratch& scratch, bool fileIsUtf8, int depth = 0)
        : m_lines(lines),
          m_properties(scratch.properties),
          m_line(scratch.line),
          m_fileIsUtf8(fileIsUtf8),
          m_depth(depth) {}

    // Reads one card after its BEGIN line; nothing when it has no name. The whole card is read
    // before any value is decoded: its VERSION line, wherever it stands, decides how. A card
    // found inside it is handed to `nested` as a card of its own.
    std::optional<CData> Read(const TakeCard& nested) {
        std::size_t count = 0;
        std::string& line = m_line;
        while (m_lines.Read(line)) {
            if (IsBeginLine(line) && m_depth < kMaxNesting) {
                Scratch scratch;
                CCardReader inner(m_lines, scratch, m_fileIsUtf8, m_depth + 1);
                if (auto card = inner.Read(nested)) {
                    nested(std::move(*card), std::move(inner.m_extras));
                }
                continue;
            }
            if (count == m_properties.size()) {
                m_properties.emplace_back();
            }
            Property& p = m_properties[count];
            Split(line, p);
            if (IsQuotedPrintable(p)) {
                // Soft line breaks: a value ending in '=' continues on the next line. Some
                // writers put blank lines between the pieces; a piece goes on with '='.
                while (!p.value.empty() && p.value.back() == '=') {
                    p.value.pop_back();
                    std::string next;
                    bool blank = false;
                    while (m_lines.ReadRaw(next) && next.empty()) {
                        blank = true;
                    }
                    if (next.empty() || (blank && next.front() != '=')) {
                        if (!next.empty()) {
                            m_lines.Unread(std::move(next));
                        }
                        break;
                    }
                    p.value += next;
                }
                p.value = DecodeQuotedPrintable(p.value);
            } else {
                // Version 2.1 writers (Android's) go on with a value on the next line after a
                // backslash that ends the line.
                std::string next;
                while (p.value.ends_with('\\') && !p.value.ends_with("\\\\") &&
                       m_lines.ReadContinuation(next)) {
                    p.value.pop_back();
                    p.value += "\r\n";
                    p.value += next;
                }
            }
            if (p.name == "END") {
                break;
            }
            if (p.name == "VERSION") {
                m_modern = p.value.rfind("2.", 0) != 0;
                m_escapes = m_modern;
            }
            ++count;
        }
        for (std::size_t i = 0; i < count; ++i) {
            Apply(m_properties[i]);
        }
        // Each value went in front of the ones before it: turned round, the values keep the
        // card's order. Then the preferred values come first, wherever they stood.
        for (CStringList* list :
             {&m_contact.GetPhoneArr(), &m_contact.GetFaxArr(), &m_contact.GetEmailArr(),
              &m_contact.GetURLArr(), &m_contact.GetAddressArr()}) {
            std::reverse(list->begin(), list->end());
        }
        for (auto& [list, preferred] : {std::pair{&m_contact.GetPhoneArr(), m_preferredPhone},
                                        std::pair{&m_contact.GetEmailArr(), m_preferredEmail}}) {
            if (const auto it = std::find(list->begin(), list->end(), preferred);
                !preferred.empty() && it != list->end()) {
                std::rotate(list->begin(), it, it + 1);
            }
        }
        // An address whose label (a LABEL parameter, or a LABEL line) reads as the same parts is
        // kept as the label writes it: the text the book that wrote the card held.
        std::vector<bool> labelUsed(m_labels.size(), false);
        for (std::size_t i = 0; i < m_adrs.size() && i < m_contact.GetAddressArr().size(); ++i) {
            const Adr& adr = m_adrs[i];
            const auto same = [&adr](const std::string& text) {
                PostalAddress read = ParsePostalAddress(text);
                return read.streets == adr.parts.streets && read.locality == adr.parts.locality &&
                       read.region == adr.parts.region && read.postcode == adr.parts.postcode &&
                       read.country == adr.parts.country;
            };
            std::optional<std::string> text;
            if (!adr.label.empty() && same(adr.label)) {
                text = adr.label;
            }
            for (std::size_t l = 0; !text && l < m_labels.size(); ++l) {
                if (!labelUsed[l] && same(m_labels[l])) {
                    labelUsed[l] = true;
                    text = m_labels[l];
                }
            }
            if (text) {
                m_contact.GetAddressArr()[i] = adr.kind + *text;
            }
        }
        // Addresses given only as labels.
        if (m_contact.GetAddressArr().empty()) {
            for (auto it = m_labels.rbegin(); it != m_labels.rend(); ++it) {
                m_contact.GetAddressArr().push_back(*it);
            }
        }
        // A card without a name (a company's, an email-only one) is named by what it has.
        const std::string firstPhone =
            m_contact.GetPhoneArr().empty() ? "" : m_contact.GetPhoneArr().front().Bytes();
        const std::string firstUrl =
            m_contact.GetURLArr().empty() ? "" : m_contact.GetURLArr().front().Bytes();
        for (const std::string* name : std::initializer_list<const std::string*>{
                 &m_structuredName, &m_organisation, &m_nickname, &m_firstEmail, &firstPhone,
                 &firstUrl}) {
            if (m_contact.GetName().empty() && !name->empty()) {
                m_contact.SetName(*name);
            }
        }
        if (!m_nickname.empty() && m_contact.GetName() != m_nickname) {
            ++m_extras.leftOut["NICKNAME"];
        }
        if (m_contact.GetName().empty()) {
            return std::nullopt;
        }
        if (!m_notes.empty()) {
            m_contact.SetNotes(m_notes);
        }
        StoreTexts(m_contact);
        for (std::string* text : {&m_extras.uid}) {
            *text = text::FromUtf8(*text);
        }
        for (std::vector<std::string>* list : {&m_extras.categories, &m_extras.members}) {
            for (std::string& value : *list) {
                value = text::FromUtf8(value);
            }
        }
        return std::move(m_contact);
    }

    VCardExtras m_extras;

private:
    // The value in UTF-8: its declared character set converted (UTF-8 for versions 3.0 and
    // 4.0); without one, as the file is written (a quoted-printable value by its own bytes).
    std::string Text(const Property& p, const std::string& raw) const {
        std::string charset = Param(p, "CHARSET");
        if (charset.empty() && m_modern) {
            charset = "UTF-8";
        }
        if (!charset.empty()) {
            if (auto utf8 = text::CharsetToUtf8(raw, charset)) {
                return std::move(*utf8);
            }
            if (const std::string name = ToUpperAscii(charset); name == "UTF-8" || name == "UTF8") {
                // UTF-8 with a stray byte: the letters stay, the stray byte is read alone.
                return text::Utf8WithStrayBytes(raw);
            }
        }
        if (IsQuotedPrintable(p)) {
            return text::ToUtf8(raw);  // its own bytes: UTF-8 when they are, else Windows-1252
        }
        return m_fileIsUtf8 ? raw : text::Windows1252ToUtf8(raw);
    }

    std::string Plain(const Property& p) const {
        std::string text = Text(p, p.value);
        return m_escapes ? Unescape(std::move(text)) : text;
    }

    void Apply(const Property& p) {
        if (p.name == "UID") {
            m_extras.uid = Plain(p);
        } else if (p.name == "KIND" || p.name == "X-ADDRESSBOOKSERVER-KIND") {
            m_extras.isGroup = ToUpperAscii(Plain(p)) == "GROUP";
        } else if (p.name == "MEMBER" || p.name == "X-ADDRESSBOOKSERVER-MEMBER") {
            std::string member = Plain(p);
            if (StartsWithNoCase(member, "URN:UUID:")) {
                member.erase(0, 9);
            }
            m_extras.members.push_back(member);
        } else if (p.name == "CATEGORIES") {
            // Values separated by commas that are not escaped.
            const std::string text = Text(p, p.value);
            std::string value;
            for (std::size_t i = 0; i <= text.size(); ++i) {
                if (i == text.size() || text[i] == ',') {
                    value = m_escapes ? Unescape(value) : value;
                    const auto first = value.find_first_not_of(' ');
                    if (first != std::string::npos) {
                        m_extras.categories.push_back(
                            value.substr(first, value.find_last_not_of(' ') - first + 1));
                    }
                    value.clear();
                } else if (text[i] == '\\' && i + 1 < text.size()) {
                    value += text[i];
                    value += text[++i];
                } else {
                    value += text[i];
                }
            }
        } else if (p.name == "FN") {
            m_contact.SetName(Plain(p));
        } else if (p.name == "N") {
            auto parts = Components(Text(p, p.value));
            parts.resize(5);
            // prefix, given, additional, family, suffix
            std::string name;
            for (const auto* part : {&parts[3], &parts[1], &parts[2], &parts[0], &parts[4]}) {
                if (!part->empty()) {
                    name += (name.empty() ? "" : " ") + *part;
                }
            }
            m_structuredName = name;
        } else if (p.name == "ORG") {
            // Organisation and units: "Acme;Sales" reads "Acme, Sales".
            std::string joined;
            for (const auto& part : Components(Text(p, p.value))) {
                if (!part.empty()) {
                    joined += (joined.empty() ? "" : ", ") + part;
                }
            }
            AppendLine(m_notes, joined + "\r\n");
            if (m_organisation.empty()) {
                m_organisation = joined;
            }
        } else if (p.name == "TITLE") {
            AppendLine(m_notes, Plain(p) + "\r\n");
        } else if (p.name == "NOTE") {
            // Several notes, each on its own line.
            AppendLine(m_notes, Plain(p));
        } else if (p.name == "NICKNAME") {
            if (m_nickname.empty()) {
                m_nickname = Plain(p);
            }
        } else if (p.name == "LABEL") {
            if (const std::string label = Plain(p); !label.empty()) {
                m_labels.push_back(label);
            }
        } else if (p.name == "TEL") {
            // The number is the value (a "tel:" address without its scheme); its kind comes from
            // the parameters, never from the number's own text.
            std::string number = Plain(p);
            if (StartsWithNoCase(number, "TEL:")) {
                number.erase(0, 4);
            }
            NumberLabel label = NumberLabel::None;
            if (HasType(p, "WORK")) {
                label = NumberLabel::Work;
            } else if (HasType(p, "HOME")) {
                label = NumberLabel::Home;
            } else if (HasType(p, "CELL")) {
                label = NumberLabel::Cellular;
            } else if (HasType(p, "PAGER")) {
                label = NumberLabel::Pager;
            }
            number = WithNumberLabel(number, label);
            if (number.empty()) {
                return;
            }
            // Fax numbers go to the fax list, the rest to the voice numbers.
            CStringList& numbers =
                HasType(p, "FAX") ? m_contact.GetFaxArr() : m_contact.GetPhoneArr();
            numbers.insert(numbers.begin(), number);
            if (IsPreferred(p) && &numbers == &m_contact.GetPhoneArr() &&
                m_preferredPhone.empty()) {
                m_preferredPhone = number;
            }
        } else if (p.name == "ADR") {
            std::string label;
            if (HasType(p, "WORK")) {
                label = "Office: ";
            } else if (HasType(p, "HOME")) {
                label = "Home: ";
            }
            auto parts = Components(Text(p, p.value));
            std::size_t first = 0;
            while (first < parts.size() && parts[first].empty()) {
                ++first;
            }
            while (parts.size() > first && parts.back().empty()) {
                parts.pop_back();  // "1 Main St;Town;;;" ends at the town
            }
            std::string address;
            for (std::size_t i = first; i < parts.size(); ++i) {
                address += (i == first ? "" : "\r\n") + parts[i];
            }
            if (!address.empty()) {
                CStringList& postal = m_contact.GetAddressArr();
                postal.insert(postal.begin(), label + address);
                m_adrs.push_back({PartsOf(parts), label, Text(p, ParamAsWritten(p, "LABEL"))});
            }
        } else if (p.name == "URL" || p.name == "EMAIL") {
            const std::string value = Plain(p);
            if (!value.empty()) {
                CStringList& list =
                    p.name == "URL" ? m_contact.GetURLArr() : m_contact.GetEmailArr();
                list.insert(list.begin(), value);
                if (p.name == "EMAIL") {
                    if (m_firstEmail.empty()) {
                        m_firstEmail = value;
                    }
                    if (IsPreferred(p) && m_preferredEmail.empty()) {
                        m_preferredEmail = value;
                    }
                }
            }
        } else if (!IsTakenProperty(p.name) &&
                   p.value.find_first_not_of(" \t;,") != std::string::npos) {
            ++m_extras.leftOut[p.name];
        }
    }

    // Marked as the preferred value: "TYPE=PREF" (2.1, 3.0) or "PREF=1" (4.0).
    static bool IsPreferred(const Property& p) {
        return HasType(p, "PREF") || !Param(p, "PREF").empty();
    }

    // A type word: a bare parameter ("ADR;WORK", version 2.1) or a value of a TYPE parameter
    // ("ADR;TYPE=WORK", "ADR;TYPE=work,pref", "TYPE=\"work,voice\""). The values of other
    // parameters (a LABEL's text) are no types.
    static bool HasType(const Property& p, std::string_view word) {
        const std::string_view params = p.params;
        std::size_t pos = 0;
        while (pos <= params.size()) {
            const auto end = FindUnquoted(params, ';', pos);
            std::string_view part = params.substr(
                pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
            const auto eq = part.find('=');
            if (eq == std::string_view::npos || part.substr(0, eq) == "TYPE") {
                std::string_view values = eq == std::string_view::npos ? part : part.substr(eq + 1);
                std::size_t start = 0;
                while (start <= values.size()) {
                    const auto comma = values.find(',', start);
                    std::string_view value = values.substr(start, comma == std::string_view::npos
                                                                      ? std::string_view::npos
                                                                      : comma - start);
                    while (!value.empty() && value.front() == '"') {
                        value.remove_prefix(1);
                    }
                    while (!value.empty() && value.back() == '"') {
                        value.remove_suffix(1);
                    }
                    if (value == word) {
                        return true;
                    }
                    if (comma == std::string_view::npos) {
                        break;
                    }
                    start = comma + 1;
                }
            }
            if (end == std::string_view::npos) {
                break;
            }
            pos = end + 1;
        }
        return false;
    }

    CContentLines& m_lines;
    std::vector<Property>& m_properties;
    std::string& m_line;
    bool m_fileIsUtf8;
    int m_depth;

    CData m_contact;
    std::string m_notes;
    std::string m_structuredName;
    std::string m_organisation, m_nickname, m_firstEmail;  // names for a card without one
    std::string m_preferredPhone, m_preferredEmail;
    std::vector<std::string> m_labels;
    // Each ADR read, in order: its parts, its kind marker and its LABEL parameter.
    struct Adr {
        PostalAddress parts;
        std::string kind;
        std::string label;
    };
    std::vector<Adr> m_adrs;
    bool m_modern = false;  // version 3.0 or 4.0: UTF-8 and backslash escapes
    // Backslash escapes are read unless the card says it is version 2.1: a card without a
    // VERSION line is written the modern way far more often than the old one.
    bool m_escapes = true;
};

}  // namespace

bool ForEachVCardWithExtras(std::string_view text, const TakeCard& take) {
    // UTF-16 files are converted first; any other file is read where it lies.
    std::string converted;
    std::string_view bytes = WithoutUtf8Bom(text);
    if (auto utf8 = text::Utf16FileToUtf8(text)) {
        converted = std::move(*utf8);
        bytes = converted;
    }
    const bool fileIsUtf8 = text::IsValidUtf8(bytes);
    CContentLines lines(bytes);
    CCardReader::Scratch scratch;
    std::string line;
    // The file must begin with a card; blank lines before it do not count.
    while (lines.Read(line) && line.find_first_not_of(" \t") == std::string::npos) {
    }
    if (!IsBeginLine(line)) {
        return false;
    }
    do {
        if (IsBeginLine(line)) {
            CCardReader reader(lines, scratch, fileIsUtf8);
            if (auto card = reader.Read(take)) {
                take(std::move(*card), std::move(reader.m_extras));
            }
        }
    } while (lines.Read(line));
    return true;
}

void ForEachVCard(std::string_view text, const std::function<void(CData&&)>& take) {
    ForEachVCardWithExtras(text, [&take](CData&& card, VCardExtras&&) { take(std::move(card)); });
}

std::vector<CData> ReadVCards(std::string_view text) {
    std::vector<CData> cards;
    ForEachVCard(text, [&cards](CData&& card) { cards.push_back(std::move(card)); });
    return cards;
}

VCardFile ReadVCardFile(std::string_view bytes, const std::function<bool(std::size_t)>& progress) {
    VCardFile file;
    std::size_t read = 0;
    file.isVcard = ForEachVCardWithExtras(bytes, [&](CData&& card, VCardExtras&& extras) {
        if (file.cancelled) {
            return;
        }
        for (const auto& [property, count] : extras.leftOut) {
            file.leftOut[property] += count;
        }
        if (extras.isGroup) {
            file.groups.push_back({card.GetName().Bytes(), std::move(extras.members)});
        } else {
            file.contacts.push_back(std::move(card));
            file.uids.push_back(std::move(extras.uid));
            file.categories.push_back(std::move(extras.categories));
        }
        if (progress && !progress(++read)) {
            file.cancelled = true;
        }
    });
    return file;
}

ImportReport AddVCards(COBDoc& doc, VCardFile file, bool merge) {
    // Where each card went, to give it its groups.
    std::vector<std::uint32_t> placed(file.contacts.size(), 0);
    ImportReport report =
        AddImportedContacts(doc, std::move(file.contacts), merge,
                            [&placed](std::size_t index, std::uint32_t id) { placed[index] = id; });
    report.notVcard = !file.isVcard;
    report.leftOutProperties = std::move(file.leftOut);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i] != 0 && !file.categories[i].empty()) {
            AddToGroups(doc, placed[i], file.categories[i]);
        }
    }
    // Group cards name their members by UID.
    for (const VCardFile::Group& group : file.groups) {
        for (const std::string& member : group.members) {
            for (std::size_t i = 0; i < placed.size(); ++i) {
                if (placed[i] != 0 && !file.uids[i].empty() && EqualsNoCase(file.uids[i], member)) {
                    AddToGroups(doc, placed[i], {group.name});
                }
            }
        }
    }
    return report;
}

std::vector<std::uint32_t> ImportVCFFile(COBDoc& doc, const std::string& path) {
    std::string bytes;
    try {
        bytes = platform::ReadWholeFile(path);
    } catch (const platform::FileError&) {
        return {};
    }
    return ImportVCards(doc, bytes).added;
}

ImportReport ImportVCards(COBDoc& doc, std::string_view bytes, bool merge) {
    return AddVCards(doc, ReadVCardFile(bytes), merge);
}

bool IsVCardFileName(const std::string& path) {
    return path.size() >= 4 && ToLowerAscii(path.substr(path.size() - 4)) == ".vcf";
}

}  // namespace orbly::exchange
