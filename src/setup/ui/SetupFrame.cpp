#include "setup/ui/SetupFrame.h"

#include <wx/dcbuffer.h>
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
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
}

void CMainFrame::OnPaint() {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    for (const Band& band : BackgroundBands(size.x)) {
        dc.SetBrush(wxBrush(wxColour(band.red, band.green, band.blue)));
        dc.DrawRectangle(0, band.offset, size.x, band.extent);
    }
    wxFont font(wxFontInfo(wxSize(0, 40)).FaceName("Times New Roman").Bold().Italic());
    dc.SetFont(font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxColour(142, 142, 142));
    dc.DrawText(m_title, 3, 3);
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(m_title, 0, 0);
}

}  // namespace orbly::setup
