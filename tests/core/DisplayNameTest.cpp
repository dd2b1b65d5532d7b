/*
 * Checks how a stored name becomes the text on show and where it is filed. `FormDisplayName` takes
 * known titles off both ends, orders the rest and puts the titles behind it in parentheses;
 * `DirectoryText` trims the result and capitalises it. `SectionOf` then picks the letter section,
 * and the last test covers sorting without regard to case.
 */
#include "core/DisplayName.h"

#include <gtest/gtest.h>

#include "core/ItemKind.h"
#include "core/SortStringArray.h"

namespace orbly {
namespace {

TEST(DisplayName, FormsNamesByOrganisation) {
    const std::vector<std::string> prefixes = {"Dr.", "Mr."};
    const std::vector<std::string> postfixes = {"Jr.", "III"};
    struct Case {
        std::string name;
        OrganizeBy by;
        std::string shown;
    };
    // In the second case "dr." matches the prefix "Dr." in any letter case and "Jr." matches
    // exactly. That leaves "John Smith", whose last word goes in front: "Smith, John (dr./Jr.)". A
    // name with a comma is already in that order and is turned round only for first names.
    const Case cases[] = {
        {"dr. John Smith Jr.", OrganizeBy::FirstName, "John Smith (dr./Jr.)"},
        {"dr. John Smith Jr.", OrganizeBy::LastName, "Smith, John (dr./Jr.)"},
        {"dr. John Smith Jr.", OrganizeBy::AsEntered, "dr. John Smith Jr."},
        {"Smith", OrganizeBy::LastName, "Smith"},
        {"Smith", OrganizeBy::FirstName, "Smith"},
        {"John Henry Smith", OrganizeBy::LastName, "Smith, John Henry"},
        {"van der Berg, Pieter", OrganizeBy::LastName, "van der Berg, Pieter"},
        {"van der Berg, Pieter", OrganizeBy::FirstName, "Pieter van der Berg"},
        {"Dr. Smith, John", OrganizeBy::LastName, "Smith, John (Dr.)"},
        {"Mr. John Smith", OrganizeBy::LastName, "Smith, John (Mr.)"},
        {"John Smith III", OrganizeBy::FirstName, "John Smith (III)"},
        {" John Smith Jr.", OrganizeBy::LastName, " John Smith Jr."},  // leading space
        {"Jr. Jones Jr.", OrganizeBy::FirstName, "Jr. Jones Jr."},     // first Jr. not at end
        {"John Smith jr.", OrganizeBy::FirstName, "John Smith jr."},   // postfixes are exact
        {"Dr. Jr.", OrganizeBy::FirstName, " (Dr./Jr.)"},
        {"Dr. Jr.", OrganizeBy::LastName, " (Dr./Jr.)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormDisplayName(c.name, c.by, prefixes, postfixes), c.shown)
            << c.name << " / " << static_cast<int>(c.by);
    }
    EXPECT_EQ(FormDisplayName("John Smith", OrganizeBy::LastName, {}, {}), "Smith, John");
}

TEST(DisplayName, DirectoryText) {
    EXPECT_EQ(DirectoryText("  smith  "), "Smith");
    // This is what a name made up of titles alone leaves behind; its leading space is dropped.
    EXPECT_EQ(DirectoryText(" (Dr./Jr.)"), "(Dr./Jr.)");
    EXPECT_EQ(DirectoryText("   "), "");
    EXPECT_EQ(DirectoryText("\xE9tienne"), "\xE9tienne");
}

TEST(DisplayName, AccentedAndStrokedLettersAreFiledUnderTheirBaseLetter) {
    struct Case {
        const char* text;
        std::uint32_t section;
    };
    // Sections count from 0 for A, so E is 4 and L is 11. The literal for Łódź is split because
    // "d" is a hex digit and would otherwise be read as part of the escape before it.
    const Case cases[] = {
        {"\xC9lodie", 4},       // Élodie, stored in Windows-1252
        {"\xC3\x89lodie", 4},   // Élodie, stored as UTF-8
        {"\xC3\x81lvarez", 0},  // Álvarez
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         11},                   // Łódź, only in UTF-8
        {"\xC3\xB8rsted", 14},  // ørsted: lower case too
        {"zoe", 25},
        {"3M", kOtherSection},
        {"\xE2\x82\xAC uro", kOtherSection},                          // € is no letter
        {"\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1", kOtherSection},  // Greek Αθήνα
        {"", kOtherSection},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SectionOf(c.text), c.section) << c.text;
    }
}

TEST(SortStringArray, IgnoresLetterCase) {
    CSortStringArray list = {"Cherry", "banana", "apple", "Banana", "_x", "10"};
    list.Sort();
    EXPECT_EQ(list[0], "10");
    // The underscore has code 95, between "A" (65) and "a" (97), so it comes before the words only
    // if letters are compared in lower case.
    EXPECT_EQ(list[1], "_x");
    EXPECT_EQ(list[2], "apple");
    // The two are equal when case is ignored, so either order is accepted.
    EXPECT_TRUE((list[3] == "banana" && list[4] == "Banana") ||
                (list[3] == "Banana" && list[4] == "banana"));
    EXPECT_EQ(list[5], "Cherry");
}

}  // namespace
}  // namespace orbly
