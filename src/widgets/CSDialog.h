// The base of every dialog and property page of the program: tool tips and context help. F1 on a
// control, a click with the help pointer (Shift+F1) or "What's This?" from a right click opens the
// help topic that the dialog's help table gives for the control.
#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>

#include <span>

#include "core/HelpTopics.h"

namespace orbly {
class CSettings;
}

namespace orbly::widgets {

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

// A page of a property sheet or wizard. The sheet tells it when it opens and when it is left,
// and asks it for its values after OK or Finish.
class CCSPropertyPage : public wxPanel {
public:
    explicit CCSPropertyPage(wxWindow* parent);

    // The page has become the one shown.
    virtual void OnSetActive() {}
    // The page is about to be left (another page, OK, Finish): false keeps it open.
    virtual bool OnKillActive() { return true; }
    // Writes the page's values into the settings.
    virtual void GetValues(CSettings& /*settings*/) {}

    // The table shared by all pages of the configuration sheets.
    static void SetPageHelpIDs(std::span<const HelpPair> table);
    static std::span<const HelpPair> PageHelpIDs();
};

}  // namespace orbly::widgets
