// The shapes of the main window's menus, toolbars, accelerators and mode tabs, as data. The
// window builds its bars from these tables; tests read them without a screen.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace orbly::app {

enum class MenuItemKind { Command, Check, Radio, Separator, Popup };

struct MenuEntry {
    MenuItemKind kind;
    int id;                           // command id; 0 for separators and popups
    std::string_view text;            // as shown, with '&' mnemonics and "\t" accelerator text
    std::vector<MenuEntry> children;  // popups only
};

// Menu 107: the main menu bar, one popup per entry.
const std::vector<MenuEntry>& MainMenu();
// Menu 111: the tray icon's menu.
const std::vector<MenuEntry>& TrayMenu();
// The popup of the main menu with that text ("&View"), or nullptr.
const MenuEntry* FindPopup(const std::vector<MenuEntry>& menu, std::string_view text);
// The entry of a command anywhere in a menu, or nullptr.
const MenuEntry* FindCommand(const std::vector<MenuEntry>& menu, int id);

struct ToolbarLayout {
    std::string_view name;         // window text and band title
    int id;                        // control id, also the command that shows and hides it
    std::span<const int> buttons;  // command ids; 0 is a separator
};
// The six toolbars in band order: Main, Commands, Organization, Edit, Options, Multiple Entries.
std::span<const ToolbarLayout> Toolbars();

enum class KeyModifier : unsigned { None = 0, Ctrl = 1, Shift = 2, Alt = 4 };
constexpr KeyModifier operator|(KeyModifier a, KeyModifier b) {
    return static_cast<KeyModifier>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
enum class Key { Letter, Backspace, Delete, Insert, Enter, F1, F6 };

struct Accelerator {
    KeyModifier modifiers;
    Key key;
    char letter;  // 'A'-'Z' for Key::Letter
    int command;
};
// Accelerator table 107.
std::span<const Accelerator> Accelerators();

// The text a menu shows for an entry without its accelerator part ("Save\tCtrl + S" -> "Save").
std::string_view MenuLabel(std::string_view text);

}  // namespace orbly::app
