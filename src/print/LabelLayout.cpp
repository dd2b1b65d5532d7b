#include "print/LabelLayout.h"

#include <algorithm>

namespace orbly::print {

namespace {
constexpr int kLabelInset = 5;
}

void CPrintLabel::SetGrid(int columns, int rowsPerPage) {
    m_columns = std::max(1, columns);
    m_rowsPerPage = std::max(1, rowsPerPage);
}

int CPrintLabel::PageCount() const {
    const int rows = static_cast<int>(m_rows.size());
    return std::max(1, (rows + m_rowsPerPage - 1) / m_rowsPerPage);
}

void CPrintLabel::Print(ITextMeasurer& measurer, IDrawSurface& surface, int page) const {
    if (page < 1 || m_rect.IsEmpty()) {
        return;
    }
    const int width = m_rect.Width() / m_columns;
    const int height = m_rect.Height() / m_rowsPerPage;
    const std::size_t first = static_cast<std::size_t>((page - 1) * m_rowsPerPage);
    for (std::size_t r = first; r < m_rows.size() && r < first + m_rowsPerPage; ++r) {
        const int top = m_rect.top + static_cast<int>(r - first) * height;
        for (std::size_t k = 0; k < m_rows[r].size(); ++k) {
            const int left = m_rect.left + static_cast<int>(k) * width;
            const TextBlock block =
                LayOutText(measurer, m_font, m_rows[r][k], width - kLabelInset);
            DrawTextBlock(surface, m_font, block, {left + kLabelInset, top, left + width, top + height},
                          m_align, false);
        }
    }
}

}  // namespace orbly::print
