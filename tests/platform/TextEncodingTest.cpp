#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

namespace orbly::text {
namespace {

TEST(TextEncoding, EveryByteSurvivesDecodeAndEncode) {
    for (int b = 0; b < 256; ++b) {
        const std::string stored(1, static_cast<char>(b));
        EXPECT_EQ(FromUtf8(ToUtf8(stored)), stored) << "byte " << b;
    }
    // The same for a text holding all of them at once (not valid UTF-8, so Windows-1252).
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
}

TEST(TextEncoding, DecodesByTheTwoRules) {
    struct Case {
        std::string stored;
        std::string utf8;
    };
    const Case cases[] = {
        {"Smith", "Smith"},
        {"Jos\xE9", "Jos\xC3\xA9"},    // Windows-1252 é
        {"\x80 5", "\xE2\x82\xAC 5"},  // Windows-1252 euro sign
        {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"\x81", "\xC2\x81"},            // undefined in 1252: same code point
        {"Jos\xC3\xA9", "Jos\xC3\xA9"},  // already UTF-8: kept
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf8(c.stored), c.utf8) << c.stored;
    }
}

TEST(TextEncoding, EncodesTypedTextAsWindows1252WhenItFits) {
    EXPECT_EQ(FromUtf8("M\xC3\xBCller"), "M\xFCller");
    EXPECT_EQ(FromUtf8("\xE2\x82\xAC"), "\x80");
    // A character outside Windows-1252 keeps the whole text in UTF-8.
    EXPECT_EQ(FromUtf8("M\xC3\xBCller \xE6\x97\xA5"), "M\xC3\xBCller \xE6\x97\xA5");
    // Bytes that are not UTF-8 are stored as they came.
    EXPECT_EQ(FromUtf8("\xFF\xFE"), "\xFF\xFE");
}

// Windows-1252 letters whose bytes happen to form UTF-8 ("ß–" is DF 96, "É’" is C9 92) must not
// be stored in that form, or they read back as other letters.
TEST(TextEncoding, EveryTypedTextReadsBackAsTyped) {
    // Typed text built from single Windows-1252 bytes, each of which decodes unambiguously.
    const auto typed = [](std::string_view cp1252) {
        std::string utf8;
        for (const char c : cp1252) {
            utf8 += ToUtf8(std::string(1, c));
        }
        return utf8;
    };
    for (int a = 0x80; a < 0x100; ++a) {
        for (int b = 0x80; b < 0x100; ++b) {
            const std::string text = typed(std::string{'x', char(a), char(b), 'y'});
            ASSERT_EQ(ToUtf8(FromUtf8(text)), text) << std::hex << a << ' ' << b;
        }
    }
    for (const std::string_view words :
         {"Gro\xDF\x96Gerau Autohaus", "JOS\xC9\x92S order", "REN\xC9\x92S Bistro", "Zo\xEB"}) {
        const std::string text = typed(words);
        EXPECT_EQ(ToUtf8(FromUtf8(text)), text) << text;
    }
}

TEST(TextEncoding, RejectsMalformedUtf8) {
    EXPECT_TRUE(IsValidUtf8("plain \xC3\xA9 \xF0\x9F\x98\x80"));
    for (const std::string bad : {"\xC0\x80", "\xED\xA0\x80", "\xC3", "\xF4\x90\x80\x80", "\xA9"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
}

TEST(TextEncoding, ConvertsUtf16) {
    EXPECT_EQ(FromUtf16(u"AB"), "AB");
    EXPECT_EQ(FromUtf16(u"Jos\u00E9"), "Jos\xE9");
    EXPECT_EQ(FromUtf16(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(FromUtf16(std::u16string(1, char16_t(0xD800)) + u"x"), "?x");
}

TEST(TextEncoding, JoinedTextsDecodeAsTheirPiecesDid) {
    const std::string cafe = "Caf\xE9 Z\xFCrich";                                   // 1252
    const std::string privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // UTF-8
    struct Case {
        std::string first, second, shown;
    };
    const Case cases[] = {
        {cafe, privet, "Caf\xC3\xA9 Z\xC3\xBCrich\r\n" + privet},
        {privet, cafe, privet + "\r\nCaf\xC3\xA9 Z\xC3\xBCrich"},
        {cafe, "plain", "Caf\xC3\xA9 Z\xC3\xBCrich\r\nplain"},
        {privet, "plain", privet + "\r\nplain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(Join(c.first, c.second, "\r\n")), c.shown);
    }
    EXPECT_EQ(Join("ab", "cd"), "abcd");
    // Two Windows-1252 pieces that would read as UTF-8 ("AéB") only together stay "AÃ©B".
    EXPECT_EQ(ToUtf8(Join("A\xC3",
                          "\xA9"
                          "B")),
              "A\xC3\x83\xC2\xA9"
              "B");
}

}  // namespace
}  // namespace orbly::text
