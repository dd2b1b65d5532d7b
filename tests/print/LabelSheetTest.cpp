// Label sheets: lengths as the label templates write them, products read from the templates of
// gLabels installed by glabels-data, typed dimensions, and text kept inside each label.
#include <gtest/gtest.h>

#include "print/LabelLayout.h"
#include "print/LabelSheets.h"
#include "print/PrintFakes.h"

namespace orbly::print {
namespace {

using test::FixedMeasurer;
using test::RecordingSurface;

TEST(LabelSheets, LengthsInEveryUnitOfTheTemplates) {
    const struct {
        const char* text;
        std::optional<double> twips;
    } cases[] = {
        {"180.2", 3604},     {"5pt", 100}, {"2.625in", 3780},  {"25.4mm", 1440},
        {"2.54cm", 1440},    {"1pc", 240}, {"", std::nullopt}, {"12furlongs", std::nullopt},
        {"in", std::nullopt}};
    for (const auto& c : cases) {
        const auto twips = LengthTwips(c.text);
        ASSERT_EQ(twips.has_value(), c.twips.has_value()) << c.text;
        if (twips) {
            EXPECT_NEAR(*twips, *c.twips, 0.01) << c.text;
        }
    }
}

TEST(LabelSheets, ProductsComeFromTheInstalledTemplates) {
    const CLabelCatalog catalog = CLabelCatalog::Load();
    ASSERT_GT(catalog.Products().size(), 500u) << "glabels-data is not installed";
    // Avery L7160 is written as the equivalent of 7160: A4, 3 x 7 labels of 63.5 x 38.1 mm.
    const LabelSheet* l7160 = catalog.Find("avery l7160");
    ASSERT_NE(l7160, nullptr);
    EXPECT_EQ(l7160->name, "Avery L7160");
    EXPECT_EQ(l7160->pageWidth, 11906);   // 210 mm
    EXPECT_EQ(l7160->pageHeight, 16838);  // 297 mm
    ASSERT_EQ(l7160->labels.size(), 21u);
    const TwipRect first = l7160->labels.front();
    EXPECT_EQ(first.left, 424);  // 21.2 pt, 7.5 mm
    EXPECT_EQ(first.top, 878);   // 43.9 pt, 15.5 mm
    EXPECT_EQ(first.Width(), 3628);
    EXPECT_EQ(first.Height(), 2160);
    EXPECT_EQ(l7160->labels[1].left, 424 + 3744);  // the next one along, 187.2 pt on
    EXPECT_EQ(l7160->labels[3].top, 878 + 2160);   // the next row
    // Avery 5160: US letter, 3 x 10 labels of 2 5/8 x 1 inch.
    const LabelSheet* a5160 = catalog.Find("Avery 5160");
    ASSERT_NE(a5160, nullptr);
    EXPECT_EQ(a5160->pageWidth, 12240);
    EXPECT_EQ(a5160->labels.size(), 30u);
    EXPECT_EQ(a5160->Shown(), "Avery 5160 (Address Labels, 30 per sheet)");
    EXPECT_EQ(catalog.Find("Avery 99999"), nullptr);
    // A folder without templates offers none.
    EXPECT_TRUE(CLabelCatalog::Load("/nonexistent").Products().empty());
}

TEST(LabelSheets, TypedDimensionsAndTheStoredChoice) {
    LabelGeometry g;  // 3 x 7 labels of 63.5 x 38.1 mm on A4
    EXPECT_EQ(CheckLabelGeometry(g), std::nullopt);
    const LabelSheet sheet = SheetOf(g);
    ASSERT_EQ(sheet.labels.size(), 21u);
    EXPECT_EQ(sheet.labels.back().right, 11492);  // 7.2 + 2 x 66 + 63.5 = 202.7 mm
    LabelGeometry overlapping = g;
    overlapping.pitchX = 60;
    EXPECT_TRUE(CheckLabelGeometry(overlapping).has_value());
    LabelGeometry offPage = g;
    offPage.rows = 8;
    EXPECT_TRUE(CheckLabelGeometry(offPage).has_value());

    for (const LabelChoice& choice :
         {LabelChoice{}, LabelChoice{"Avery L7160", std::nullopt}, LabelChoice{"", g}}) {
        const LabelChoice back = ParseLabelChoice(FormatLabelChoice(choice));
        EXPECT_EQ(back.product, choice.product);
        EXPECT_EQ(back.custom, choice.custom);
    }
    EXPECT_TRUE(ParseLabelChoice("custom:1,2,3").IsGrid());  // damaged: the grid
    EXPECT_TRUE(ParseLabelChoice("").IsGrid());
}

TEST(LabelSheets, TextStaysInsideEachLabel) {
    FixedMeasurer measurer;  // at 8 points 100 twips a letter, 200 a line
    CPrintLabel labels;
    LabelSheet sheet;
    sheet.labels = {{1000, 1000, 3000, 1800}, {4000, 1000, 6000, 1800}};
    sheet.margin = 100;
    labels.SetSheet(sheet);
    labels.AddLabel("Bo");
    labels.AddLabel("Ann Lee\r\n1 Elm Street Springfield\r\nUSA\r\nmore\r\n");
    std::string tall;
    for (int i = 0; i < 9; ++i) {
        tall += "L" + std::to_string(i) + "\r\n";
    }
    labels.AddLabel(tall);
    EXPECT_EQ(labels.PageCount(), 2);
    RecordingSurface page;
    labels.Print(measurer, page, 1);
    // 1,800 twips wide and 600 high inside the margins: three lines of 8 points. Five lines
    // (the street wrapped) do not fit, so the text is set at 6 points, where the street fits on
    // one line and four lines of 150 twips fit the label.
    EXPECT_EQ(page.Texts(), (std::vector<std::string>{"Bo", "Ann Lee", "1 Elm Street Springfield",
                                                      "USA", "more"}));
    EXPECT_EQ(page.FindText("Bo")->x, 1100);
    EXPECT_EQ(page.FindText("Bo")->y, 1100);
    EXPECT_EQ(page.FindText("Ann Lee")->x, 4100);
    EXPECT_EQ(page.FindText("USA")->y, 1100 + 2 * 150);
    // Nine lines do not fit even at 5 points (125 twips a line): the first four print.
    RecordingSurface second;
    labels.Print(measurer, second, 2);
    EXPECT_EQ(second.Texts(), (std::vector<std::string>{"L0", "L1", "L2", "L3"}));
    // Centred: a single line sits in the middle of the label.
    labels.SetCentreVertically(true);
    RecordingSurface centred;
    labels.Print(measurer, centred, 1);
    EXPECT_EQ(centred.FindText("Bo")->y, 1100 + (600 - 200) / 2);
}

}  // namespace
}  // namespace orbly::print
