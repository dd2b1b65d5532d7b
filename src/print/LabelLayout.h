// Mailing labels: one contact's name and first address per label, on the labels of a sheet in
// reading order, page after page, from a chosen label of the first sheet on (the rest of a sheet
// used before). Text keeps inside its label: it wraps to the label's width, is set smaller when it
// is too long for the label's height (down to 6 points, still legible; below that it is cut, and
// the cut labels are told), and sits at the top or centred vertically.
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
    // The labels start on label `slot` (from 0) of the first sheet.
    void SetFirstSlot(std::size_t slot) { m_firstSlot = slot; }
    // Labels divided by labels per sheet, rounded up; at least 1.
    int PageCount() const;
    // The box a label's text is laid out in.
    TwipRect TextBox(const TwipRect& label) const;
    void Print(ITextMeasurer& measurer, IDrawSurface& surface, int page) const;
    // The labels (by the order they were added) whose text does not fit even at the smallest size.
    std::vector<std::size_t> CutLabels(ITextMeasurer& measurer) const;

private:
    struct Fitted {
        FontSpec font;
        TextBlock block;
        bool cut = false;
    };
    Fitted Fit(ITextMeasurer& measurer, std::size_t label, const TwipRect& box) const;
    std::size_t SlotsPerSheet() const;

    FontSpec m_font{"Times New Roman", 8, false};
    Align m_align = Align::Left;
    bool m_centre = false;
    LabelSheet m_sheet;
    std::vector<std::string> m_labels;
    std::size_t m_firstSlot = 0;
};

}  // namespace orbly::print
