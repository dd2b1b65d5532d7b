// Every dialog's fields named for assistive technology as the dialog is shown: a field without
// a name of its own takes the text of the label just before it and is tied to that label, so a
// screen reader says "Find what, text" and not "text".
#pragma once

#include <wx/eventfilter.h>

class wxWindow;

namespace orbly::widgets {

// Names the unnamed input fields below `window` by the labels that precede them (in creation
// order, which is the tab order).
void NameFieldsByTheirLabels(wxWindow& window);

// While it lives, names the fields of each dialog shown.
class CAccessibleDialogs final : public wxEventFilter {
public:
    CAccessibleDialogs();
    ~CAccessibleDialogs() override;
    CAccessibleDialogs(const CAccessibleDialogs&) = delete;
    CAccessibleDialogs& operator=(const CAccessibleDialogs&) = delete;

    int FilterEvent(wxEvent& event) override;
};

}  // namespace orbly::widgets
