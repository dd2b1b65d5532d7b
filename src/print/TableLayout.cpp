/*
 * Paginates a table of text rows and draws it page by page. Headings and rows are collected first;
 * CalcNumPages then lays out the cells, gives each row a top, a bottom and a page index, and
 * records in m_pageStarts the first row of each page. Print only reads those results, so it draws
 * nothing before a completed measurement. A row taller than a page is cut by SplitRow, which
 * inserts the remainder as a further row that the same measuring loop reaches next.
 */
#include "print/TableLayout.h"

#include <algorithm>

namespace orbly::print {

namespace {
// Text keeps this far from a cell's left and right borders, and from its top and bottom: clear
// of the half-point border lines.
constexpr int kCellInset = 30;
constexpr int kCellPadding = 15;

// The lines [first, first + count) of a block.
TextBlock Slice(const TextBlock& block, std::size_t first, std::size_t count) {
    TextBlock slice;
    slice.lineHeight = block.lineHeight;
    for (std::size_t i = first; i < block.lines.size() && i < first + count; ++i) {
        slice.lines.push_back(block.lines[i]);
        slice.width = std::max(slice.width, block.lines[i].width);
    }
    return slice;
}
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
    // A band may come without cells, but an ordinary row must have at least one: CalcNumPages
    // reads the first block of ordinary rows.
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
    // Without page starts Print draws nothing until the new contents are measured. Font, border,
    // alignment and progress callback stay as set.
    m_pageStarts.clear();
}

int CPrintTable::ColumnWidth() const {
    // Integer division can leave a few twips unused at the right: 10000 over 3 columns gives 3333
    // each and 1 over. Without columns the answer is 0 instead of a division by zero.
    return m_headings.empty() ? 0 : m_rect.Width() / static_cast<int>(m_headings.size());
}

void CPrintTable::MeasureRow(ITextMeasurer& measurer, TableRow& row) const {
    // A row right after a letter band can be measured twice, in the look-ahead and at its own
    // turn, so earlier blocks must go first.
    row.blocks.clear();
    int height = 0;
    if (row.sectionHeader) {
        const std::string letter = row.cells.empty() ? std::string() : row.cells.front();
        row.blocks.push_back(LayOutText(measurer, HeadingFont(), letter, m_rect.Width()));
        height = row.blocks.back().Height();
    } else {
        // At least 1, because LayOutText takes a width of 0 or less as no wrapping at all.
        const int wrap = std::max(1, ColumnWidth() - 2 * kCellInset);
        for (const std::string& cell : row.cells) {
            TextBlock block = LayOutText(measurer, CellFont(), cell, wrap);
            height = std::max(height, block.Height());
            row.blocks.push_back(std::move(block));
        }
        height += 2 * kCellPadding;
    }
    row.bottom = row.top + height;
}

void CPrintTable::SplitRow(std::size_t index, int firstHeight) {
    TableRow& row = m_rows[index];
    int lineHeight = 0;
    std::size_t lines = 0;
    for (const TextBlock& block : row.blocks) {
        lineHeight = std::max(lineHeight, block.lineHeight);
        lines = std::max(lines, block.lines.size());
    }
    // Whole lines that fit between the paddings: 1000 twips with lines of 180 give (1000 - 30) /
    // 180 = 5. At least one line is kept, so each split shortens the rest and the measuring loop
    // ends.
    const auto fit = static_cast<std::size_t>(
        std::max(1, (firstHeight - 2 * kCellPadding) / std::max(1, lineHeight)));
    if (lineHeight <= 0 || lines <= fit) {
        return;
    }
    TableRow rest;
    rest.cells = row.cells;
    for (TextBlock& block : row.blocks) {
        // The tail must be copied before the block is cut down. A cell with no lines past the cut
        // gets an empty block, which keeps block number equal to column number.
        rest.blocks.push_back(Slice(block, fit, block.lines.size()));
        block = Slice(block, 0, fit);
    }
    rest.continued = true;
    rest.top = 0;
    // With 12 lines of 180 twips of which 5 fit, the rest is 7 * 180 + 30 = 1290 high. Only this
    // height matters here, as the measuring loop moves the row to its real place.
    rest.bottom = static_cast<int>(lines - fit) * lineHeight + 2 * kCellPadding;
    row.bottom = row.top + static_cast<int>(fit) * lineHeight + 2 * kCellPadding;
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(rest));
}

int CPrintTable::CalcNumPages(ITextMeasurer& measurer, const TwipRect& printRect) {
    m_rect = printRect;
    m_pageStarts.clear();
    m_stopped = false;
    if (m_headings.empty()) {
        return 0;
    }
    m_headingBlocks.clear();
    m_headingHeight = 0;
    const int headingWrap = std::max(1, ColumnWidth() - 2 * kCellInset);
    for (const auto& heading : m_headings) {
        m_headingBlocks.push_back(LayOutText(measurer, HeadingFont(), heading, headingWrap));
        m_headingHeight = std::max(m_headingHeight, m_headingBlocks.back().Height());
    }
    m_headingHeight += 2 * kCellPadding;

    const int pageTop = m_rect.top + m_headingHeight;
    int page = 0;
    // The first page exists even without rows, so a table with columns alone counts as one page of
    // headings.
    m_pageStarts.push_back(0);
    int y = pageTop;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Asked at rows 0, 250, 500 and so on; the total can grow between calls because splits
        // insert rows.
        if (m_progress && i % 250 == 0 &&
            !m_progress(static_cast<int>(i), static_cast<int>(m_rows.size()))) {
            m_stopped = true;
            m_pageStarts.clear();
            return 0;
        }
        TableRow& row = m_rows[i];
        if (!row.continued) {
            row.top = y;
            MeasureRow(measurer, row);
        } else {
            // A continuation already has its lines and is only moved; the bottom is set first
            // because it needs the old top.
            row.bottom = y + (row.bottom - row.top);
            row.top = y;
        }
        const int height = row.bottom - row.top;
        // A row that already opens its page does not break again, or one too tall would leave an
        // empty page before it.
        bool breakBefore =
            i != m_pageStarts.back() &&
            (row.bottom > m_rect.bottom || (row.sectionHeader && m_separateSections && i != 0));
        // A letter band never stays alone at the foot of a page: it goes with its first row.
        if (!breakBefore && row.sectionHeader && i != m_pageStarts.back() &&
            i + 1 < m_rows.size() && !m_rows[i + 1].sectionHeader) {
            TableRow& next = m_rows[i + 1];
            next.top = row.bottom;
            MeasureRow(measurer, next);
            breakBefore = next.bottom > m_rect.bottom;
        }
        // A row too tall for what is left of the page: when it would not fit on a page of its
        // own either, it starts here and goes on over the next pages.
        if (breakBefore && !row.sectionHeader && height > m_rect.bottom - pageTop) {
            // It moves on only when not even one line with its padding fits: with lines of 180
            // twips, when less than 210 is left.
            breakBefore = m_rect.bottom - y < 2 * kCellPadding + row.blocks.front().lineHeight;
        }
        if (breakBefore) {
            ++page;
            m_pageStarts.push_back(i);
            row.top = pageTop;
            row.bottom = row.top + height;
        }
        if (!row.sectionHeader && row.bottom > m_rect.bottom) {
            SplitRow(i, m_rect.bottom - row.top);  // inserts a row: `row` is no longer valid
        }
        m_rows[i].page = page;
        y = m_rows[i].bottom;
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
        const TwipRect text{cell.left + kCellInset, cell.top + kCellPadding,
                            cell.right - kCellInset, cell.bottom - kCellPadding};
        DrawTextBlock(surface, HeadingFont(), m_headingBlocks[j], text, Align::Centre, true);
    }
    for (std::size_t i = m_pageStarts[static_cast<std::size_t>(page - 1)]; i < m_rows.size(); ++i) {
        const TableRow& row = m_rows[i];
        // Rows are in page order, so the first one of another page ends this one.
        if (row.page != page - 1) {
            break;
        }
        if (row.sectionHeader) {
            const TwipRect band{m_rect.left, row.top, m_rect.right, row.bottom};
            surface.FillRect(band, kSectionBand);
            if (!row.blocks.empty()) {
                DrawTextBlock(surface, HeadingFont(), row.blocks.front(), band, Align::Centre, true,
                              kWhite);
            }
            continue;
        }
        for (std::size_t c = 0; c < row.blocks.size(); ++c) {
            const int left = m_rect.left + static_cast<int>(c) * width;
            DrawTextBlock(surface, CellFont(), row.blocks[c],
                          {left + kCellInset, row.top + kCellPadding, left + width - kCellInset,
                           row.bottom - kCellPadding},
                          m_align, false);
        }
        if (m_border && !row.blocks.empty()) {
            // Each cell's outline, drawn as the row's edges and the lines between its cells.
            const int right = m_rect.left + static_cast<int>(row.blocks.size()) * width;
            surface.DrawLine(m_rect.left, row.top, right, row.top);
            surface.DrawLine(right, row.bottom, m_rect.left, row.bottom);
            for (std::size_t c = 0; c <= row.blocks.size(); ++c) {
                const int x = m_rect.left + static_cast<int>(c) * width;
                surface.DrawLine(x, row.top, x, row.bottom);
            }
        }
    }
}

// Taking "a;b" apart at ";" gives "a" with true, then "b" with false, so the piece that comes with
// false is still a value to use. After a trailing separator that last piece is empty.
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
