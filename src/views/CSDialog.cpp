/*
 * Gives dialogs and pages their context help by turning three kinds of request into a control id,
 * then a help context number, then a ShowHelp call. The table is fetched at each request through a
 * function. That lets a dialog answer with its own GetHelpIDs override, which could not be reached
 * while the base constructor runs.
 */
#include "views/CSDialog.h"

#include <wx/cshelp.h>
#include <wx/menu.h>

#include "ui/HelpRequest.h"

namespace orbly::views {
namespace {

constexpr int kWhatsThis = 1;

std::uint32_t ContextOf(const wxWindow* control, std::span<const HelpPair> table) {
    // Zero stands for no control.
    return control != nullptr ? HelpContextFor(table, control->GetId()) : 0;
}

std::span<const HelpPair>& SharedPageTable() {
    static std::span<const HelpPair> table;
    return table;
}

}  // namespace

void BindContextHelp(wxWindow& window, std::function<std::span<const HelpPair>()> table) {
    window.Bind(wxEVT_CHAR_HOOK, [table](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE) {
            ui::ShowHelp(ContextOf(wxWindow::FindFocus(), table()));
            return;
        }
        if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_SHIFT) {
            // The constructor itself runs the help pointer until the user clicks; the click then
            // arrives as the wxEVT_HELP handled below.
            wxContextHelp help(wxDynamicCast(event.GetEventObject(), wxWindow));
            return;
        }
        event.Skip();
    });
    window.Bind(wxEVT_HELP, [table](wxHelpEvent& event) {
        ui::ShowHelp(ContextOf(wxDynamicCast(event.GetEventObject(), wxWindow), table()));
    });
    window.Bind(wxEVT_CONTEXT_MENU, [&window, table](wxContextMenuEvent& event) {
        auto* control = wxDynamicCast(event.GetEventObject(), wxWindow);
        const std::uint32_t context = ContextOf(control, table());
        // A control without a topic gets no "What's This?" menu, and the event goes on to other
        // handlers.
        if (context == 0) {
            event.Skip();
            return;
        }
        wxMenu menu;
        menu.Append(kWhatsThis, "&What's This?");
        if (window.GetPopupMenuSelectionFromUser(menu) == kWhatsThis) {
            ui::ShowHelp(context);
        }
    });
}

CCSDialog::CCSDialog(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style) {
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
    BindContextHelp(*this, [this] { return GetHelpIDs(); });
    // Tool tips wait for this event because CreateTooltips is virtual and the derived dialog's
    // controls do not exist yet. Skipping keeps wxWidgets' own initialization of the dialog.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        CreateTooltips();
        event.Skip();
    });
}

CCSPropertyPage::CCSPropertyPage(wxWindow* parent) : wxPanel(parent) {
    BindContextHelp(*this, [] { return PageHelpIDs(); });
}

void CCSPropertyPage::SetPageHelpIDs(std::span<const HelpPair> table) {
    // Only a view is stored, so the array behind it must live as long as pages may ask for help.
    SharedPageTable() = table;
}

std::span<const HelpPair> CCSPropertyPage::PageHelpIDs() {
    return SharedPageTable();
}

}  // namespace orbly::views
