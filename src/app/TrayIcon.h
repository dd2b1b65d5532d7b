// The notification-area icon: a double click opens the window, the right button shows the tray
// menu. Its commands go to the main window like menu commands.
#pragma once

#include <wx/taskbar.h>

#include <functional>

namespace orbly::app {

class CTrayIcon final : public wxTaskBarIcon {
public:
    using CommandSink = std::function<void(int command)>;

    CTrayIcon(const wxString& tip, CommandSink sink);

protected:
    wxMenu* CreatePopupMenu() override;

private:
    CommandSink m_sink;
};

}  // namespace orbly::app
