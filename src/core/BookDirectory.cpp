// Display names, the directory tree, tooltips and the name lists.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/Assistants.h"
#include "core/BookDirectory.h"
#include "core/DisplayName.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"
#include "platform/TextEncoding.h"

namespace orbly {
namespace {

// Replaces character by character, so the length stays the same and a "\r\n" pair becomes two
// spaces. The tooltip relies on this to keep a multi-line value on one line.
std::string LineBreaksToSpaces(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

// The values the active mode's assistant works with.
const CStringList& AssistantValues(const CData& contact, int activeView) {
    return contact.Values(InfoFor(AssistantForMode(activeView)).field);
}

}  // namespace

std::string CBookDirectory::GetDisplayName(const StoredText& name) const {
    return FormDisplayName(name.Bytes(), static_cast<OrganizeBy>(m_doc.Settings().nOrganizeBy),
                           m_doc.Settings().arrPrefixes, m_doc.Settings().arrPostfixes);
}

// Contacts whose directory text is empty are left out here, so they appear neither under a section
// nor under a group in FillTree.
std::vector<DirectoryEntry> CBookDirectory::SortedEntries() const {
    // Each name converted once, then sorted by its key: the same order as inserting each in
    // turn (equal texts keep the order of the book's walk).
    struct Keyed {
        DirectoryEntry entry;
        SortKey key;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_doc.Contacts().Count());
    m_doc.Contacts().Walk([&](std::uint32_t id, const CData& contact) {
        std::string text = DirectoryText(GetDisplayName(contact.GetName()));
        if (!text.empty()) {
            // Section and key are both taken before the text is moved into the entry below.
            const std::size_t section = SectionOf(text);
            SortKey key = MakeSortKey(text);
            keyed.push_back({{section, std::move(text), id,
                              !AssistantValues(contact, m_doc.Settings().nActiveView).empty()},
                             std::move(key)});
        }
    });
    // Positions are sorted instead of the entries, so the strings and keys stay in place while
    // sorting.
    std::vector<std::size_t> order(keyed.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The section decides first and the key only within a section. Stability keeps contacts with
    // equal keys in the order of the book's walk.
    std::stable_sort(order.begin(), order.end(), [&keyed](std::size_t a, std::size_t b) {
        const Keyed& x = keyed[a];
        const Keyed& y = keyed[b];
        return x.entry.section != y.entry.section ? x.entry.section < y.entry.section
                                                  : x.key < y.key;
    });
    std::vector<DirectoryEntry> entries;
    entries.reserve(order.size());
    for (const std::size_t i : order) {
        // Moving out is possible because order holds each position exactly once.
        entries.push_back(std::move(keyed[i].entry));
    }
    return entries;
}

void CBookDirectory::LoadTreeData(IDirectoryTree& tree) const {
    tree.SetBusy(true);
    FillTree(tree, SortedEntries(), nullptr);
    tree.SetBusy(false);
}

// Relies on entries being in SortedEntries() order: contacts are appended without comparing names,
// and the positions in entries serve as the sort order for group members. The sections must go in
// before the groups, which are then placed among them by InsertSorted.
void CBookDirectory::FillTree(IDirectoryTree& tree, const std::vector<DirectoryEntry>& entries,
                              const SearchResult* found) const {
    const auto shown = [found](const DirectoryEntry& entry) {
        return found == nullptr || found->contacts.contains(entry.id);
    };
    // Without a search each section starts as used, so empty letters are shown too. With one, a
    // section appears only if a found contact is filed under it.
    std::vector<bool> used(kOtherSection + 1, found == nullptr);
    for (const DirectoryEntry& entry : entries) {
        if (shown(entry)) {
            used[entry.section] = true;
        }
    }
    const std::string letterText(LoadString(StringId::SectionLetter));
    // The kRoot placeholder remains only for sections that are not shown. The loop over entries
    // below never reads those, as a shown entry has marked its own section as used.
    std::vector<IDirectoryTree::Item> sections(kOtherSection + 1, IDirectoryTree::kRoot);
    for (std::uint32_t section = 0; section <= kOtherSection; ++section) {
        if (used[section]) {
            const bool letter = section < kOtherSection;
            // The section number is also the item's datum, which GetParentHandle looks for later.
            // For a letter it is the image index as well.
            sections[section] = tree.InsertItem(
                IDirectoryTree::kRoot, tree.ChildCount(IDirectoryTree::kRoot),
                letter ? letterText : std::string(LoadString(StringId::SectionOther)),
                letter ? static_cast<int>(section) : kImageOther, section);
        }
    }
    for (const DirectoryEntry& entry : entries) {
        if (shown(entry)) {
            AppendEntry(tree, sections[entry.section], entry);
        }
    }

    // The groups go among the sections, each in its sorted place. A search shows the groups it
    // found by name with all their members, and the others holding contacts it found with those.
    std::unordered_map<std::uint32_t, std::size_t> places;
    // Maps a contact's id to its position in entries. It is needed only for a search, because
    // without one the groups are inserted with no members under them.
    if (found != nullptr) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            places.emplace(entries[i].id, i);
        }
    }
    m_doc.Groups().Walk([&](std::uint32_t id, const CGroup& group) {
        std::vector<std::size_t> members;
        if (found != nullptr) {
            const bool whole = found->groups.contains(id);
            for (const std::uint32_t member : group.arrMembers) {
                const auto place = places.find(member);
                // A member without a place has no directory entry and is skipped, even when the
                // whole group was found by name.
                if (place != places.end() && (whole || shown(entries[place->second]))) {
                    members.push_back(place->second);
                }
            }
            // A group found by name stays even if it has no members to show; any other group needs
            // at least one found contact.
            if (!whole && members.empty()) {
                return;
            }
        }
        const auto item =
            InsertSorted(tree, IDirectoryTree::kRoot, group.strName.Bytes(), kImageGroup, id);
        tree.SetBold(item, true);
        // Positions in entries follow the directory's order, so sorting them sorts the members by
        // section and name. Sorting also brings duplicates together for unique: places 7, 2, 7
        // become 2, 7.
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        for (const std::size_t place : members) {
            AppendEntry(tree, item, entries[place]);
        }
    });
}

// Adds at the end of the parent's children, so the order of calls becomes the order shown.
void CBookDirectory::AppendEntry(IDirectoryTree& tree, IDirectoryTree::Item parent,
                                 const DirectoryEntry& entry) {
    const auto item =
        tree.InsertItem(parent, tree.ChildCount(parent), entry.text, kImageContact, entry.id);
    if (entry.bold) {
        tree.SetBold(item, true);
    }
}

// Puts one contact into a tree that is already filled. It finds the place by InsertSorted, as the
// siblings are there already, and applies the same bold rule as SortedEntries. Returns 0 also when
// the tree has no item for the section, as can happen after a search.
IDirectoryTree::Item CBookDirectory::AddItemToTree(IDirectoryTree& tree, std::uint32_t id,
                                                   const CData& contact) const {
    const std::string text = DirectoryText(GetDisplayName(contact.GetName()));
    if (text.empty()) {
        return 0;
    }
    const auto section = GetParentHandle(tree, SectionOf(text));
    if (section == 0) {
        return 0;
    }
    const auto item = InsertSorted(tree, section, text, kImageContact, id);
    if (!AssistantValues(contact, m_doc.Settings().nActiveView).empty()) {
        tree.SetBold(item, true);
    }
    return item;
}

// Compares the data of the root's children one by one, since the groups sit between the sections
// and a section's position says nothing about its number. Returns 0 when the section is not shown.
IDirectoryTree::Item CBookDirectory::GetParentHandle(const IDirectoryTree& tree,
                                                     std::uint32_t wanted) const {
    for (std::size_t i = 0; i < tree.ChildCount(IDirectoryTree::kRoot); ++i) {
        const auto item = tree.ChildAt(IDirectoryTree::kRoot, i);
        if (tree.ItemData(item) == wanted) {
            return item;
        }
    }
    return 0;
}

// The section is worked out from the contact's present name and settings, not from the tree. If
// either has changed since the tree was filled, the search may look under a different section and
// return 0.
IDirectoryTree::Item CBookDirectory::GetHandleFromItemData(const IDirectoryTree& tree,
                                                           std::uint32_t id) const {
    const CData* contact = m_doc.GetEntry(id);
    if (contact == nullptr) {
        return 0;
    }
    const std::string text = DirectoryText(GetDisplayName(contact->GetName()));
    if (text.empty()) {
        return 0;
    }
    const auto section = GetParentHandle(tree, SectionOf(text));
    // Depth first, children before later siblings, never leaving the section.
    std::vector<IDirectoryTree::Item> pending{section};
    // A section of 0 means it is not in the tree, and the loop then never runs.
    while (!pending.empty() && section != 0) {
        const auto item = pending.back();
        pending.pop_back();
        const std::size_t count = tree.ChildCount(item);
        // Children are pushed last to first, so the first child is the next one popped.
        for (std::size_t i = count; i-- > 0;) {
            pending.push_back(tree.ChildAt(item, i));
        }
        // The section itself is excluded because its datum is a section number, not a contact id.
        if (item != section && tree.ItemData(item) == id) {
            return item;
        }
    }
    return 0;
}

IDirectoryTree::Item CBookDirectory::ItemToReselect(const IDirectoryTree& tree,
                                                    std::uint32_t before) const {
    // A contact that has left the book gives 0, with no fallback to another item.
    if (IsContactId(before)) {
        return m_doc.GetEntry(before) != nullptr ? GetHandleFromItemData(tree, before) : 0;
    }
    if (IsGroupSide(before) && m_doc.GetGroup(before) != nullptr) {
        const std::size_t count = tree.ChildCount(IDirectoryTree::kRoot);
        // Starting at 1 loses nothing: if the group is child 0, the fallback below returns that
        // same child.
        for (std::size_t i = 1; i < count; ++i) {
            const auto item = tree.ChildAt(IDirectoryTree::kRoot, i);
            if (tree.ItemData(item) == before) {
                return item;
            }
        }
        return count > 0 ? tree.ChildAt(IDirectoryTree::kRoot, 0) : 0;
    }
    return 0;
}

// Yields nothing for an unknown group. Members are neither sorted nor freed of duplicates, unlike
// the group members in FillTree.
std::vector<GroupMemberEntry> CBookDirectory::GroupMemberEntries(std::uint32_t group) const {
    std::vector<GroupMemberEntry> entries;
    const CGroup* found = m_doc.GetGroup(group);
    if (found == nullptr) {
        return entries;
    }
    for (const std::uint32_t member : found->arrMembers) {
        const CData* contact = m_doc.GetEntry(member);
        if (contact == nullptr || contact->GetName().empty()) {
            continue;
        }
        entries.push_back({member, GetDisplayName(contact->GetName()),
                           !AssistantValues(*contact, m_doc.Settings().nActiveView).empty()});
    }
    return entries;
}

// Builds the name, an empty line, then one line each for phones, faxes, email and address, leaving
// out kinds without values. The groups the contact belongs to come last.
std::string CBookDirectory::ContactTipText(const CData& contact) const {
    // One text of many stored values: UTF-8 throughout.
    std::string tip = contact.GetName().Utf8() + "\r\n";
    // Values of one kind share a line, each followed by a space, so two phones read "111 222 ".
    for (const CStringList* list : {&contact.GetPhoneArr(), &contact.GetFaxArr()}) {
        if (!list->empty()) {
            tip += "\r\n";
            for (const auto& value : *list) {
                tip += LineBreaksToSpaces(value.Utf8()) + ' ';
            }
        }
    }
    if (!contact.GetEmailArr().empty()) {
        tip += "\r\n" + LineBreaksToSpaces(contact.GetEmail().Utf8());
    }
    if (!contact.GetAddressArr().empty()) {
        tip += "\r\n" + LineBreaksToSpaces(contact.GetAddress().Utf8());
    }
    bool first = true;
    m_doc.Groups().Walk([&](std::uint32_t, const CGroup& group) {
        for (const std::uint32_t member : group.arrMembers) {
            // Membership is tested by the record's address, so the caller must pass the book's own
            // record as GetEntry returns it. A copy would match no group.
            if (member == 0 || m_doc.GetEntry(member) != &contact) {
                continue;
            }
            // The heading is added with the first matching group, so a contact in no group gets
            // none.
            if (first) {
                tip += LoadString(StringId::TipGroupMembership);
                first = false;
            }
            tip += "\r\n\t" + group.strName.Utf8();
        }
    });
    return tip;
}

std::string CBookDirectory::SelectedCardText(std::uint32_t itemData) const {
    const CData* contact = IsContactId(itemData) ? m_doc.GetEntry(itemData) : nullptr;
    return contact != nullptr ? ContactTipText(*contact) : std::string();
}

// The datum alone tells what kind of item it is. Contacts and groups must pass both the lookup and
// the id test; what is left is checked as a section, and an unknown datum gives an empty text.
std::string CBookDirectory::GetTipText(std::uint32_t itemData) const {
    if (const CData* contact = m_doc.GetEntry(itemData);
        contact != nullptr && IsContactId(itemData)) {
        return ContactTipText(*contact);
    }
    if (const CGroup* group = m_doc.GetGroup(itemData); group != nullptr && IsGroupId(itemData)) {
        if (group->arrMembers.empty()) {
            return std::string(LoadString(StringId::TipEmptyGroup));
        }
        std::string tip(LoadString(StringId::TipGroupMembers));
        // Members are listed by their stored names, not by the display names of the tree. Ids
        // without a contact are skipped.
        for (const std::uint32_t member : group->arrMembers) {
            if (const CData* contact = m_doc.GetEntry(member)) {
                tip += contact->GetName().Utf8() + "\r\n";
            }
        }
        return tip;
    }
    if (KindOfItem(itemData) == ItemKind::LetterSection) {
        // Section numbers count from 'A', so datum 2 gives "C".
        return FormatString(StringId::TipLetterSection,
                            {std::string(1, static_cast<char>('A' + itemData))});
    }
    if (itemData == kOtherSection) {
        return std::string(LoadString(StringId::TipOtherSection));
    }
    return "";
}

void CBookDirectory::LoadNamesCombo(
    const std::function<void(const std::string&, std::uint32_t)>& add) const {
    m_doc.Contacts().Walk([&](std::uint32_t id, const CData& contact) {
        add(GetDisplayName(contact.GetName()), id);
    });
}

// An unknown group loads nothing. Contacts without a name are passed on here, whereas
// GroupMemberEntries drops them.
void CBookDirectory::LoadDataInList(
    std::uint32_t group, const std::function<void(std::uint32_t, const CData&)>& load) const {
    if (group == 0) {
        m_doc.Contacts().Walk(load);
        return;
    }
    const CGroup* chosen = m_doc.GetGroup(group);
    if (chosen == nullptr) {
        return;
    }
    for (const std::uint32_t member : chosen->arrMembers) {
        if (const CData* contact = m_doc.GetEntry(member)) {
            load(member, *contact);
        }
    }
}

}  // namespace orbly
