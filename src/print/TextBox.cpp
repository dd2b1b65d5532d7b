/*
 * Turns text into measured lines and draws them. LayOutText cuts the text into paragraphs, wraps
 * each when a width is given, and has MeasureLine split each line at its tabs into runs with fixed
 * offsets; DrawTextBlock then places those runs without measuring again. The font passed for
 * drawing must therefore be the one used for the layout, or wrapping and alignment no longer fit.
 */
#include "print/TextBox.h"

#include <algorithm>

namespace orbly::print {
namespace {

// The pieces are views into `text`, which must outlive them. An empty piece is kept as a blank
// line, so "a" followed by a line break gives "a" and an empty piece.
std::vector<std::string_view> Paragraphs(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            paragraphs.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

TextLine MeasureLine(ITextMeasurer& measurer, const FontSpec& font, std::string_view text) {
    TextLine line;
    // At least 1, since the step to the next tab stop divides by it.
    const int tabStop = std::max(1, 8 * measurer.AverageCharWidth(font));
    int x = 0;
    std::size_t start = 0;
    for (;;) {
        const auto tab = text.find('\t', start);
        const std::string_view run = text.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (!run.empty()) {
            line.runs.push_back({x, std::string(run)});
            x += measurer.TextWidth(font, run);
        }
        if (tab == std::string_view::npos) {
            break;
        }
        // The next stop strictly to the right: with stops every 800, 350 goes to 800 and 800
        // itself to 1600.
        x = (x / tabStop + 1) * tabStop;
        start = tab + 1;
    }
    line.width = x;
    return line;
}

// The byte offsets where the characters of a UTF-8 text start, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so "öa" (3 bytes) gives 0, 2 and the
        // end 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    starts.push_back(text.size());
    return starts;
}

// Breaks a word wider than the line between letters: every full line it fills goes to `lines`,
// the rest (which fits) is returned. Each line holds at least one character.
std::string BreakWord(ITextMeasurer& measurer, const FontSpec& font, std::string word,
                      int wrapWidth, std::vector<TextLine>& lines) {
    while (MeasureLine(measurer, font, word).width > wrapWidth) {
        const std::vector<std::size_t> starts = CharacterStarts(word);
        if (starts.size() <= 2) {
            break;  // a single character wider than the line: nothing narrower exists
        }
        // The most characters that fit, found by halving; at least one.
        std::size_t low = 1;
        // One less than the number of characters, as the whole word is known not to fit. Ten
        // characters of 100 each in a width of 450: 5 is too wide, 3 fits, 4 fits, so the cut
        // comes after 4.
        std::size_t high = starts.size() - 2;
        while (low < high) {
            // Rounded up: with low 1 and high 2, a middle of 1 that fits would leave low unchanged
            // for ever.
            const std::size_t mid = (low + high + 1) / 2;
            if (MeasureLine(measurer, font, std::string_view(word).substr(0, starts[mid])).width <=
                wrapWidth) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        lines.push_back(MeasureLine(measurer, font, std::string_view(word).substr(0, starts[low])));
        word.erase(0, starts[low]);
    }
    return word;
}

// Fills lines word by word at blanks; a word wider than a line is broken between letters.
// Every line is measured whole, as it will be drawn.
void WrapParagraph(ITextMeasurer& measurer, const FontSpec& font, std::string_view paragraph,
                   int wrapWidth, std::vector<TextLine>& lines) {
    // Most texts fit on one line: one measurement decides.
    TextLine whole = MeasureLine(measurer, font, paragraph);
    if (whole.width <= wrapWidth) {
        lines.push_back(std::move(whole));
        return;
    }
    std::string current;
    // Tells an empty first word from no word yet, so blanks at the start of a paragraph are kept.
    bool started = false;
    std::size_t start = 0;
    for (;;) {
        const auto end = paragraph.find(' ', start);
        const std::string_view word = paragraph.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!started) {
            current = BreakWord(measurer, font, std::string(word), wrapWidth, lines);
            started = true;
        } else {
            std::string candidate = current + " " + std::string(word);
            if (MeasureLine(measurer, font, candidate).width <= wrapWidth) {
                current = std::move(candidate);
            } else {
                // The blank at the break is dropped. The rest of a broken word stays in `current`,
                // so the following words can join it on its line.
                lines.push_back(MeasureLine(measurer, font, current));
                current = BreakWord(measurer, font, std::string(word), wrapWidth, lines);
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    lines.push_back(MeasureLine(measurer, font, current));
}

}  // namespace

TextBlock LayOutText(ITextMeasurer& measurer, const FontSpec& font, std::string_view text,
                     int wrapWidth) {
    TextBlock block;
    block.lineHeight = measurer.LineHeight(font);
    if (text.empty()) {
        return block;
    }
    for (const std::string_view paragraph : Paragraphs(text)) {
        if (wrapWidth > 0) {
            WrapParagraph(measurer, font, paragraph, wrapWidth, block.lines);
        } else {
            block.lines.push_back(MeasureLine(measurer, font, paragraph));
        }
    }
    for (const auto& line : block.lines) {
        block.width = std::max(block.width, line.width);
    }
    return block;
}

void DrawTextBlock(IDrawSurface& surface, const FontSpec& font, const TextBlock& block,
                   const TwipRect& box, Align align, bool centreVertically, Colour colour) {
    int y = box.top;
    if (centreVertically && block.lines.size() == 1) {
        // In a box 300 high a line of 180 starts 60 down. Several lines start at the top instead.
        y = box.top + (box.Height() - block.lineHeight) / 2;
    }
    for (const auto& line : block.lines) {
        int x = box.left;
        if (align == Align::Centre) {
            x = box.left + (box.Width() - line.width) / 2;
        } else if (align == Align::Right) {
            x = box.right - line.width;
        }
        for (const auto& run : line.runs) {
            // Run offsets count from the line's start, so the gaps made by tabs survive centring
            // and right alignment.
            surface.DrawText(font, x + run.x, y, run.text, colour);
        }
        y += block.lineHeight;
    }
}

// Counts the bytes that start a character: "ödön" has 6 bytes and 4 characters.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace orbly::print
