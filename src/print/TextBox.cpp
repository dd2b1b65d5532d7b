#include "print/TextBox.h"

#include <algorithm>

namespace orbly::print {
namespace {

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
    const int tabStop = std::max(1, 8 * measurer.AverageCharWidth(font));
    int x = 0;
    std::size_t start = 0;
    for (;;) {
        const auto tab = text.find('\t', start);
        const std::string_view run = text.substr(start, tab == std::string_view::npos
                                                            ? std::string_view::npos
                                                            : tab - start);
        if (!run.empty()) {
            line.runs.push_back({x, std::string(run)});
            x += measurer.TextWidth(font, run);
        }
        if (tab == std::string_view::npos) {
            break;
        }
        x = (x / tabStop + 1) * tabStop;
        start = tab + 1;
    }
    line.width = x;
    return line;
}

void WrapParagraph(ITextMeasurer& measurer, const FontSpec& font, std::string_view paragraph,
                   int wrapWidth, std::vector<TextLine>& lines) {
    // Most texts fit on one line: one measurement decides.
    TextLine whole = MeasureLine(measurer, font, paragraph);
    if (whole.width <= wrapWidth) {
        lines.push_back(std::move(whole));
        return;
    }
    // Otherwise words are measured once each and lines filled word by word.
    const bool tabs = paragraph.find('\t') != std::string_view::npos;
    const int blank = measurer.TextWidth(font, " ");
    std::string current;
    int currentWidth = 0;
    bool started = false;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        const auto end = paragraph.find(' ', start);
        const std::string_view word = paragraph.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const int wordWidth = tabs ? 0 : measurer.TextWidth(font, word);
        if (!started) {
            current = std::string(word);
            currentWidth = wordWidth;
            started = true;
        } else {
            std::string candidate = current + " " + std::string(word);
            const int candidateWidth = tabs ? MeasureLine(measurer, font, candidate).width
                                            : currentWidth + blank + wordWidth;
            if (candidateWidth <= wrapWidth) {
                current = std::move(candidate);
                currentWidth = candidateWidth;
            } else {
                lines.push_back(MeasureLine(measurer, font, current));
                current = std::string(word);
                currentWidth = wordWidth;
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
            surface.DrawText(font, x + run.x, y, run.text, colour);
        }
        y += block.lineHeight;
    }
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string WithBlanksAfter(std::string_view text, std::vector<std::size_t> characterCounts) {
    std::sort(characterCounts.begin(), characterCounts.end());
    std::string out;
    std::size_t characters = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter) {
            while (next < characterCounts.size() && characterCounts[next] == characters) {
                out += ' ';
                ++next;
            }
            ++characters;
        }
        out += text[i];
    }
    while (next < characterCounts.size() && characterCounts[next] == characters) {
        out += ' ';
        ++next;
    }
    return out;
}

}  // namespace orbly::print
