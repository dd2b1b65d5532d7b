// A measurer with fixed metrics and a surface that records what is drawn: layouts checked
// without a display or a printer.
#pragma once

#include <string>
#include <vector>

#include "print/PrintSurface.h"
#include "print/TextBox.h"

namespace orbly::print::test {

// At 8 points every character (not byte) is 100 twips wide, bold ones 120, and a line is 200
// twips high; other sizes in proportion.
class FixedMeasurer : public ITextMeasurer {
public:
    int TextWidth(const FontSpec& font, std::string_view text) override {
        return static_cast<int>(CharacterCount(text)) * Scaled(font, font.bold ? 120 : 100);
    }
    int LineHeight(const FontSpec& font) override { return Scaled(font, 200); }
    int AverageCharWidth(const FontSpec& font) override { return Scaled(font, 100); }

private:
    static int Scaled(const FontSpec& font, int at8) { return at8 * font.points / 8; }
};

struct Drawn {
    enum class Kind { Text, Box, Line, Fill } kind;
    std::string text;
    int x = 0, y = 0;
    bool bold = false;
    Colour colour;
    TwipRect rect;
};

class RecordingSurface : public IDrawSurface {
public:
    void DrawText(const FontSpec& font, int x, int y, std::string_view text,
                  Colour colour) override {
        drawn.push_back({Drawn::Kind::Text, std::string(text), x, y, font.bold, colour, {}});
    }
    void DrawBox(const TwipRect& rect) override {
        drawn.push_back({Drawn::Kind::Box, {}, 0, 0, false, kBlack, rect});
    }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        drawn.push_back({Drawn::Kind::Line, {}, 0, 0, false, kBlack, {x1, y1, x2, y2}});
    }
    void FillRect(const TwipRect& rect, Colour colour) override {
        drawn.push_back({Drawn::Kind::Fill, {}, 0, 0, false, colour, rect});
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& d : drawn) {
            if (d.kind == Drawn::Kind::Text) {
                texts.push_back(d.text);
            }
        }
        return texts;
    }
    const Drawn* FindText(const std::string& text) const {
        for (const auto& d : drawn) {
            if (d.kind == Drawn::Kind::Text && d.text == text) {
                return &d;
            }
        }
        return nullptr;
    }
    std::vector<Drawn> drawn;
};

}  // namespace orbly::print::test
