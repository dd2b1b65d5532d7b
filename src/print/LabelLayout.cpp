#include "print/LabelLayout.h"

#include <algorithm>

namespace orbly::print {

namespace {
// Text keeps at least this far inside a label: about 1.5 mm, clear of a die-cut edge.
constexpr int kLeastLabelMargin = 85;
constexpr int kSmallestLabelPoints = 5;
}  // namespace

int CPrintLabel::PageCount() const {
    const int perPage = std::max<int>(1, static_cast<int>(m_sheet.labels.size()));
    const int labels = static_cast<int>(m_labels.size());
    return std::max(1, (labels + perPage - 1) / perPage);
}

TwipRect CPrintLabel::TextBox(const TwipRect& label) const {
    const int margin = std::min(
        {std::max(m_sheet.margin, kLeastLabelMargin), label.Width() / 4, label.Height() / 4});
    return label.Deflated(margin);
}

void CPrintLabel::Print(ITextMeasurer& measurer, IDrawSurface& surface, int page) const {
    if (page < 1 || m_sheet.labels.empty()) {
        return;
    }
    const std::size_t perPage = m_sheet.labels.size();
    const std::size_t first = static_cast<std::size_t>(page - 1) * perPage;
    for (std::size_t k = 0; k < perPage && first + k < m_labels.size(); ++k) {
        const TwipRect box = TextBox(m_sheet.labels[k]);
        // A text too long for its label is set smaller, down to 5 points, so that the whole
        // address prints; what still does not fit is left out rather than printed past the label.
        FontSpec font = m_font;
        TextBlock block;
        std::size_t fit = 0;
        for (;;) {
            block = LayOutText(measurer, font, m_labels[first + k], box.Width());
            while (!block.lines.empty() && block.lines.back().runs.empty()) {
                block.lines.pop_back();  // trailing blank lines take no room
            }
            fit = static_cast<std::size_t>(box.Height() / std::max(1, block.lineHeight));
            if (block.lines.size() <= fit || font.points <= kSmallestLabelPoints) {
                break;
            }
            --font.points;
        }
        if (block.lines.size() > fit) {
            block.lines.resize(fit);
        }
        TwipRect placed = box;
        if (m_centre) {
            placed.top += (box.Height() - block.Height()) / 2;
        }
        DrawTextBlock(surface, font, block, placed, m_align, false);
    }
}

}  // namespace orbly::print
