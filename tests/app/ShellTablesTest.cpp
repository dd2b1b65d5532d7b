// The main window's tables and routing, checked without a screen.
#include <gtest/gtest.h>

#include <set>

#include "app/MenuLayout.h"
#include "app/RecentFileList.h"
#include "core/CommandIds.h"
#include "core/CommandTable.h"
#include "core/HelpTopics.h"
#include "core/StringTable.h"
#include "platform/Profile.h"
#include "support/TempDir.h"

namespace orbly::app {
namespace {

// Gathers the command ids of a menu and its submenus into one set, which is passed down so that a
// repeat is noticed even between two menus. Start with an empty set, or ids from an earlier call
// are reported as listed twice. A popup adds only its children, not an id of its own.
void CollectCommands(const std::vector<MenuEntry>& menu, std::set<int>& ids) {
    for (const auto& entry : menu) {
        if (entry.kind == MenuItemKind::Popup) {
            EXPECT_FALSE(entry.children.empty()) << entry.text;
            CollectCommands(entry.children, ids);
        } else if (entry.kind != MenuItemKind::Separator) {
            EXPECT_TRUE(ids.insert(entry.id).second) << "listed twice: " << entry.id;
        }
    }
}

TEST(ShellTables, EveryCommandHasItsStatusTextAndTip) {
    std::set<int> menuCommands;
    CollectCommands(MainMenu(), menuCommands);
    for (const int id : menuCommands) {
        EXPECT_FALSE(CommandStatusText(id).empty()) << id;
    }
    // Every toolbar button is also a menu command and has a tooltip.
    for (const auto& toolbar : Toolbars()) {
        EXPECT_TRUE(menuCommands.count(toolbar.id)) << toolbar.name;
        for (const int id : toolbar.buttons) {
            // A 0 in the button list is no command, so it has neither a menu entry nor a tip to
            // check.
            if (id != 0) {
                EXPECT_TRUE(menuCommands.count(id)) << id;
                EXPECT_FALSE(CommandTipText(id).empty()) << id;
            }
        }
    }
    // One stored string carries both texts: the status text, a line feed, then the tip.
    // CommandTipText returns the part after the line feed.
    EXPECT_EQ(LoadCommandString(cmd::ID_DIAL), "Dial the selected contact\nDial now");
    EXPECT_EQ(CommandTipText(cmd::ID_DIAL), "Dial now");
}

TEST(ShellTables, AcceleratorsAreUniqueAndReachCommands) {
    std::set<std::tuple<unsigned, int, char>> keys;
    for (const auto& accel : Accelerators()) {
        // Modifiers, key and letter together identify a shortcut. A second entry with the same
        // three makes insert report false, and the message names the command that came second.
        EXPECT_TRUE(keys.insert({static_cast<unsigned>(accel.modifiers),
                                 static_cast<int>(accel.key), accel.letter})
                        .second)
            << accel.command;
    }
    // The label ends at the tab; the shortcut text after it is dropped.
    EXPECT_EQ(MenuLabel("Save\tCtrl + S"), "Save");
}

// Each menu's mnemonics are its own, and every command a key runs shows the key in the menu.
void CheckMenu(const std::vector<MenuEntry>& menu, const std::string& where,
               std::set<int>& labelled) {
    // A new set for each call, so the same letter may serve in two different menus but not twice
    // in one. A popup's own letter counts in the menu that holds it.
    std::set<char> letters;
    for (const MenuEntry& entry : menu) {
        if (entry.kind == MenuItemKind::Separator) {
            continue;
        }
        if (const char letter = Mnemonic(entry.text); letter != 0) {
            EXPECT_TRUE(letters.insert(letter).second)
                << where << ": '" << letter << "' again in " << entry.text;
        }
        if (entry.kind == MenuItemKind::Popup) {
            CheckMenu(entry.children, std::string(entry.text), labelled);
        } else if (!AcceleratorText(entry).empty()) {
            // Only commands whose entry shows a key are gathered; the caller compares them with
            // the accelerator table.
            labelled.insert(entry.id);
        }
    }
}

TEST(ShellTables, MenusShowEveryShortcutAndTheirMnemonicsDiffer) {
    std::set<int> labelled;
    CheckMenu(MainMenu(), "menu bar", labelled);
    std::set<int> inMenus;
    CollectCommands(MainMenu(), inMenus);
    for (const Accelerator& accel : Accelerators()) {
        // A key may run a command that no menu lists; there is then no entry that could show it.
        if (inMenus.count(accel.command) != 0) {
            EXPECT_EQ(labelled.count(accel.command), 1u) << accel.command;
        }
    }
    // The result of FindCommand is dereferenced unchecked, so use this only with ids that are in
    // the main menu.
    const auto entry = [](int id) { return AcceleratorText(*FindCommand(MainMenu(), id)); };
    EXPECT_EQ(entry(cmd::ID_NEW_CONTACT), "Ctrl+N");
    EXPECT_EQ(entry(cmd::ID_ADD_CONTACT), "Ctrl+Enter");
    EXPECT_EQ(entry(cmd::ID_REMOVE_FAX), "Ctrl+Shift+A");
    EXPECT_EQ(entry(cmd::ID_DELETE_CONTACT), "Del");
    EXPECT_EQ(entry(cmd::ID_FILE_PRINT_FLOW), "Ctrl+P");
    EXPECT_EQ(entry(cmd::ID_EDIT_CUT), "Ctrl+X");
    EXPECT_EQ(entry(cmd::ID_SEARCH_DIRECTORY), "Ctrl+F");
    // A doubled ampersand is a literal one, so D is passed over and the T after the single
    // ampersand is the mnemonic.
    EXPECT_EQ(Mnemonic("R&&D &Tools"), 'T');
}

// The same key can give different commands depending on where the focus is. The command member of
// each key passed in is 0, so a non-zero result has to come from the program's own table.
TEST(ShellTables, ATextFieldKeepsItsEditingKeys) {
    constexpr auto kCtrl = KeyModifier::Ctrl;
    const struct {
        Accelerator key;
        KeyFocus focus;
        // An expected 0 has two causes: the field keeps the key for itself, as with Ctrl+A in a
        // text field, or no command answers it, as with Ctrl+B elsewhere.
        int command;
    } cases[] = {
        {{kCtrl, Key::Letter, 'A', 0}, KeyFocus::TextField, 0},
        {{kCtrl, Key::Letter, 'A', 0}, KeyFocus::Other, cmd::ID_ADD_FAX},
        {{kCtrl | KeyModifier::Shift, Key::Letter, 'U', 0}, KeyFocus::TextField, 0},
        {{kCtrl, Key::Letter, 'E', 0}, KeyFocus::TextField, 0},
        {{kCtrl, Key::Letter, 'O', 0}, KeyFocus::Other, cmd::ID_ADD_VOICE},
        // The edit commands themselves work on the field's text.
        {{kCtrl, Key::Letter, 'C', 0}, KeyFocus::TextField, cmd::ID_EDIT_COPY},
        {{kCtrl, Key::Letter, 'Z', 0}, KeyFocus::TextField, cmd::ID_EDIT_UNDO},
        {{kCtrl, Key::Letter, 'S', 0}, KeyFocus::TextField, cmd::ID_FILE_SAVE},
        {{kCtrl, Key::Enter, 0, 0}, KeyFocus::TextField, cmd::ID_ADD_CONTACT},
        {{kCtrl, Key::Letter, 'B', 0}, KeyFocus::Other, 0},
        // Ctrl+F goes to the search field from anywhere; in it, it opens Find. Enter there
        // goes down into what the search found; Ctrl+A selects its words.
        {{kCtrl, Key::Letter, 'F', 0}, KeyFocus::Other, cmd::ID_SEARCH_DIRECTORY},
        {{kCtrl, Key::Letter, 'F', 0}, KeyFocus::TextField, cmd::ID_SEARCH_DIRECTORY},
        {{kCtrl, Key::Letter, 'F', 0}, KeyFocus::SearchField, cmd::ID_FIND},
        {{KeyModifier::None, Key::Enter, 0, 0}, KeyFocus::SearchField, 0},
        {{KeyModifier::None, Key::Enter, 0, 0}, KeyFocus::TextField, cmd::ID_UPDATE_CONTACT},
        {{kCtrl, Key::Letter, 'A', 0}, KeyFocus::SearchField, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandForKey(c.key, c.focus), c.command) << c.key.letter;
    }
}

TEST(CommandTable, UnhandledCommandsAreDisabledAndTheFirstHandlerWins) {
    CCommandTable table;
    std::vector<int> ran;
    bool enabled = false;
    // This range takes in 11, which the next line adds again with a handler that records -11. The
    // 11 in the final list shows that the earlier entry ran.
    table.Add(10, 12, [&](int id) { ran.push_back(id); });
    table.Add(11, [&](int id) { ran.push_back(-id); });
    table.Add(
        20, [&](int id) { ran.push_back(id); },
        [&](int) {
            // The flag is captured by reference and read whenever the state is asked for, so
            // setting it later enables command 20 without a new Add.
            return CommandState{enabled, true};
        });

    EXPECT_TRUE(table.Execute(11));
    EXPECT_FALSE(table.Execute(13));
    EXPECT_FALSE(table.State(13).enabled);
    EXPECT_FALSE(table.Execute(20));  // disabled
    enabled = true;
    EXPECT_TRUE(table.Execute(20));
    EXPECT_TRUE(table.State(20).checked);
    // The refused calls for 13 and for the disabled 20 left no trace: Execute returned false
    // without running a handler.
    EXPECT_EQ(ran, (std::vector<int>{11, 20}));
}

TEST(RecentFileList, KeepsTheLastFourOnceEachAndSurvivesARestart) {
    test::TempDir dir;
    CRecentFileList list;
    for (const char* path : {"/a.adr", "/b.adr", "/c.adr", "/a.adr", "/d.adr", "/e.adr"}) {
        list.Add(path);
    }
    // Newest first. The second /a.adr moves that path to the front, giving a, c, b; then d and e
    // come in before it, and b, now fifth, drops out.
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"/e.adr", "/d.adr", "/a.adr", "/c.adr"}));
    list.Add("/R&D.adr");
    // The ampersand in the name is doubled so that the menu shows it instead of taking the next
    // letter as a mnemonic. Index 0 is numbered 1.
    EXPECT_EQ(list.MenuText(0), "&1 /R&&D.adr");
    list.Remove(1);
    {
        // The block ends this profile's life before the file is opened again for loading.
        platform::CProfile profile(dir.File("store.conf"));
        list.Save(profile);
    }
    CRecentFileList loaded;
    loaded.Load(platform::CProfile(dir.File("store.conf")));
    EXPECT_EQ(loaded.Items(), (std::vector<std::string>{"/R&D.adr", "/d.adr", "/a.adr"}));
}

TEST(HelpTopics, ContextNumbersLeadToTheirPages) {
    // The low 16 bits are the control number: 1546 is 0x060A and 1543 is 0x0607. The upper half,
    // 0x83ED, is the same for both.
    EXPECT_EQ(ControlHelpContext(kFormTemplate, 1546), 0x83ED060Au);
    EXPECT_EQ(ControlHelpContext(kFormTemplate, 1543), 0x83ED0607u);
    // Every help number of the form leads to a page of the help book of its own.
    for (const auto& pair : FormHelpIds()) {
        if (pair.context != 0) {
            // The index page is what an unknown number gets, as the last check shows, so it would
            // mean that this control has no page.
            EXPECT_NE(HelpTopicFor(pair.context), "index.html") << pair.control;
        }
    }
    EXPECT_EQ(HelpContextFor(FormHelpIds(), 1548), 0u);  // the message area has none
    EXPECT_EQ(HelpTopicFor(kDirectoryHelp), "directory.html");
    EXPECT_EQ(HelpTopicFor(HelpContextFor(FormHelpIds(), 1547)), "form.html#notes");
    EXPECT_EQ(HelpTopicFor(0x83F50516), "dialogs.html#find");  // Find's name button
    EXPECT_EQ(HelpTopicFor(0x12345678), "index.html");
}

}  // namespace
}  // namespace orbly::app
