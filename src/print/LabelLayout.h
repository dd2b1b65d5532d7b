// Mailing labels: one contact's name and first address per label, on the labels of a sheet in
// reading order, page after page. Text keeps inside its label: it wraps to the label's width, is
// set smaller when it is too long for the label's height (and cut only below 5 points), and sits
// at the top or centred vertically.
#pragma once

#include <string>
#include <vector>

#include "print/LabelSheets.h"
#include "print/TextBox.h"

namespace orbly::print {

class CPrintLabel {
public:
    void SetFont(FontSpec font) { m_font = std::move(font); }
    void SetAlign(Align align) { m_align = align; }
    void SetCentreVertically(bool centre) { m_centre = centre; }
    void SetSheet(LabelSheet sheet) { m_sheet = std::move(sheet); }
    const LabelSheet& Sheet() const { return m_sheet; }
    void AddLabel(std::string text) { m_labels.push_back(std::move(text)); }
    void ResetLabels() { m_labels.clear(); }
    // Labels divided by labels per sheet, rounded up; at least 1.
    int PageCount() const;
    // The box a label's text is laid out in.
    TwipRect TextBox(const TwipRect& label) const;
    void Print(ITextMeasurer& measurer, IDrawSurface& surface, int page) const;

private:
    FontSpec m_font{"Times New Roman", 8, false};
    Align m_align = Align::Left;
    bool m_centre = false;
    LabelSheet m_sheet;
    std::vector<std::string> m_labels;
};

}  // namespace orbly::print
