/*
 * Gives the input fields of a dialog an accessible name from the text in front of them. An event
 * filter sees the dialog's show event and walks down its child windows in order, carrying the
 * latest static text along until an input field takes it. A field that already has a name in GTK's
 * accessibility layer keeps it.
 */
#include "widgets/AccessibleDialogs.h"

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "widgets/GtkIntegration.h"

namespace orbly::widgets {
namespace {

bool TakesInput(const wxWindow& window) {
    return dynamic_cast<const wxTextCtrl*>(&window) != nullptr ||
           dynamic_cast<const wxComboBox*>(&window) != nullptr ||
           dynamic_cast<const wxComboCtrl*>(&window) != nullptr ||
           dynamic_cast<const wxChoice*>(&window) != nullptr ||
           dynamic_cast<const wxSpinCtrl*>(&window) != nullptr ||
           dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr ||
           dynamic_cast<const wxListBox*>(&window) != nullptr ||
           dynamic_cast<const wxListCtrl*>(&window) != nullptr;
}

// A window without a GTK widget counts as named, so the caller passes over it; a null or empty ATK
// name counts as none.
bool HasAccessibleName(wxWindow& window) {
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr) {
        return true;  // nothing to name
    }
    const char* name = atk_object_get_name(gtk_widget_get_accessible(widget));
    return name != nullptr && *name != '\0';
}

}  // namespace

void NameFieldsByTheirLabels(wxWindow& window) {
    wxStaticText* label = nullptr;
    for (wxWindow* child : window.GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child)) {
            label = text->GetLabel().Strip(wxString::both).empty() ? nullptr : text;
            continue;
        }
        if (TakesInput(*child)) {
            if (label != nullptr && !HasAccessibleName(*child)) {
                // A label ends with a colon on the screen; the name is the words.
                wxString name = wxStripMenuCodes(label->GetLabel()).Strip(wxString::both);
                // "&Find what:" has lost its "&" above and becomes "Find what" here.
                if (name.EndsWith(":")) {
                    name.RemoveLast();
                }
                SetAccessibleName(*child, name, label);
            }
            // Dropped even if the field kept its own name, or the label would wrongly name the
            // next field.
            label = nullptr;  // a label names one field
            continue;
        }
        // The nested call starts without a label: one outside a panel names nothing inside it, but
        // still waits for the next field beside the panel.
        NameFieldsByTheirLabels(*child);
    }
}

CAccessibleDialogs::CAccessibleDialogs() {
    wxEvtHandler::AddFilter(this);
}

CAccessibleDialogs::~CAccessibleDialogs() {
    // wxWidgets keeps only the pointer, which must not outlive this object.
    wxEvtHandler::RemoveFilter(this);
}

int CAccessibleDialogs::FilterEvent(wxEvent& event) {
    if (event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown()) {
        if (auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject())) {
            NameFieldsByTheirLabels(*dialog);
        }
    }
    // Lets the event go on to its normal handlers.
    return Event_Skip;
}

}  // namespace orbly::widgets
