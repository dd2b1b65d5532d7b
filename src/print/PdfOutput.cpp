/*
 * Draws a print job into a PDF through cairo, page by page, under a temporary name that becomes
 * the target's only once the file is complete. Measuring comes first, because it fills the layouts
 * that the cut check and the page drawing read.
 */
#include "print/PdfOutput.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>

namespace orbly::print {

PdfResult WritePdf(CPrintWorks& works, const TwipRect& paper, const std::string& path,
                   const PageProgress& progress) {
    PdfResult result;
    CPangoText text;
    result.pages = works.TblCalcMaxPages(text, paper);
    if (result.pages <= 0) {
        result.error = "There is nothing to print.";
        return result;
    }
    result.cut = works.CutContacts(text);
    // Written beside the target and renamed over it when complete.
    const std::string partial = path + ".part";
    // Cairo sizes a PDF page in points while the paper is in twips: a width of 12240 twips / 20
    // gives 612 points.
    cairo_surface_t* surface =
        cairo_pdf_surface_create(partial.c_str(), paper.Width() / double(kTwipsPerPoint),
                                 paper.Height() / double(kTwipsPerPoint));
    cairo_t* cr = cairo_create(surface);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Orbly");
    cairo_scale(cr, 1.0 / kTwipsPerPoint, 1.0 / kTwipsPerPoint);
    CCairoSurface page(cr, text);
    for (int i = 1; i <= result.pages; ++i) {
        works.TblPrint(page, i);
        cairo_show_page(cr);
        if (progress && !progress(i, result.pages)) {
            result.stopped = true;
            break;
        }
    }
    cairo_destroy(cr);
    // Finishing writes out what is still pending, so a write error may show only after it; the
    // status has to be read before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    std::error_code ignored;
    // Tested before the status, so a stopped job carries no error, even when `progress` returns
    // false after the last page.
    if (result.stopped) {
        std::filesystem::remove(partial, ignored);
        return result;
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        std::filesystem::remove(partial, ignored);
        result.error = std::string("The PDF file could not be written: ") +
                       cairo_status_to_string(status) + ".";
        return result;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, ignored);
        result.error = "The PDF file could not be written: " + error.message() + ".";
    }
    return result;
}

}  // namespace orbly::print
