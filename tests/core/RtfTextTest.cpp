/*
 * Runs RtfEscape over a table of stored strings and the RTF expected for each, then checks the
 * document wrapper once.
 */
#include "core/RtfText.h"

#include <gtest/gtest.h>

namespace orbly {
namespace {

TEST(RtfText, ValuesArriveAsTextNeverAsControlWords) {
    struct Case {
        std::string stored;
        std::string rtf;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"C:\\new\\par {x}", "C:\\\\new\\\\par \\{x\\}"},
        {"a\r\nb\rc\nd\te", "a\\line b\\line c\\line d\\tab e"},
        {"Caf\xE9 Z\xFCrich", "Caf\\'e9 Z\\'fcrich"},                  // Windows-1252
        {"Caf\xC3\xA9", "Caf\\u233?"},                                 // UTF-8
        {"\xD0\x9F\xD1\x80", "\\u1055?\\u1088?"},                      // Cyrillic
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\\u8364? \\u-10179?\\u-8704?"},  // euro, emoji
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtfEscape(c.stored), c.rtf) << c.stored;
    }
    EXPECT_EQ(RtfDocument("x"), "{\\rtf1\\ansi\\ansicpg1252 {x}}");
}

}  // namespace
}  // namespace orbly
