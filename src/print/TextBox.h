// A box of text as the layouts use it: lines broken at CR, LF and CR LF and, when wrapping, at
// blanks to fit a width (a word too long for it is broken between letters), tabs every eight
// average character widths, left, centred or right alignment. Laid out once, drawn as laid out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/PrintSurface.h"

namespace orbly::print {

enum class Align { Left, Centre, Right };

struct TextRun {
    int x = 0;  // from the line's start
    std::string text;
};

struct TextLine {
    std::vector<TextRun> runs;  // split at tabs
    int width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;  // the widest line
    int lineHeight = 0;
    int Height() const { return static_cast<int>(lines.size()) * lineHeight; }
};

// Lays out UTF-8 text; `wrapWidth` <= 0 breaks only at line breaks. Empty text has no lines.
// With a wrap width no line is wider than it, unless a single character is.
TextBlock LayOutText(ITextMeasurer& measurer, const FontSpec& font, std::string_view text,
                     int wrapWidth);

// Draws a block into `box`: each line aligned across the box, from its top down; a single line
// is centred vertically when `centreVertically` is set.
void DrawTextBlock(IDrawSurface& surface, const FontSpec& font, const TextBlock& block,
                   const TwipRect& box, Align align, bool centreVertically, Colour colour = kBlack);

// The number of characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

}  // namespace orbly::print
