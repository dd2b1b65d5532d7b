// The print layouts' measurer and surface on wxWidgets: text is measured once per job in a
// device-independent graphics context (cairo and pango), in twips, so the preview and the paper
// break pages alike; pages are drawn on the printer's or the preview's DC in twips.
#pragma once

#include <wx/dc.h>
#include <wx/graphics.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "print/PrintSurface.h"

namespace orbly::print {

class CGraphicsMeasurer final : public print::ITextMeasurer {
public:
    CGraphicsMeasurer();
    int TextWidth(const print::FontSpec& font, std::string_view text) override;
    int LineHeight(const print::FontSpec& font) override;
    int AverageCharWidth(const print::FontSpec& font) override;

private:
    void Select(const print::FontSpec& font);
    std::unique_ptr<wxGraphicsContext> m_context;
    std::tuple<std::string, int, bool> m_selected{"", 0, false};
    std::map<std::tuple<std::string, int, bool>, int> m_lineHeights;
    // What was measured, by font: letters' advances and whole texts of other scripts.
    struct FontWidths {
        std::unordered_map<std::string, double> advances;
        std::unordered_map<std::string, int> whole;
    };
    std::map<std::tuple<std::string, int, bool>, FontWidths> m_widths;
    std::tuple<std::string, int, bool> m_knownFont{"", 0, false};
    FontWidths* m_known = nullptr;
};

// Draws on a DC whose logical unit has been made one twip (as COBPrintout does).
class CDcSurface final : public print::IDrawSurface {
public:
    // `screenPpi`: the resolution the printout's screen-to-paper mapping assumed.
    CDcSurface(wxDC& dc, double screenPpi) : m_dc(dc), m_screenPpi(screenPpi) {}
    void DrawText(const print::FontSpec& font, int x, int y, std::string_view text,
                  print::Colour colour) override;
    void DrawBox(const print::TwipRect& rect) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void FillRect(const print::TwipRect& rect, print::Colour colour) override;

private:
    wxDC& m_dc;
    double m_screenPpi;
};

// The wx font for a font description, sized to draw right on a DC whose unit is one twip.
wxFont TwipFont(const print::FontSpec& font, double screenPpi);

}  // namespace orbly::print
