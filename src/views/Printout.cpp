#include "views/Printout.h"

#include <wx/paper.h>

namespace orbly::views {

namespace {
constexpr double kTwipsPerMm = print::kTwipsPerInch / 25.4;
}

print::TwipRect PaperTwips(const wxPrintData& data) {
    wxSize tenthsMm = wxThePrintPaperDatabase->GetSize(data.GetPaperId());
    if (tenthsMm.x <= 0 || tenthsMm.y <= 0) {
        tenthsMm = data.GetPaperSize() * 10;  // a custom size, in millimetres
    }
    int width = static_cast<int>(tenthsMm.x / 10.0 * kTwipsPerMm);
    int height = static_cast<int>(tenthsMm.y / 10.0 * kTwipsPerMm);
    if (data.GetOrientation() == wxLANDSCAPE) {
        std::swap(width, height);
    }
    return {0, 0, width, height};
}

COBPrintout::COBPrintout(const COBDoc& doc, print::PrintOptions options,
                         std::vector<std::uint32_t> selection)
    : wxPrintout("Orbly Address Book"), m_works(doc, std::move(options), std::move(selection)) {}

void COBPrintout::OnPreparePrinting() {
    // The preview prepares again before every page it shows: the job is measured only once.
    if (m_prepared) {
        return;
    }
    m_prepared = true;
    int widthMm = 0;
    int heightMm = 0;
    GetPageSizeMM(&widthMm, &heightMm);
    const print::TwipRect paper{0, 0, static_cast<int>(widthMm * kTwipsPerMm),
                                static_cast<int>(heightMm * kTwipsPerMm)};
    m_pages = m_works.TblCalcMaxPages(m_measurer, paper);
}

void COBPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
    *minPage = 1;
    *maxPage = m_pages;
    *selFrom = 1;
    *selTo = m_pages;
}

bool COBPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (dc == nullptr) {
        return false;
    }
    // Screen pixels mapped to the paper, then made twips: positions and fonts come out at their
    // physical size on paper and in the preview alike.
    MapScreenSizeToPaper();
    int ppiX = 0;
    int ppiY = 0;
    GetPPIScreen(&ppiX, &ppiY);
    double scaleX = 1;
    double scaleY = 1;
    dc->GetUserScale(&scaleX, &scaleY);
    dc->SetUserScale(scaleX * ppiX / print::kTwipsPerInch, scaleY * ppiY / print::kTwipsPerInch);
    CDcSurface surface(*dc, ppiY);
    m_works.TblPrint(surface, page);
    return true;
}

}  // namespace orbly::views
