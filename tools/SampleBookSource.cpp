/*
 * Parses a line-based text of "key: value" pairs straight into a document. The reader remembers
 * which contact or group is open, and that decides how the next key is understood. A blank line
 * closes the record, while a comment line leaves it open. Errors are thrown with their line
 * number, and whatever was read before them stays in the document.
 */
#include "SampleBookSource.h"

#include <sstream>

#include "platform/TextEncoding.h"

namespace orbly::tools {
namespace {

// "\n" becomes CR LF and "\\" a backslash; then the text is stored as typed text is.
std::string Unescape(const std::string& value, int line) {
    std::string out;
    // Scanning bytes is fine for UTF-8, as no byte of a multibyte character equals a backslash. An
    // escaped backslash followed by n gives a backslash and the letter n, because both characters
    // of the pair are consumed together.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
        } else if (i + 1 < value.size() && value[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else if (i + 1 < value.size() && value[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else {
            throw SourceError(line, "unknown escape in: " + value);
        }
    }
    return text::FromUtf8(out);
}

std::uint32_t ParseId(const std::string& text, int line) {
    std::size_t used = 0;
    unsigned long id = 0;
    try {
        id = std::stoul(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoul stops at the first character it can't use, so "12x" leaves used at 2 of 3 and is
    // refused. The test for 0 catches empty text, where both lengths are 0.
    if (used != text.size() || used == 0) {
        throw SourceError(line, "not an identifier: " + text);
    }
    return static_cast<std::uint32_t>(id);
}

}  // namespace

void ReadBookSource(std::istream& in, COBDoc& doc) {
    // At most one of these is set. Both point into the document's own storage and are replaced or
    // cleared whenever a new record starts.
    CData* contact = nullptr;
    CGroup* group = nullptr;
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        // Drops the CR of files with CR LF line ends; otherwise a blank line would not look empty
        // and would not close the record.
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        if (raw.empty()) {
            contact = nullptr;
            group = nullptr;
            continue;
        }
        if (raw[0] == '#') {
            continue;
        }
        // Splits at the first colon followed by a space, so "name: A: B" has the value "A: B". An
        // empty value still needs the space after its colon.
        const auto colon = raw.find(": ");
        if (colon == std::string::npos) {
            throw SourceError(line, "expected \"key: value\"");
        }
        const std::string key = raw.substr(0, colon);
        const std::string value = raw.substr(colon + 2);

        // Checked before the open record's keys, so a new record may start without a blank line
        // before it.
        if (key == "contact" || key == "group") {
            const std::uint32_t id = ParseId(value, line);
            if (key == "contact" ? doc.GetEntry(id) != nullptr : doc.GetGroup(id) != nullptr) {
                throw SourceError(line, "identifier used twice: " + value);
            }
            if (key == "contact") {
                contact = &doc.Contacts().SetAt(id, CData{});
                group = nullptr;
            } else {
                CGroup g;
                g.nID = id;
                group = &doc.Groups().SetAt(id, std::move(g));
                contact = nullptr;
            }
        } else if (contact != nullptr) {
            const std::string v = Unescape(value, line);
            if (key == "name") {
                contact->SetName(v);
            } else if (key == "notes") {
                contact->SetNotes(v);
            } else if (key == "voice") {
                // List fields append, so repeating the key adds another number; a repeated name or
                // notes line is set anew instead.
                contact->GetPhoneArr().push_back(v);
            } else if (key == "fax") {
                contact->GetFaxArr().push_back(v);
            } else if (key == "email") {
                contact->GetEmailArr().push_back(v);
            } else if (key == "web") {
                contact->GetURLArr().push_back(v);
            } else if (key == "postal") {
                contact->GetAddressArr().push_back(v);
            } else {
                throw SourceError(line, "unknown contact key: " + key);
            }
        } else if (group != nullptr) {
            if (key == "name") {
                group->strName = Unescape(value, line);
            } else if (key == "members") {
                std::istringstream ids(value);
                for (std::string id; ids >> id;) {
                    // Identifiers are separated by white space and not looked up, so a group may
                    // list contacts that come later in the source.
                    group->arrMembers.push_back(ParseId(id, line));
                }
            } else {
                throw SourceError(line, "unknown group key: " + key);
            }
        } else if (key == "prefix") {
            doc.Settings().arrPrefixes.push_back(Unescape(value, line));
        } else if (key == "postfix") {
            doc.Settings().arrPostfixes.push_back(Unescape(value, line));
        } else {
            throw SourceError(line, "unknown key outside a record: " + key);
        }
    }
}

}  // namespace orbly::tools
