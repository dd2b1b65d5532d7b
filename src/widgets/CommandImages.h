// The program's small pictures: toolbar and menu images of the commands (from the icon theme
// where it has them, else drawn), the pictures of the form's action buttons, the mode tabs' icons
// and the tray icon.
#pragma once

#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>

namespace orbly::widgets {

// A command's picture: the desktop icon theme's icon for what it does, which follows the
// user's theme and scales on HiDPI screens; our own drawn picture where the theme has none.
wxBitmapBundle CommandImage(int command);
// The theme icon a command shows: the first of its freedesktop names the desktop's theme has;
// nothing when it shows its drawn picture.
std::optional<std::string> CommandThemeIcon(int command);
// The drawn 16 by 16 picture of a command; a plain square for one without a picture of its own.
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
// The program's icon in the sizes window managers and task bars pick from.
wxIconBundle AppIcons();

}  // namespace orbly::widgets
