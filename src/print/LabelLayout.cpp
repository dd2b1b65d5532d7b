#include "print/LabelLayout.h"

#include <algorithm>

namespace orbly::print {

namespace {
// Text keeps at least this far inside a label: about 1.5 mm, clear of a die-cut edge.
constexpr int kLeastLabelMargin = 85;
// The smallest text a label is set in: still legible.
constexpr int kSmallestLabelPoints = 6;
}  // namespace

std::size_t CPrintLabel::SlotsPerSheet() const {
    return std::max<std::size_t>(1, m_sheet.labels.size());
}

int CPrintLabel::PageCount() const {
    const std::size_t perPage = SlotsPerSheet();
    const std::size_t slots = m_labels.size() + std::min(m_firstSlot, perPage - 1);
    return std::max(1, static_cast<int>((slots + perPage - 1) / perPage));
}

TwipRect CPrintLabel::TextBox(const TwipRect& label) const {
    const int margin = std::min(
        {std::max(m_sheet.margin, kLeastLabelMargin), label.Width() / 4, label.Height() / 4});
    return label.Deflated(margin);
}

// A text too long for its label is set smaller, down to the smallest size, so that the whole
// address prints; what still does not fit is cut rather than printed past the label.
CPrintLabel::Fitted CPrintLabel::Fit(ITextMeasurer& measurer, std::size_t label,
                                     const TwipRect& box) const {
    Fitted fitted{m_font, {}, false};
    std::size_t fit = 0;
    for (;;) {
        fitted.block = LayOutText(measurer, fitted.font, m_labels[label], box.Width());
        while (!fitted.block.lines.empty() && fitted.block.lines.back().runs.empty()) {
            fitted.block.lines.pop_back();  // trailing blank lines take no room
        }
        fit = static_cast<std::size_t>(box.Height() / std::max(1, fitted.block.lineHeight));
        if (fitted.block.lines.size() <= fit || fitted.font.points <= kSmallestLabelPoints) {
            break;
        }
        --fitted.font.points;
    }
    if (fitted.block.lines.size() > fit) {
        fitted.block.lines.resize(fit);
        fitted.cut = true;
    }
    return fitted;
}

void CPrintLabel::Print(ITextMeasurer& measurer, IDrawSurface& surface, int page) const {
    if (page < 1 || m_sheet.labels.empty()) {
        return;
    }
    const std::size_t perPage = SlotsPerSheet();
    const std::size_t skipped = std::min(m_firstSlot, perPage - 1);
    for (std::size_t k = 0; k < perPage; ++k) {
        const std::size_t slot = static_cast<std::size_t>(page - 1) * perPage + k;
        if (slot < skipped || slot - skipped >= m_labels.size()) {
            continue;
        }
        const TwipRect box = TextBox(m_sheet.labels[k]);
        const Fitted fitted = Fit(measurer, slot - skipped, box);
        TwipRect placed = box;
        if (m_centre) {
            placed.top += (box.Height() - fitted.block.Height()) / 2;
        }
        DrawTextBlock(surface, fitted.font, fitted.block, placed, m_align, false);
    }
}

std::vector<std::size_t> CPrintLabel::CutLabels(ITextMeasurer& measurer) const {
    std::vector<std::size_t> cut;
    if (m_sheet.labels.empty()) {
        return cut;
    }
    const std::size_t perPage = SlotsPerSheet();
    const std::size_t skipped = std::min(m_firstSlot, perPage - 1);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        if (Fit(measurer, i, TextBox(m_sheet.labels[(i + skipped) % perPage])).cut) {
            cut.push_back(i);
        }
    }
    return cut;
}

}  // namespace orbly::print
