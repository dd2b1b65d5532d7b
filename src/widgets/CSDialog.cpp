/*
 * Turns a help key, a help-pointer click or a right click into a help topic for the control
 * concerned. The handlers sit on the dialog or page and receive the events that propagate up from
 * its controls. Each finds the control, looks up its id in the help table and passes the context
 * number to ShowHelp. Dialogs supply their table through a virtual method, while property pages
 * share a single one.
 */
#include "widgets/CSDialog.h"

#include <wx/combo.h>
#include <wx/cshelp.h>
#include <wx/menu.h>

#include "widgets/HelpRequest.h"
#include "widgets/TextEditMenu.h"

namespace orbly::widgets {
namespace {

constexpr int kWhatsThis = 1;

// 0 stands for no topic, which is also the answer for no control.
std::uint32_t ContextOf(const wxWindow* control, std::span<const HelpPair> table) {
    return control != nullptr ? HelpContextFor(table, control->GetId()) : 0;
}

// Returned by reference so that the setter can replace it; empty until then. A span owns nothing,
// so the array behind it must outlive its use.
std::span<const HelpPair>& SharedPageTable() {
    static std::span<const HelpPair> table;
    return table;
}

}  // namespace

void BindContextHelp(wxWindow& window, std::function<std::span<const HelpPair>()> table) {
    window.Bind(wxEVT_CHAR_HOOK, [table](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE) {
            widgets::ShowHelp(ContextOf(wxWindow::FindFocus(), table()));
            return;
        }
        if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_SHIFT) {
            // The constructor itself runs the help-pointer mode until the user clicks; the click
            // then arrives as wxEVT_HELP in the handler below.
            wxContextHelp help(wxDynamicCast(event.GetEventObject(), wxWindow));
            return;
        }
        event.Skip();
    });
    window.Bind(wxEVT_HELP, [table](wxHelpEvent& event) {
        widgets::ShowHelp(ContextOf(wxDynamicCast(event.GetEventObject(), wxWindow), table()));
    });
    window.Bind(wxEVT_CONTEXT_MENU, [&window, table](wxContextMenuEvent& event) {
        wxWindow* control = wxDynamicCast(event.GetEventObject(), wxWindow);
        // A combo box's edit part stands for the combo box.
        if (control != nullptr && wxDynamicCast(control->GetParent(), wxComboCtrl) != nullptr) {
            control = control->GetParent();
        }
        const std::uint32_t context = ContextOf(control, table());
        auto* entry = dynamic_cast<wxTextEntry*>(control);
        // With neither a topic nor text to edit, the event passes on to other handlers. This also
        // covers a null control, so the code below can dereference it whenever entry is set.
        if (context == 0 && entry == nullptr) {
            event.Skip();
            return;
        }
        // A text field keeps its editing commands beside "What's This?".
        wxMenu menu;
        if (entry != nullptr) {
            widgets::AppendTextEditItems(menu, *control, *entry);
        }
        if (context != 0) {
            if (entry != nullptr) {
                menu.AppendSeparator();
            }
            menu.Append(kWhatsThis, "&What's This?");
        }
        const int chosen = window.GetPopupMenuSelectionFromUser(menu);
        // Tested before the editing commands, so none of those may use the id 1.
        if (chosen == kWhatsThis) {
            widgets::ShowHelp(context);
        } else if (entry != nullptr) {
            widgets::RunTextEditItem(chosen, *control, *entry);
        }
    });
}

CCSDialog::CCSDialog(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style) {
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
    // The table is asked for at each event, when the derived dialog is complete; a call from this
    // constructor would reach only the base's empty table.
    BindContextHelp(*this, [this] { return GetHelpIDs(); });
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        CreateTooltips();
        // Lets wxDialog's own handling of the event follow, which transfers data to the controls.
        event.Skip();
    });
}

CCSPropertyPage::CCSPropertyPage(wxWindow* parent) : wxPanel(parent) {
    // Looked up at each event, so a table set after the page was built still applies.
    BindContextHelp(*this, [] { return PageHelpIDs(); });
}

void CCSPropertyPage::SetPageHelpIDs(std::span<const HelpPair> table) {
    SharedPageTable() = table;
}

std::span<const HelpPair> CCSPropertyPage::PageHelpIDs() {
    return SharedPageTable();
}

}  // namespace orbly::widgets
