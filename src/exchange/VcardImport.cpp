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

// One content line split into its parts: "group.NAME;PARAMS:value".
struct Property {
    std::string name;    // upper case, without group
    std::string params;  // upper case, without the leading ';'
    std::string value;   // the text after the first ':'
    bool hasColon = false;
};

// The first of `wanted` in `text` from `from` that is not inside double quotes: parameter
// values in quotes may hold ':' ';' and ','.
std::size_t FindUnquoted(const std::string& text, char wanted, std::size_t from = 0) {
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

Property Split(const std::string& line) {
    Property p;
    const auto colon = FindUnquoted(line, ':');
    p.hasColon = colon != std::string::npos;
    const std::string head = line.substr(0, colon);
    p.value = p.hasColon ? line.substr(colon + 1) : "";
    const auto semicolon = head.find(';');
    std::string name = head.substr(0, semicolon);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) {
        name.erase(0, dot + 1);
    }
    p.name = ToUpperAscii(std::move(name));
    if (semicolon != std::string::npos) {
        p.params = ToUpperAscii(head.substr(semicolon + 1));
    }
    return p;
}

bool IsQuotedPrintable(const Property& p) {
    return p.params.find("QUOTED-PRINTABLE") != std::string::npos;
}

// The value of a parameter such as CHARSET=..., or "".
std::string Param(const Property& p, const std::string& key) {
    const std::string wanted = key + "=";
    std::size_t pos = 0;
    while (pos <= p.params.size()) {
        const auto end = FindUnquoted(p.params, ';', pos);
        const std::string part =
            p.params.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (part.rfind(wanted, 0) == 0) {
            std::string value = part.substr(wanted.size());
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

// vCard 3.0 and 4.0 escapes: "\n" is a line break, "\," ";" and "\\" stand for themselves.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += (next == 'n' || next == 'N') ? std::string("\r\n") : std::string(1, next);
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits a structured value at the semicolons that are not escaped.
std::vector<std::string> Components(const std::string& value) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            parts.back() += value.substr(i, 2);
            ++i;
        } else if (value[i] == ';') {
            parts.emplace_back();
        } else {
            parts.back() += value[i];
        }
    }
    for (auto& part : parts) {
        part = Unescape(part);
    }
    return parts;
}

// Content lines of a vCard file: a line starting with a space or a tab continues the one before.
class CContentLines {
public:
    explicit CContentLines(std::string bytes) : m_lines(std::move(bytes)) {}

    // The next physical line, as written.
    bool ReadRaw(std::string& line) {
        if (m_pending) {
            line = std::move(*m_pending);
            m_pending.reset();
            return true;
        }
        return m_lines.ReadLine(line);
    }

    // The next content line, with folded continuation lines joined to it.
    bool Read(std::string& line) {
        if (!ReadRaw(line)) {
            return false;
        }
        std::string next;
        // A quoted-printable value ending in '=' continues on the next line as it is written,
        // leading blank included: that is a soft line break, not a folded line.
        while (!EndsInSoftBreak(line) && m_lines.ReadLine(next)) {
            if (!next.empty() && (next[0] == ' ' || next[0] == '\t')) {
                line += next.substr(1);
            } else {
                m_pending = std::move(next);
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
    std::optional<std::string> m_pending;
};

class CCardReader {
public:
    explicit CCardReader(CContentLines& lines) : m_lines(lines) {}

    // Reads one card after its BEGIN line; nothing when it has no name. The whole card is read
    // before any value is decoded: its VERSION line, wherever it stands, decides how.
    std::optional<CData> Read() {
        std::vector<Property> properties;
        properties.reserve(16);
        std::string line;
        while (m_lines.Read(line)) {
            Property p = Split(line);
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
            properties.push_back(std::move(p));
        }
        for (const Property& property : properties) {
            Apply(property);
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
        std::string charset = Param(p, "CHARSET");
        if (charset.empty() && m_modern) {
            charset = "UTF-8";
        }
        std::string value = raw;
        if (!charset.empty()) {
            if (const auto utf8 = text::CharsetToUtf8(raw, charset)) {
                value = text::FromUtf8(*utf8);
            }
        }
        return value;
    }

    std::string Plain(const Property& p) const {
        const std::string text = Text(p, p.value);
        return m_escapes ? Unescape(text) : text;
    }

    void Apply(const Property& p) {
        if (p.name == "FN") {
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
            if (ToUpperAscii(number.substr(0, 4)) == "TEL:") {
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

bool IsBeginLine(const std::string& line) {
    return ToUpperAscii(line.substr(0, 11)) == "BEGIN:VCARD";
}

}  // namespace

std::vector<CData> ReadVCards(std::string_view text) {
    std::string bytes;
    if (auto utf8 = text::Utf16FileToUtf8(text)) {
        bytes = std::move(*utf8);
    } else {
        bytes = std::string(WithoutUtf8Bom(text));
    }
    CContentLines lines(std::move(bytes));
    std::vector<CData> cards;
    std::string line;
    // The file must begin with a card; blank lines before it do not count.
    while (lines.Read(line) && line.find_first_not_of(" \t") == std::string::npos) {
    }
    if (!IsBeginLine(line)) {
        return cards;
    }
    do {
        if (IsBeginLine(line)) {
            CCardReader reader(lines);
            if (auto card = reader.Read()) {
                cards.push_back(std::move(*card));
            }
        }
    } while (lines.Read(line));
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
    for (auto& card : ReadVCards(bytes)) {
        if (BookIsFull(doc)) {
            ++report.bookFull;
            ++report.skipped;
        } else if (const std::uint32_t id = AddIndexed(doc, names, std::move(card)); id != 0) {
            report.added.push_back(id);
        } else {
            ++report.skipped;
        }
    }
    TellBookFull(doc, report.bookFull);
    return report;
}

bool IsVCardFileName(const std::string& path) {
    return path.size() >= 4 && ToLowerAscii(path.substr(path.size() - 4)) == ".vcf";
}

}  // namespace orbly::exchange
