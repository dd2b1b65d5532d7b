// What GTK's tree view does for a wxDataViewCtrl that wxWidgets does not reach: rows of one
// height, a tip per row, typing to jump to a row, and dragging a row in every format its data
// offers.
#pragma once

#include <wx/string.h>

#include <functional>

class wxDataObject;
class wxDataViewCtrl;
class wxDataViewItem;

namespace orbly::widgets {

// Every row is as high as the first: GTK then measures and draws only the rows on screen. The
// view's columns must have fixed widths.
void UseFixedRowHeights(wxDataViewCtrl& view);

// GTK walks a row's children one next sibling at a time, and wx's model finds each next sibling
// by searching the parent's children from the first: n²/2 steps for a section of n rows (40 ms
// for 9,000). `next` gives the row after a row (not OK after the last) straight from the
// program's model, which must list the rows in the order wx was told.
void UseModelSiblings(wxDataViewCtrl& view,
                      std::function<wxDataViewItem(const wxDataViewItem&)> next);

// The tip of the row under the mouse, or of the focused row when GTK asks from the keyboard; no
// tip where `tip` gives "".
void SetRowTips(wxDataViewCtrl& view, std::function<wxString(const wxDataViewItem&)> tip);

// Typing in the view opens GTK's search field and selects the first shown row `matches` says
// fits what was typed.
void SetTypeAhead(wxDataViewCtrl& view,
                  std::function<bool(const wxDataViewItem&, const wxString&)> matches);

// The drag starting now (call from wxEVT_DATAVIEW_ITEM_BEGIN_DRAG) offers every format of
// `data`: wx offers only the one given to EnableDragSource.
void OfferDragFormats(wxDataViewCtrl& view, const wxDataObject& data);

}  // namespace orbly::widgets
