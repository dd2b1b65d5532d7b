// Addresses in their parts: every shape of stored text read into street, locality, region,
// postcode and country, written back unchanged, and laid out for the post by the destination
// country's format, with no kind marker and no empty line.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/OBDoc.h"
#include "core/PostalFormat.h"
#include "support/ScriptedUi.h"

namespace orbly::test {
namespace {

using Lines = std::vector<std::string>;

TEST(PostalAddressTest, EachCountryPrintsInItsPostalOrder) {
    const struct {
        const char* stored;
        Lines block;  // as mail from Germany
    } cases[] = {
        {"Office: 12 rue de la Paix\r\nParis\r\n\r\n75002\r\nFrance",
         {"12 rue de la Paix", "75002 PARIS", "FRANCE"}},
        {"Home: Hauptstraße 5\r\n10115 Berlin\r\nDeutschland", {"Hauptstraße 5", "10115 Berlin"}},
        {"10 Downing Street\r\nLondon\r\nSW1A 2AA\r\nUnited Kingdom",
         {"10 Downing Street", "LONDON", "SW1A 2AA", "UNITED KINGDOM"}},
        {"Home: 12 Elm St\r\nSpringfield\r\nIL\r\n62701\r\nUSA",
         {"12 Elm St", "SPRINGFIELD, IL 62701", "USA"}},
        {"1-1 Chiyoda\r\nChiyoda-ku, Tokyo 100-0001\r\nJapan",
         {"1-1 Chiyoda", "Chiyoda-ku, TOKYO", "100-0001", "JAPAN"}},
        {"Calle Mayor 1\r\nMadrid\r\n\r\n28013\r\nEspaña",
         {"Calle Mayor 1", "28013 MADRID", "ESPAÑA"}},
        {"Via Roma 1\r\nMilano\r\nMI\r\n20121\r\nItalia",
         {"Via Roma 1", "20121 MILANO MI", "ITALIA"}},
        {"Damrak 1\r\n1012 LG Amsterdam\r\nNederland",
         {"Damrak 1", "1012 LG Amsterdam", "NEDERLAND"}},
        {"Storgata 1\r\nOslo\r\n\r\n0155\r\nNorway", {"Storgata 1", "0155 Oslo", "NORWAY"}},
        {"Bahnhofstrasse 1\r\n8001 Zürich\r\nSchweiz",
         {"Bahnhofstrasse 1", "CH-8001 Zürich", "SCHWEIZ"}},
        {"Av. Paulista 1000\r\nSão Paulo\r\nSP\r\n01310-100\r\nBrasil",
         {"Av. Paulista 1000", "SÃO PAULO-SP", "01310-100", "BRASIL"}},
        {"24 Sussex Dr\r\nOttawa ON K1M 1M4\r\nCanada",
         {"24 SUSSEX DR", "OTTAWA ON K1M 1M4", "CANADA"}},
        // Typed by hand, or from a file that gives the whole address in one field.
        {"Office: 12 rue de la Paix", {"12 rue de la Paix"}},
        {"Berliner Str. 85\r\nHalle\r\n\r\n06789\r\nDE", {"Berliner Str. 85", "06789 Halle"}},
        {"Flat 2\r\n\r\n10 High St\r\nOxford OX1 4AA\r\nUK",
         {"Flat 2", "10 High St", "OXFORD", "OX1 4AA", "UK"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PostalLines(c.stored, "DE"), c.block) << c.stored;
    }
}

TEST(PostalAddressTest, TheCountryLineOnlyLeavesTheSendersCountry) {
    const char* paris = "12 rue de la Paix\r\n75002 Paris\r\nFrance";
    EXPECT_EQ(PostalLines(paris, "FR"), (Lines{"12 rue de la Paix", "75002 PARIS"}));
    EXPECT_EQ(PostalLines(paris, "France"), (Lines{"12 rue de la Paix", "75002 PARIS"}));
    EXPECT_EQ(PostalLines(paris, ""), (Lines{"12 rue de la Paix", "75002 PARIS", "FRANCE"}));
    // No country written: mail inside the sender's country, in its order.
    EXPECT_EQ(PostalLines("1 Main St\r\nBoston\r\nMA\r\n02108", "US"),
              (Lines{"1 Main St", "BOSTON, MA 02108"}));
}

TEST(PostalAddressTest, TheStoredTextOfPartsAndBack) {
    const PostalAddress us =
        ParsePostalAddress("Home: 12 Elm St\r\nSpringfield\r\nIL\r\n62701\r\nUSA");
    EXPECT_EQ(us.kind, PostalKind::Home);
    EXPECT_EQ(us.streets, Lines{"12 Elm St"});
    EXPECT_EQ(us.locality, "Springfield");
    EXPECT_EQ(us.region, "IL");
    EXPECT_EQ(us.postcode, "62701");
    EXPECT_EQ(us.country, "USA");

    PostalAddress edited = us;
    edited.streets = {"14 Elm St"};
    EXPECT_EQ(StoredAddressText(edited), "Home: 14 Elm St\r\nSpringfield\r\nIL\r\n62701\r\nUSA");
    PostalAddress made;
    made.kind = PostalKind::Office;
    made.streets = {"Calle Mayor 1"};
    made.locality = "Madrid";
    made.postcode = "28013";
    made.country = "España";
    EXPECT_EQ(StoredAddressText(made), "Office: Calle Mayor 1\r\nMadrid\r\n\r\n28013\r\nEspaña");
    EXPECT_EQ(StoredAddressText(ParsePostalAddress(StoredAddressText(made))),
              StoredAddressText(made));
}

// Every address of the sample book reads into parts that write back the same text, and none
// puts a kind marker or an empty line on paper.
TEST(PostalAddressTest, TheSampleBooksAddressesKeepTheirTextAndPrintClean) {
    CSettings settings;
    ScriptedUi ui;
    COBDoc doc(settings, ui);
    ASSERT_TRUE(doc.OnOpenDocument(ORBLY_SAMPLE_BOOK));
    std::size_t addresses = 0;
    doc.Contacts().Walk([&](std::uint32_t, const CData& c) {
        for (const StoredText& stored : c.GetAddressArr()) {
            ++addresses;
            const std::string text = stored.Utf8();
            EXPECT_EQ(StoredAddressText(ParsePostalAddress(text)), text);
            for (const std::string& line : PostalLines(text, "US")) {
                EXPECT_FALSE(line.empty()) << text;
                EXPECT_FALSE(line.starts_with("Home:") || line.starts_with("Office:")) << text;
            }
        }
    });
    EXPECT_GT(addresses, 20u);
}

}  // namespace
}  // namespace orbly::test
