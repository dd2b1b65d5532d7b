/*
 * Fits addresses onto envelopes and draws them, one envelope to a page. LayOutRecipient does the
 * fitting without drawing: Print draws its result, while CutEnvelopes looks at its cut flag alone.
 * No layout is kept between calls, so fonts, addresses and rectangle must be set beforehand and
 * left unchanged for the reported cuts to match the printed pages.
 */
#include "print/EnvelopeLayout.h"

#include <algorithm>

namespace orbly::print {

namespace {
constexpr int kWrapMargin = 100;    // a wrapped address keeps clear of the right edge
constexpr int kSmallestPoints = 6;  // the smallest text an address is set in: still legible
}  // namespace

void CPrintEnvelope::SetFonts(FontSpec sender, FontSpec recipient) {
    m_sender = std::move(sender);
    m_recipient = std::move(recipient);
}

// Must lay the lines out with the same fonts and width as Print, because the room left for the
// recipient is worked out from this height.
int CPrintEnvelope::ReturnAddressHeight(ITextMeasurer& measurer) const {
    int height = 0;
    for (std::size_t i = 0; i < m_from.size(); ++i) {
        FontSpec font = m_sender;
        font.bold = i == 0;
        height += LayOutText(measurer, font, m_from[i], m_rect.Width()).Height();
    }
    return height;
}

// The recipient's name (bold) and address lines: measured unwrapped, one line too wide wraps
// them all; a block taller than the room below the return address is set smaller, down to the
// smallest size, then cut.
CPrintEnvelope::Recipient CPrintEnvelope::LayOutRecipient(ITextMeasurer& measurer,
                                                          std::size_t envelope) const {
    const auto& lines = m_envelopes[envelope];
    const int room = m_rect.Height() - ReturnAddressHeight(measurer);
    Recipient r;
    r.font = m_recipient;
    for (;;) {
        FontSpec bold = r.font;
        bold.bold = true;
        // Decided afresh at each size: lines that wrapped at 8 points may all fit unwrapped at 7.
        bool wrap = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            wrap = wrap ||
                   LayOutText(measurer, i == 0 ? bold : r.font, lines[i], 0).width > m_rect.Width();
        }
        const int wrapWidth = wrap ? m_rect.Width() - kWrapMargin : 0;
        r.blocks.clear();
        r.width = r.height = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            r.blocks.push_back(LayOutText(measurer, i == 0 ? bold : r.font, lines[i], wrapWidth));
            r.width = std::max(r.width, r.blocks.back().width);
            r.height += r.blocks.back().Height();
        }
        // A font that starts at or below the smallest size is tried once and never enlarged.
        if (r.height <= room || r.font.points <= kSmallestPoints) {
            break;
        }
        --r.font.points;
    }
    // Lines go from the end, so the name is the last to be lost; with no room at all, every block
    // goes. The width still counts the dropped lines.
    while (r.height > room && !r.blocks.empty()) {
        TextBlock& last = r.blocks.back();
        r.height -= last.lineHeight;
        last.lines.pop_back();
        if (last.lines.empty()) {
            r.blocks.pop_back();
        }
        r.cut = true;
    }
    return r;
}

void CPrintEnvelope::Print(ITextMeasurer& measurer, IDrawSurface& surface, int page) const {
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
    // An envelope without recipient lines still gets its return address.
    if (m_envelopes[static_cast<std::size_t>(page - 1)].empty()) {
        return;
    }
    const Recipient r = LayOutRecipient(measurer, static_cast<std::size_t>(page - 1));
    FontSpec bold = r.font;
    bold.bold = true;
    const int width = std::max(r.width, m_rect.Width() / 2);
    const int height = std::max(r.height, m_rect.Height() / 2);
    const int left = std::max(m_rect.left, m_rect.right - width);
    // The half-height anchor must not climb into the return address. In a rectangle from 0 to 4000
    // with y at 2500, a block 1200 high would start at 2000; it starts at 2500 instead and ends at
    // 3700.
    int top = std::max(y, m_rect.bottom - height);
    for (std::size_t i = 0; i < r.blocks.size(); ++i) {
        const TwipRect box{left, top, m_rect.right, top + r.blocks[i].Height()};
        DrawTextBlock(surface, i == 0 ? bold : r.font, r.blocks[i], box, Align::Left, false);
        top += r.blocks[i].Height();
    }
}

std::vector<std::size_t> CPrintEnvelope::CutEnvelopes(ITextMeasurer& measurer) const {
    std::vector<std::size_t> cut;
    // Indexes count from 0, so index 0 is page 1 in Print. An empty rectangle reports no cuts, as
    // nothing is printed.
    for (std::size_t i = 0; i < m_envelopes.size() && !m_rect.IsEmpty(); ++i) {
        if (!m_envelopes[i].empty() && LayOutRecipient(measurer, i).cut) {
            cut.push_back(i);
        }
    }
    return cut;
}

}  // namespace orbly::print
