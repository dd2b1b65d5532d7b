#include "print/TableLayout.h"

#include <algorithm>

namespace orbly::print {

namespace {
constexpr int kHeadingPadding = 5;  // below the heading text
constexpr int kCellInset = 5;       // from a cell's left edge
}  // namespace

void CPrintTable::SetFont(std::string face, int points) {
    if (!face.empty()) {
        m_face = std::move(face);
    }
    m_points = points;
}

void CPrintTable::AddColumn(std::string heading) {
    m_headings.push_back(std::move(heading));
}

void CPrintTable::AddRow(std::vector<std::string> cells, bool sectionHeader) {
    if (cells.empty() && !sectionHeader) {
        return;
    }
    TableRow row;
    row.sectionHeader = sectionHeader;
    row.cells = std::move(cells);
    m_rows.push_back(std::move(row));
}

void CPrintTable::ResetRowsCols() {
    m_headings.clear();
    m_rows.clear();
    m_pageStarts.clear();
}

int CPrintTable::ColumnWidth() const {
    return m_headings.empty() ? 0 : m_rect.Width() / static_cast<int>(m_headings.size());
}

void CPrintTable::MeasureRow(ITextMeasurer& measurer, TableRow& row) const {
    const int width = ColumnWidth();
    row.blocks.clear();
    int height = 0;
    if (row.sectionHeader) {
        const std::string letter = row.cells.empty() ? std::string() : row.cells.front();
        row.blocks.push_back(LayOutText(measurer, HeadingFont(), letter, m_rect.Width()));
        height = row.blocks.back().Height();
    } else {
        for (std::string& cell : row.cells) {
            TextBlock block = LayOutText(measurer, CellFont(), cell, width);
            if (block.width > width) {
                // A word too long for the column: split it in two, else in three.
                const std::size_t length = CharacterCount(cell);
                std::string halves = WithBlanksAfter(cell, {length / 2});
                TextBlock split = LayOutText(measurer, CellFont(), halves, width);
                if (split.width > width) {
                    halves = WithBlanksAfter(cell, {length / 3 + 1, 2 * length / 3 + 1});
                    split = LayOutText(measurer, CellFont(), halves, width);
                }
                cell = std::move(halves);
                block = std::move(split);
            }
            height = std::max(height, block.Height());
            row.blocks.push_back(std::move(block));
        }
    }
    row.bottom = row.top + height;
}

int CPrintTable::CalcNumPages(ITextMeasurer& measurer, const TwipRect& printRect) {
    m_rect = printRect;
    m_pageStarts.clear();
    if (m_headings.empty()) {
        return 0;
    }
    m_headingBlocks.clear();
    int headingText = 0;
    for (const auto& heading : m_headings) {
        m_headingBlocks.push_back(LayOutText(measurer, HeadingFont(), heading, 0));
        headingText = std::max(headingText, measurer.LineHeight(HeadingFont()));
    }
    m_headingHeight = headingText + kHeadingPadding;

    int page = 0;
    m_pageStarts.push_back(0);
    int y = m_rect.top + m_headingHeight;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        TableRow& row = m_rows[i];
        const bool firstOnPage = i == m_pageStarts.back();
        row.top = y;
        MeasureRow(measurer, row);
        const bool newSection = row.sectionHeader && m_separateSections && i != 0;
        if (!firstOnPage && (row.bottom > m_rect.bottom || newSection)) {
            // The row opens the next page, below that page's heading.
            ++page;
            m_pageStarts.push_back(i);
            row.top = m_rect.top + m_headingHeight;
            row.bottom = row.top + (row.bottom - y);
        }
        row.page = page;
        y = row.bottom;
    }
    return static_cast<int>(m_pageStarts.size());
}

void CPrintTable::Print(IDrawSurface& surface, int page) const {
    if (m_headings.empty() || page < 1 || page > static_cast<int>(m_pageStarts.size())) {
        return;
    }
    const int width = ColumnWidth();
    for (std::size_t j = 0; j < m_headings.size(); ++j) {
        const int left = m_rect.left + static_cast<int>(j) * width;
        const TwipRect cell{left, m_rect.top, left + width, m_rect.top + m_headingHeight};
        if (m_border) {
            surface.DrawBox(cell);
        }
        DrawTextBlock(surface, HeadingFont(), m_headingBlocks[j], cell, Align::Centre, true);
    }
    for (std::size_t i = m_pageStarts[static_cast<std::size_t>(page - 1)]; i < m_rows.size();
         ++i) {
        const TableRow& row = m_rows[i];
        if (row.page != page - 1) {
            break;
        }
        if (row.sectionHeader) {
            const TwipRect band{m_rect.left, row.top, m_rect.right, row.bottom};
            surface.FillRect(band, kSectionBand);
            if (!row.blocks.empty()) {
                DrawTextBlock(surface, HeadingFont(), row.blocks.front(), band, Align::Centre,
                              true, kWhite);
            }
            continue;
        }
        for (std::size_t c = 0; c < row.blocks.size(); ++c) {
            const int left = m_rect.left + static_cast<int>(c) * width;
            const TwipRect cell{left, row.top, left + width, row.bottom};
            DrawTextBlock(surface, CellFont(), row.blocks[c],
                          {left + kCellInset, row.top, left + width, row.bottom}, m_align, false);
            if (m_border) {
                surface.DrawLine(cell.left, cell.top, cell.right, cell.top);
                surface.DrawLine(cell.right, cell.top, cell.right, cell.bottom);
                surface.DrawLine(cell.right, cell.bottom, cell.left, cell.bottom);
                surface.DrawLine(cell.left, cell.bottom, cell.left, cell.top);
            }
        }
    }
}

bool GetNextValidLine(std::string& line, std::string& text, const std::string& separator) {
    const auto at = text.find(separator);
    if (at == std::string::npos) {
        line = text;
        text.clear();
        return false;
    }
    line = text.substr(0, at);
    text.erase(0, at + separator.size());
    return true;
}

}  // namespace orbly::print
