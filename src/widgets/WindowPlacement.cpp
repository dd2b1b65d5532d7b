#include "widgets/WindowPlacement.h"

#include <dlfcn.h>
#include <wx/toplevel.h>

#include <memory>

namespace orbly::widgets {
namespace {

// wx offers no way to move a window it believes to be in place already, and the GTK headers
// are not needed for one call: the function is looked up in the GTK library wx has loaded.
using GtkMove = void (*)(void* gtkWindow, int x, int y);

GtkMove GtkWindowMove() {
    static const auto function =
        reinterpret_cast<GtkMove>(::dlsym(RTLD_DEFAULT, "gtk_window_move"));
    return function;
}

}  // namespace

void KeepPlacement(wxTopLevelWindow& window, const wxPoint& position) {
    window.Move(position);
    // The window manager places the window when it maps it and reports that placement as the
    // first move; the window is then moved where it belongs, once.
    auto pending = std::make_shared<bool>(true);
    window.Bind(wxEVT_MOVE, [&window, position, pending](wxMoveEvent& event) {
        event.Skip();
        if (!*pending || !window.IsShownOnScreen()) {
            return;
        }
        *pending = false;
        if (window.GetPosition() != position && !window.IsMaximized()) {
            window.CallAfter([&window, position] {
                if (const GtkMove move = GtkWindowMove()) {
                    move(window.GetHandle(), position.x, position.y);
                }
            });
        }
    });
}

}  // namespace orbly::widgets
