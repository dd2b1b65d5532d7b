// The table engine of the tabular and card layouts: equally wide columns under a bold heading
// row repeated on every page, rows as tall as their tallest cell, letter sections as grey bands
// kept with their first row, optional borders, and a new page per letter when asked. Text wraps
// inside its cell; a row taller than a page goes on over the next pages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/TextBox.h"

namespace orbly::print {

struct TableRow {
    bool sectionHeader = false;      // a band carrying only a letter
    bool continued = false;          // the rest of the row before it, on the next page
    std::vector<std::string> cells;  // UTF-8
    // Filled when measuring: the page, the row's top and bottom, each cell's text block.
    int page = -1;
    int top = 0;
    int bottom = 0;
    std::vector<TextBlock> blocks;
};

class CPrintTable {
public:
    void SetFont(std::string face, int points);
    void SetBorder(bool border) { m_border = border; }
    void SetAlign(Align align) { m_align = align; }
    void SetSeparateSections(bool separate) { m_separateSections = separate; }
    // Told the rows measured and the row count as measuring goes on; false stops it (no pages).
    void SetProgress(std::function<bool(int, int)> progress) { m_progress = std::move(progress); }
    bool Stopped() const { return m_stopped; }

    void AddColumn(std::string heading);
    // A copy of the cells; an ordinary row without cells is not added.
    void AddRow(std::vector<std::string> cells, bool sectionHeader = false);
    void ResetRowsCols();

    // Measures every row in `printRect` and returns the page count (0 without columns).
    int CalcNumPages(ITextMeasurer& measurer, const TwipRect& printRect);
    // Draws page `page` (from 1) as measured.
    void Print(IDrawSurface& surface, int page) const;

    const std::vector<TableRow>& Rows() const { return m_rows; }
    int ColumnCount() const { return static_cast<int>(m_headings.size()); }

private:
    FontSpec CellFont() const { return {m_face, m_points, false}; }
    FontSpec HeadingFont() const { return {m_face, m_points, true}; }
    int ColumnWidth() const;
    void MeasureRow(ITextMeasurer& measurer, TableRow& row) const;
    // Keeps the lines of row `index` that fit in `firstHeight` and puts the rest in a
    // continuation row right after it.
    void SplitRow(std::size_t index, int firstHeight);

    std::function<bool(int, int)> m_progress;
    bool m_stopped = false;
    std::string m_face = "Times New Roman";
    int m_points = 8;
    bool m_border = true;
    bool m_separateSections = false;
    Align m_align = Align::Left;
    std::vector<std::string> m_headings;
    std::vector<TableRow> m_rows;
    std::vector<std::size_t> m_pageStarts;
    TwipRect m_rect;
    int m_headingHeight = 0;
    std::vector<TextBlock> m_headingBlocks;
};

// Cuts a multi-line text at its first `separator`: `line` gets the part before it and `text`
// keeps the rest (true); without a separator `line` gets all of `text`, which empties (false).
bool GetNextValidLine(std::string& line, std::string& text, const std::string& separator);

}  // namespace orbly::print
