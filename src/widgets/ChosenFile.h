// The file an open or save dialog ended on.
#pragma once

#include <wx/filedlg.h>

namespace orbly::widgets {

// GTK answers the path only while its chooser is on screen; the folder and the name it keeps.
inline wxString ChosenPath(const wxFileDialog& dialog) {
    wxString path = dialog.GetPath();
    if (path.empty() && !dialog.GetFilename().empty()) {
        path = dialog.GetDirectory() + "/" + dialog.GetFilename();
    }
    return path;
}

}  // namespace orbly::widgets
