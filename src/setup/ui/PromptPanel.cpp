/*
 * Draws the wizard's side panel. The constructor settles the font, SetPrompt stores the text and
 * asks for a repaint, and OnPaint redraws everything from the stored prompt and the current size:
 * gradient first, then the wrapped lines on top.
 */
#include "setup/ui/PromptPanel.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "setup/WizardRules.h"

namespace orbly::setup {
namespace {

// The words of `text` in lines no wider than `width`.
wxArrayString WrapWords(wxDC& dc, const wxString& text, int width) {
    wxArrayString lines;
    // The '\0' switches off wxSplit's escape character, so a backslash in a prompt stays an
    // ordinary character.
    for (const wxString& paragraph : wxSplit(text, '\n', '\0')) {
        wxString line;
        for (const wxString& word : wxSplit(paragraph, ' ', '\0')) {
            const wxString longer = line.empty() ? word : line + " " + word;
            // A line takes its first word whatever its width, so a word wider than the panel
            // stands alone and is not broken.
            if (!line.empty() && dc.GetTextExtent(longer).x > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

CPromptPanel::CPromptPanel(wxWindow* parent, const wxString& face, int height, int weight)
    : wxWindow(parent, kId, wxDefaultPosition, wxSize(90, -1)),
      m_font(wxFontInfo(wxSize(0, height > 0 ? height : 18))
                 .FaceName(face.empty() ? wxString("Times New Roman") : face)) {
    m_font.SetNumericWeight(weight >= 1 && weight <= 1000 ? weight : 400);
    SetMinSize(wxSize(90, -1));
    // wxAutoBufferedPaintDC requires this style; OnPaint must then cover the whole client area
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
}

void CPromptPanel::SetPrompt(const wxString& text) {
    m_prompt = text;
    Refresh();
}

void CPromptPanel::OnPaint() {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    // The desktop's caption colour; where the theme makes it pale, white text would not read
    // on it, and the classic dark blue of captions stands in.
    wxColour base = wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVECAPTION);
    if (base.GetLuminance() > 0.5) {
        base = wxColour(0, 0, 128);
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The bands leave the right sixth of the panel free, and this fill gives it the base colour.
    dc.SetBrush(wxBrush(base));
    dc.DrawRectangle(0, 0, size.x, size.y);
    for (const Band& band : PanelBands(size.x, base.Red(), base.Green(), base.Blue())) {
        dc.SetBrush(wxBrush(wxColour(band.red, band.green, band.blue)));
        dc.DrawRectangle(band.offset, 0, band.extent, size.y);
    }
    dc.SetFont(m_font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxWHITE);
    const int inner = size.x - 8;
    int y = 4;
    for (const wxString& line : WrapWords(dc, m_prompt, inner)) {
        // An empty line has no height of its own, so a space is measured to keep the gap.
        const wxSize extent = dc.GetTextExtent(line.empty() ? wxString(" ") : line);
        // Centres the line: with an inner width of 82, a line of 50 pixels starts at 4 + 16 = 20.
        dc.DrawText(line, 4 + (inner - extent.x) / 2, y);
        y += extent.y;
    }
}

}  // namespace orbly::setup
