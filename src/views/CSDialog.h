// The base of every dialog and property page of the program: tool tips and context help. F1 on a
// control, a click with the help pointer (Shift+F1) or "What's This?" from a right click opens the
// help topic that the dialog's help table gives for the control.
#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>

#include <span>

#include "core/HelpTopics.h"

namespace orbly::views {

// Context help for a window and its controls, looked up in `table` when asked.
void BindContextHelp(wxWindow& window, std::function<std::span<const HelpPair>()> table);

class CCSDialog : public wxDialog {
public:
    CCSDialog(wxWindow* parent, const wxString& title, long style = wxDEFAULT_DIALOG_STYLE);

protected:
    // (control id, help context number) pairs of the dialog's controls.
    virtual std::span<const HelpPair> GetHelpIDs() const { return {}; }
    // Adds the dialog's tool tips; called when the dialog opens.
    virtual void CreateTooltips() {}
};

class CCSPropertyPage : public wxPanel {
public:
    explicit CCSPropertyPage(wxWindow* parent);

    // The table shared by all pages of the configuration sheets.
    static void SetPageHelpIDs(std::span<const HelpPair> table);
    static std::span<const HelpPair> PageHelpIDs();
};

}  // namespace orbly::views
