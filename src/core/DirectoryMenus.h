// The directory's context menus as data: the contact menu, the group menu and the menu of a
// group's member list, and the routing of their value commands. The windows show these menus;
// tests read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Assistants.h"
#include "core/Data.h"

namespace orbly {

class COBDoc;
class CSettings;

struct MenuModelItem {
    std::string text;  // with '&' mnemonics; '&' in names doubled
    int command = 0;   // 0: a separator, or a sub-menu's title
    bool isDefault = false;
    bool enabled = true;
    std::vector<MenuModelItem> submenu;

    bool IsSeparator() const { return command == 0 && submenu.empty() && text.empty(); }
};
using MenuModel = std::vector<MenuModelItem>;

// "Goto" of the member list's menu, just after the assistants' value commands.
inline constexpr int kGotoMemberCommand = 1284;
// The order of the assistants' entries in the menus.
inline constexpr Assistant kMenuOrder[] = {Assistant::Dialer, Assistant::Email, Assistant::Letters,
                                           Assistant::Web};
// The command of "No groups found", which nothing handles.
inline constexpr int kNoGroupsCommand = 1;

// One entry for a list of values: a plain item with `command` for fewer than two values, else a
// sub-menu of the values (the first 50) with `firstValueCommand` + index, its first item the
// default.
void PrepareContactEntryMenu(MenuModel& menu, const std::string& text, const CStringList& values,
                             int command, int firstValueCommand);

// The contact menu; nothing when the contact does not exist. `addToContact` receives the contact
// the "Add ... to" sub-menu adds to a group (0 when there are no groups).
MenuModel BuildContactMenu(const COBDoc& doc, std::uint32_t contact, std::uint32_t& addToContact);
MenuModel BuildGroupMenu(const COBDoc& doc, std::uint32_t group);
// The member list's menu for `selected` of `total` members; `member` is the one selected member
// when exactly one is.
MenuModel BuildGroupWindowMenu(const COBDoc& doc, std::size_t selected, std::size_t total,
                               std::uint32_t member);

// The command a double click on a directory item sends: a contact's by the mode, a group's by
// nGroupDoubleClick (0 edit groups, 1 mail the group); nothing for a section.
std::optional<int> DirectoryDoubleClick(const CSettings& settings, std::uint32_t itemData);

// '&' doubled, so a name shows as itself in a menu.
std::string EscapeMnemonics(const std::string& text);

}  // namespace orbly
