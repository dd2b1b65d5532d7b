// The few things wxWidgets leaves out of GTK that the program needs: menus that show their keys
// without GTK running them, a file chooser that lists only programs, the cairo context a page is
// drawn on, and stopping a print job.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/string.h>

#include <optional>

class wxDC;
class wxFileDialog;
class wxWindow;
class wxPrintData;
class wxTopLevelWindow;
typedef struct _cairo cairo_t;

namespace orbly::widgets {

// The menu bar's shortcuts stay written in its menus, but GTK no longer runs them by itself: the
// window decides, key by key, whether the focused control or the program's command gets a key
// (a text field keeps Ctrl+A for select all). Call after the menu bar is set.
void LeaveMenuKeysToTheWindow(wxTopLevelWindow& window);

// The icon theme's icon of that name at `size` pixels, and at twice that for dense screens; a
// symbolic icon (the only kind many of Adwaita's actions have) coloured as the text of the
// controls, not in its file's pale grey. Nothing when the theme has no such icon.
std::optional<wxBitmapBundle> ThemeIcon(const wxString& name, int size);

// The file dialog lists folders and, of the files, only those the user may run, under `label`.
void ListOnlyPrograms(wxFileDialog& dialog, const wxString& label);

// The cairo context a DC draws on, its user unit made the DC's logical unit (wx draws with its
// own mapping on a printer's context and with cairo's on the others). Call cairo_restore on it
// when done. Nothing for a DC without cairo.
cairo_t* CairoInLogicalUnits(wxDC& dc);

// The name assistive technology (a screen reader, through AT-SPI) gives a control, on the control
// and on the part of it that takes the focus (a combo box's entry, a multi-line field's text);
// `label`, when given, is tied to the control as its label. Mnemonic marks ("&") are dropped.
void SetAccessibleName(wxWindow& control, const wxString& name, wxWindow* label = nullptr);

// Whether the clipboard holds text to paste. Asking the clipboard's owner waits for its answer,
// so the answer is kept until the clipboard changes hands (the menus and tool bar ask at every
// idle moment).
bool ClipboardHoldsText();

// Whether Caps Lock, Num Lock and Scroll Lock are on, as the keyboard's state is known here
// (wxGetKeyState asks the X server and waits for its answer, at every idle moment).
struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};
LockKeys LockKeyStates();

// Stops the print job running with these print settings (from within its page drawing): nothing
// more is drawn and nothing is sent to the printer.
void CancelRunningPrint(const wxPrintData& data);

}  // namespace orbly::widgets
