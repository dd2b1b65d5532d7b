// A group outline holding its controls as children, reached with Tab like any others: a plain
// wxStaticBox is no container, so keyboard navigation passes over everything inside it.
#pragma once

#include <wx/containr.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace orbly::widgets {

class CGroupBox final : public wxNavigationEnabled<wxStaticBox> {
public:
    CGroupBox(wxWindow* parent, const wxString& label) { Create(parent, wxID_ANY, label); }
};

// A sizer that lays out its controls inside a new group box; the box (GetStaticBox) is the
// parent to create them in.
inline wxStaticBoxSizer* NewGroupSizer(wxWindow* parent, const wxString& label,
                                       int orient = wxVERTICAL) {
    return new wxStaticBoxSizer(new CGroupBox(parent, label), orient);
}

}  // namespace orbly::widgets
