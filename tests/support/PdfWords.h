// The words of a PDF file with their boxes, as poppler's pdftotext -bbox-layout reads them: how
// the tests look at printed paper.
#pragma once

#include <string>
#include <vector>

namespace orbly::test {

struct PdfWord {
    int page = 0;                                   // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left
    std::string text;
};

struct PdfPages {
    double width = 0, height = 0;  // of the first page, in points
    int count = 0;
    std::vector<PdfWord> words;  // in reading order, page by page
};

// Runs pdftotext on `pdf`; no pages when it cannot be read.
PdfPages ReadPdfWords(const std::string& pdf);

// The words (described for a failure message) that do not lie inside one of `columns` equal
// columns between margins of `margin` points, or that leave the area inside the margins. A
// word's top may reach 2 points above the area: poppler reckons letters' ascent from the font,
// past the line box.
std::vector<std::string> WordsOutsideColumns(const PdfPages& pages, int columns, double margin);

std::string Describe(const PdfWord& word);

}  // namespace orbly::test
