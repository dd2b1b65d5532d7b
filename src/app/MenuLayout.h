// The shapes of the main window's menus, toolbars, accelerators and mode tabs, as data. The
// window builds its bars from these tables; tests read them without a screen.
#pragma once

#include <span>
#include <string>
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

// Where the keyboard focus is when a key is pressed.
// The search field above the directory is a text field whose Enter and Ctrl+F mean more.
enum class KeyFocus { TextField, SearchField, Other };
// Whether a text field keeps the key for its own editing instead of the program's command: the
// keys GTK's text fields bind (select all, and the Emacs-style Ctrl+A, Ctrl+E, Ctrl+U, Ctrl+O and
// their Shift forms).
bool TextFieldOwns(const Accelerator& key);
// The command a key press runs with the focus there, or 0 when the key goes to the focused
// control. `key.command` is not read.
int CommandForKey(const Accelerator& key, KeyFocus focus);
// The key a menu shows beside an entry ("Ctrl+N", "Enter"): the entry's own text after its tab
// when it has one, else the first key of the accelerator table that runs its command; "" for none.
std::string AcceleratorText(const MenuEntry& entry);
// The letter after '&' in a menu text, in upper case; 0 when it has none.
char Mnemonic(std::string_view text);

// The text a menu shows for an entry without its accelerator part ("Save\tCtrl + S" -> "Save").
std::string_view MenuLabel(std::string_view text);

}  // namespace orbly::app
