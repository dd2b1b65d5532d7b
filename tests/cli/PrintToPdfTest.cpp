// orbly-cli print, read back as paper: every word's box from poppler stays inside its cell, card,
// label or envelope and inside the page's printable area; bands follow the directory; label
// products put their text on the labels of the real sheet. The sample book and a full book.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "LargeBook.h"
#include "cli/CliUi.h"
#include "core/OBDoc.h"
#include "support/PdfWords.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

namespace orbly {
namespace {

using test::Describe;
using test::PdfPages;
using test::PdfWord;

constexpr double kMargin = 36;  // half an inch, in points
constexpr double kPointsPerMm = 72 / 25.4;

struct Rect {
    double left, top, right, bottom;
    bool Holds(const PdfWord& w, double slack) const {
        return w.xMin >= left - slack && w.xMax <= right + slack && w.yMin >= top - slack &&
               w.yMax <= bottom + slack;
    }
};

class PrintToPdfTest : public testing::Test {
protected:
    void SetUp() override { setenv("ORBLY_CONFIG_DIR", dir.File("config").c_str(), 1); }
    // Prints and reads the paper back; fails the test when orbly-cli fails.
    PdfPages Print(const std::string& book, std::vector<std::string> args,
                   const std::string& name) {
        const std::string pdf = dir.File(name + ".pdf");
        std::vector<std::string> argv = {ORBLY_CLI, "print", book, "--pdf", pdf};
        argv.insert(argv.end(), args.begin(), args.end());
        const test::ProgramRun run = test::RunProgram(argv);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const PdfPages pages = test::ReadPdfWords(pdf);
        EXPECT_NE(run.output.find(std::to_string(pages.count) + " page"), std::string::npos)
            << run.output;
        return pages;
    }
    // Every word lies in one of `columns` equal columns between the margins, and inside the
    // printable area.
    static void ExpectWordsInColumns(const PdfPages& pages, int columns) {
        ASSERT_GT(pages.count, 0);
        ASSERT_FALSE(pages.words.empty());
        const std::vector<std::string> outside = test::WordsOutsideColumns(pages, columns, kMargin);
        for (std::size_t i = 0; i < outside.size() && i < 10; ++i) {
            ADD_FAILURE() << outside[i];
        }
    }
    test::TempDir dir;
};

TEST_F(PrintToPdfTest, TableAndCardsKeepEveryWordInItsCell) {
    for (const std::string paper : {"letter", "A4"}) {
        // Seven columns with every field, the user's font at its default size.
        ExpectWordsInColumns(Print(ORBLY_SAMPLE_BOOK, {"--paper", paper}, "table-" + paper), 7);
        ExpectWordsInColumns(
            Print(ORBLY_SAMPLE_BOOK, {"--layout", "cards", "--paper", paper}, "cards-" + paper), 2);
    }
}

TEST_F(PrintToPdfTest, BandsFollowTheDirectory) {
    const PdfPages pages = Print(ORBLY_SAMPLE_BOOK, {"--paper", "A4"}, "bands");
    // Bands are the lone capital letters (or "Other") centred on the page, in the directory's
    // order; "Élodie Marchand" is printed under E.
    std::vector<PdfWord> words = pages.words;  // down each page, as the eye reads
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.page != b.page ? a.page < b.page : a.yMin < b.yMin;
    });
    std::string bands;
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const PdfWord& w = words[i];
        const double centre = (w.xMin + w.xMax) / 2;
        if (std::abs(centre - pages.width / 2) < 5 &&
            ((w.text.size() == 1 && std::isupper(static_cast<unsigned char>(w.text[0]))) ||
             w.text == "Other")) {
            bands += w.text == "Other" ? "*" : w.text;
            at.emplace(w.text, i);
        }
        if (w.text == "\xC3\x89lodie") {
            at[w.text] = i;
        }
    }
    ASSERT_FALSE(bands.empty());
    EXPECT_TRUE(std::is_sorted(bands.begin(), bands.end() - (bands.back() == '*' ? 1 : 0)))
        << bands;
    EXPECT_EQ(bands.find('*'), bands.back() == '*' ? bands.size() - 1 : std::string::npos);
    ASSERT_TRUE(at.count("E") && at.count("F") && at.count("\xC3\x89lodie")) << bands;
    EXPECT_LT(at["E"], at["\xC3\x89lodie"]);
    EXPECT_LT(at["\xC3\x89lodie"], at["F"]);
}

// A product's labels, as its maker's sheet gives them, in millimetres.
struct Product {
    const char* name;
    double pageWidth, pageHeight, labelWidth, labelHeight, left, top, pitchX, pitchY;
    int columns, rows;
};

TEST_F(PrintToPdfTest, LabelsLandOnTheLabelsOfTheProduct) {
    const Product products[] = {
        // A4, 3 x 7 labels of 63.5 x 38.1 mm
        {"Avery L7160", 210, 297, 63.99, 38.1, 7.48, 15.49, 66.04, 38.1, 3, 7},
        // US letter, 3 x 10 labels of 2 5/8 x 1 inch
        {"Avery 5160", 215.9, 279.4, 66.675, 25.4, 3.97, 12.7, 70.64, 25.4, 3, 10},
    };
    for (const Product& p : products) {
        SCOPED_TRACE(p.name);
        const PdfPages pages =
            Print(ORBLY_SAMPLE_BOOK, {"--layout", "labels", "--label-product", p.name}, p.name);
        EXPECT_NEAR(pages.width, p.pageWidth * kPointsPerMm, 1);
        EXPECT_NEAR(pages.height, p.pageHeight * kPointsPerMm, 1);
        std::vector<Rect> labels;
        for (int r = 0; r < p.rows; ++r) {
            for (int c = 0; c < p.columns; ++c) {
                const double left = (p.left + c * p.pitchX) * kPointsPerMm;
                const double top = (p.top + r * p.pitchY) * kPointsPerMm;
                labels.push_back({left, top, left + p.labelWidth * kPointsPerMm,
                                  top + p.labelHeight * kPointsPerMm});
            }
        }
        // Every word within half a millimetre of one label; each label's first word starts
        // inside it, a little in from its top left corner.
        std::vector<bool> started(labels.size() * static_cast<std::size_t>(pages.count), false);
        for (const PdfWord& w : pages.words) {
            const auto label = std::find_if(labels.begin(), labels.end(), [&](const Rect& l) {
                return l.Holds(w, 0.5 * kPointsPerMm);
            });
            ASSERT_NE(label, labels.end()) << Describe(w);
            const std::size_t index = static_cast<std::size_t>(label - labels.begin()) +
                                      labels.size() * static_cast<std::size_t>(w.page - 1);
            if (!started[index]) {
                started[index] = true;
                EXPECT_GE(w.xMin, label->left + 0.5 * kPointsPerMm) << Describe(w);
                EXPECT_LE(w.xMin, label->left + 3 * kPointsPerMm) << Describe(w);
                EXPECT_LE(w.yMin, label->top + 4 * kPointsPerMm) << Describe(w);
            }
        }
        EXPECT_GE(std::count(started.begin(), started.end(), true), 20);  // those with an address
    }
}

TEST_F(PrintToPdfTest, EnvelopesStayOnTheEnvelope) {
    const PdfPages pages = Print(ORBLY_SAMPLE_BOOK, {"--layout", "envelopes"}, "envelopes");
    // A DL envelope, landscape, a third of an inch kept clear all round.
    EXPECT_NEAR(pages.width, 220 * kPointsPerMm, 1);
    const Rect area{24, 24, pages.width - 24, pages.height - 24};
    for (const PdfWord& w : pages.words) {
        EXPECT_TRUE(area.Holds(w, 1)) << Describe(w);
    }
}

// Addresses as imports and syncs store them (a kind marker, an empty line for a region the
// card did not have) go on paper without either, in the destination's postal order.
TEST_F(PrintToPdfTest, AddressesGoOnPaperWithoutKindMarkersOrEmptyLines) {
    const std::string book = dir.File("addresses.adr");
    {
        CSettings settings;
        cli::CliUi ui;
        COBDoc doc(settings, ui);
        for (const auto& [name, address] :
             {std::pair{"Anne Durand", "Office: 12 rue de la Paix\r\n75002 Paris\r\nFrance"},
              std::pair{"Jose Garcia", "Home: Calle Mayor 1\r\nMadrid\r\n\r\n28013\r\nSpain"},
              std::pair{"Bob Smith", "Home: 12 Elm St\r\nSpringfield\r\nIL\r\n62701\r\nUSA"}}) {
            CData c;
            c.SetName(name);
            c.GetAddressArr().emplace_back(address);
            doc.Contacts().SetAt(*doc.GetUniqueID(RecordKind::Contact), c);
        }
        ASSERT_TRUE(doc.OnSaveDocument(book));
    }
    for (const char* layout : {"envelopes", "labels"}) {
        SCOPED_TRACE(layout);
        const PdfPages pages =
            Print(book, {"--layout", layout, "--sender-country", "Deutschland"}, layout);
        std::string text;
        std::map<int, std::vector<double>> rows;  // each page's line tops, the recipient's
        for (const PdfWord& w : pages.words) {
            text += w.text + " ";
            EXPECT_TRUE(w.text != "Home:" && w.text != "Office:") << Describe(w);
            if (std::string(layout) == "labels" || w.xMin > pages.width / 3) {
                rows[w.page].push_back(std::round(w.yMin));
            }
        }
        for (const char* words :
             {"75002 PARIS FRANCE", "28013 MADRID SPAIN", "SPRINGFIELD, IL 62701 USA"}) {
            EXPECT_NE(text.find(words), std::string::npos) << text;
        }
        if (std::string(layout) == "envelopes") {
            for (auto& [page, tops] : rows) {
                std::sort(tops.begin(), tops.end());
                tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
                for (std::size_t i = 2; i < tops.size(); ++i) {
                    EXPECT_LE(tops[i] - tops[i - 1], (tops[1] - tops[0]) * 1.5)
                        << "an empty line on page " << page;
                }
            }
        }
    }
    // Mail inside the sender's country goes without the country line.
    const PdfPages home = Print(book, {"--layout", "labels", "--sender-country", "US"}, "us");
    std::string text;
    for (const PdfWord& w : home.words) {
        text += w.text + " ";
    }
    EXPECT_NE(text.find("SPRINGFIELD, IL 62701 Jose"), std::string::npos) << text;
}

// The addresses of Outlook's, Google's and Thunderbird's CSV files and of vCards, imported as
// they come, reach paper without a kind marker.
TEST_F(PrintToPdfTest, ImportedAddressesPrintWithoutKindMarkers) {
    const std::string book = dir.File("imported.adr");
    ASSERT_EQ(test::RunProgram({ORBLY_CLI, "new", book}).exitCode, 0);
    const std::string data = std::string(ORBLY_TEST_DATA) + "/exchange/";
    for (const char* file : {"horde_Outlook.csv", "outlook_german.csv", "google_contacts.csv",
                             "thunderbird_export.csv", "android_v21_adr_multiple_line.vcf",
                             "kcontacts_vcard2.vcf", "ezvcard_John_Doe_MS_OUTLOOK.vcf"}) {
        const std::string kind = std::string(file).ends_with(".vcf") ? "vcf" : "csv";
        const test::ProgramRun run =
            test::RunProgram({ORBLY_CLI, "import", kind, book, data + file});
        EXPECT_EQ(run.exitCode, 0) << file << ": " << run.output;
    }
    for (const char* layout : {"labels", "envelopes"}) {
        SCOPED_TRACE(layout);
        const PdfPages pages = Print(book, {"--layout", layout}, std::string("imported-") + layout);
        EXPECT_GT(pages.words.size(), 30u);
        for (const PdfWord& w : pages.words) {
            EXPECT_TRUE(w.text != "Home:" && w.text != "Office:") << Describe(w);
        }
    }
}

// A sheet used before: the labels start on the label asked for. A name too long for the envelope
// wraps inside it; an address too long for its label even in the smallest text is cut and said.
TEST_F(PrintToPdfTest, LabelsStartWhereAskedAndWhatCannotFitIsSaid) {
    const std::string book = dir.File("long.adr");
    std::string tall = "Home: ";
    for (int line = 1; line <= 18; ++line) {
        tall += "Line " + std::to_string(line) + "\r\n";
    }
    tall += "Springfield\r\nIL\r\n62701";
    const std::string longName(150, 'W');
    {
        CSettings settings;
        cli::CliUi ui;
        COBDoc doc(settings, ui);
        for (const auto& [name, address] :
             {std::pair{std::string("Tall Address"), tall},
              std::pair{longName, std::string("1 Main St\r\nBoston\r\nMA\r\n02108")}}) {
            CData c;
            c.SetName(name);
            c.GetAddressArr().emplace_back(address);
            doc.Contacts().SetAt(*doc.GetUniqueID(RecordKind::Contact), c);
        }
        ASSERT_TRUE(doc.OnSaveDocument(book));
    }
    const std::string pdf = dir.File("cut.pdf");
    const test::ProgramRun cut =
        test::RunProgram({ORBLY_CLI, "print", book, "--pdf", pdf, "--layout", "labels",
                          "--label-product", "Avery 5160", "--start-label", "5"});
    ASSERT_EQ(cut.exitCode, 0) << cut.output;
    EXPECT_NE(cut.output.find("1 contact does not fit on a label even in the smallest text and is "
                              "cut: Tall Address"),
              std::string::npos)
        << cut.output;
    // Avery 5160: 3 columns of 2 5/8 inch from 3.97 mm, rows of 1 inch from 12.7 mm; label 5
    // is the middle one of the second row.
    const PdfPages pages = test::ReadPdfWords(pdf);
    ASSERT_FALSE(pages.words.empty());
    const double left = (3.97 + 70.64) * kPointsPerMm, top = (12.7 + 25.4) * kPointsPerMm;
    const Rect fifth{left, top, left + 66.675 * kPointsPerMm, top + 25.4 * kPointsPerMm};
    EXPECT_TRUE(fifth.Holds(pages.words.front(), 1)) << Describe(pages.words.front());

    const PdfPages envelopes = Print(book, {"--layout", "envelopes"}, "long-envelopes");
    const Rect area{24, 24, envelopes.width - 24, envelopes.height - 24};
    for (const PdfWord& w : envelopes.words) {
        EXPECT_TRUE(area.Holds(w, 1)) << Describe(w);
    }
}

TEST_F(PrintToPdfTest, AFullBookInEveryLayout) {
    CSettings settings;
    cli::CliUi ui;
    COBDoc doc(settings, ui);
    tools::FillLargeBook(doc, 9899);
    const std::string book = dir.File("full.adr");
    ASSERT_TRUE(doc.OnSaveDocument(book));
    const PdfPages table = Print(book, {"--paper", "letter"}, "full-table");
    EXPECT_GT(table.count, 500);
    ExpectWordsInColumns(table, 7);
    const PdfPages labels =
        Print(book, {"--layout", "labels", "--label-product", "Avery L7160"}, "full-labels");
    EXPECT_EQ(labels.count, (9899 + 20) / 21);
}

TEST_F(PrintToPdfTest, WhatCannotBePrintedIsSaid) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"--layout", "posters"}, 2, "table, cards, envelopes or labels"},
        {{"--layout", "labels", "--label-product", "Nobody 42"}, 1, "Nobody 42"},
        {{"--paper", "B99"}, 2, "unknown paper"},
        {{"--group", "No Such Group"}, 1, "No Such Group"},
        // Envelopes go by post: the sample book's contacts without an address are left out.
        {{"--layout", "envelopes"}, 0, "contacts have no postal address and are left out"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv = {ORBLY_CLI, "print", ORBLY_SAMPLE_BOOK, "--pdf",
                                         dir.File("x.pdf")};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const test::ProgramRun run = test::RunProgram(argv);
        EXPECT_EQ(run.exitCode, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // A file that cannot be written is said so, and nothing is left behind.
    const test::ProgramRun run = test::RunProgram(
        {ORBLY_CLI, "print", ORBLY_SAMPLE_BOOK, "--pdf", dir.File("no/such/folder/x.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("could not be written"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace orbly
