#include "print/LabelLayout.h"

#include <algorithm>

namespace orbly::print {

namespace {
// Text keeps at least this far inside a label: about 1.5 mm, clear of a die-cut edge.
constexpr int kLeastLabelMargin = 85;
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
        TextBlock block = LayOutText(measurer, m_font, m_labels[first + k], box.Width());
        // Trailing blank lines take no room; lines beyond the label are left out.
        while (!block.lines.empty() && block.lines.back().runs.empty()) {
            block.lines.pop_back();
        }
        const auto fit = static_cast<std::size_t>(box.Height() / std::max(1, block.lineHeight));
        if (block.lines.size() > fit) {
            block.lines.resize(fit);
        }
        TwipRect placed = box;
        if (m_centre) {
            placed.top += (box.Height() - block.Height()) / 2;
        }
        DrawTextBlock(surface, m_font, block, placed, m_align, false);
    }
}

}  // namespace orbly::print
