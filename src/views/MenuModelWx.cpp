#include "views/MenuModelWx.h"

#include "ui/WxIds.h"
#include "ui/WxText.h"

namespace orbly::views {
namespace {

void Fill(wxMenu& menu, const MenuModel& model) {
    for (const MenuModelItem& item : model) {
        if (item.IsSeparator()) {
            menu.AppendSeparator();
        } else if (!item.submenu.empty()) {
            auto sub = std::make_unique<wxMenu>();
            Fill(*sub, item.submenu);
            menu.AppendSubMenu(sub.release(), ui::Utf8(item.text));
        } else {
            // The default item (the double-click action) is not drawn bold by this toolkit.
            wxMenuItem* added = menu.Append(ui::ToWxId(item.command), ui::Utf8(item.text));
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
