/*
 * Reaches through wxWidgets' native handles to GTK, GDK, ATK and cairo. The functions do not
 * depend on each other, and those working on a control, dialog or window check its handle first
 * and do nothing without one. The one answer kept between calls is the clipboard's, which a GTK
 * signal marks as outdated. As with GTK calls in general, they belong on the GUI thread.
 */
#include "widgets/GtkIntegration.h"

#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/cmndata.h>
#include <wx/combo.h>
#include <wx/dc.h>
#include <wx/filedlg.h>
#include <wx/graphics.h>
#include <wx/gtk/print.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <vector>

namespace orbly::widgets {

void LeaveMenuKeysToTheWindow(wxTopLevelWindow& window) {
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr || !GTK_IS_WINDOW(widget)) {
        return;
    }
    // The menus keep their accelerator groups, which label the items; the window stops
    // activating them.
    std::vector<GtkAccelGroup*> groups;
    // The list belongs to GTK and changes as groups are removed, so the groups are copied out
    // before the loop below removes them. It must not be freed here.
    for (GSList* item = gtk_accel_groups_from_object(G_OBJECT(widget)); item != nullptr;
         item = item->next) {
        groups.push_back(static_cast<GtkAccelGroup*>(item->data));
    }
    for (GtkAccelGroup* group : groups) {
        gtk_window_remove_accel_group(GTK_WINDOW(widget), group);
    }
}

std::optional<wxBitmapBundle> ThemeIcon(const wxString& name, int size) {
    GtkIconTheme* theme = gtk_icon_theme_get_default();
    if (theme == nullptr) {
        return std::nullopt;
    }
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    // GDK takes channels from 0 to 1, wx gives 0 to 255: 51 becomes 0.2.
    const GdkRGBA foreground{text.Red() / 255.0, text.Green() / 255.0, text.Blue() / 255.0, 1.0};
    wxVector<wxBitmap> bitmaps;
    // A size of 16 asks for 16 and 32 pixels. If either fails, the whole icon is given up, so a
    // bundle has both.
    for (const int pixels : {size, size * 2}) {
        GtkIconInfo* info =
            gtk_icon_theme_lookup_icon(theme, name.utf8_str(), pixels, GTK_ICON_LOOKUP_FORCE_SIZE);
        if (info == nullptr) {
            return std::nullopt;
        }
        GError* error = nullptr;
        GdkPixbuf* pixbuf = gtk_icon_info_is_symbolic(info)
                                ? gtk_icon_info_load_symbolic(info, &foreground, nullptr, nullptr,
                                                              nullptr, nullptr, &error)
                                : gtk_icon_info_load_icon(info, &error);
        // The loaded picture holds its own reference, so the lookup result can go before the
        // outcome is checked.
        g_object_unref(info);
        if (pixbuf == nullptr) {
            if (error != nullptr) {
                g_error_free(error);
            }
            return std::nullopt;
        }
        bitmaps.push_back(wxBitmap(pixbuf));  // the bitmap takes the picture over
    }
    return wxBitmapBundle::FromBitmaps(bitmaps);
}

namespace {

// Called by the chooser for the files it lists. stat follows links, so a link to a program passes;
// the regular-file test keeps out folders, whose execute bit means something else; access asks
// about the current user's rights.
gboolean IsRunnableFile(const GtkFileFilterInfo* info, gpointer /*unused*/) {
    struct stat status {};
    return info->filename != nullptr && ::stat(info->filename, &status) == 0 &&
           S_ISREG(status.st_mode) && ::access(info->filename, X_OK) == 0;
}

}  // namespace

void ListOnlyPrograms(wxFileDialog& dialog, const wxString& label) {
    GtkWidget* widget = dialog.GetHandle();
    if (widget == nullptr || !GTK_IS_FILE_CHOOSER(widget)) {
        return;
    }
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(widget);
    GSList* existing = gtk_file_chooser_list_filters(chooser);
    for (GSList* item = existing; item != nullptr; item = item->next) {
        gtk_file_chooser_remove_filter(chooser, GTK_FILE_FILTER(item->data));
    }
    // Frees only the list's links. The chooser owned the filters and let go of them on removal.
    g_slist_free(existing);
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, label.utf8_str());
    // The FILENAME flag makes GTK fill in info->filename, which the callback reads.
    gtk_file_filter_add_custom(filter, GTK_FILE_FILTER_FILENAME, IsRunnableFile, nullptr, nullptr);
    // The chooser takes ownership of the new filter, so it is not released here.
    gtk_file_chooser_add_filter(chooser, filter);
    gtk_file_chooser_set_filter(chooser, filter);
}

cairo_t* CairoInLogicalUnits(wxDC& dc) {
    // A DC drawing through a graphics context (a bitmap's, the preview's) keeps its mapping in
    // the context's matrix already.
    if (wxGraphicsContext* graphics = dc.GetGraphicsContext()) {
        auto* cr = static_cast<cairo_t*>(graphics->GetNativeContext());
        // Saves only on a real context, so a caller's cairo_restore matches exactly one save.
        if (cr != nullptr) {
            cairo_save(cr);
        }
        return cr;
    }
    // The printer's DC maps every coordinate itself onto a context in device units.
    auto* cr = static_cast<cairo_t*>(dc.GetHandle());
    if (cr == nullptr) {
        return nullptr;
    }
    cairo_save(cr);
    constexpr wxCoord kLarge = 1 << 20;
    // The offset is in device units, so it has to come before the scaling, which would otherwise
    // multiply it.
    cairo_translate(cr, dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(0));
    // Converted lengths are rounded to whole units, so the scale is measured over 1048576 of them.
    // A factor of 0.24 would round to 0 over one unit, but here gives 251658 / 1048576, very
    // nearly 0.24.
    cairo_scale(cr, static_cast<double>(dc.LogicalToDeviceXRel(kLarge)) / kLarge,
                static_cast<double>(dc.LogicalToDeviceYRel(kLarge)) / kLarge);
    return cr;
}

void SetAccessibleName(wxWindow& control, const wxString& name, wxWindow* label) {
    GtkWidget* widget = control.GetHandle();
    if (widget == nullptr) {
        return;
    }
    std::vector<GtkWidget*> parts = {widget};
    // A combo control wx draws itself types into a text field of its own.
    if (auto* combo = dynamic_cast<wxComboCtrl*>(&control);
        combo != nullptr && combo->GetTextCtrl() != nullptr &&
        combo->GetTextCtrl()->GetHandle() != nullptr) {
        parts.push_back(combo->GetTextCtrl()->GetHandle());
    } else if (GTK_IS_SCROLLED_WINDOW(widget) ||
               (GTK_IS_COMBO_BOX(widget) && gtk_combo_box_get_has_entry(GTK_COMBO_BOX(widget)))) {
        if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget))) {
            parts.push_back(child);
        }
    }
    // Held in a variable so that the pointer from c_str stays valid throughout the loop.
    const std::string utf8 = wxStripMenuCodes(name).utf8_string();
    for (GtkWidget* part : parts) {
        atk_object_set_name(gtk_widget_get_accessible(part), utf8.c_str());
    }
    if (label != nullptr && label->GetHandle() != nullptr && GTK_IS_LABEL(label->GetHandle())) {
        // The last part is the inner text field when one was found, else the control itself, so
        // the label's mnemonic leads to where typing goes.
        gtk_label_set_mnemonic_widget(GTK_LABEL(label->GetHandle()), parts.back());
    }
}

namespace {
// While this is false, g_clipboardHoldsText is out of date and must not be used.
bool g_clipboardKnown = false;
bool g_clipboardHoldsText = false;
}  // namespace

bool ClipboardHoldsText() {
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    // A static initialiser runs once, so repeated calls do not connect the handler again.
    static const bool watching = [clipboard] {
        g_signal_connect(
            clipboard, "owner-change",
            G_CALLBACK(+[](GtkClipboard*, GdkEvent*, gpointer) { g_clipboardKnown = false; }),
            nullptr);
        return true;
    }();
    if (!g_clipboardKnown && watching) {
        g_clipboardHoldsText = gtk_clipboard_wait_is_text_available(clipboard) != FALSE;
        g_clipboardKnown = true;
    }
    return g_clipboardHoldsText;
}

LockKeys LockKeyStates() {
    GdkDisplay* display = gdk_display_get_default();
    GdkKeymap* keymap = display != nullptr ? gdk_keymap_get_for_display(display) : nullptr;
    if (keymap == nullptr) {
        return {};
    }
    // The values fill LockKeys by position, so they must keep the order caps, num, scroll.
    return {gdk_keymap_get_caps_lock_state(keymap) != FALSE,
            gdk_keymap_get_num_lock_state(keymap) != FALSE,
            gdk_keymap_get_scroll_lock_state(keymap) != FALSE};
}

void CancelRunningPrint(const wxPrintData& data) {
    // Copies of print settings share their GTK settings, which hold the running operation.
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    // Both tests matter: the cast gives null for settings that are not GTK's, and the job is null
    // when no print is running.
    if (native != nullptr && native->GetPrintJob() != nullptr) {
        gtk_print_operation_cancel(native->GetPrintJob());
    }
}

}  // namespace orbly::widgets
