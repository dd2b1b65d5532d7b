#include "exchange/VcardImport.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/TextCompare.h"
#include "exchange/NameIndex.h"
#include "exchange/TextLines.h"
#include "platform/File.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToUpperAscii(std::string text) {
    for (char& c : text) {
        c = UpperAscii(c);
    }
    return text;
}

// True when `text` begins with `upper`, letters compared without case.
bool StartsWithNoCase(std::string_view text, std::string_view upper) {
    if (text.size() < upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (UpperAscii(text[i]) != upper[i]) {
            return false;
        }
    }
    return true;
}

// One content line split into its parts: "group.NAME;PARAMS:value".
struct Property {
    std::string name;    // upper case, without group
    std::string params;  // upper case, without the leading ';'
    std::string value;   // the text after the first ':'
    bool hasColon = false;
};

// The first of `wanted` in `text` from `from` that is not inside double quotes: parameter
// values in quotes may hold ':' ';' and ','.
std::size_t FindUnquoted(std::string_view text, char wanted, std::size_t from = 0) {
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == wanted && !quoted) {
            return i;
        }
    }
    return std::string::npos;
}

// Splits `line` into `p`, reusing the room its texts already have.
void Split(std::string_view line, Property& p) {
    const auto colon = FindUnquoted(line, ':');
    p.hasColon = colon != std::string_view::npos;
    const std::string_view head = line.substr(0, colon);
    p.value.assign(p.hasColon ? line.substr(colon + 1) : std::string_view());
    const auto semicolon = head.find(';');
    std::string_view name = head.substr(0, semicolon);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) {
        name.remove_prefix(dot + 1);
    }
    p.name.assign(name);
    p.params.assign(semicolon != std::string_view::npos ? head.substr(semicolon + 1)
                                                        : std::string_view());
    for (std::string* text : {&p.name, &p.params}) {
        for (char& c : *text) {
            c = UpperAscii(c);
        }
    }
}

bool IsQuotedPrintable(const Property& p) {
    return p.params.find("QUOTED-PRINTABLE") != std::string::npos;
}

// The value of a parameter such as CHARSET=..., or "". `key` is upper case.
std::string_view Param(const Property& p, std::string_view key) {
    const std::string_view params = p.params;
    std::size_t pos = 0;
    while (pos <= params.size()) {
        const auto end = FindUnquoted(params, ';', pos);
        const std::string_view part =
            params.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (part.size() > key.size() && part.substr(0, key.size()) == key &&
            part[key.size()] == '=') {
            std::string_view value = part.substr(key.size() + 1);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
        if (end == std::string::npos) {
            break;
        }
        pos = end + 1;
    }
    return "";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::string DecodeQuotedPrintable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size()) {
            const int hi = HexDigit(text[i + 1]);
            const int lo = HexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Appends one escaped character (the one after a backslash): "\n" is a line break, "\,"
// ";" and "\\" stand for themselves.
void AppendEscaped(std::string& out, char escaped) {
    if (escaped == 'n' || escaped == 'N') {
        out += "\r\n";
    } else {
        out += escaped;
    }
}

// vCard 3.0 and 4.0 escapes resolved.
std::string Unescape(std::string text) {
    if (text.find('\\') == std::string::npos) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            AppendEscaped(out, text[++i]);
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits a structured value at the semicolons that are not escaped, and resolves the escapes.
std::vector<std::string> Components(std::string_view value) {
    std::vector<std::string> parts(1);
    parts.reserve(7);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            AppendEscaped(parts.back(), value[++i]);
        } else if (value[i] == ';') {
            parts.emplace_back();
        } else {
            parts.back() += value[i];
        }
    }
    return parts;
}

// Content lines of a vCard file: a line starting with a space or a tab continues the one before.
class CContentLines {
public:
    // Reads the lines of text the caller keeps alive for the reader's lifetime.
    explicit CContentLines(std::string_view bytes) : m_lines(bytes) {}

    // The next physical line, as written.
    bool ReadRaw(std::string& line) {
        if (m_hasPending) {
            line.swap(m_pending);  // swapped, not moved: both keep a buffer for the next lines
            m_hasPending = false;
            return true;
        }
        return m_lines.ReadLine(line);
    }

    // The next content line, with folded continuation lines joined to it.
    bool Read(std::string& line) {
        if (!ReadRaw(line)) {
            return false;
        }
        // A quoted-printable value ending in '=' continues on the next line as it is written,
        // leading blank included: that is a soft line break, not a folded line.
        while (!EndsInSoftBreak(line) && m_lines.ReadLine(m_pending)) {
            if (!m_pending.empty() && (m_pending[0] == ' ' || m_pending[0] == '\t')) {
                line.append(m_pending, 1);
            } else {
                m_hasPending = true;
                break;
            }
        }
        return true;
    }

private:
    static bool EndsInSoftBreak(const std::string& line) {
        if (line.empty() || line.back() != '=') {
            return false;
        }
        const auto colon = line.find(':');
        return colon != std::string::npos &&
               ToUpperAscii(line.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
    }

    CTextLineReader m_lines;
    std::string m_pending;  // the line read after a content line, when it starts the next one
    bool m_hasPending = false;
};

class CCardReader {
public:
    // Room for a card's lines that the reader of the next card uses again: most values then
    // fit in what the card before left, and reading allocates little.
    struct Scratch {
        std::vector<Property> properties;
        std::string line;
    };

    CCardReader(CContentLines& lines, Scratch& scratch)
        : m_lines(lines), m_properties(scratch.properties), m_line(scratch.line) {}

    // Reads one card after its BEGIN line; nothing when it has no name. The whole card is read
    // before any value is decoded: its VERSION line, wherever it stands, decides how.
    std::optional<CData> Read() {
        std::size_t count = 0;
        std::string& line = m_line;
        while (m_lines.Read(line)) {
            if (count == m_properties.size()) {
                m_properties.emplace_back();
            }
            Property& p = m_properties[count];
            Split(line, p);
            if (IsQuotedPrintable(p)) {
                // Soft line breaks: a value ending in '=' continues on the next line.
                while (!p.value.empty() && p.value.back() == '=') {
                    std::string next;
                    if (!m_lines.ReadRaw(next)) {
                        break;
                    }
                    p.value.pop_back();
                    p.value += next;
                }
                p.value = DecodeQuotedPrintable(p.value);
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
        // Addresses given only as labels.
        if (m_contact.GetAddressArr().empty()) {
            for (auto it = m_labels.rbegin(); it != m_labels.rend(); ++it) {
                m_contact.GetAddressArr().push_back(*it);
            }
        }
        // A card without a name (a company's, an email-only one) is named by what it has.
        const std::string firstPhone =
            m_contact.GetPhoneArr().empty() ? "" : m_contact.GetPhoneArr().front();
        const std::string firstUrl =
            m_contact.GetURLArr().empty() ? "" : m_contact.GetURLArr().front();
        for (const std::string* name : std::initializer_list<const std::string*>{
                 &m_structuredName, &m_organisation, &m_nickname, &m_firstEmail, &firstPhone,
                 &firstUrl}) {
            if (m_contact.GetName().empty() && !name->empty()) {
                m_contact.SetName(*name);
            }
        }
        if (m_contact.GetName().empty()) {
            return std::nullopt;
        }
        if (!m_notes.empty()) {
            m_contact.SetNotes(m_notes);
        }
        return std::move(m_contact);
    }

private:
    // The value as stored text: its declared character set (UTF-8 for versions 3.0 and 4.0)
    // converted, vCard escapes resolved where the version uses them.
    std::string Text(const Property& p, const std::string& raw) const {
        std::string charset(Param(p, "CHARSET"));
        if (charset.empty() && m_modern) {
            charset = "UTF-8";
        }
        // Plain ASCII reads the same in UTF-8 and in the stored form.
        if (charset.empty() || (IsUtf8Name(charset) && IsAscii(raw))) {
            return raw;
        }
        if (const auto utf8 = text::CharsetToUtf8(raw, charset)) {
            return text::FromUtf8(*utf8);
        }
        return raw;
    }

    static bool IsUtf8Name(std::string_view charset) {
        return charset == "UTF-8" || charset == "UTF8";
    }

    static bool IsAscii(std::string_view text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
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
                    if (!value.empty()) {
                        m_extras.categories.push_back(value);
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
            m_notes = text::Join(m_notes, joined, "") + "\r\n";
            if (m_organisation.empty()) {
                m_organisation = joined;
            }
        } else if (p.name == "TITLE") {
            m_notes = text::Join(m_notes, Plain(p)) + "\r\n";
        } else if (p.name == "NOTE") {
            // Several notes, each on its own line.
            if (!m_notes.empty() && m_notes.size() >= 2 &&
                m_notes.compare(m_notes.size() - 2, 2, "\r\n") != 0) {
                m_notes += "\r\n";
            }
            m_notes = text::Join(m_notes, Plain(p));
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
            if (HasType(p, "WORK")) {
                number += " Work";
            } else if (HasType(p, "HOME")) {
                number += " Home";
            } else if (HasType(p, "CELL")) {
                number += " Cellular";
            } else if (HasType(p, "PAGER")) {
                number += " Pager";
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
            address = label + address;
            if (!address.empty() && address != label) {
                CStringList& postal = m_contact.GetAddressArr();
                postal.insert(postal.begin(), address);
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
        }
    }

    // Marked as the preferred value: "TYPE=PREF" (2.1, 3.0) or "PREF=1" (4.0).
    static bool IsPreferred(const Property& p) {
        return HasType(p, "PREF") || !Param(p, "PREF").empty();
    }

    // A type word among the parameters: "ADR;WORK", "ADR;TYPE=WORK", "ADR;TYPE=work,pref".
    static bool HasType(const Property& p, std::string_view word) {
        // The parameters are words between ';' '=' ',' and '"'.
        const std::string_view params = p.params;
        std::size_t start = 0;
        while (start <= params.size()) {
            const auto end = params.find_first_of(";=,\"", start);
            const auto length = (end == std::string_view::npos ? params.size() : end) - start;
            if (params.substr(start, length) == word) {
                return true;
            }
            if (end == std::string_view::npos) {
                break;
            }
            start = end + 1;
        }
        return false;
    }

    CContentLines& m_lines;
    std::vector<Property>& m_properties;
    std::string& m_line;

public:
    VCardExtras m_extras;

private:
    CData m_contact;
    std::string m_notes;
    std::string m_structuredName;
    std::string m_organisation, m_nickname, m_firstEmail;  // names for a card without one
    std::string m_preferredPhone, m_preferredEmail;
    std::vector<std::string> m_labels;
    bool m_modern = false;  // version 3.0 or 4.0: UTF-8 and backslash escapes
    // Backslash escapes are read unless the card says it is version 2.1: a card without a
    // VERSION line is written the modern way far more often than the old one.
    bool m_escapes = true;
};

bool IsBeginLine(std::string_view line) {
    return StartsWithNoCase(line, "BEGIN:VCARD");
}

}  // namespace

void ForEachVCardWithExtras(std::string_view text,
                            const std::function<void(CData&&, VCardExtras&&)>& take) {
    // UTF-16 files are converted first; any other file is read where it lies.
    std::string converted;
    std::string_view bytes = WithoutUtf8Bom(text);
    if (auto utf8 = text::Utf16FileToUtf8(text)) {
        converted = std::move(*utf8);
        bytes = converted;
    }
    CContentLines lines(bytes);
    CCardReader::Scratch scratch;
    std::string line;
    // The file must begin with a card; blank lines before it do not count.
    while (lines.Read(line) && line.find_first_not_of(" \t") == std::string::npos) {
    }
    if (!IsBeginLine(line)) {
        return;
    }
    do {
        if (IsBeginLine(line)) {
            CCardReader reader(lines, scratch);
            if (auto card = reader.Read()) {
                take(std::move(*card), std::move(reader.m_extras));
            }
        }
    } while (lines.Read(line));
}

void ForEachVCard(std::string_view text, const std::function<void(CData&&)>& take) {
    ForEachVCardWithExtras(text, [&take](CData&& card, VCardExtras&&) { take(std::move(card)); });
}

std::vector<CData> ReadVCards(std::string_view text) {
    std::vector<CData> cards;
    ForEachVCard(text, [&cards](CData&& card) { cards.push_back(std::move(card)); });
    return cards;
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

ImportReport ImportVCards(COBDoc& doc, std::string_view bytes) {
    ImportReport report;
    CNameIndex names(doc);
    ForEachVCard(bytes, [&](CData&& card) {
        if (BookIsFull(doc)) {
            ++report.bookFull;
            ++report.skipped;
        } else if (const std::uint32_t id = AddIndexed(doc, names, std::move(card)); id != 0) {
            report.added.push_back(id);
        } else {
            ++report.skipped;
        }
    });
    TellBookFull(doc, report.bookFull);
    return report;
}

bool IsVCardFileName(const std::string& path) {
    return path.size() >= 4 && ToLowerAscii(path.substr(path.size() - 4)) == ".vcf";
}

}  // namespace orbly::exchange
