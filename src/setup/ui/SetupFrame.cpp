/*
 * Paints the window behind the wizard and brings the wizard forward when this window is activated.
 * The constructor binds the events; OnPaint draws the gradient and the title afresh from the
 * client size each time.
 */
#include "setup/ui/SetupFrame.h"

#include <wx/dcbuffer.h>
#include <wx/dialog.h>
#include <wx/menu.h>

#include "setup/SetupTexts.h"
#include "setup/WizardRules.h"

namespace orbly::setup {

CMainFrame::CMainFrame(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(Text(SetupText::Caption).data())),
      m_title(title) {
    auto* menus = new wxMenuBar;
    menus->Append(new wxMenu, "Software Brenwick Setup Program");
    SetMenuBar(menus);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    // The bands depend on the width, so a new size needs a full repaint, not just the uncovered
    // strip. Skip leaves the event to the frame's own handling.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
    // A click on the background raises it: the wizard that keeps it waiting comes back on top.
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        if (!event.GetActive()) {
            return;
        }
        // Raising waits until the activation has been dealt with. Only modal dialogs whose parent
        // is this frame are raised.
        CallAfter([this] {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<wxDialog*>(window);
                if (dialog != nullptr && dialog->IsModal() && dialog->GetParent() == this) {
                    dialog->Raise();
                }
            }
        });
    });
}

void CMainFrame::OnPaint() {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    // Black shows wherever the bands do not reach, such as below 5/6 of the width.
    dc.DrawRectangle(0, 0, size.x, size.y);
    for (const Band& band : BackgroundBands(size.x)) {
        dc.SetBrush(wxBrush(wxColour(band.red, band.green, band.blue)));
        dc.DrawRectangle(0, band.offset, size.x, band.extent);
    }
    wxFont font(wxFontInfo(wxSize(0, 40)).FaceName("Times New Roman").Bold().Italic());
    dc.SetFont(font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The grey shadow goes first, three pixels off, so the white title lies over it.
    dc.SetTextForeground(wxColour(142, 142, 142));
    dc.DrawText(m_title, 3, 3);
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(m_title, 0, 0);
}

}  // namespace orbly::setup
