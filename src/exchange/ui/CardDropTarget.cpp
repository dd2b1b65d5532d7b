/*
 * Shows a status hint while files hover over a window, and on a drop hands their paths to
 * ImportDroppedCards under a busy cursor.
 */
#include "exchange/ui/CardDropTarget.h"

#include <wx/utils.h>

#include "core/DocumentUi.h"
#include "core/StringTable.h"
#include "exchange/ui/ClipboardData.h"

namespace orbly::exchange {

wxDragResult CCardDropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult) {
    m_ui.ShowStatusMessage(std::string(LoadString(StringId::ImportByDrop)), false);
    return wxDragCopy;
}

bool CCardDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
    wxBusyCursor wait;
    ImportDroppedCards(m_doc, m_views, files);
    return true;
}

}  // namespace orbly::exchange
