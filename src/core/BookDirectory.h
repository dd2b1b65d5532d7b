// The book as the directory and the name lists show it: display names, the tree's sections,
// contacts and groups, the tooltips and the members of a group. A view over the open document,
// made where it is needed and never kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ContactSearch.h"
#include "core/DirectoryTree.h"

namespace orbly {

class CData;
class COBDoc;
class StoredText;

// One line of a group's member list.
// A contact as the directory files it.
struct DirectoryEntry {
    std::size_t section;  // 0-25 the letters, kOtherSection " Other"
    std::string text;     // stored bytes
    std::uint32_t id;
    bool bold;  // the active assistant has a value to work with
};

struct GroupMemberEntry {
    std::uint32_t id;
    std::string displayName;
    bool servable;  // the active assistant has a value to work with: shown bold and checked
};

class CBookDirectory {
public:
    explicit CBookDirectory(const COBDoc& doc) : m_doc(doc) {}

    // The name as lists show it (stored bytes, as the directory and the lists take them).
    std::string GetDisplayName(const StoredText& name) const;
    // Fills an empty tree: the sections, every contact under its section, then the groups.
    void LoadTreeData(IDirectoryTree& tree) const;
    // Every contact with a name, in the directory's order: by section, then by name.
    std::vector<DirectoryEntry> SortedEntries() const;
    // Fills an empty tree from SortedEntries(). With `found`, only the contacts found, the
    // sections holding them, and the groups found by name (with all their members under them)
    // or holding contacts found (with those under them).
    void FillTree(IDirectoryTree& tree, const std::vector<DirectoryEntry>& entries,
                  const SearchResult* found) const;
    // The contact's item under its section; 0 when its display name is empty.
    IDirectoryTree::Item AddItemToTree(IDirectoryTree& tree, std::uint32_t id,
                                       const CData& contact) const;
    // The item of a section (0-25 the letters, kOtherSection " Other").
    IDirectoryTree::Item GetParentHandle(const IDirectoryTree& tree, std::uint32_t section) const;
    // The item of an existing contact, searched only in the section its display name is filed
    // under; 0 when it is not there.
    IDirectoryTree::Item GetHandleFromItemData(const IDirectoryTree& tree, std::uint32_t id) const;
    // The item to select after the directory was rebuilt, given the datum selected before: the
    // same contact, the same group (else the first section) or nothing.
    IDirectoryTree::Item ItemToReselect(const IDirectoryTree& tree, std::uint32_t before) const;
    // The tooltip of a directory item.
    std::string GetTipText(std::uint32_t itemData) const;
    // The card of the selected item for the form's message area: a contact's tip, "" for
    // anything else.
    std::string SelectedCardText(std::uint32_t itemData) const;
    // The members of a group whose contact exists and has a name, in membership order.
    std::vector<GroupMemberEntry> GroupMemberEntries(std::uint32_t group) const;
    // Every contact's display name with its identifier, in walk order.
    void LoadNamesCombo(const std::function<void(const std::string&, std::uint32_t)>& add) const;
    // Every contact (group 0) or the group's members, to the export dialog's list loader.
    void LoadDataInList(std::uint32_t group,
                        const std::function<void(std::uint32_t, const CData&)>& load) const;

private:
    static void AppendEntry(IDirectoryTree& tree, IDirectoryTree::Item parent,
                            const DirectoryEntry& entry);
    std::string ContactTipText(const CData& contact) const;

    const COBDoc& m_doc;
};

}  // namespace orbly
