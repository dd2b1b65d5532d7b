/*
 * Shows the program's icon in the notification area and passes the user's actions there to one
 * command sink. A double click sends the open command; menu choices send their own. Menu ids are
 * converted to wx ids when the menu is built and converted back when an item is chosen.
 */
#include "app/TrayIcon.h"

#include <wx/menu.h>

#include "app/MenuLayout.h"
#include "core/CommandIds.h"
#include "widgets/CommandImages.h"
#include "widgets/WxIds.h"
#include "widgets/WxText.h"

namespace orbly::app {

CTrayIcon::CTrayIcon(const wxString& tip, CommandSink sink) : m_sink(std::move(sink)) {
    // The notification area shows at most 63 characters of a tip.
    SetIcon(widgets::AppIcon(32), tip.Left(63));
    Bind(wxEVT_TASKBAR_LEFT_DCLICK, [this](wxTaskBarIconEvent&) { m_sink(cmd::ID_TRAY_OPEN); });
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_sink(widgets::FromWxId(event.GetId())); });
}

// wxWidgets deletes the returned menu after use, so each call must build a new one.
wxMenu* CTrayIcon::CreatePopupMenu() {
    auto* menu = new wxMenu;
    for (const MenuEntry& entry : TrayMenu()) {
        if (entry.kind == MenuItemKind::Separator) {
            menu->AppendSeparator();
        } else {
            menu->Append(widgets::ToWxId(entry.id), widgets::Utf8(entry.text));
        }
    }
    return menu;
}

}  // namespace orbly::app
