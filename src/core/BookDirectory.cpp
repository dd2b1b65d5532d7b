// Display names, the directory tree, tooltips and the name lists.
#include <algorithm>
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

void CBookDirectory::LoadTreeData(IDirectoryTree& tree) const {
    tree.SetBusy(true);
    const std::string letterText(LoadString(StringId::SectionLetter));
    for (std::uint32_t letter = 0; letter < 26; ++letter) {
        tree.InsertItem(IDirectoryTree::kRoot, tree.ChildCount(IDirectoryTree::kRoot), letterText,
                        static_cast<int>(letter), letter);
    }
    tree.InsertItem(IDirectoryTree::kRoot, tree.ChildCount(IDirectoryTree::kRoot),
                    std::string(LoadString(StringId::SectionOther)), kImageOther, kOtherSection);
    std::vector<IDirectoryTree::Item> sections;
    for (std::size_t i = 0; i <= kOtherSection; ++i) {
        sections.push_back(tree.ChildAt(IDirectoryTree::kRoot, i));
    }

    // The contacts sorted once and appended in order: the same order as inserting each in turn
    // (equal texts keep the order of the book's walk), without searching the tree per contact.
    struct Entry {
        std::size_t section;
        std::string text;
        std::uint32_t id;
        bool bold;
        SortKey key;
    };
    std::vector<Entry> entries;
    entries.reserve(m_doc.Contacts().Count());
    m_doc.Contacts().Walk([&](std::uint32_t id, const CData& contact) {
        std::string text = DirectoryText(GetDisplayName(contact.GetName()));
        if (!text.empty()) {
            const std::size_t section = SectionOf(text);
            SortKey key = MakeSortKey(text);
            entries.push_back({section, std::move(text), id,
                               !AssistantValues(contact, m_doc.Settings().nActiveView).empty(),
                               std::move(key)});
        }
    });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.section != b.section ? a.section < b.section : a.key < b.key;
    });
    for (const Entry& entry : entries) {
        const auto section = sections[entry.section];
        const auto item =
            tree.InsertItem(section, tree.ChildCount(section), entry.text, kImageContact, entry.id);
        if (entry.bold) {
            tree.SetBold(item, true);
        }
    }
    // The groups go among the sections, each in its sorted place.
    m_doc.Groups().Walk([&](std::uint32_t id, const CGroup& group) {
        const auto item =
            InsertSorted(tree, IDirectoryTree::kRoot, group.strName.Bytes(), kImageGroup, id);
        tree.SetBold(item, true);
    });
    tree.SetBusy(false);
}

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
    while (!pending.empty() && section != 0) {
        const auto item = pending.back();
        pending.pop_back();
        const std::size_t count = tree.ChildCount(item);
        for (std::size_t i = count; i-- > 0;) {
            pending.push_back(tree.ChildAt(item, i));
        }
        if (item != section && tree.ItemData(item) == id) {
            return item;
        }
    }
    return 0;
}

IDirectoryTree::Item CBookDirectory::ItemToReselect(const IDirectoryTree& tree,
                                                    std::uint32_t before) const {
    if (IsContactId(before)) {
        return m_doc.GetEntry(before) != nullptr ? GetHandleFromItemData(tree, before) : 0;
    }
    if (IsGroupSide(before) && m_doc.GetGroup(before) != nullptr) {
        const std::size_t count = tree.ChildCount(IDirectoryTree::kRoot);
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

std::string CBookDirectory::ContactTipText(const CData& contact) const {
    // One text of many stored values: UTF-8 throughout.
    std::string tip = contact.GetName().Utf8() + "\r\n";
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
            if (member == 0 || m_doc.GetEntry(member) != &contact) {
                continue;
            }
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
        for (const std::uint32_t member : group->arrMembers) {
            if (const CData* contact = m_doc.GetEntry(member)) {
                tip += contact->GetName().Utf8() + "\r\n";
            }
        }
        return tip;
    }
    if (KindOfItem(itemData) == ItemKind::LetterSection) {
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
