#include "core/TextCompare.h"

#include <gtest/gtest.h>

namespace orbly {
namespace {

TEST(TextCompare, AccentedLettersMatchAcrossCaseAndEncoding) {
    struct Case {
        std::string a, b;
        bool equal;
    };
    const Case cases[] = {
        {"Smith", "SMITH", true},
        {"\xC9lodie", "\xE9LODIE", true},      // É / é in Windows-1252
        {"\xC3\x89lodie", "\xE9lodie", true},  // UTF-8 É against Windows-1252 é
        {"M\xFCller",
         "M\xC3\x9C"
         "LLER",
         true},  // ü / Ü
        {"\x8A"
         "koda",
         "\x9A"
         "KODA",
         true},                          // Š / š
        {"Elodie", "\xC9lodie", false},  // no accent is another letter
        {"stra\xDF"
         "e",
         "STRASSE", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(FoldCaseKey(c.a) == FoldCaseKey(c.b), c.equal) << c.a << " / " << c.b;
    }
    EXPECT_TRUE(ContainsNoCase("Rue de l'\xC9glise", "\xE9GLISE"));
    EXPECT_LT(CompareNoCase("\xE9mile", "\xC9va"), 0);
    EXPECT_LT(CompareNoCase("Zoe", "\xC9mile"), 0);  // letters beyond ASCII sort after Z
}

// Lists of names sort as the directory files them: an accented or stroked letter with its base
// letter, in either stored form.
TEST(TextCompare, NamesSortByTheirBaseLetters) {
    const std::vector<std::string> sorted = {"ed",
                                             "\xC9lodie",
                                             "Emil",
                                             "Luis",
                                             "\xC5\x81"
                                             "ukasz",
                                             "\xD6"
                                             "d\xF6n",
                                             "Zed",
                                             "\xD0\x96"
                                             "anna"};
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        EXPECT_LT(CompareForSorting(sorted[i], sorted[i + 1]), 0)
            << sorted[i] << " / " << sorted[i + 1];
        EXPECT_GT(CompareForSorting(sorted[i + 1], sorted[i]), 0);
    }
    EXPECT_EQ(CompareForSorting("\xC3\x89lodie", "\xC9lodie"), 0);  // UTF-8 and Windows-1252 É
}

// Typing jumps by base letters, case ignored, in either stored form.
TEST(TextCompare, TypedLettersMatchByBaseLetters) {
    struct Case {
        const char* text;
        const char* typed;
        bool begins;
    };
    for (const Case& c :
         {Case{"\xC3\x89lodie Marchand", "el", true}, Case{"\xC9lodie", "EL", true},
          Case{"Elodie", "\xC3\xA9l", true}, Case{"\xC5\x81ukasz", "lu", true},
          Case{"Ahmed", "", true}, Case{"Ahmed", "ahmed el", false}, Case{"Emil", "el", false}}) {
        EXPECT_EQ(BeginsWithByBaseLetters(c.text, c.typed), c.begins) << c.text << " / " << c.typed;
    }
}

// Sort keys order every pair of names as CompareForSorting does, ties and letter case included.
TEST(TextCompare, SortKeysOrderAsTheComparison) {
    const std::vector<std::string> names = {
        "ed",     "Ed",      "\xC9lodie",    "\xC3\x89lodie", "\xE9lodie", "Elodie",
        "Emil",   "emil",    "Luis",         "\xC5\x81ukasz", "Lukasz",    "\xD6d\xF6n",
        "Odon",   "Zed",     "\xD0\x96anna", "_Office",       "3M",        "",
        " Other", "O'Brien", "Obrien"};
    const auto sign = [](auto value) { return (value > 0) - (value < 0); };
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            const auto order = MakeSortKey(a) <=> MakeSortKey(b);
            const int byKey = order < 0 ? -1 : (order > 0 ? 1 : 0);
            EXPECT_EQ(byKey, sign(CompareForSorting(a, b))) << a << " / " << b;
        }
    }
}

}  // namespace
}  // namespace orbly
