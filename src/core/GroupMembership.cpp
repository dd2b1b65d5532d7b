/*
 * Translates between a contact's memberships and group names by walking the book's groups.
 */
#include "core/GroupMembership.h"

#include <algorithm>

#include "platform/TextEncoding.h"

namespace orbly {

std::vector<std::string> GroupNamesOf(const COBDoc& book, std::uint32_t contact) {
    std::vector<std::string> names;
    book.Groups().Walk([&](std::uint32_t, const CGroup& group) {
        if (std::find(group.arrMembers.begin(), group.arrMembers.end(), contact) !=
            group.arrMembers.end()) {
            names.push_back(group.strName.Bytes());
        }
    });
    std::sort(names.begin(), names.end());
    // Needs the sorted order, since unique drops only neighbouring equals; two groups of one name
    // then give one entry.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void AddToGroups(COBDoc& book, std::uint32_t contact, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string shown = text::ToUtf8(name);
        std::uint32_t found = 0;
        book.Groups().Walk([&](std::uint32_t id, const CGroup& group) {
            // The first match of the walk wins. Both sides are compared as UTF-8, so the stored
            // encoding does not matter.
            if (found == 0 && group.strName.Utf8() == shown) {
                found = id;
            }
        });
        if (found == 0) {
            found = book.AddGroup(name).value_or(0);
        }
        CGroup* group = book.GetGroup(found);
        if (group == nullptr) {
            continue;  // no room for another group
        }
        // A contact already in the group is not added twice, and the book is marked as modified
        // only when a member is added.
        if (std::find(group->arrMembers.begin(), group->arrMembers.end(), contact) ==
            group->arrMembers.end()) {
            group->arrMembers.push_back(contact);
            book.SetModifiedFlag();
        }
    }
}

}  // namespace orbly
