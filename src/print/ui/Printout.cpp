/*
 * Takes a set of contacts from layout to drawn pages for a print run or a preview. COBPrintout
 * turns the page size it is given into twips and has the CPrintJob lay out for that paper; the
 * resulting page count then answers HasPage and GetPageInfo. Each page sets the DC to twips and
 * goes through the job to a cairo surface. Layout has to come before drawing, since pages and
 * paper are kept in the job, which several printouts can share.
 */
#include "print/ui/Printout.h"

#include <wx/paper.h>
#include <wx/progdlg.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/StringTable.h"
#include "print/Papers.h"
#include "widgets/GtkIntegration.h"
#include "widgets/WxText.h"

namespace orbly::print {

namespace {
// A twip is 1/1440 inch, so a millimetre is about 56.7 twips.
constexpr double kTwipsPerMm = print::kTwipsPerInch / 25.4;
// Papers this close (in twips, about 1.5 mm) are the same paper: sizes in whole millimetres.
constexpr int kSamePaper = 85;
}  // namespace

// The name is lowered before the search, so the table's capitals do not matter.
bool IsEnvelopePaper(wxPaperSize paper) {
    return paper != wxPAPER_NONE &&
           wxThePrintPaperDatabase->ConvertIdToName(paper).Lower().Contains("envelope");
}

print::TwipRect PaperTwips(const wxPrintData& data) {
    // The paper table gives tenths of a millimetre, so the custom size is multiplied by 10 to
    // match.
    wxSize tenthsMm = wxThePrintPaperDatabase->GetSize(data.GetPaperId());
    if (tenthsMm.x <= 0 || tenthsMm.y <= 0) {
        tenthsMm = data.GetPaperSize() * 10;  // a custom size, in millimetres
    }
    if (tenthsMm.x <= 0 || tenthsMm.y <= 0) {
        const TwipRect fallback = DefaultPaper();
        tenthsMm = wxSize(static_cast<int>(fallback.Width() / kTwipsPerMm * 10),
                          static_cast<int>(fallback.Height() / kTwipsPerMm * 10));
    }
    // Fractions are cut off: A4, 2100 by 2970 tenths, gives 11905 by 16837 twips.
    int width = static_cast<int>(tenthsMm.x / 10.0 * kTwipsPerMm);
    int height = static_cast<int>(tenthsMm.y / 10.0 * kTwipsPerMm);
    // The size is taken as upright up to here, so landscape only swaps the sides.
    if (data.GetOrientation() == wxLANDSCAPE) {
        std::swap(width, height);
    }
    return {0, 0, width, height};
}

wxPaperSize PaperOfSize(int widthTwips, int heightTwips) {
    const wxSize tenths(static_cast<int>(std::lround(widthTwips / kTwipsPerMm * 10)),
                        static_cast<int>(std::lround(heightTwips / kTwipsPerMm * 10)));
    for (std::size_t i = 0; i < wxThePrintPaperDatabase->GetCount(); ++i) {
        const wxPrintPaperType* paper = wxThePrintPaperDatabase->Item(i);
        const wxSize size = paper->GetSize();
        // Both sides must be within 20 tenths (2 mm), and the first match in table order is
        // returned. A width of 11905 twips rounds to 2100 tenths and so meets A4. The sides are
        // not swapped to find a match.
        if (std::abs(size.x - tenths.x) <= 20 && std::abs(size.y - tenths.y) <= 20) {
            return paper->GetId();
        }
    }
    return wxPAPER_NONE;
}

// `selection` is passed on without a move because its size is read afterwards for m_contacts.
CPrintJob::CPrintJob(const COBDoc& doc, PrintOptions options, std::vector<std::uint32_t> selection)
    : m_works(doc, std::move(options), selection), m_contacts(selection.size()) {}

bool CPrintJob::LayOut(const TwipRect& paper, const std::function<bool(int, int)>& progress) {
    // m_paper stays the size last laid out for, so small differences between calls are measured
    // from that one and do not add up.
    if (m_pages > 0 && std::abs(paper.Width() - m_paper.Width()) <= kSamePaper &&
        std::abs(paper.Height() - m_paper.Height()) <= kSamePaper) {
        return true;
    }
    m_works.SetProgress(progress);
    m_paper = paper;
    m_pages = m_works.TblCalcMaxPages(m_text, paper);
    // The callback may refer to the caller's local variables, so it is dropped before returning.
    m_works.SetProgress({});
    return !m_works.Stopped();
}

void CPrintJob::DrawPage(cairo_t* cr, int page) {
    // Drawing uses the same m_text that measured the pages, which keeps the line breaks where the
    // layout put them.
    CCairoSurface surface(cr, m_text);
    m_works.TblPrint(surface, page);
}

COBPrintout::COBPrintout(std::shared_ptr<CPrintJob> job, wxWindow* parent,
                         std::function<void()> cancel)
    : wxPrintout("Orbly Address Book"),
      m_job(std::move(job)),
      m_parent(parent),
      m_cancel(std::move(cancel)) {}

COBPrintout::~COBPrintout() = default;

bool COBPrintout::Progress(int done, int total, const wxString& message) {
    // Previews and short jobs report "go on" without creating a dialog.
    if (m_job->Contacts() <= kProgressFrom || IsPreview()) {
        return true;
    }
    if (!m_progress) {
        m_progress = std::make_unique<wxProgressDialog>(
            widgets::Text(StringId::PrintProgressTitle), message, std::max(1, total), m_parent,
            wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME);
    }
    // One dialog serves both layout and printing, whose totals differ, so the range follows the
    // current total.
    if (m_progress->GetRange() != std::max(1, total)) {
        m_progress->SetRange(std::max(1, total));
    }
    // The value stays below the range because wxPD_AUTO_HIDE closes the dialog at its maximum:
    // with 5 pages it goes no higher than 4.
    return m_progress->Update(std::min(done, std::max(1, total) - 1), message);
}

void COBPrintout::OnPreparePrinting() {
    int widthMm = 0;
    int heightMm = 0;
    GetPageSizeMM(&widthMm, &heightMm);
    // Whole millimetres are coarse: a Letter width of 12240 twips may arrive as 216 mm, or 12245.
    // LayOut's tolerance absorbs this.
    const print::TwipRect paper{0, 0, static_cast<int>(widthMm * kTwipsPerMm),
                                static_cast<int>(heightMm * kTwipsPerMm)};
    const wxString preparing = widgets::Text(StringId::PrintPreparing);
    if (!m_job->LayOut(paper,
                       [&](int done, int total) { return Progress(done, total, preparing); })) {
        m_cancelled = true;
    }
}

void COBPrintout::OnEndPrinting() {
    m_progress.reset();
}

// At least one page is reported even when the layout gave none; HasPage still refuses page 1 then.
void COBPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
    *minPage = 1;
    *maxPage = std::max(1, Pages());
    *selFrom = 1;
    *selTo = *maxPage;
}

bool COBPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (dc == nullptr || m_cancelled) {
        return false;
    }
    const wxString message = wxString::FromUTF8(
        FormatString(StringId::PrintPageOfPages, {std::to_string(page), std::to_string(Pages())}));
    // `page - 1` counts the pages finished before this one.
    if (!Progress(page - 1, Pages(), message)) {
        m_cancelled = true;
        if (m_cancel) {
            m_cancel();
        }
        return false;
    }
    // Screen pixels mapped to the paper, then made twips: the page comes out at its physical
    // size on paper and in the preview alike.
    MapScreenSizeToPaper();
    int ppiX = 0;
    int ppiY = 0;
    GetPPIScreen(&ppiX, &ppiY);
    double scaleX = 1;
    double scaleY = 1;
    dc->GetUserScale(&scaleX, &scaleY);
    // After the mapping a logical unit is a screen pixel. At 96 pixels an inch the factor is
    // 96/1440, so 1440 units again make one inch.
    dc->SetUserScale(scaleX * ppiX / print::kTwipsPerInch, scaleY * ppiY / print::kTwipsPerInch);
    cairo_t* cr = widgets::CairoInLogicalUnits(*dc);
    if (cr == nullptr) {
        return false;
    }
    m_job->DrawPage(cr, page);
    // This pairs with a save that CairoInLogicalUnits has to make, since none is made here; the
    // null return above comes before it.
    cairo_restore(cr);
    return true;
}

}  // namespace orbly::print
