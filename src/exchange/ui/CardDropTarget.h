// Visiting cards (vCard files) dropped on a window are imported into the book.
#pragma once

#include <wx/dnd.h>

namespace orbly {
class COBDoc;
class CViewList;
class IDocumentUi;
}  // namespace orbly

namespace orbly::exchange {

class CCardDropTarget final : public wxFileDropTarget {
public:
    CCardDropTarget(COBDoc& doc, CViewList& views, IDocumentUi& ui)
        : m_doc(doc), m_views(views), m_ui(ui) {}

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult result) override;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    COBDoc& m_doc;
    CViewList& m_views;
    IDocumentUi& m_ui;
};

}  // namespace orbly::exchange
