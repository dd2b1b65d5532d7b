#include <gtest/gtest.h>

#include "core/BookFixture.h"
#include "print/PrintChoices.h"
#include "print/PrintFakes.h"
#include "print/PrintWorks.h"

namespace orbly::print {
namespace {

using test::FixedMeasurer;
using test::RecordingSurface;

// Letter paper, 8.5 by 11 inches.
constexpr TwipRect kLetter{0, 0, 12240, 15840};

class PrintJobTest : public orbly::test::BookTest {
protected:
    PrintOptions Options() const {
        PrintOptions o;
        o.fax = o.email = o.web = o.postal = false;
        return o;
    }
    std::vector<std::uint32_t> AllSorted() const {
        std::vector<std::pair<std::string, std::uint32_t>> named;
        doc.Directory().LoadDataInList(0, [&](std::uint32_t id, const CData& c) {
            named.emplace_back(doc.Directory().GetDisplayName(c.GetName()), id);
        });
        std::sort(named.begin(), named.end());
        std::vector<std::uint32_t> ids;
        for (const auto& entry : named) {
            ids.push_back(entry.second);
        }
        return ids;
    }
    FixedMeasurer measurer;
};

TEST(TextBox, BreaksWrapsAndSplitsBetweenLetters) {
    FixedMeasurer m;
    const FontSpec font{"Serif", 8, false};
    EXPECT_EQ(LayOutText(m, font, "", 1000).Height(), 0);
    // Line breaks of every kind, then wrapping at blanks within 1,000 twips (10 characters).
    const TextBlock block = LayOutText(m, font, "a\r\nb\rc\nthe quick brown fox", 1000);
    ASSERT_EQ(block.lines.size(), 5u);
    EXPECT_EQ(block.lines[3].runs[0].text, "the quick");
    EXPECT_EQ(block.lines[4].runs[0].text, "brown fox");
    // A word longer than the box is broken between letters, and no line is wider than the box;
    // a letter of several bytes stays whole.
    const TextBlock broken = LayOutText(m, font, "ab abcdefghijklmno\xC3\xB6pqrstuvwxyz", 1000);
    ASSERT_EQ(broken.lines.size(), 4u);
    EXPECT_EQ(broken.lines[0].runs[0].text, "ab");
    EXPECT_EQ(broken.lines[1].runs[0].text, "abcdefghij");
    EXPECT_EQ(broken.lines[2].runs[0].text, "klmno\xC3\xB6pqrs");
    EXPECT_EQ(broken.lines[3].runs[0].text, "tuvwxyz");
    EXPECT_EQ(broken.width, 1000);
    // Tabs go to the next stop, eight average widths on.
    const TextBlock tabbed = LayOutText(m, font, "ab\tc", 0);
    EXPECT_EQ(tabbed.lines[0].runs[1].x, 800);
    EXPECT_EQ(tabbed.width, 900);
    // A band is the letter the directory files the name under: "ödön" under O, a name of no
    // Latin letter under Other.
    EXPECT_EQ(SectionLetter("\xC3\xB6\x64\xC3\xB6n"), "O");
    EXPECT_EQ(SectionLetter("\xD0\x96\xD0\xB0"), "Other");
    EXPECT_EQ(SectionLetter("bob"), "B");
}

TEST_F(PrintJobTest, ATableRowPerValueWithSectionBands) {
    Add("Ann Lee", {"1", "2", "3"});
    doc.GetEntry(doc.ContactsNamedNoCase("Ann Lee").front())->GetFaxArr() = {"9"};
    doc.GetEntry(doc.ContactsNamedNoCase("Ann Lee").front())->SetNotes("note");
    Add("bob Ray");
    PrintOptions o = Options();
    o.fax = true;
    CPrintWorks works(doc, o, AllSorted());
    EXPECT_EQ(works.TblCalcMaxPages(measurer, kLetter), 1);
    const auto& rows = works.Table().Rows();
    // A band, three rows for Ann (name and notes on the first), a band "B", Bob's row.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[0].sectionHeader);
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"Ann Lee", "1", "9", "note"}));
    EXPECT_EQ(rows[2].cells, (std::vector<std::string>{" ", "2", " ", " "}));
    EXPECT_EQ(rows[3].cells, (std::vector<std::string>{" ", "3", " ", " "}));
    EXPECT_EQ(rows[4].cells, std::vector<std::string>{"B"});

    RecordingSurface page;
    works.TblPrint(page, 1);
    const auto band = std::find_if(page.drawn.begin(), page.drawn.end(), [](const test::Drawn& d) {
        return d.kind == test::Drawn::Kind::Fill;
    });
    ASSERT_NE(band, page.drawn.end());
    EXPECT_EQ(band->colour, kSectionBand);
    EXPECT_EQ(band->rect.left, kPageMargin);
    EXPECT_EQ(band->rect.right, kLetter.right - kPageMargin);
    const test::Drawn* letter = page.FindText("A");
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->bold);
    EXPECT_EQ(letter->colour, kWhite);
    // The heading row comes first, bold, on every page.
    EXPECT_EQ(page.Texts().front(), "Name");
}

// With the fixed metrics a line is 200 twips; a row of cells and the heading row add 15 above
// and below their text, a letter band nothing.
constexpr int kRow = 230;
constexpr int kBand = 200;

TEST_F(PrintJobTest, PagesBreakAtTheBottomAndAtEachLetterWhenAsked) {
    for (char c = 'A'; c <= 'E'; ++c) {
        for (int i = 0; i < 3; ++i) {
            Add(std::string(1, c) + "name" + std::to_string(i));
        }
    }
    PrintOptions o = Options();
    o.voice = o.notes = false;
    // Below the heading a page holds one letter's band and its three names.
    const TwipRect small{0, 0, 12240, 2 * kPageMargin + kRow + kBand + 3 * kRow};
    CPrintWorks plain(doc, o, AllSorted());
    EXPECT_EQ(plain.TblCalcMaxPages(measurer, small), 5);
    o.separatePages = true;
    CPrintWorks separate(doc, o, AllSorted());
    // Each letter starts a page, and a letter already at a page's top makes no empty page.
    EXPECT_EQ(separate.TblCalcMaxPages(measurer, small), 5);
    for (const auto& row : separate.Table().Rows()) {
        if (row.sectionHeader) {
            EXPECT_EQ(row.top, kPageMargin + kRow) << row.cells.front();
        }
    }
    // A band that would end a page without its first row goes over to the next page with it.
    o.separatePages = false;
    const TwipRect tight{0, 0, 12240, small.bottom + kBand + kRow - 1};
    CPrintWorks kept(doc, o, AllSorted());
    EXPECT_EQ(kept.TblCalcMaxPages(measurer, tight), 5);
    const auto& rows = kept.Table().Rows();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].sectionHeader) {
            EXPECT_EQ(rows[i].page, rows[i + 1].page) << rows[i].cells.front();
        }
    }
}

TEST_F(PrintJobTest, ARowTallerThanAPageGoesOnOverTheNextPages) {
    Add("Ann");
    Add("Bea");
    PrintOptions o = Options();
    o.voice = false;
    std::string tall;
    for (int i = 0; i < 40; ++i) {
        tall += "line" + std::to_string(i) + "\r\n";
    }
    doc.GetEntry(doc.ContactsNamedNoCase("Ann").front())->SetNotes(tall);
    CPrintWorks works(doc, o, AllSorted());
    // 2,560 twips inside the margins: the heading and 11 lines of a row, or 10 below band A.
    const TwipRect small{0, 0, 12240, 4000};
    const int pages = works.TblCalcMaxPages(measurer, small);
    EXPECT_EQ(pages, 4);
    // Every line is printed once, and nothing below the page's printable area.
    std::vector<std::string> printed;
    for (int page = 1; page <= pages; ++page) {
        RecordingSurface surface;
        works.TblPrint(surface, page);
        for (const test::Drawn& d : surface.drawn) {
            if (d.kind == test::Drawn::Kind::Text) {
                EXPECT_LE(d.y + 200, small.bottom - kPageMargin) << d.text << " on " << page;
                if (d.text.starts_with("line")) {
                    printed.push_back(d.text);
                }
            }
        }
    }
    ASSERT_EQ(printed.size(), 40u);
    EXPECT_EQ(printed.front(), "line0");
    EXPECT_EQ(printed.back(), "line39");
}

TEST_F(PrintJobTest, MeasuringReportsProgressAndStopsWhenTold) {
    for (int i = 0; i < 600; ++i) {
        Add("Person " + std::to_string(1000 + i));
    }
    CPrintWorks works(doc, Options(), AllSorted());
    std::vector<int> told;
    works.SetProgress([&told](int done, int total) {
        told.push_back(done);
        EXPECT_GT(total, done);
        return told.size() < 2;  // the user cancels at the second report
    });
    EXPECT_EQ(works.TblCalcMaxPages(measurer, kLetter), 0);
    EXPECT_TRUE(works.Stopped());
    EXPECT_EQ(told, (std::vector<int>{0, 250}));
    works.SetProgress({});
    EXPECT_GT(works.TblCalcMaxPages(measurer, kLetter), 1);
    EXPECT_FALSE(works.Stopped());
}

TEST_F(PrintJobTest, LongWordsBreakBetweenLettersInsideTheirColumn) {
    Add(std::string(60, 'w'));
    PrintOptions o = Options();
    o.voice = o.notes = false;
    CPrintWorks works(doc, o, AllSorted());
    // One column 2,000 twips wide, 30 twips kept clear at each side: 19 letters a line.
    works.TblCalcMaxPages(measurer, {0, 0, 2000 + 2 * kPageMargin, 15840});
    const TableRow& row = works.Table().Rows()[1];
    ASSERT_EQ(row.blocks[0].lines.size(), 4u);
    EXPECT_EQ(row.blocks[0].width, 1900);
    RecordingSurface page;
    works.TblPrint(page, 1);
    const test::Drawn* first = page.FindText(std::string(19, 'w'));
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->x, kPageMargin);
    EXPECT_LE(first->x + 1900, kPageMargin + 2000);
}

TEST_F(PrintJobTest, CardsLabelsAndEnvelopes) {
    for (int i = 0; i < 22; ++i) {
        Add("Person " + std::to_string(100 + i), {"555"});
    }
    PrintOptions o = Options();
    o.layout = PrintLayout::Labels;
    o.labelColumns = 3;
    o.labelRows = 7;
    EXPECT_EQ(CPrintWorks(doc, o, AllSorted()).TblCalcMaxPages(measurer, kLetter), 2);
    std::vector<std::uint32_t> first21 = AllSorted();
    first21.resize(21);
    EXPECT_EQ(CPrintWorks(doc, o, first21).TblCalcMaxPages(measurer, kLetter), 1);
    // Out-of-range grid sizes from an options file are brought into range.
    CSettings stored;
    stored.nLabelColumns = 0;
    stored.nLabelRows = 99;
    stored.nPrintFontSize = 0;
    const PrintOptions clamped = PrintOptions::FromSettings(stored);
    EXPECT_EQ(clamped.labelColumns, 1);
    EXPECT_EQ(clamped.labelRows, 10);
    EXPECT_GT(clamped.fontSize, 0);

    // Cards: two per row, the odd one out beside a blank; an empty fax caption gives a tab.
    o.layout = PrintLayout::Cards;
    o.fax = o.captions = true;
    o.captionVoice = "Phone: ";
    o.captionFax = "";
    CData& c = *doc.GetEntry(AllSorted().front());
    c.GetFaxArr() = {"777"};
    EXPECT_EQ(CardText(doc, c, o), "\r\nPerson 100\r\nPhone: 555\r\n\t777\r\n");
    std::vector<std::uint32_t> three = AllSorted();
    three.resize(3);
    CPrintWorks cards(doc, o, three);
    cards.TblCalcMaxPages(measurer, kLetter);
    ASSERT_EQ(cards.Table().Rows().size(), 2u);
    EXPECT_EQ(cards.Table().Rows()[1].cells[1], " ");

    // Envelopes: one per contact; a short address starts at the centre, a long line wraps.
    o.layout = PrintLayout::Envelopes;
    o.userName = "Me";
    o.userAddress = "1 Home Rd\r\nTown\r\n";
    c.GetAddressArr() = {"1 Elm St\r\nSpringfield"};
    CData& wide = *doc.GetEntry(AllSorted()[1]);
    wide.GetAddressArr() = {std::string(150, 'a') + " " + std::string(20, 'b')};
    const TwipRect envelope{0, 0, 13680, 5940};  // a No. 10 envelope, landscape
    EXPECT_FALSE(CPrintWorks::WantsLandscape(PrintLayout::Envelopes, envelope));
    EXPECT_TRUE(CPrintWorks::WantsLandscape(PrintLayout::Envelopes, kLetter));
    CPrintWorks envelopes(doc, o, AllSorted());
    EXPECT_EQ(envelopes.TblCalcMaxPages(measurer, envelope), 22);
    RecordingSurface one;
    envelopes.TblPrint(one, 1);
    EXPECT_EQ(one.Texts(), (std::vector<std::string>{"Me", "1 Home Rd", "Town", "Person 100",
                                                     "1 Elm St", "Springfield"}));
    const test::Drawn* name = one.FindText("Person 100");
    EXPECT_TRUE(name->bold);
    EXPECT_EQ(name->x, envelope.Width() / 2);  // the block is half the envelope wide
    EXPECT_EQ(name->y, envelope.Height() / 2);
    RecordingSurface two;
    envelopes.TblPrint(two, 2);
    // The long line wrapped into two, its 150-letter word broken after 126 letters, and the
    // block as wide as that line ends at the right margin.
    EXPECT_EQ(two.Texts().size(), 3u + 3u);
    EXPECT_EQ(two.FindText("Person 101")->x + 12600, envelope.Width() - kEnvelopeMargin);
}

TEST_F(PrintJobTest, WhatIsAskedBeforeAJob) {
    EXPECT_EQ(InitialPrintChoice(0).selection.size(), 0u);
    EXPECT_EQ(InitialPrintChoice(101).selection, std::vector<std::uint32_t>{101u});
    EXPECT_TRUE(InitialPrintChoice(10001).printGroup);

    const std::uint32_t placed = Add("Placed");
    doc.GetEntry(placed)->GetAddressArr() = {"1 Elm St"};
    const std::uint32_t nomad = Add("Nomad");
    EXPECT_TRUE(CheckPrintChoice(doc, settings, {}).nothingSelected);
    settings.nPrintLayout = 0;
    EXPECT_TRUE(CheckPrintChoice(doc, settings, {nomad}).withoutAddress.empty());
    settings.nPrintLayout = 2;
    settings.bPrintAddress = 0;
    settings.strUserName = "Me";
    settings.strUserAddress.clear();
    const PrintCheck envelopes = CheckPrintChoice(doc, settings, {placed, nomad});
    EXPECT_TRUE(envelopes.fieldsIgnored);
    EXPECT_TRUE(envelopes.askReturnAddress);
    EXPECT_EQ(envelopes.withoutAddress, std::vector<std::uint32_t>{nomad});
    const std::vector<std::uint32_t> chosen = {placed, nomad};
    EXPECT_EQ(LeaveOut(chosen, {nomad}), std::vector<std::uint32_t>{placed});

    // The paper follows the layout: envelopes want envelope paper, the others a sheet.
    const struct {
        int layout;
        bool envelopePaper;
        PaperStep step;
    } papers[] = {{2, false, PaperStep::AskForEnvelope},
                  {2, true, PaperStep::Keep},
                  {0, true, PaperStep::RestoreSheet},
                  {3, true, PaperStep::RestoreSheet},
                  {1, false, PaperStep::Keep}};
    for (const auto& p : papers) {
        EXPECT_EQ(PaperForLayout(p.layout, p.envelopePaper), p.step) << p.layout;
    }
}

}  // namespace
}  // namespace orbly::print
