/*
 * Draws one envelope per call: the return address downwards from the top left, then the
 * recipient's block placed from the lower right. The recipient's lines are laid out before
 * drawing, because the block's position depends on its widest line and total height. Print changes
 * no member, so pages can be printed in any order.
 */
#include "print/EnvelopeLayout.h"

#include <algorithm>

namespace orbly::print {

namespace {
constexpr int kWrapMargin = 100;  // a wrapped address keeps clear of the right edge
}

void CPrintEnvelope::SetFonts(FontSpec sender, FontSpec recipient) {
    m_sender = std::move(sender);
    m_recipient = std::move(recipient);
}

void CPrintEnvelope::Print(ITextMeasurer& measurer, IDrawSurface& surface, int page) const {
    // Pages count from 1, while m_envelopes is indexed from 0.
    if (m_rect.IsEmpty() || page < 1 || page > Count()) {
        return;
    }
    // Return address: the name bold, then the lines, each right below the one before.
    int y = m_rect.top;
    for (std::size_t i = 0; i < m_from.size(); ++i) {
        FontSpec font = m_sender;
        font.bold = i == 0;
        const TextBlock block = LayOutText(measurer, font, m_from[i], m_rect.Width());
        DrawTextBlock(surface, font, block, {m_rect.left, y, m_rect.right, y + block.Height()},
                      Align::Left, false);
        y += block.Height();
    }

    const auto& lines = m_envelopes[static_cast<std::size_t>(page - 1)];
    if (lines.empty()) {
        return;
    }
    FontSpec bold = m_recipient;
    bold.bold = true;
    // Measure the address unwrapped; one line too wide wraps them all.
    bool wrap = false;
    // The name at index 0 isn't measured here, but it wraps with the others once an address line
    // is too wide.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        wrap = wrap || LayOutText(measurer, m_recipient, lines[i], 0).width > m_rect.Width();
    }
    const int wrapWidth = wrap ? m_rect.Width() - kWrapMargin : 0;
    std::vector<TextBlock> blocks;
    blocks.push_back(LayOutText(measurer, bold, lines[0], wrapWidth));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        blocks.push_back(LayOutText(measurer, m_recipient, lines[i], wrapWidth));
    }
    int width = 0;
    int height = 0;
    for (const auto& block : blocks) {
        width = std::max(width, block.width);
        height += block.Height();
    }
    // In a rectangle from 0 to 8000, a block 3000 wide is widened to 4000 and starts at 4000,
    // while one 5000 wide starts at 3000. The clamps below keep an oversized block from starting
    // outside the rectangle.
    width = std::max(width, m_rect.Width() / 2);
    height = std::max(height, m_rect.Height() / 2);
    const int left = std::max(m_rect.left, m_rect.right - width);
    int top = std::max(m_rect.top, m_rect.bottom - height);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const TwipRect box{left, top, m_rect.right, top + blocks[i].Height()};
        DrawTextBlock(surface, i == 0 ? bold : m_recipient, blocks[i], box, Align::Left, false);
        top += blocks[i].Height();
    }
}

}  // namespace orbly::print
