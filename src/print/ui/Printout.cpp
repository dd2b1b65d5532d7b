#include "print/ui/Printout.h"

#include <wx/paper.h>

#include <cstdlib>
#include <string>

namespace orbly::print {

namespace {
constexpr double kTwipsPerMm = print::kTwipsPerInch / 25.4;
}

// The paper the print system takes when none was chosen: letter where the locale's paper is
// letter (the United States and Canada), A4 elsewhere, as GTK does.
wxPaperSize DefaultPaper() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            const std::string locale(value);
            return locale.find("_US") != std::string::npos ||
                           locale.find("_CA") != std::string::npos
                       ? wxPAPER_LETTER
                       : wxPAPER_A4;
        }
    }
    return wxPAPER_A4;
}

bool IsEnvelopePaper(wxPaperSize paper) {
    return paper != wxPAPER_NONE &&
           wxThePrintPaperDatabase->ConvertIdToName(paper).Lower().Contains("envelope");
}

print::TwipRect PaperTwips(const wxPrintData& data) {
    wxSize tenthsMm = wxThePrintPaperDatabase->GetSize(data.GetPaperId());
    if (tenthsMm.x <= 0 || tenthsMm.y <= 0) {
        tenthsMm = data.GetPaperSize() * 10;  // a custom size, in millimetres
    }
    if (tenthsMm.x <= 0 || tenthsMm.y <= 0) {
        tenthsMm = wxThePrintPaperDatabase->GetSize(DefaultPaper());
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

}  // namespace orbly::print
