// The contact form's controls, made from its dialog template, and how they follow the form's
// width.
#pragma once

#include <wx/gdicmn.h>

#include <map>

class wxChoice;
class wxListCtrl;
class wxTextCtrl;
class wxWindow;

namespace orbly {
class IDocumentUi;
}
namespace orbly::widgets {
class CAutoCompleteCombo;
}

namespace orbly::views {

class CTooltipEditWindow;

struct FormControls {
    std::map<int, wxWindow*> byId;  // every control of the template by its id
    widgets::CAutoCompleteCombo* name = nullptr;
    widgets::CAutoCompleteCombo* voice = nullptr;
    widgets::CAutoCompleteCombo* fax = nullptr;
    widgets::CAutoCompleteCombo* email = nullptr;
    widgets::CAutoCompleteCombo* web = nullptr;
    wxChoice* chooser = nullptr;
    wxTextCtrl* address = nullptr;
    wxTextCtrl* notes = nullptr;
    wxListCtrl* members = nullptr;
    CTooltipEditWindow* message = nullptr;
    wxSize designSize;  // the form as laid out in dialog units, in pixels
};

// Creates the template's controls on `form` (the banner and the member list hidden).
FormControls CreateFormControls(wxWindow& form, IDocumentUi& ui);

// Wider than its design, the form stretches its boxes and fields to the window's width; narrower,
// they keep their design widths (the pane then scrolls).
class CFormWidths {
public:
    void Follow(const std::map<int, wxWindow*>& controls, int width);

private:
    std::map<int, int> m_designWidths;  // recorded at the first resize
};

}  // namespace orbly::views
