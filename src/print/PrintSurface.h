// What the print layouts draw on, in twips (1/1440 inch) with y growing down the page: a text
// measurer, asked once per job, and a drawing surface that draws what measuring produced. The
// printer, the preview and the tests each provide their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbly::print {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

struct TwipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    TwipRect Deflated(int by) const { return {left + by, top + by, right - by, bottom - by}; }
};

struct FontSpec {
    std::string face;  // UTF-8
    int points = 8;
    bool bold = false;
};

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kSectionBand{149, 149, 149};

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // The advance width of a line of text without tabs or line breaks (UTF-8).
    virtual int TextWidth(const FontSpec& font, std::string_view text) = 0;
    // The height of one line, leading included.
    virtual int LineHeight(const FontSpec& font) = 0;
    // The font's average character width: tab stops are 8 of them apart.
    virtual int AverageCharWidth(const FontSpec& font) = 0;
};

class IDrawSurface {
public:
    virtual ~IDrawSurface() = default;
    // A run of text (UTF-8, no tabs or line breaks) whose line box starts at (x, y).
    virtual void DrawText(const FontSpec& font, int x, int y, std::string_view text,
                          Colour colour) = 0;
    virtual void DrawBox(const TwipRect& rect) = 0;  // a one-unit black outline
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void FillRect(const TwipRect& rect, Colour colour) = 0;
};

}  // namespace orbly::print
