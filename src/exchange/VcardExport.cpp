#include "exchange/VcardExport.h"

#include <cstdio>

#include "core/GroupMembership.h"
#include "core/NumberLabel.h"
#include "core/PersonName.h"
#include "core/Settings.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

// Calls `each` for every character of a UTF-8 text, a line break (CR LF, CR or LF) as '\n'.
template <class Each>
void ForEachCharacter(const std::string& utf8, Each each) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r') {
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                ++i;  // CR LF is one line break
            }
            each('\n');
        } else {
            each(utf8[i]);
        }
    }
}

// A text value with its backslashes, commas, semicolons and line breaks escaped.
std::string Escaped(const std::string& utf8) {
    std::string out;
    ForEachCharacter(utf8, [&out](char c) {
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
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    });
    return out;
}

// A URI value: written as it is (URIs have no escapes of their own in a vCard), without the
// line breaks no address holds.
std::string Uri(const std::string& utf8) {
    std::string out;
    ForEachCharacter(utf8, [&out](char c) {
        if (c != '\n') {
            out += c;
        }
    });
    return out;
}

// A parameter value in double quotes with the escapes of RFC 6868: ^n a line break, ^' a
// double quote, ^^ a caret.
std::string QuotedParam(const std::string& utf8) {
    std::string out = "\"";
    ForEachCharacter(utf8, [&out](char c) {
        switch (c) {
            case '^':
                out += "^^";
                break;
            case '\n':
                out += "^n";
                break;
            case '"':
                out += "^'";
                break;
            default:
                out += c;
        }
    });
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

// A postal address's kind, as the vCard import writes it in front of the address.
struct AddressKind {
    std::string_view label;
    std::string_view type;
};
constexpr AddressKind kAddressKinds[] = {{"Office: ", "work"}, {"Home: ", "home"}};

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    return hash;
}

}  // namespace

std::string VcardEscaped(const std::string& utf8) {
    return Escaped(utf8);
}

std::string VcardFolded(const std::string& line) {
    std::string out;
    AppendFolded(out, line);
    out.resize(out.size() - 2);
    return out;
}

std::string AdrValue(const PostalAddress& address) {
    std::string street;
    for (std::size_t i = 0; i < address.streets.size(); ++i) {
        street += (i ? "\n" : "") + address.streets[i];
    }
    return ";;" + Escaped(street) + ";" + Escaped(address.locality) + ";" +
           Escaped(address.region) + ";" + Escaped(address.postcode) + ";" +
           Escaped(address.country);
}

std::string VcardOf(const CData& contact, VcardVersion version, const CardExtras& extras) {
    const bool v4 = version == VcardVersion::V4;
    std::string card;
    const auto add = [&card](const std::string& line) { AppendFolded(card, line); };
    add("BEGIN:VCARD");
    add(v4 ? "VERSION:4.0" : "VERSION:3.0");
    add("FN:" + Escaped(contact.GetName().Utf8()));
    // The name taken apart in UTF-8, so that no piece of it is read on its own.
    const auto utf8 = [](std::vector<std::string> list) {
        for (std::string& word : list) {
            word = text::ToUtf8(word);
        }
        return list;
    };
    const PersonName name =
        SplitPersonName(contact.GetName().Utf8(), utf8(extras.prefixes), utf8(extras.postfixes));
    add("N:" + Escaped(name.family) + ";" + Escaped(name.given) + ";;" + Escaped(name.prefix) +
        ";" + Escaped(name.suffix));

    // One telephone number is the preferred one: the first voice number, else the first fax.
    bool preferredTaken = false;
    const auto numbers = [&](const CStringList& list, std::string_view kind) {
        for (const StoredText& stored : list) {
            const LabelledNumber number = SplitNumberLabel(stored.Utf8());
            std::string types(kind);
            if (number.label != NumberLabel::None) {
                types.append(",").append(VcardTypeOf(number.label));
            }
            const bool preferred = !preferredTaken;
            preferredTaken = true;
            if (v4) {
                add("TEL;VALUE=text;TYPE=" + types + (preferred ? ";PREF=1" : "") + ":" +
                    Escaped(number.number));
            } else {
                add("TEL;TYPE=" + types + (preferred ? ",pref" : "") + ":" +
                    Escaped(number.number));
            }
        }
    };
    numbers(contact.GetPhoneArr(), "voice");
    numbers(contact.GetFaxArr(), "fax");
    for (std::size_t i = 0; i < contact.GetEmailArr().size(); ++i) {
        const std::string pref = i != 0 ? "" : v4 ? ";PREF=1" : ";TYPE=internet,pref";
        add("EMAIL" + pref + ":" + Escaped(contact.GetEmailArr()[i].Utf8()));
    }
    for (const StoredText& url : contact.GetURLArr()) {
        add("URL:" + Uri(url.Utf8()));
    }
    // An address in its components, and its text as the book holds it as the label, which
    // the import takes back when it reads as the same parts.
    for (const StoredText& stored : contact.GetAddressArr()) {
        std::string address = stored.Utf8();
        std::string type;
        for (const AddressKind& kind : kAddressKinds) {
            if (address.starts_with(kind.label)) {
                address.erase(0, kind.label.size());
                type = ";TYPE=" + std::string(kind.type);
                break;
            }
        }
        const std::string components = AdrValue(ParsePostalAddress(address));
        if (v4) {
            add("ADR" + type + ";LABEL=" + QuotedParam(address) + ":" + components);
        } else {
            add("ADR" + type + ":" + components);
            add("LABEL" + type + ":" + Escaped(address));
        }
    }
    if (!contact.GetNotes().empty()) {
        add("NOTE:" + Escaped(contact.GetNotes().Utf8()));
    }
    if (!extras.categories.empty()) {
        std::string line = "CATEGORIES:";
        for (std::size_t i = 0; i < extras.categories.size(); ++i) {
            line += (i == 0 ? "" : ",") + Escaped(text::ToUtf8(extras.categories[i]));
        }
        add(line);
    }
    if (!extras.uid.empty()) {
        add("UID:" + Uri(text::ToUtf8(extras.uid)));
    }
    add("END:VCARD");
    return card;
}

std::string ExportUid(std::uint32_t id, const std::string& utf8Name) {
    const std::string key = "orbly-contact\n" + std::to_string(id) + "\n" + utf8Name;
    const std::uint64_t high = Fnv1a(key, 0xCBF29CE484222325ULL);
    const std::uint64_t low = Fnv1a(key, high ^ 0x9E3779B97F4A7C15ULL);
    // Shaped as a version 5 (name-based) UUID of the RFC 4122 variant.
    char uuid[40];
    std::snprintf(uuid, sizeof uuid, "%08x-%04x-5%03x-%04x-%012llx",
                  static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                  static_cast<unsigned>(high & 0x0FFF),
                  static_cast<unsigned>(0x8000 | ((low >> 48) & 0x3FFF)),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return std::string("urn:uuid:") + uuid;
}

std::string VcardsOf(const COBDoc& doc, const std::vector<std::uint32_t>& ids,
                     VcardVersion version) {
    std::string cards;
    CardExtras extras;
    extras.prefixes = doc.Settings().arrPrefixes;
    extras.postfixes = doc.Settings().arrPostfixes;
    for (const std::uint32_t id : ids) {
        if (const CData* contact = doc.GetEntry(id)) {
            extras.uid = ExportUid(id, contact->GetName().Utf8());
            extras.categories = GroupNamesOf(doc, id);
            cards += VcardOf(*contact, version, extras);
        }
    }
    return cards;
}

}  // namespace orbly::exchange
