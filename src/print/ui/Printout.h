// A print or preview job on wxWidgets: the layouts are measured once for a paper by the one text
// engine, and each page is drawn by the same engine on the DC's cairo context in twips. Long jobs
// show their progress with a Cancel button.
#pragma once

#include <wx/print.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "print/PangoText.h"
#include "print/PrintWorks.h"

class wxProgressDialog;

namespace orbly::print {

// Whether a paper is an envelope, by its name in the toolkit's paper table ("#10 Envelope",
// "DL Envelope", "Japanese Envelope Kaku #2", ...). Unknown paper is not.
bool IsEnvelopePaper(wxPaperSize paper);

// The paper a print setting describes, in twips: its size in the orientation chosen.
print::TwipRect PaperTwips(const wxPrintData& data);

// The paper of the toolkit's table closest to a size in twips (within 2 mm), else none.
wxPaperSize PaperOfSize(int widthTwips, int heightTwips);

// Jobs of more contacts than this show their progress.
inline constexpr std::size_t kProgressFrom = 300;

// The contacts laid out for a paper, drawn page by page; shared by the preview's printouts.
class CPrintJob {
public:
    CPrintJob(const COBDoc& doc, PrintOptions options, std::vector<std::uint32_t> selection);
    // Lays the pages out for `paper` unless they are laid out for it already (within a
    // millimetre or so); false when `progress` stopped it.
    bool LayOut(const TwipRect& paper, const std::function<bool(int, int)>& progress);
    int Pages() const { return m_pages; }
    std::size_t Contacts() const { return m_contacts; }
    // After the layout: the contacts whose envelope or label is cut.
    std::vector<std::uint32_t> CutContacts() { return m_works.CutContacts(m_text); }
    // Draws page `page` on a cairo context whose user unit is one twip.
    void DrawPage(cairo_t* cr, int page);

private:
    CPangoText m_text;
    CPrintWorks m_works;
    std::size_t m_contacts;
    TwipRect m_paper;
    int m_pages = 0;
};

class COBPrintout final : public wxPrintout {
public:
    // `cancel` stops the running print job when the user cancels its progress.
    COBPrintout(std::shared_ptr<CPrintJob> job, wxWindow* parent,
                std::function<void()> cancel = {});
    ~COBPrintout() override;

    void OnPreparePrinting() override;
    void OnEndPrinting() override;
    bool HasPage(int page) override { return !m_cancelled && page >= 1 && page <= Pages(); }
    void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;
    bool OnPrintPage(int page) override;

    int PageCount() const { return Pages(); }
    bool Cancelled() const { return m_cancelled; }

private:
    int Pages() const { return m_job->Pages(); }
    // Shows or updates the progress; false when the user cancelled.
    bool Progress(int done, int total, const wxString& message);

    std::shared_ptr<CPrintJob> m_job;
    wxWindow* m_parent;
    std::function<void()> m_cancel;
    std::unique_ptr<wxProgressDialog> m_progress;
    bool m_cancelled = false;
};

}  // namespace orbly::print
