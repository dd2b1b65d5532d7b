#include "exchange/VcardExport.h"

#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

// A text value with its backslashes, commas, semicolons and line breaks escaped.
std::string Escaped(const std::string& stored) {
    const std::string utf8 = text::ToUtf8(stored);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ',':
                out += "\\,";
                break;
            case ';':
                out += "\\;";
                break;
            case '\r':
                out += "\\n";
                if (i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                    ++i;  // CR LF is one line break
                }
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A parameter value in double quotes, which may not hold a quote or a line break.
std::string QuotedParam(const std::string& stored) {
    std::string out = "\"";
    for (const char c : Escaped(stored)) {
        out += c == '"' ? '\'' : c;
    }
    return out + '"';
}

// A content line folded so that no line is longer than 75 octets, never inside a UTF-8
// character; each continuation starts with a blank.
void AppendFolded(std::string& out, const std::string& line) {
    std::size_t start = 0;
    std::size_t limit = kMaxLineOctets;
    while (line.size() - start > limit) {
        std::size_t cut = start + limit;
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;  // back to the first byte of the character
        }
        out.append(line, start, cut - start).append("\r\n ");
        start = cut;
        limit = kMaxLineOctets - 1;  // the leading blank counts
    }
    out.append(line, start, std::string::npos).append("\r\n");
}

}  // namespace

std::string VcardOf(const CData& contact, VcardVersion version, const std::string& uid,
                    const std::vector<std::string>& categories) {
    const bool v4 = version == VcardVersion::V4;
    std::string card;
    const auto add = [&card](const std::string& line) { AppendFolded(card, line); };
    const auto pref = [v4](bool first) -> std::string {
        if (!first) {
            return "";
        }
        return v4 ? ";PREF=1" : ";TYPE=PREF";
    };
    add("BEGIN:VCARD");
    add(v4 ? "VERSION:4.0" : "VERSION:3.0");
    add("FN:" + Escaped(contact.GetName()));
    if (!v4) {
        add("N:" + Escaped(contact.GetName()) + ";;;;");  // 3.0 requires N
    }
    const auto numbers = [&](const CStringList& list, const char* type) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            add(std::string("TEL") + (v4 ? ";VALUE=text" : "") + ";TYPE=" + type + pref(i == 0) +
                ":" + Escaped(list[i]));
        }
    };
    numbers(contact.GetPhoneArr(), "voice");
    numbers(contact.GetFaxArr(), "fax");
    for (std::size_t i = 0; i < contact.GetEmailArr().size(); ++i) {
        add("EMAIL" + pref(i == 0) + ":" + Escaped(contact.GetEmailArr()[i]));
    }
    for (const std::string& url : contact.GetURLArr()) {
        add("URL:" + Escaped(url));
    }
    for (const std::string& address : contact.GetAddressArr()) {
        const std::string label = v4 ? ";LABEL=" + QuotedParam(address) : "";
        add("ADR" + label + ":;;" + Escaped(address) + ";;;;");
        if (!v4) {
            add("LABEL:" + Escaped(address));
        }
    }
    if (!contact.GetNotes().empty()) {
        add("NOTE:" + Escaped(contact.GetNotes()));
    }
    if (!categories.empty()) {
        std::string line = "CATEGORIES:";
        for (std::size_t i = 0; i < categories.size(); ++i) {
            line += (i == 0 ? "" : ",") + Escaped(categories[i]);
        }
        add(line);
    }
    if (!uid.empty()) {
        add("UID:" + Escaped(uid));
    }
    add("END:VCARD");
    return card;
}

std::string VcardsOf(const COBDoc& doc, const std::vector<std::uint32_t>& ids,
                     VcardVersion version) {
    std::string cards;
    for (const std::uint32_t id : ids) {
        if (const CData* contact = doc.GetEntry(id)) {
            cards += VcardOf(*contact, version);
        }
    }
    return cards;
}

}  // namespace orbly::exchange
