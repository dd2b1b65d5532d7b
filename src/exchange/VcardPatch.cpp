#include "exchange/VcardPatch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "core/PostalAddress.h"
#include "exchange/VcardImport.h"
#include "exchange/VcardLines.h"

namespace orbly::exchange {
namespace {

// The parts of a card Orbly owns; everything else is kept as it is.
enum class Part { Other, Frame, Name, Voice, Fax, Email, Web, Address, Label, Note, Categories };

// The parts that hold a list of values, compared and replaced value by value; name, notes and
// categories are handled whole.
constexpr std::array kListParts{Part::Voice, Part::Fax, Part::Email, Part::Web, Part::Address};

// Meant for the parts in kListParts: Voice has no case of its own and takes the default, as would
// any part that is not a list.
const CStringList& ListOf(const CData& contact, Part part) {
    switch (part) {
        case Part::Fax:
            return contact.GetFaxArr();
        case Part::Email:
            return contact.GetEmailArr();
        case Part::Web:
            return contact.GetURLArr();
        case Part::Address:
            return contact.GetAddressArr();
        default:
            return contact.GetPhoneArr();
    }
}

struct Card {
    CData contact;
    // Sorted by Read, so that comparing them with another sorted list ignores the order of the
    // groups.
    std::vector<std::string> categories;
};

// The card as the vCard import reads it; nothing when it holds no card with a name.
std::optional<Card> Read(const std::string& text) {
    std::optional<Card> card;
    ForEachVCardWithExtras(text, [&card](CData&& contact, VCardExtras&& extras) {
        // Only the first card handed over counts; later ones, such as a card found inside another,
        // must not overwrite it.
        if (!card) {
            std::sort(extras.categories.begin(), extras.categories.end());
            card = Card{std::move(contact), std::move(extras.categories)};
        }
    });
    return card;
}

// One content line: its text as written (folded lines included), and what Orbly makes of it.
struct Line {
    // Folded lines are joined by CR LF with their leading blank kept; there is no line break at
    // the end, so whoever writes the text adds one.
    std::string text;
    std::string group;  // "item1" of "item1.TEL:..."
    Part part = Part::Other;
    std::string value;  // for the lists: the value Orbly reads from this line alone
};

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// The lines of a card, unfolded only to be classified.
std::vector<Line> LinesOf(const std::string& card, const std::string& version) {
    std::vector<Line> lines;
    // Runs parallel to `lines`: logical[i] is lines[i] unfolded, so a property name that is split
    // by a fold is still recognised.
    std::vector<std::string> logical;
    std::size_t start = 0;
    while (start < card.size()) {
        std::size_t end = card.find('\n', start);
        if (end == std::string::npos) {
            end = card.size();
        }
        std::string physical = card.substr(start, end - start);
        // Lines ending in LF alone and in CR LF are both accepted; writers put CR LF back. Empty
        // lines get no entry.
        if (!physical.empty() && physical.back() == '\r') {
            physical.pop_back();
        }
        start = end + 1;
        if (!lines.empty() && !physical.empty() && (physical[0] == ' ' || physical[0] == '\t')) {
            lines.back().text += "\r\n" + physical;
            logical.back() += physical.substr(1);
        } else if (!physical.empty()) {
            lines.push_back({physical, {}, Part::Other, {}});
            logical.push_back(physical);
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        std::string name = logical[i].substr(0, logical[i].find_first_of(":;"));
        // "item1.TEL;TYPE=CELL:123" is cut at the ';' to "item1.TEL", then gives the group "item1"
        // and the name "TEL".
        if (const auto dot = name.find('.'); dot != std::string::npos) {
            line.group = name.substr(0, dot);
            name.erase(0, dot + 1);
        }
        name = Upper(name);
        if (name == "BEGIN" || name == "END" || name == "VERSION") {
            line.part = Part::Frame;
        } else if (name == "FN" || name == "N") {
            line.part = Part::Name;
        } else if (name == "NOTE") {
            line.part = Part::Note;
        } else if (name == "CATEGORIES") {
            line.part = Part::Categories;
        } else if (name == "LABEL") {
            line.part = Part::Label;
        } else if (name == "TEL" || name == "EMAIL" || name == "URL" || name == "ADR") {
            // What this line alone gives: its kind (a fax number or a voice one) and its value.
            const auto alone = Read("BEGIN:VCARD\r\nVERSION:" + version + "\r\nFN:x\r\n" +
                                    line.text + "\r\nEND:VCARD\r\n");
            // The line was read in a small card of its own, whose FN is there because cards
            // without a name are left out. The first list that received something decides the
            // part: a TEL that lands among the fax numbers is Fax. A line that fills no list stays
            // Other and is therefore kept.
            for (const Part part : kListParts) {
                if (alone && !ListOf(alone->contact, part).empty()) {
                    line.part = part;
                    line.value = ListOf(alone->contact, part).front().Utf8();
                    break;
                }
            }
        }
    }
    return lines;
}

std::vector<std::string> Utf8Of(const CStringList& list) {
    std::vector<std::string> values;
    for (const StoredText& value : list) {
        values.push_back(value.Utf8());
    }
    return values;
}

// The base card's ADR line with `value` (an address as the book stores it) in its components,
// its group and parameters kept; "" when the line cannot take it (another kind of address, or
// a label of the old address among its parameters).
std::string RewrittenAdr(const Line& line, const std::string& value) {
    const PostalAddress address = ParsePostalAddress(value);
    if (ParsePostalAddress(line.value).kind != address.kind) {
        return {};
    }
    std::string text;
    for (std::size_t i = 0; i < line.text.size(); ++i) {
        if (line.text.compare(i, 3, "\r\n ") == 0 || line.text.compare(i, 3, "\r\n\t") == 0) {
            i += 2;  // unfolded
        } else {
            text += line.text[i];
        }
    }
    const std::size_t colon = vcard::FindUnquoted(text, ':');
    if (colon == std::string::npos ||
        Upper(text.substr(0, colon)).find("LABEL=") != std::string::npos) {
        return {};
    }
    return VcardFolded(text.substr(0, colon + 1) + AdrValue(address));
}

struct Patcher {
    const std::vector<Line>& base;
    const std::vector<Line>& own;  // Orbly's own card of the contact
    const CData& contact;
    std::set<Part> changed;
    std::set<Part> reuse;  // changed lists whose unchanged values keep their lines
    std::string noteLine;  // the NOTE line to write when the notes changed ("" for none)

    // The lines of Orbly's own card for `part`, in the contact's order, each with the lines
    // that go with it (a version 3 ADR's LABEL).
    std::vector<std::string> OwnBlocks(Part part) const {
        // Block pairs blocks[i] with the contact's i-th value, so a LABEL must join the address
        // before it and not count as a block of its own.
        std::vector<std::string> blocks;
        for (const Line& line : own) {
            if (line.part == part) {
                blocks.push_back(line.text);
            } else if (line.part == Part::Label && part == Part::Address && !blocks.empty()) {
                blocks.back() += "\r\n" + line.text;
            }
        }
        return blocks;
    }

    std::string Block(Part part) const {
        std::string out;
        const auto add = [&out](const std::string& text) { out += text + "\r\n"; };
        if (part == Part::Note) {
            if (!noteLine.empty()) {
                add(noteLine);
            }
            return out;
        }
        if (part == Part::Name || part == Part::Categories) {
            for (const Line& line : own) {
                if (line.part == part) {
                    add(line.text);
                }
            }
            return out;
        }
        const std::vector<std::string> blocks = OwnBlocks(part);
        const std::vector<std::string> values = Utf8Of(ListOf(contact, part));
        std::vector<bool> used(base.size(), false);
        std::vector<std::string> lines(values.size());
        if (reuse.count(part)) {
            // A value still there keeps its line.
            for (std::size_t i = 0; i < values.size(); ++i) {
                for (std::size_t b = 0; b < base.size() && lines[i].empty(); ++b) {
                    if (!used[b] && base[b].part == part && base[b].value == values[i]) {
                        used[b] = true;
                        lines[i] = base[b].text;
                    }
                }
            }
            // An address edited here goes back into the components of the line it replaces,
            // which keeps its parameters: an edit of the street changes the street.
            for (std::size_t i = 0; i < values.size() && part == Part::Address; ++i) {
                for (std::size_t b = 0; b < base.size() && lines[i].empty(); ++b) {
                    if (!used[b] && base[b].part == part &&
                        std::find(values.begin(), values.end(), base[b].value) == values.end()) {
                        if (std::string line = RewrittenAdr(base[b], values[i]); !line.empty()) {
                            used[b] = true;
                            lines[i] = line;
                        }
                    }
                }
            }
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!lines[i].empty()) {
                add(lines[i]);
            } else if (i < blocks.size()) {
                add(blocks[i]);
            }
        }
        return out;
    }

    std::string Build() const {
        // Groups of lines that are dropped: their other lines (an Apple label) go with them.
        std::set<std::string> droppedGroups, keptGroups;
        for (const Line& line : base) {
            // Lines without a group are not recorded, so the empty group never counts as dropped
            // and ungrouped Other lines stay.
            const bool owned = line.part != Part::Other && line.part != Part::Frame;
            if (!line.group.empty() && owned) {
                (Dropped(line) ? droppedGroups : keptGroups).insert(line.group);
            }
        }
        std::string out;
        std::set<Part> written;
        for (const Line& line : base) {
            // Last chance for changed parts the base card had no line for, such as a first email
            // address: they must go in before the card closes.
            if (Upper(line.text.substr(0, 4)) == "END:") {
                for (const Part part : changed) {
                    if (!written.count(part)) {
                        out += Block(part);
                    }
                }
                out += line.text + "\r\n";
                continue;
            }
            // A group that also has an owned line that stays keeps its other lines too.
            if (line.part == Part::Other && droppedGroups.count(line.group) &&
                !keptGroups.count(line.group)) {
                continue;
            }
            if (!Dropped(line)) {
                // The first dropped line of a part marks the place where the whole new block goes;
                // later ones just vanish. A LABEL never marks it, as the block belongs where the
                // ADR stood.
                out += line.text + "\r\n";
            } else if (line.part != Part::Label && written.insert(line.part).second) {
                out += Block(line.part);
            }
        }
        return out;
    }

    bool Dropped(const Line& line) const {
        // A LABEL repeats an address, so it goes or stays with the addresses.
        const Part part = line.part == Part::Label ? Part::Address : line.part;
        return line.part != Part::Other && line.part != Part::Frame && changed.count(part) != 0;
    }
};

std::string VersionOf(const std::string& card) {
    const std::string upper = Upper(card);
    for (std::size_t at = upper.find("VERSION:"); at != std::string::npos;
         at = upper.find("VERSION:", at + 1)) {
        // Only a match at the start of a line counts, so "X-VERSION:" is passed over. Upper
        // changes letters in place, so positions found in `upper` hold in `card`; 8 is the length
        // of "VERSION:".
        if (at == 0 || card[at - 1] == '\n') {
            const std::size_t end = card.find_first_of("\r\n", at);
            return card.substr(at + 8, end == std::string::npos ? end : end - at - 8);
        }
    }
    return "3.0";
}

// The NOTE line that makes a card read as `notes`; "" when no NOTE is needed.
std::string NoteLineFor(const std::string& notes, VcardVersion version) {
    if (notes.empty()) {
        return {};
    }
    CData holder;
    holder.SetName("x");
    holder.SetNotes(StoredText::FromUtf8(notes));
    for (const Line& line : LinesOf(VcardOf(holder, version), "3.0")) {
        if (line.part == Part::Note) {
            return line.text;
        }
    }
    return {};
}

std::vector<std::string> NoteLines(const std::string& notes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= notes.size() && !notes.empty()) {
        std::size_t end = notes.find('\n', start);
        std::string line = notes.substr(start, end == std::string::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        out.push_back(std::move(line));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return out;
}

// Whether two notes hold the same lines, in any order (a card gives its ORG, TITLE and NOTE in
// the card's order, which need not be the order of the notes here).
bool SameLines(const std::string& a, const std::string& b) {
    std::vector<std::string> left = NoteLines(a);
    std::vector<std::string> right = NoteLines(b);
    std::erase(left, std::string());
    std::erase(right, std::string());
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    return left == right;
}

// The part of the notes `newNotes` that NOTE is to carry. The card's ORG and TITLE lines show in
// the notes here as lines of their own (read from `oldNotes`); a line of them still in the notes
// stays with its property and is not written into NOTE. A line of them the user replaced (the
// notes still have as many lines, and that line differs) becomes the property's new value; one
// the user took out takes its property out of `lines`.
std::string NotesOwnText(std::vector<Line>& lines, const std::string& oldNotes,
                         const std::string& newNotes, const std::string& version) {
    std::vector<std::string> wanted = NoteLines(newNotes);
    std::vector<std::string> before = NoteLines(oldNotes);
    for (auto* notes : {&wanted, &before}) {
        while (!notes->empty() && notes->back().empty()) {
            notes->pop_back();
        }
    }
    std::vector<bool> used(wanted.size(), false);
    std::vector<bool> seen(before.size(), false);
    const auto take = [](const std::vector<std::string>& in, std::vector<bool>& taken,
                         const std::string& text) -> std::size_t {
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (!taken[i] && in[i] == text) {
                taken[i] = true;
                return i;
            }
        }
        return std::string::npos;
    };
    std::vector<std::size_t> dropped;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        Line& line = lines[l];
        const std::string named = line.text.substr(line.group.empty() ? 0 : line.group.size() + 1);
        const std::string bare = Upper(named.substr(0, named.find_first_of(":;")));
        if (line.part != Part::Other || (bare != "ORG" && bare != "TITLE")) {
            continue;
        }
        const auto alone = Read("BEGIN:VCARD\r\nVERSION:" + version + "\r\nFN:x\r\n" + line.text +
                                "\r\nEND:VCARD\r\n");
        std::string derived = alone ? alone->contact.GetNotes().Utf8() : std::string();
        while (!derived.empty() && (derived.back() == '\n' || derived.back() == '\r')) {
            derived.pop_back();
        }
        if (derived.empty() || derived.find('\n') != std::string::npos) {
            continue;  // nothing in the notes, or more than one line of them: left as it is
        }
        const std::size_t at = take(before, seen, derived);
        if (take(wanted, used, derived) != std::string::npos) {
            continue;
        }
        if (at != std::string::npos && wanted.size() == before.size() && !used[at] &&
            !wanted[at].empty()) {
            used[at] = true;
            line.text = (line.group.empty() ? "" : line.group + ".") + bare + ":" +
                        VcardEscaped(wanted[at]);
        } else {
            dropped.push_back(l);
        }
    }
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    std::string rest;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!used[i]) {
            rest += (rest.empty() ? "" : "\r\n") + wanted[i];
        }
    }
    while (rest.ends_with("\r\n")) {
        rest.resize(rest.size() - 2);
    }
    while (rest.starts_with("\r\n")) {
        rest.erase(0, 2);
    }
    return rest;
}

// The FN line of a name, escaped as the export writes it.
std::string NameLine(const std::string& utf8Name) {
    CData holder;
    holder.SetName(StoredText::FromUtf8(utf8Name));
    for (const Line& line : LinesOf(VcardOf(holder, VcardVersion::V4), "4.0")) {
        if (Upper(line.text).starts_with("FN")) {
            return line.text;
        }
    }
    return "FN:" + utf8Name;
}

// The UID a member line names ("urn:uuid:" taken off).
std::string MemberUid(const std::string& line) {
    std::string value = line.substr(line.find(':') + 1);
    // "urn:uuid:" is 9 characters long and is matched in any case; a value without it is returned
    // as it stands.
    if (Upper(value.substr(0, 9)) == "URN:UUID:") {
        value.erase(0, 9);
    }
    return value;
}

}  // namespace

std::string GroupVcardOf(const std::string& utf8Name, const std::string& uid,
                         const std::vector<std::string>& memberUids) {
    std::string card = "BEGIN:VCARD\r\nVERSION:4.0\r\nKIND:group\r\n" + NameLine(utf8Name) +
                       "\r\nUID:" + uid + "\r\n";
    for (const std::string& member : memberUids) {
        card += "MEMBER:urn:uuid:" + member + "\r\n";
    }
    return card + "END:VCARD\r\n";
}

std::string PatchGroupVcard(const std::string& base, const std::string& utf8Name,
                            const std::vector<std::string>& memberUids,
                            const std::set<std::string>& ours) {
    const auto read = Read(base);
    // A base that cannot be read as a named card counts as renamed, so it gets an FN line.
    const bool renamed = !read || read->contact.GetName().Utf8() != utf8Name;
    const std::set<std::string> wanted(memberUids.begin(), memberUids.end());
    std::set<std::string> present;
    std::string memberName = "MEMBER";
    std::string out;
    bool changed = false;
    bool named = false;
    for (const Line& line : LinesOf(base, VersionOf(base))) {
        const std::string upper = Upper(line.text);
        const std::string name = upper.substr(0, upper.find_first_of(":;"));
        if (name == "MEMBER" || name == "X-ADDRESSBOOKSERVER-MEMBER") {
            // Remembers the property name as the card spells it, for the lines added before END.
            memberName = line.text.substr(0, name.size());
            const std::string uid = MemberUid(line.text);
            // A UID outside `ours` belongs to a card this book does not know, so its absence from
            // `wanted` is no reason to remove it.
            if (ours.count(uid) && !wanted.count(uid)) {
                changed = true;
                continue;
            }
            present.insert(uid);
        } else if (name == "FN" && renamed) {
            // A card may carry several FN lines: the first is replaced by the new name, the others
            // go, as they would still give an old one.
            out += named ? "" : NameLine(utf8Name) + "\r\n";
            named = changed = true;
            continue;
        } else if (name == "END") {
            if (renamed && !named) {
                out += NameLine(utf8Name) + "\r\n";
                changed = true;
            }
            for (const std::string& uid : memberUids) {
                if (!present.count(uid)) {
                    out += memberName + ":urn:uuid:" + uid + "\r\n";
                    changed = true;
                }
            }
        }
        out += line.text + "\r\n";
    }
    // `out` has its line breaks rewritten and empty lines removed, so an unchanged card is
    // returned from `base` to stay byte for byte.
    return changed ? out : base;
}

std::string PatchVcard(const std::string& base, const CData& contact, const CardExtras& extras) {
    const auto read = Read(base);
    if (!read) {
        return VcardOf(contact, VcardVersion::V4, extras);
    }
    const std::string versionText = VersionOf(base);
    const VcardVersion version = versionText.starts_with("4") ? VcardVersion::V4 : VcardVersion::V3;
    CardExtras ownExtras = extras;
    ownExtras.uid.clear();
    const std::vector<Line> own = LinesOf(VcardOf(contact, version, ownExtras), versionText);
    std::vector<Line> lines = LinesOf(base, versionText);
    const std::string notes = contact.GetNotes().Utf8();
    std::string noteLine;
    const bool notesChanged = read->contact.GetNotes().Utf8() != notes;
    if (notesChanged) {
        noteLine = NoteLineFor(
            NotesOwnText(lines, read->contact.GetNotes().Utf8(), notes, versionText), version);
    }

    std::vector<std::string> categories = extras.categories;
    std::sort(categories.begin(), categories.end());
    Patcher patcher{lines, own, contact, {}, {}, noteLine};
    if (notesChanged) {
        patcher.changed.insert(Part::Note);
    }
    if (read->contact.GetName().Utf8() != contact.GetName().Utf8()) {
        patcher.changed.insert(Part::Name);
    }
    for (const Part part : kListParts) {
        if (Utf8Of(ListOf(read->contact, part)) != Utf8Of(ListOf(contact, part))) {
            patcher.changed.insert(part);
            patcher.reuse.insert(part);
        }
    }
    if (read->categories != categories) {
        patcher.changed.insert(Part::Categories);
    }
    if (patcher.changed.empty()) {
        return base;
    }

    // Kept lines must still read as the contact's values (in their order); a list that does
    // not is written as Orbly writes it.
    std::string patched = patcher.Build();
    if (const auto check = Read(patched)) {
        bool again = false;
        for (const Part part : kListParts) {
            if (patcher.reuse.count(part) &&
                Utf8Of(ListOf(check->contact, part)) != Utf8Of(ListOf(contact, part))) {
                patcher.reuse.erase(part);
                again = true;
            }
        }
        if (patcher.changed.count(Part::Note) &&
            !SameLines(check->contact.GetNotes().Utf8(), notes)) {
            patcher.noteLine = NoteLineFor(notes, version);
            again = true;
        }
        if (again) {
            patched = patcher.Build();
        }
    }
    return patched;
}

std::string WithRevision(const std::string& card, const std::string& stamp) {
    std::string out;
    bool stamped = false;
    for (const Line& line : LinesOf(card, VersionOf(card))) {
        const std::string named = line.text.substr(line.group.empty() ? 0 : line.group.size() + 1);
        const std::string name = Upper(named.substr(0, named.find_first_of(":;")));
        if (name == "REV") {
            if (!stamped) {
                out += "REV:" + stamp + "\r\n";
                stamped = true;
            }
            continue;
        }
        if (name == "END" && !stamped) {
            out += "REV:" + stamp + "\r\n";
            stamped = true;
        }
        out += line.text + "\r\n";
    }
    return out;
}

}  // namespace orbly::exchange
