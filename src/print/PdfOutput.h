// A print job written to a PDF file: the same layouts, the same text engine and the same drawing
// as on paper, without a printer or a display.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "print/PangoText.h"
#include "print/PrintWorks.h"

namespace orbly::print {

// Called after each page with the pages done and the page count; false stops the job.
using PageProgress = std::function<bool(int done, int pages)>;

// Measures the job on `paper` and writes its pages to `path` (replaced). Returns the page count,
// or the reason it failed. A job stopped by `progress` leaves no file.
struct PdfResult {
    int pages = 0;
    std::optional<std::string> error;
    bool stopped = false;
    std::vector<std::uint32_t> cut;  // contacts whose envelope or label is cut (CutContacts)
};
PdfResult WritePdf(CPrintWorks& works, const TwipRect& paper, const std::string& path,
                   const PageProgress& progress = {});

}  // namespace orbly::print
