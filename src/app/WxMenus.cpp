/*
 * Turns the toolkit-free menu tables into wxMenu objects and wx key events into the accelerator
 * table's form. The two directions meet in the command: a menu shows the key text from the table,
 * and KeyOf gives a pressed key in the form that can be compared with it. Neither function keeps
 * any state.
 */
#include "app/WxMenus.h"

#include <wx/event.h>
#include <wx/menu.h>

#include "core/StringTable.h"
#include "widgets/CommandImages.h"
#include "widgets/WxIds.h"
#include "widgets/WxText.h"

namespace orbly::app {

using widgets::Utf8;

wxMenu* BuildMenu(const std::vector<MenuEntry>& entries) {
    auto* menu = new wxMenu;
    for (const MenuEntry& entry : entries) {
        // The label, then the key that runs the command, after a tab.
        wxString label = Utf8(MenuLabel(entry.text));
        // wx takes the text after the tab as the item's shortcut. An entry without a key must get
        // no tab at all.
        if (const std::string keys = AcceleratorText(entry); !keys.empty()) {
            label += "\t" + Utf8(keys);
        }
        const wxString help = Utf8(CommandStatusText(entry.id));
        switch (entry.kind) {
            case MenuItemKind::Separator:
                menu->AppendSeparator();
                break;
            case MenuItemKind::Popup:
                // Submenus are built by recursion, to whatever depth the table has, and then
                // belong to the parent menu. A popup runs no command, so its label carries no key.
                menu->AppendSubMenu(BuildMenu(entry.children), Utf8(MenuLabel(entry.text)));
                break;
            case MenuItemKind::Check:
                menu->AppendCheckItem(widgets::ToWxId(entry.id), label, help);
                break;
            case MenuItemKind::Radio:
                // wx joins neighbouring radio items into one group, so the order of the entries
                // decides which ones exclude each other.
                menu->AppendRadioItem(widgets::ToWxId(entry.id), label, help);
                break;
            case MenuItemKind::Command: {
                // Menus show the commands' toolbar pictures beside their texts.
                auto* item = new wxMenuItem(menu, widgets::ToWxId(entry.id), label, help);
                // The picture is set before Append, because some wx ports take it only while the
                // item is being added.
                if (widgets::HasCommandBitmap(entry.id)) {
                    item->SetBitmap(widgets::CommandImage(entry.id));
                }
                menu->Append(item);
                break;
            }
        }
    }
    return menu;
}

// Collects the modifiers as bits, then names the key: letters go into `letter`, the special keys
// into `key`.
std::optional<Accelerator> KeyOf(const wxKeyEvent& event) {
    unsigned mods = 0;
    if (event.ControlDown()) {
        mods |= static_cast<unsigned>(KeyModifier::Ctrl);
    }
    if (event.ShiftDown()) {
        mods |= static_cast<unsigned>(KeyModifier::Shift);
    }
    if (event.AltDown()) {
        mods |= static_cast<unsigned>(KeyModifier::Alt);
    }
    Accelerator key{static_cast<KeyModifier>(mods), Key::Letter, 0, 0};
    const int code = event.GetKeyCode();
    if (code >= 'A' && code <= 'Z') {
        key.letter = static_cast<char>(code);
    } else if (code >= 'a' && code <= 'z') {
        // Small letters are stored as capitals, so 'c' and 'C' give the same key and only the
        // Shift bit tells them apart.
        key.letter = static_cast<char>(code - 'a' + 'A');
    } else {
        switch (code) {
            case WXK_BACK:
                key.key = Key::Backspace;
                break;
            case WXK_DELETE:
            // The number pad's Delete, Insert and Enter count as the same keys as those of the
            // main block.
            case WXK_NUMPAD_DELETE:
                key.key = Key::Delete;
                break;
            case WXK_INSERT:
            case WXK_NUMPAD_INSERT:
                key.key = Key::Insert;
                break;
            case WXK_RETURN:
            case WXK_NUMPAD_ENTER:
                key.key = Key::Enter;
                break;
            case WXK_F1:
                key.key = Key::F1;
                break;
            case WXK_F6:
                key.key = Key::F6;
                break;
            default:
                return std::nullopt;
        }
    }
    return key;
}

}  // namespace orbly::app
