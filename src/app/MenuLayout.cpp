/*
 * Holds the menu bar, tray menu, toolbars and key bindings as fixed data, with the lookups that
 * read them. The two menus are trees built on first use, while the toolbars and key bindings are
 * constant arrays handed out as spans. Command ids tie the tables together: a toolbar button, a
 * menu entry and a key that share an id run the same command. A key press goes through
 * CommandForKey, which first lets a focused text field keep its own keys and then searches the key
 * table. AcceleratorText goes the other way, from a menu entry to the key shown beside it. Texts
 * are views of string literals, so nothing here has to keep strings alive.
 */
#include "app/MenuLayout.h"

#include "core/CommandIds.h"

namespace orbly::app {
namespace {

using K = MenuItemKind;

// The braces fill MenuEntry by position (kind, id, text, children), so reordering the struct's
// fields means changing these helpers too. The text is kept as a view, so callers must pass a
// literal or something that lives as long as the menu.
MenuEntry Item(int id, std::string_view text) {
    return {K::Command, id, text, {}};
}
MenuEntry Check(int id, std::string_view text) {
    return {K::Check, id, text, {}};
}
MenuEntry Radio(int id, std::string_view text) {
    return {K::Radio, id, text, {}};
}
// Id 0 marks an entry that runs nothing. FindIn skips separators by kind, so a search never stops
// on one.
MenuEntry Separator() {
    return {K::Separator, 0, {}, {}};
}
// Takes the children by value and moves them into the entry, so a nested list is not copied again
// at this step. A popup has no command of its own, hence id 0.
MenuEntry Popup(std::string_view text, std::vector<MenuEntry> children) {
    return {K::Popup, 0, text, std::move(children)};
}

// An '&' precedes the letter Mnemonic returns, and a tab begins key text that AcceleratorText uses
// as it stands. That text is display only: it binds no key. It is written out where the key table
// has no row for the entry's id: "&Print\tCtrl+P" runs ID_FILE_PRINT_FLOW, while the table's
// Ctrl+P row names ID_FILE_PRINT. Entries without a tab get their key text from the table, so
// rebinding them there also changes what the menu shows.
std::vector<MenuEntry> BuildMainMenu() {
    using namespace cmd;
    return {
        Popup("&File",
              {
                  Item(ID_FILE_NEW, "&New"),
                  Item(ID_FILE_OPEN, "&Open"),
                  Item(ID_FILE_SAVE, "&Save"),
                  Item(ID_FILE_SAVE_AS, "Sa&ve As..."),
                  Separator(),
                  Popup("&Address Book",
                        {
                            Check(ID_AUTOSAVE, "Automatically save changes"),
                            Separator(),
                            Item(ID_IMPORT, "&Import ..."),
                            Item(ID_EXPORT, "&Export ..."),
                            Item(ID_EXPORT_SELECTED, "Export &Selected entries..."),
                            Separator(),
                            Item(ID_SYNCHRONIZE, "S&ynchronize..."),
                            Item(ID_SYNC_SETTINGS, "Synchronize Se&ttings..."),
                        }),
                  Separator(),
                  Item(ID_HIDE, "&Hide\tAlt+F4"),
                  Separator(),
                  Item(ID_FILE_PRINT_FLOW, "&Print\tCtrl+P"),
                  Item(ID_FILE_PAGE_SETUP, "Print Set&up ..."),
                  Separator(),
                  Check(ID_AUTOSTART, "Start with the &desktop session"),
                  Separator(),
                  Item(ID_FILE_MRU_FILE1, "Recent &Files"),
                  Separator(),
                  Item(ID_APP_EXIT, "E&xit"),
              }),
        Popup("&Edit",
              {
                  Item(ID_EDIT_UNDO, "&Undo"),
                  Item(ID_EDIT_REDO, "&Redo"),
                  Separator(),
                  Item(ID_EDIT_CUT, "Cu&t"),
                  Item(ID_EDIT_COPY, "&Copy"),
                  Item(ID_EDIT_PASTE, "&Paste"),
                  Separator(),
                  Item(ID_SEARCH_DIRECTORY, "&Search"),
                  Item(ID_FIND, "&Find..."),
                  Separator(),
                  Popup("&Add another ...",
                        {
                            Item(ID_ADD_VOICE, "V&oice Number..."),
                            Item(ID_ADD_FAX, "F&ax Number..."),
                            Item(ID_ADD_EMAIL, "&Email Address..."),
                            Item(ID_ADD_URL, "&URL Address..."),
                            Item(ID_ADD_ADDRESS, "Add&ress..."),
                        }),
                  Popup("Re&move a ...",
                        {
                            Item(ID_REMOVE_VOICE, "V&oice Number"),
                            Item(ID_REMOVE_FAX, "F&ax Number"),
                            Item(ID_REMOVE_EMAIL, "&Email Address"),
                            Item(ID_REMOVE_URL, "&URL Address"),
                            Item(ID_REMOVE_ADDRESS, "Add&ress"),
                        }),
              }),
        Popup("&Command",
              {
                  Item(ID_DIAL, "&Dial"),
                  Item(ID_SEND_MAIL, "Send &Mail"),
                  Item(ID_VISIT_WEBSITE, "&Visit Website"),
                  Item(ID_WRITE_LETTER, "&Write letter"),
                  Item(ID_SEND_FAX, "Send &Fax "),
                  Separator(),
                  Item(ID_NEW_GROUP, "New &Group..."),
                  Item(ID_EDIT_GROUPS, "&Edit Groups..."),
                  Item(ID_FIND_DUPLICATES, "Find Du&plicates..."),
                  Item(ID_SHOW_QR_CODE, "Show as QR &Code..."),
                  Separator(),
                  Item(ID_NEW_CONTACT, "&New Contact"),
                  Item(ID_ADD_CONTACT, "&Add Contact"),
                  Item(ID_DELETE_CONTACT, "De&lete Contact\tDel"),
                  Item(ID_UPDATE_CONTACT, "&Update Contact"),
                  Separator(),
                  Check(ID_QUICK_DIALER, "&Quick Dialer"),
              }),
        Popup("&Options",
              {
                  Item(ID_CONFIG_WIZARD, "Guided &Configuration Wizard..."),
                  Item(ID_MAIL_BROWSER_OPTIONS, "&Email and Internet Browser Configuration..."),
                  Item(ID_WORD_PROCESSOR_OPTIONS, "&Word Processor Options"),
                  Item(ID_GENERAL_OPTIONS, "&General Options"),
                  Separator(),
                  Popup("&Organize Address Book",
                        {
                            Check(ID_ORGANIZE_ORIGINAL, "On names as &Originally entered"),
                            Check(ID_ORGANIZE_FIRST, "On &First names"),
                            Check(ID_ORGANIZE_LAST, "On &Last names"),
                            Separator(),
                            Item(ID_PREFIX_POSTFIX, "Define &Prefixes/Postfixes..."),
                        }),
                  Popup("&Show confirmation dialogs while",
                        {
                            Check(ID_CONFIRM_DRAGGING, "&Dragging entries in groups"),
                            Check(ID_CONFIRM_UPDATE, "&Updating records"),
                        }),
                  Separator(),
                  Check(ID_SOUNDS_OFF, "Shut off so&unds for all events"),
                  Check(ID_EXPAND_BOOK, "E&xpand Address Book"),
                  Separator(),
                  Item(ID_LETTER_TEMPLATES, "Define Letter &Templates"),
              }),
        Popup("&View",
              {
                  Popup("Active V&iew",
                        {
                            Check(ID_MODE_DIALER, "Phone &Dialer"),
                            Check(ID_MODE_EMAIL, "&Email Assistant"),
                            Check(ID_MODE_WEB, "&Web Browser Assistant"),
                            Check(ID_MODE_LETTER, "&Letter Writing Assistant"),
                        }),
                  Popup("&Tab Alignment",
                        {
                            Radio(ID_TABS_TOP, "&Top"),
                            Radio(ID_TABS_BOTTOM, "&Bottom"),
                            Radio(ID_TABS_LEFT, "&Left"),
                            Radio(ID_TABS_RIGHT, "&Right"),
                        }),
                  Popup("Tool&bars",
                        {
                            Check(ID_TOOLBAR_MAIN, "&Main"),
                            Check(ID_TOOLBAR_EDIT, "&Edit"),
                            Check(ID_TOOLBAR_COMMANDS, "&Commands"),
                            Check(ID_TOOLBAR_OPTIONS, "&Options"),
                            Check(ID_TOOLBAR_ORGANIZATION, "O&rganization"),
                            Check(ID_TOOLBAR_MULTIPLE, "M&ultiple Entries"),
                        }),
                  Check(ID_VIEW_STATUS_BAR, "&Status Bar"),
              }),
        Popup("&Help",
              {
                  Item(ID_HELP_CONTENTS, "&Help\tF1"),
                  Item(ID_APP_ABOUT, "&About..."),
              }),
    };
}

// A flat menu that shares ID_APP_ABOUT and ID_APP_EXIT with the main menu, so a lookup by id
// depends on which menu is passed to FindCommand.
std::vector<MenuEntry> BuildTrayMenu() {
    using namespace cmd;
    return {
        Item(ID_TRAY_OPEN, "&Open"),     Separator(),
        Item(ID_APP_ABOUT, "&About..."), Item(ID_STOP_USING, "Exit and stop using Orbly"),
        Item(ID_APP_EXIT, "E&xit"),
    };
}

using namespace cmd;
// In the button arrays 0 stands for a separator, so the span's length is not the button count:
// this one has 11 elements, 8 buttons and 3 separators. Each nonzero id in the six arrays also
// appears in the main menu, where FindCommand can get its text and kind. Keep that true when
// adding a button whose label is to come from there.
constexpr int kMain[] = {ID_HIDE,      0,         ID_FILE_NEW,        ID_FILE_OPEN,
                         ID_FILE_SAVE, 0,         ID_FILE_PRINT_FLOW, 0,
                         ID_IMPORT,    ID_EXPORT, ID_EXPORT_SELECTED};
// The arrays carry no kind, so a toggle looks like any other button here. ID_QUICK_DIALER is a
// Check entry in the main menu, and only that entry tells the two apart.
constexpr int kCommands[] = {
    ID_NEW_CONTACT,   ID_ADD_CONTACT,  ID_DELETE_CONTACT, ID_UPDATE_CONTACT, 0,
    ID_QUICK_DIALER,  ID_NEW_GROUP,    ID_EDIT_GROUPS,    ID_DIAL,           ID_SEND_MAIL,
    ID_VISIT_WEBSITE, ID_WRITE_LETTER, ID_SEND_FAX};
constexpr int kOrganization[] = {ID_PREFIX_POSTFIX, 0, ID_ORGANIZE_ORIGINAL, ID_ORGANIZE_FIRST,
                                 ID_ORGANIZE_LAST};
constexpr int kEdit[] = {ID_FIND,      0, ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_CUT, ID_EDIT_COPY,
                         ID_EDIT_PASTE};
constexpr int kOptions[] = {ID_CONFIG_WIZARD,
                            ID_MAIL_BROWSER_OPTIONS,
                            ID_WORD_PROCESSOR_OPTIONS,
                            ID_GENERAL_OPTIONS,
                            0,
                            ID_SOUNDS_OFF,
                            0,
                            ID_LETTER_TEMPLATES,
                            0,
                            ID_EXPAND_BOOK};
constexpr int kMultiple[] = {
    ID_ADD_VOICE,    ID_ADD_FAX,    ID_ADD_EMAIL,    ID_ADD_URL,    ID_ADD_ADDRESS,   0,
    ID_REMOVE_VOICE, ID_REMOVE_FAX, ID_REMOVE_EMAIL, ID_REMOVE_URL, ID_REMOVE_ADDRESS};

// Each id is also a Check entry under View, Toolbars, in a different order from this one, so match
// the two by id and not by position. The spans point at the arrays above, which have static
// storage and so outlive each user of the layout.
constexpr ToolbarLayout kToolbars[] = {
    {"Main", ID_TOOLBAR_MAIN, kMain},
    {"Commands", ID_TOOLBAR_COMMANDS, kCommands},
    {"Organization", ID_TOOLBAR_ORGANIZATION, kOrganization},
    {"Edit", ID_TOOLBAR_EDIT, kEdit},
    {"Options", ID_TOOLBAR_OPTIONS, kOptions},
    {"Multiple Entries", ID_TOOLBAR_MULTIPLE, kMultiple},
};

constexpr KeyModifier kCtrl = KeyModifier::Ctrl;
// The flags combine to 1 | 2 = 3. Lookups compare the whole value, so a Ctrl+Shift row does not
// answer to Ctrl alone, nor the reverse.
constexpr KeyModifier kCtrlShift = KeyModifier::Ctrl | KeyModifier::Shift;
constexpr KeyModifier kShift = KeyModifier::Shift;
constexpr KeyModifier kNone = KeyModifier::None;

// Row order matters to AcceleratorText: among several letter keys for one command the first is
// shown, so Redo shows Ctrl+Y because that row stands before Ctrl+Shift+Z. CommandForKey returns
// the first row that matches, so a combination listed twice would run only the earlier command; at
// present no combination repeats. Letters must be upper case, and the 0 in rows for other keys is
// not compared.
constexpr Accelerator kAccelerators[] = {
    {kCtrl, Key::Letter, 'A', ID_ADD_FAX},
    {kCtrlShift, Key::Letter, 'A', ID_REMOVE_FAX},
    {kCtrl, Key::Letter, 'C', ID_EDIT_COPY},
    {kCtrl, Key::Letter, 'D', ID_DIAL},
    {kCtrl, Key::Letter, 'E', ID_ADD_EMAIL},
    {kCtrlShift, Key::Letter, 'E', ID_REMOVE_EMAIL},
    // Ctrl+F goes to the search field above the directory; pressed there, it opens Find.
    {kCtrl, Key::Letter, 'F', ID_SEARCH_DIRECTORY},
    {kCtrl, Key::Letter, 'G', ID_NEW_GROUP},
    {kCtrl, Key::Letter, 'I', ID_VISIT_WEBSITE},
    {kCtrl, Key::Letter, 'M', ID_SEND_MAIL},
    {kCtrl, Key::Letter, 'N', ID_NEW_CONTACT},
    {kCtrl, Key::Letter, 'O', ID_ADD_VOICE},
    {kCtrlShift, Key::Letter, 'O', ID_REMOVE_VOICE},
    {kCtrl, Key::Letter, 'P', ID_FILE_PRINT},
    {kCtrl, Key::Letter, 'Q', ID_QUICK_DIALER},
    {kCtrl, Key::Letter, 'R', ID_ADD_ADDRESS},
    {kCtrlShift, Key::Letter, 'R', ID_REMOVE_ADDRESS},
    {kCtrl, Key::Letter, 'S', ID_FILE_SAVE},
    {kCtrl, Key::Letter, 'U', ID_ADD_URL},
    {kCtrlShift, Key::Letter, 'U', ID_REMOVE_URL},
    {kCtrl, Key::Letter, 'V', ID_EDIT_PASTE},
    {KeyModifier::Alt, Key::Backspace, 0, ID_EDIT_UNDO},
    {kShift, Key::Delete, 0, ID_EDIT_CUT},
    {kNone, Key::F1, 0, ID_HELP},
    {kShift, Key::F1, 0, ID_CONTEXT_HELP},
    {kNone, Key::F6, 0, ID_NEXT_PANE},
    {kShift, Key::F6, 0, ID_PREV_PANE},
    {kCtrl, Key::Insert, 0, ID_EDIT_COPY},
    {kShift, Key::Insert, 0, ID_EDIT_PASTE},
    {kNone, Key::Enter, 0, ID_UPDATE_CONTACT},
    {kCtrl, Key::Enter, 0, ID_ADD_CONTACT},
    {kCtrl, Key::Letter, 'W', ID_WRITE_LETTER},
    {kCtrl, Key::Letter, 'X', ID_EDIT_CUT},
    {kCtrl, Key::Letter, 'Z', ID_EDIT_UNDO},
    {kCtrl, Key::Letter, 'Y', ID_EDIT_REDO},
    {kCtrlShift, Key::Letter, 'Z', ID_EDIT_REDO},
};

// Searches depth first in menu order and returns the first match. The pointer leads into the
// vector passed in, so it lasts only while that menu is alive and unchanged.
const MenuEntry* FindIn(const std::vector<MenuEntry>& menu, int id) {
    for (const auto& entry : menu) {
        if (entry.kind == K::Popup) {
            // A popup is only descended into and never compared itself, so its id of 0 cannot
            // match. A null result from one popup lets the search go on to the next sibling.
            if (const MenuEntry* found = FindIn(entry.children, id)) {
                return found;
            }
        } else if (entry.kind != K::Separator && entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<MenuEntry>& MainMenu() {
    // Built once, on the first call, and the language makes that first call safe against a second
    // thread arriving at the same time. The tree is const and never rebuilt, so entry pointers
    // from FindPopup and FindCommand can be kept while the program runs.
    static const std::vector<MenuEntry> menu = BuildMainMenu();
    return menu;
}

const std::vector<MenuEntry>& TrayMenu() {
    static const std::vector<MenuEntry> menu = BuildTrayMenu();
    return menu;
}

// Looks at the top level only and compares the full text, '&' included: "&View" is found in the
// main menu but "View" is not. For a nested popup such as "&Tab Alignment", pass the children of
// "&View".
const MenuEntry* FindPopup(const std::vector<MenuEntry>& menu, std::string_view text) {
    for (const auto& entry : menu) {
        if (entry.kind == K::Popup && entry.text == text) {
            return &entry;
        }
    }
    return nullptr;
}

const MenuEntry* FindCommand(const std::vector<MenuEntry>& menu, int id) {
    return FindIn(menu, id);
}

std::span<const ToolbarLayout> Toolbars() {
    return kToolbars;
}

std::span<const Accelerator> Accelerators() {
    return kAccelerators;
}

// Without a tab, find gives npos and substr then keeps the whole text. "&Hide\tAlt+F4" becomes
// "&Hide": the '&' stays for the caller to handle. The result views the argument's characters, so
// that text must outlive it.
std::string_view MenuLabel(std::string_view text) {
    return text.substr(0, text.find('\t'));
}

// Shift is deliberately left out of the test, so Ctrl+Shift+A counts just as Ctrl+A does, while
// adding Alt hands the key back to the program. The letter must be upper case. Copy, cut and paste
// keys are not in the list, so in a text field Ctrl+C still resolves to ID_EDIT_COPY.
bool TextFieldOwns(const Accelerator& key) {
    const auto mods = static_cast<unsigned>(key.modifiers);
    const bool ctrl = (mods & static_cast<unsigned>(KeyModifier::Ctrl)) != 0;
    const bool alt = (mods & static_cast<unsigned>(KeyModifier::Alt)) != 0;
    if (key.key == Key::Letter && ctrl && !alt) {
        constexpr std::string_view kEditing = "AEOU";
        return kEditing.find(key.letter) != std::string_view::npos;
    }
    return false;
}

// The focus checks must come before the table search, because the table also binds the keys they
// hold back. With Ctrl+A, a text field gives 0 and the key stays with the field, while focus
// elsewhere gives ID_ADD_FAX.
int CommandForKey(const Accelerator& key, KeyFocus focus) {
    if (focus != KeyFocus::Other && TextFieldOwns(key)) {
        return 0;
    }
    // Enter in the search field goes down into the contacts it found.
    if (focus == KeyFocus::SearchField && key.key == Key::Enter) {
        // Modifiers are not looked at, so Ctrl+Enter also gives 0 here. In a plain text field
        // Enter goes on to the table and runs ID_UPDATE_CONTACT.
        return 0;
    }
    for (const Accelerator& accel : kAccelerators) {
        // Modifiers must match exactly: Ctrl+Shift+C finds no row and gives 0, although Ctrl+C has
        // one. The letter counts only for letter keys, so callers may leave any value in it for
        // Enter or F6.
        if (accel.modifiers == key.modifiers && accel.key == key.key &&
            (key.key != Key::Letter || accel.letter == key.letter)) {
            // The search's key pressed in the search field asks for more: Find.
            return focus == KeyFocus::SearchField && accel.command == ID_SEARCH_DIRECTORY
                       ? ID_FIND
                       : accel.command;
        }
    }
    return 0;
}

namespace {

// Modifiers are written in a fixed order whatever order they were combined in, so Ctrl|Shift with
// 'Z' gives "Ctrl+Shift+Z". A new Key value needs its own case below, or the text would end after
// the modifiers.
std::string KeyText(const Accelerator& accel) {
    std::string text;
    const auto mods = static_cast<unsigned>(accel.modifiers);
    if (mods & static_cast<unsigned>(KeyModifier::Ctrl)) {
        text += "Ctrl+";
    }
    if (mods & static_cast<unsigned>(KeyModifier::Shift)) {
        text += "Shift+";
    }
    if (mods & static_cast<unsigned>(KeyModifier::Alt)) {
        text += "Alt+";
    }
    switch (accel.key) {
        case Key::Letter:
            text += accel.letter;
            break;
        case Key::Backspace:
            text += "Backspace";
            break;
        case Key::Delete:
            text += "Del";
            break;
        case Key::Insert:
            text += "Ins";
            break;
        case Key::Enter:
            text += "Enter";
            break;
        case Key::F1:
            text += "F1";
            break;
        case Key::F6:
            text += "F6";
            break;
    }
    return text;
}

}  // namespace

std::string AcceleratorText(const MenuEntry& entry) {
    // The entry's own text wins over the table. Taking the part from tab + 1 is valid even when
    // the tab is the last character, which gives an empty string.
    if (const auto tab = entry.text.find('\t'); tab != std::string_view::npos) {
        return std::string(entry.text.substr(tab + 1));
    }
    // These have no command, so they leave before their id of 0 is compared with the table.
    if (entry.kind == K::Popup || entry.kind == K::Separator) {
        return "";
    }
    // Of several keys, the Ctrl+letter one is the one people know (Ctrl+X, not Shift+Del).
    const Accelerator* shown = nullptr;
    for (const Accelerator& accel : kAccelerators) {
        // The first row for the command is taken, and a later one replaces it only when it is a
        // letter key and the one held is not. For ID_EDIT_CUT, Shift+Del is held first and Ctrl+X
        // then replaces it; once a letter key is held, nothing replaces it. A command with no
        // letter key keeps its first row, so ID_ADD_CONTACT shows "Ctrl+Enter".
        if (accel.command == entry.id &&
            (shown == nullptr || (shown->key != Key::Letter && accel.key == Key::Letter))) {
            shown = &accel;
        }
    }
    return shown != nullptr ? KeyText(*shown) : "";
}

char Mnemonic(std::string_view text) {
    // Writing the bound as i + 1 < size keeps text[i + 1] in range and avoids the wrap-around that
    // size() - 1 would have on an empty text. An '&' at the very end therefore marks nothing.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                // A doubled '&' stands for a literal one, so both are skipped; otherwise the
                // second would be taken as a marker. "R&&D &Notes" gives 'N', not 'D'.
                ++i;
                continue;
            }
            const char c = text[i + 1];
            // Only a to z are raised, without using the locale: in "Sa&ve As..." the 'v' becomes
            // 'V'. Digits and other characters come back unchanged.
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return 0;
}

}  // namespace orbly::app
