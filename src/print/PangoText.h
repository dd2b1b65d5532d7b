// The one text engine of printing: Pango on cairo, measuring and drawing with the same fonts,
// the same shaping and the same glyph positions, so a text measured to fit is drawn to fit on
// paper, in the preview and in a PDF alike. Its unit is the twip; metrics are not hinted, so a
// width does not depend on the resolution the page is drawn at.
#pragma once

#include <memory>
#include <string_view>

#include "print/PrintSurface.h"

typedef struct _cairo cairo_t;

namespace orbly::print {

class CPangoText final : public ITextMeasurer {
public:
    CPangoText();
    ~CPangoText() override;
    CPangoText(const CPangoText&) = delete;
    CPangoText& operator=(const CPangoText&) = delete;

    int TextWidth(const FontSpec& font, std::string_view text) override;
    int LineHeight(const FontSpec& font) override;
    int AverageCharWidth(const FontSpec& font) override;

    // Draws a run of text (UTF-8, one line) with its line box's top left at (x, y), on a cairo
    // context whose user unit is one twip.
    void Draw(cairo_t* cr, const FontSpec& font, double x, double y, std::string_view text,
              Colour colour);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// Draws on a cairo context whose user unit is one twip, with text through `text`.
class CCairoSurface final : public IDrawSurface {
public:
    CCairoSurface(cairo_t* cr, CPangoText& text) : m_cr(cr), m_text(text) {}
    void DrawText(const FontSpec& font, int x, int y, std::string_view text,
                  Colour colour) override;
    void DrawBox(const TwipRect& rect) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void FillRect(const TwipRect& rect, Colour colour) override;

private:
    cairo_t* m_cr;
    CPangoText& m_text;
};

}  // namespace orbly::print
