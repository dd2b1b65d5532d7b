// A print or preview job on wxWidgets: the job's layouts are fed and measured once when printing
// is prepared, and each page is drawn on the DC scaled so that one unit is one twip.
#pragma once

#include <wx/print.h>

#include <cstdint>
#include <vector>

#include "print/PrintWorks.h"
#include "print/ui/PrintDrawing.h"

namespace orbly::print {

// Whether a paper is an envelope, by its name in the toolkit's paper table ("#10 Envelope",
// "DL Envelope", "Japanese Envelope Kaku #2", ...). Unknown paper is not.
bool IsEnvelopePaper(wxPaperSize paper);

// The paper a print setting describes, in twips: its size in the orientation chosen.
print::TwipRect PaperTwips(const wxPrintData& data);

class COBPrintout final : public wxPrintout {
public:
    COBPrintout(const COBDoc& doc, print::PrintOptions options,
                std::vector<std::uint32_t> selection);

    void OnPreparePrinting() override;
    bool HasPage(int page) override { return page >= 1 && page <= m_pages; }
    void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;
    bool OnPrintPage(int page) override;

    int PageCount() const { return m_pages; }

private:
    CGraphicsMeasurer m_measurer;
    print::CPrintWorks m_works;
    int m_pages = 0;
    bool m_prepared = false;
};

}  // namespace orbly::print
