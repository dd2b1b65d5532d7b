// The directory's context menus as data: the contact menu, the group menu and the menu of a
// group's member list, and the routing of their value commands. The windows show these menus;
// tests read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// First command of each value kind's 50 commands.
inline constexpr int kVoiceValueCommand = 1034;
inline constexpr int kEmailValueCommand = 1134;
inline constexpr int kWebValueCommand = 1184;
inline constexpr int kLetterValueCommand = 1234;
inline constexpr int kGotoMemberCommand = 1284;
inline constexpr int kValuesPerKind = 50;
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

enum class ValueAction { Dial, Email, Web, Letter, GotoMember };
struct ValueCommand {
    ValueAction action;
    std::size_t index;
};
// The action and value index of a context-menu value command (1034-1283, 1284).
std::optional<ValueCommand> RouteValueCommand(int command);

// The command a double click on a contact sends in each mode (0 dial, 1 mail, 2 web, 3 letter).
int DoubleClickCommand(int mode);
// The command a double click on a directory item sends: a contact's by the mode, a group's by
// nGroupDoubleClick (0 edit groups, 1 mail the group); nothing for a section.
std::optional<int> DirectoryDoubleClick(const CSettings& settings, std::uint32_t itemData);

// '&' doubled, so a name shows as itself in a menu.
std::string EscapeMnemonics(const std::string& text);

}  // namespace orbly
