/*
 * Turns a PDF into a list of words with their positions and checks that these keep to a column
 * layout. ReadPdfWords runs pdftotext and picks the page and word tags out of its XHTML with
 * regular expressions. WordsOutsideColumns then works on that result alone and uses Describe to
 * word its findings, so an empty list means that no word was out of place.
 */
#include "support/PdfWords.h"

#include <cmath>
#include <regex>

#include "support/ProgramOutput.h"

namespace orbly::test {
namespace {

std::string Unescaped(std::string text) {
    // The ampersand comes last: "&amp;lt;" has to end as "&lt;", and decoding "&amp;" first would
    // turn it into "<".
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},    {"&gt;", ">"},
                                                            {"&quot;", "\""}, {"&apos;", "'"},
                                                            {"&#39;", "'"},   {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at)) {
            text.replace(at, std::string(entity).size(), plain);
            // Steps past the character just put in, so that "&amp;amp;" becomes "&amp;" and is not
            // decoded twice.
            ++at;
        }
    }
    return text;
}

}  // namespace

PdfPages ReadPdfWords(const std::string& pdf) {
    const std::string xhtml = ProgramOutput({"pdftotext", "-bbox-layout", pdf, "-"});
    PdfPages pages;
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex word(
        R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)</word>)re");
    // Pages and words in the order they come.
    std::size_t at = 0;
    for (;;) {
        const auto nextPage = xhtml.find("<page ", at);
        const auto nextWord = xhtml.find("<word ", at);
        if (nextPage == std::string::npos && nextWord == std::string::npos) {
            break;
        }
        std::smatch match;
        // npos is the largest value, so a kind of tag that has run out loses this comparison and
        // the other is taken.
        if (nextPage < nextWord) {
            const auto end = xhtml.find('>', nextPage);
            const std::string tag = xhtml.substr(nextPage, end + 1 - nextPage);
            // The count goes up before the page's words are read, so it serves as their page
            // number, from 1. The size is kept from the first page only.
            if (std::regex_search(tag, match, page) && ++pages.count == 1) {
                pages.width = std::stod(match[1]);
                pages.height = std::stod(match[2]);
            }
            at = end + 1;
        } else {
            const auto end = xhtml.find("</word>", nextWord);
            const std::string tag = xhtml.substr(nextWord, end + 7 - nextWord);
            if (std::regex_search(tag, match, word)) {
                pages.words.push_back({pages.count, std::stod(match[1]), std::stod(match[2]),
                                       std::stod(match[3]), std::stod(match[4]),
                                       Unescaped(match[5])});
            }
            at = end + 7;
        }
    }
    return pages;
}

std::string Describe(const PdfWord& w) {
    return "\"" + w.text + "\" on page " + std::to_string(w.page) + " at " +
           std::to_string(w.xMin) + "-" + std::to_string(w.xMax) + ", " + std::to_string(w.yMin) +
           "-" + std::to_string(w.yMax);
}

// Places each word by its left edge. On a page 612 wide with margins of 36 and 3 columns, each
// column is 180 wide; a word starting at 220 falls in column 1, from 216 to 396, and may end at
// 396.25 at most.
std::vector<std::string> WordsOutsideColumns(const PdfPages& pages, int columns, double margin) {
    constexpr double kSlack = 0.25;  // rounding in poppler's boxes
    std::vector<std::string> outside;
    const double width = (pages.width - 2 * margin) / columns;
    for (const PdfWord& w : pages.words) {
        // floor rather than a plain cast: a word at 30 in that example gives -0.03, which must
        // become column -1 and not 0.
        const int column = static_cast<int>(std::floor((w.xMin - margin) / width));
        const double left = margin + column * width;
        const double right = left + width;
        const bool across =
            w.xMin < left - kSlack || w.xMax > right + kSlack || column < 0 || column >= columns;
        const bool offPage = w.yMin < margin - 2 || w.yMax > pages.height - margin + kSlack;
        if (across || offPage) {
            // Columns are numbered from 0 here, and a word that fails both tests is reported as
            // crossing.
            outside.push_back(Describe(w) +
                              (across ? " crosses column " : " leaves the page in column ") +
                              std::to_string(column) + " (" + std::to_string(left) + "-" +
                              std::to_string(right) + ")");
        }
    }
    return outside;
}

}  // namespace orbly::test
