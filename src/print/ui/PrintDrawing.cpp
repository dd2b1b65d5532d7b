#include "print/ui/PrintDrawing.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "print/PrintSurface.h"

namespace orbly::print {
namespace {

wxString Wx(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

// Borders half a point wide: a one-unit pen would be one twip, too thin to see.
constexpr int kPenWidth = print::kTwipsPerPoint / 2;

wxColour WxColour(print::Colour c) {
    return {c.red, c.green, c.blue};
}

}  // namespace

CGraphicsMeasurer::CGraphicsMeasurer()
    : m_context(wxGraphicsRenderer::GetDefaultRenderer()->CreateMeasuringContext()) {}

void CGraphicsMeasurer::Select(const print::FontSpec& font) {
    const auto key = std::tuple{font.face, font.points, font.bold};
    if (key == m_selected) {
        return;
    }
    // One unit of the measuring context is one pixel: a font whose pixel size is its size in
    // twips measures in twips.
    m_context->SetFont(wxGraphicsRenderer::GetDefaultRenderer()->CreateFont(
        font.points * print::kTwipsPerPoint, Wx(font.face),
        font.bold ? wxFONTFLAG_BOLD : wxFONTFLAG_DEFAULT, *wxBLACK));
    m_selected = key;
}

int CGraphicsMeasurer::TextWidth(const print::FontSpec& font, std::string_view text) {
    // Texts come in long runs of one font: its tables are looked up only when the font changes.
    if (m_known == nullptr || font.points != std::get<1>(m_knownFont) ||
        font.bold != std::get<2>(m_knownFont) || font.face != std::get<0>(m_knownFont)) {
        m_knownFont = std::tuple{font.face, font.points, font.bold};
        m_known = &m_widths[m_knownFont];
    }
    FontWidths& known = *m_known;
    // Latin text is the sum of its letters' advances, each measured once: a book's thousands of
    // different names and numbers then cost no shaping each. Other scripts are measured whole.
    double sum = 0;
    bool latin = true;
    for (std::size_t i = 0; i < text.size() && latin;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view letter = text.substr(i, length);
        if (lead >= 0xCA || letter.size() != length) {
            latin = false;  // beyond U+027F, or cut short
            break;
        }
        const std::string key(letter);
        auto it = known.advances.find(key);
        if (it == known.advances.end()) {
            Select(font);
            wxDouble width = 0;
            wxDouble height = 0;
            m_context->GetTextExtent(Wx(letter), &width, &height);
            it = known.advances.emplace(key, width).first;
        }
        sum += it->second;
        i += length;
    }
    if (latin) {
        return static_cast<int>(sum + 0.5);
    }
    std::string key(text);
    if (const auto it = known.whole.find(key); it != known.whole.end()) {
        return it->second;
    }
    Select(font);
    wxDouble width = 0;
    wxDouble height = 0;
    m_context->GetTextExtent(Wx(text), &width, &height);
    const int measured = static_cast<int>(width + 0.5);
    known.whole.emplace(std::move(key), measured);
    return measured;
}

int CGraphicsMeasurer::LineHeight(const print::FontSpec& font) {
    const auto key = std::tuple{font.face, font.points, font.bold};
    if (const auto it = m_lineHeights.find(key); it != m_lineHeights.end()) {
        return it->second;
    }
    Select(font);
    wxDouble width = 0, height = 0, descent = 0, leading = 0;
    m_context->GetTextExtent("Ag", &width, &height, &descent, &leading);
    const int line = static_cast<int>(height + leading + 0.5);
    m_lineHeights[key] = line;
    return line;
}

int CGraphicsMeasurer::AverageCharWidth(const print::FontSpec& font) {
    static const std::string sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return TextWidth(font, sample) / static_cast<int>(sample.size());
}

wxFont TwipFont(const print::FontSpec& font, double screenPpi) {
    // On a DC whose unit is a twip, a point is 20 units; a font of N points there must be as
    // large as a font of N * 1440 / PPI points would be on the screen.
    wxFont wx(wxFontInfo(1.0).FaceName(Wx(font.face)).Bold(font.bold));
    wx.SetFractionalPointSize(font.points * print::kTwipsPerInch / screenPpi);
    return wx;
}

void CDcSurface::DrawText(const print::FontSpec& font, int x, int y, std::string_view text,
                          print::Colour colour) {
    m_dc.SetFont(TwipFont(font, m_screenPpi));
    m_dc.SetTextForeground(WxColour(colour));
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.DrawText(Wx(text), x, y);
}

void CDcSurface::DrawBox(const print::TwipRect& rect) {
    m_dc.SetPen(wxPen(*wxBLACK, kPenWidth));
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void CDcSurface::DrawLine(int x1, int y1, int x2, int y2) {
    m_dc.SetPen(wxPen(*wxBLACK, kPenWidth));
    m_dc.DrawLine(x1, y1, x2, y2);
}

void CDcSurface::FillRect(const print::TwipRect& rect, print::Colour colour) {
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(WxColour(colour)));
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace orbly::print
