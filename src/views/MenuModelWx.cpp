/*
 * Turns a menu model into a wxMenu by walking its items and calling itself for submenus, with the
 * finished menu owned by the caller.
 */
#include "views/MenuModelWx.h"

#include "widgets/WxIds.h"
#include "widgets/WxText.h"

namespace orbly::views {
namespace {

void Fill(wxMenu& menu, const MenuModel& model) {
    for (const MenuModelItem& item : model) {
        if (item.IsSeparator()) {
            // An item with a submenu has its own command and enabled flag ignored.
            menu.AppendSeparator();
        } else if (!item.submenu.empty()) {
            auto sub = std::make_unique<wxMenu>();
            Fill(*sub, item.submenu);
            // The parent menu takes ownership of the submenu, hence the release.
            menu.AppendSubMenu(sub.release(), widgets::Utf8(item.text));
        } else {
            // The default item (the double-click action) is not drawn bold by this toolkit.
            wxMenuItem* added =
                menu.Append(widgets::ToWxId(item.command), widgets::Utf8(item.text));
            added->Enable(item.enabled);
        }
    }
}

}  // namespace

std::unique_ptr<wxMenu> BuildWxMenu(const MenuModel& model) {
    auto menu = std::make_unique<wxMenu>();
    Fill(*menu, model);
    return menu;
}

}  // namespace orbly::views
