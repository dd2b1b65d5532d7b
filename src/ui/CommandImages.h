// The program's own small pictures, drawn rather than loaded: toolbar and menu images of the
// commands, the pictures of the form's action buttons, the mode tabs' icons and the tray icon.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

namespace orbly::ui {

// A 16 by 16 image for a command; a plain square for a command without its own picture.
wxBitmap CommandBitmap(int command);
// Whether the command has a picture of its own (toolbar commands do; menus show them too).
bool HasCommandBitmap(int command);

// Pictures by resource number: the form's buttons (1228 fax, 1229 dial, 1230 letter, 1231 web,
// 1232 email, 30 by 14 dialog units), the dialogs' OK/Yes (1213) and Cancel/No (1214) and the
// mode tabs' icons (1101 dialer, 1102 email, 1104 web,
// 1105 letters, 16 by 16).
wxBitmap PictureBitmap(int picture, const wxSize& size);

// The program's icon (resource 1106), for the tray and the window.
wxIcon AppIcon(int size = 32);

}  // namespace orbly::ui
