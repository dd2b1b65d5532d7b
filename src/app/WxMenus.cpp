#include "app/WxMenus.h"

#include <wx/menu.h>

#include "core/StringTable.h"
#include "widgets/CommandImages.h"
#include "widgets/WxIds.h"
#include "widgets/WxText.h"

namespace orbly::app {

using widgets::Utf8;

wxAcceleratorEntry ToWx(const Accelerator& accel) {
    int flags = wxACCEL_NORMAL;
    const auto mods = static_cast<unsigned>(accel.modifiers);
    if (mods & static_cast<unsigned>(KeyModifier::Ctrl)) {
        flags |= wxACCEL_CTRL;
    }
    if (mods & static_cast<unsigned>(KeyModifier::Shift)) {
        flags |= wxACCEL_SHIFT;
    }
    if (mods & static_cast<unsigned>(KeyModifier::Alt)) {
        flags |= wxACCEL_ALT;
    }
    int key = 0;
    switch (accel.key) {
        case Key::Letter:
            key = accel.letter;
            break;
        case Key::Backspace:
            key = WXK_BACK;
            break;
        case Key::Delete:
            key = WXK_DELETE;
            break;
        case Key::Insert:
            key = WXK_INSERT;
            break;
        case Key::Enter:
            key = WXK_RETURN;
            break;
        case Key::F1:
            key = WXK_F1;
            break;
        case Key::F6:
            key = WXK_F6;
            break;
    }
    return wxAcceleratorEntry(flags, key, widgets::ToWxId(accel.command));
}

wxMenu* BuildMenu(const std::vector<MenuEntry>& entries) {
    auto* menu = new wxMenu;
    for (const MenuEntry& entry : entries) {
        // The accelerator text after the tab is shown by the accelerator table's keys; the menu
        // item carries the label and the command's status text.
        const wxString label = Utf8(MenuLabel(entry.text));
        const wxString help = Utf8(CommandStatusText(entry.id));
        switch (entry.kind) {
            case MenuItemKind::Separator:
                menu->AppendSeparator();
                break;
            case MenuItemKind::Popup:
                menu->AppendSubMenu(BuildMenu(entry.children), label);
                break;
            case MenuItemKind::Check:
                menu->AppendCheckItem(widgets::ToWxId(entry.id), label, help);
                break;
            case MenuItemKind::Radio:
                menu->AppendRadioItem(widgets::ToWxId(entry.id), label, help);
                break;
            case MenuItemKind::Command: {
                // Menus show the commands' toolbar pictures beside their texts.
                auto* item = new wxMenuItem(menu, widgets::ToWxId(entry.id), label, help);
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

namespace {

// The accelerator text a menu entry shows, in the form the toolkit understands.
wxString AcceleratorText(std::string_view text) {
    const auto tab = text.find('\t');
    if (tab == std::string_view::npos) {
        return {};
    }
    std::string keys;
    for (const char c : text.substr(tab + 1)) {
        if (c != ' ') {
            keys += c;
        }
    }
    return Utf8(keys);
}

}  // namespace

void AddAcceleratorTexts(wxMenu& menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuItemKind::Popup) {
            continue;
        }
        const wxString keys = AcceleratorText(entry.text);
        if (!keys.empty()) {
            if (wxMenuItem* item = menu.FindItem(widgets::ToWxId(entry.id))) {
                item->SetItemLabel(Utf8(MenuLabel(entry.text)) + "\t" + keys);
            }
        }
    }
}

}  // namespace orbly::app
