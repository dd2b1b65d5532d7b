/*
 * Checks how FormatString fills placeholders, then walks the numbers from TableStringIds to look
 * for duplicates and stray backslashes in the texts.
 */
#include "core/StringTable.h"

#include <set>

#include <gtest/gtest.h>

namespace orbly {
namespace {

TEST(StringTable, FormatsPlaceholders) {
    EXPECT_EQ(FormatString("%s is read-only", {"a.adr"}), "a.adr is read-only");
    EXPECT_EQ(FormatString("Save changes to %1?", {"Book.adr"}), "Save changes to Book.adr?");
    // Numbered placeholders use up no argument: after %2 and %1 the %s still takes the first one,
    // x.
    EXPECT_EQ(FormatString("%2 then %1, %s", {"x", "y"}), "y then x, x");
    // A percent sign that starts no placeholder is copied, and a %s without an argument stays as
    // it is.
    EXPECT_EQ(FormatString("100% sure %s %s", {"one"}), "100% sure one %s");
    EXPECT_EQ(FormatString(StringId::ReadOnlyTarget, {"f"}),
              "f is read-only. You should save it under a different name or at a different "
              "location");
}

// Two texts under one number: the second could never be shown (the first is found).
TEST(StringTable, EveryTextHasANumberOfItsOwn) {
    std::set<StringId> seen;
    for (const StringId id : TableStringIds()) {
        EXPECT_TRUE(seen.insert(id).second) << "string number " << static_cast<int>(id);
    }
}

TEST(StringTable, NoTextShowsTheBackslashOfAQuoteEscapedTwice) {
    for (const StringId id : TableStringIds()) {
        EXPECT_EQ(LoadString(id).find("\\\""), std::string_view::npos)
            << "string number " << static_cast<int>(id);
    }
}

}  // namespace
}  // namespace orbly
