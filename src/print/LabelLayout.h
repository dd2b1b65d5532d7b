// Mailing labels: a grid of rows by columns per page, each label the name and first address.
#pragma once

#include <string>
#include <vector>

#include "print/TextBox.h"

namespace orbly::print {

class CPrintLabel {
public:
    void SetFont(FontSpec font) { m_font = std::move(font); }
    void SetAlign(Align align) { m_align = align; }
    void SetGrid(int columns, int rowsPerPage);
    void AddRow(std::vector<std::string> labels) { m_rows.push_back(std::move(labels)); }
    void ResetRowsCols() { m_rows.clear(); }
    void SetPrintRect(const TwipRect& rect) { m_rect = rect; }
    // Rows divided by rows per page, rounded up; at least 1.
    int PageCount() const;
    void Print(ITextMeasurer& measurer, IDrawSurface& surface, int page) const;

private:
    FontSpec m_font{"Times New Roman", 8, false};
    Align m_align = Align::Left;
    int m_columns = 1;
    int m_rowsPerPage = 1;
    std::vector<std::vector<std::string>> m_rows;
    TwipRect m_rect;
};

}  // namespace orbly::print
