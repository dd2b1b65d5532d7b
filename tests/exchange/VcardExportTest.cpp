// vCards written by the export: read back by the import, they give the same contacts; and they
// are what other programs expect (folded lines, escapes, types and preferences).
#include "exchange/VcardExport.h"

#include "exchange/AwkwardBook.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/VcardImport.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

// Both sides of a comparison go through the same rendering, so contacts are compared as text and a
// mismatch prints both texts in full. The round-trip tests fill a book, write its contacts as one
// text of cards, read that back and compare pair by pair. The other tests look for exact lines in
// a single card, then read cards back.
std::string Shown(const CData& c) {
    return test::ShownContact(c);
}

class VcardExport : public test::ExchangeTest {
protected:
    // Every contact of the book, written and read back, compared with the original.
    void ExpectRoundTrip(VcardVersion version) {
        const std::vector<std::uint32_t> ids = doc.Contacts().Ids();
        // Cards are matched to contacts by position alone, so the export must write them in the
        // order of ids and the import must keep that order.
        const auto cards = ReadVCards(VcardsOf(doc, ids, version));
        // Stops before the loop could index past the end of cards. A fatal assertion returns only
        // from this helper, so the calling test still goes on to its next version.
        ASSERT_EQ(cards.size(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(Shown(cards[i]), Shown(*doc.GetEntry(ids[i])));
        }
    }
};

TEST_F(VcardExport, TheSampleBookComesBackTheSame) {
    ASSERT_TRUE(doc.OnOpenDocument(ORBLY_SAMPLE_BOOK));
    // An empty or nearly empty book would pass the round trip without proving anything.
    ASSERT_GT(doc.Contacts().Count(), 30u);
    for (const VcardVersion version : {VcardVersion::V4, VcardVersion::V3}) {
        // The comparison sits in a shared helper, so a failure needs the trace to tell which
        // version it came from.
        SCOPED_TRACE(version == VcardVersion::V4 ? "4.0" : "3.0");
        ExpectRoundTrip(version);
    }
}

TEST_F(VcardExport, AwkwardValuesComeBackTheSame) {
    // The notes hold a real line break and also a backslash followed by n. The backslash must
    // itself be escaped: written as two backslashes and n, it reads back as the two characters,
    // not as a break.
    const auto awkward = Add("O'Neil; \"Jr\", Back\\slash", {"+1 (555) 010-0; ext. 2", "home 3"},
                             {"Flat 2, 3 Road\r\nTown; County\r\n\\\\server", "PO Box 4"},
                             "line one\r\nline two, with; marks \\n not a break");
    CData& c = *doc.GetEntry(awkward);
    c.GetFaxArr() = {"555-0199"};
    c.GetEmailArr() = {"a@x", "b@x"};
    c.GetURLArr() = {"http://x/?a=1,b=2;c"};
    // E9 followed by a blank is not valid UTF-8, so this name is decoded as Windows-1252.
    Add("Caf\xE9 M\xFCller", {}, {}, "Windows-1252 text");                      // stored as 1252
    Add("\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 \xF0\x9F\x98\x80", {}, {}, "UTF-8");  // Анна 😀
    Add(std::string(100, 'x') + "\xC3\xA9" + std::string(100, 'y'));            // folded twice
    for (const VcardVersion version : {VcardVersion::V4, VcardVersion::V3}) {
        ExpectRoundTrip(version);
    }
}

TEST_F(VcardExport, CardsAreFoldedEscapedAndTyped) {
    CData c;
    c.SetName(std::string(80, 'n') + "\xE2\x82\xAC");  // a euro sign across the 75th octet
    c.GetPhoneArr() = {"111", "222"};
    c.GetFaxArr() = {"333"};
    c.GetEmailArr() = {"a@x"};
    c.SetNotes("a,b;c\r\nd");
    const std::string card = VcardOf(c, VcardVersion::V4);
    std::size_t start = 0;
    // Steps over the two characters of each line break, so the length checked below excludes them.
    for (std::size_t end; (end = card.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = card.substr(start, end - start);
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_TRUE(text::IsValidUtf8(line)) << line;  // no character cut in two
    }
    // One preferred telephone number: the first voice number, not the first fax as well.
    for (const char* expected :
         {"\r\nVERSION:4.0\r\n", "\r\nTEL;VALUE=text;TYPE=voice;PREF=1:111\r\n",
          "\r\nTEL;VALUE=text;TYPE=voice:222\r\n", "\r\nTEL;VALUE=text;TYPE=fax:333\r\n",
          "\r\nEMAIL;PREF=1:a@x\r\n", "\r\nNOTE:a\\,b\\;c\\nd\r\n"}) {
        // Each expected text carries its line breaks at both ends, so it matches only a whole,
        // unfolded line.
        EXPECT_NE(card.find(expected), std::string::npos) << expected;
    }
}

// Labels as types, the name in parts, addresses with their kind and label, URLs as written.
TEST(VcardExportTest, WhatOtherProgramsReadFromACard) {
    CData c;
    c.SetName("Dr. Anna Maria Schmidt Jr.");
    c.GetPhoneArr() = {"+1 555 0100 Work", "555 0101 Cellular"};
    c.GetFaxArr() = {"555 0102 Home"};
    c.GetURLArr() = {"http://x/?a=1,b=2;c"};
    // Every character here fits Windows-1252, so the book holds the ô as the single byte F4, while
    // the cards must show it as C3 B4.
    c.GetAddressArr() = {text::FromUtf8("Office: Rue du Rh\xC3\xB4ne 40\r\n1204 \"Centre\"")};
    CardExtras extras;
    // With these two set apart, "Anna Maria Schmidt" is left, which gives the family name Schmidt
    // and the given names Anna Maria.
    extras.prefixes = {"Dr."};
    extras.postfixes = {"Jr."};
    const auto unfolded = [](std::string card) {
        for (std::size_t at; (at = card.find("\r\n ")) != std::string::npos;) {
            // Removes the line break and the one blank that marks a continuation, three characters
            // in all, so that long lines can be compared whole.
            card.erase(at, 3);
        }
        return card;
    };
    const std::string v4 = unfolded(VcardOf(c, VcardVersion::V4, extras));
    const std::string v3 = unfolded(VcardOf(c, VcardVersion::V3, extras));
    // In the 4.0 address the label is a quoted parameter, which cannot hold a double quote or a
    // line break, so these appear as ^' and ^n. The 3.0 card has a separate LABEL line with the
    // usual backslash escapes.
    const struct {
        // A reference, not a copy: v4 and v3 must outlive the table.
        const std::string& card;
        const char* line;
    } cases[] = {
        {v4, "N:Schmidt;Anna Maria;;Dr.;Jr."},
        {v4, "TEL;VALUE=text;TYPE=voice,work;PREF=1:+1 555 0100"},
        {v4, "TEL;VALUE=text;TYPE=voice,cell:555 0101"},
        {v4, "TEL;VALUE=text;TYPE=fax,home:555 0102"},
        {v4, "URL:http://x/?a=1,b=2;c"},
        {v4,
         "ADR;TYPE=work;LABEL=\"Rue du Rh\xC3\xB4ne 40^n1204 ^'Centre^'\":;;Rue du Rh\xC3\xB4ne "
         "40;\"Centre\";;1204;"},
        {v3, "N:Schmidt;Anna Maria;;Dr.;Jr."},
        {v3, "TEL;TYPE=voice,work,pref:+1 555 0100"},
        // The address in its parts: street, locality, region, postcode, country.
        {v3, "ADR;TYPE=work:;;Rue du Rh\xC3\xB4ne 40;\"Centre\";;1204;"},
        {v3, "LABEL;TYPE=work:Rue du Rh\xC3\xB4ne 40\\n1204 \"Centre\""},
    };
    for (const auto& c2 : cases) {
        // The leading break keeps "N:" from matching inside "FN:", and the trailing one rejects
        // anything added after the value.
        EXPECT_NE(c2.card.find(std::string("\r\n") + c2.line + "\r\n"), std::string::npos)
            << c2.line << "\n"
            << c2.card;
    }
    // Read back, the labels and the address's kind are where the book keeps them.
    for (const std::string& card : {v4, v3}) {
        // These cards are still unfolded, so the import must also accept lines over 75 octets,
        // such as the 4.0 address line of 90.
        EXPECT_EQ(Shown(ReadVCards(card).at(0)), Shown(c));
    }
}

TEST(VcardExtrasTest, UidAndCategoriesComeBackWithCommasAndAccents) {
    CData c;
    c.SetName("Ann Lee");
    const std::vector<std::string> groups = {"Book Club", "Friends, old", "\xC9quipe"};
    const std::string card = VcardOf(c, VcardVersion::V4, {"orbly-1f-245", groups, {}, {}});
    // Only the comma inside "Friends, old" is escaped; the bare ones separate the categories,
    // which is how three come back and not four.
    EXPECT_NE(card.find("CATEGORIES:Book Club,Friends\\, old,\xC3\x89quipe\r\n"), std::string::npos)
        << card;
    // The expectations below run only if the callback is called, so the count proves that it was,
    // and just once.
    int cards = 0;
    ForEachVCardWithExtras(card, [&](CData&& read, VCardExtras&& extras) {
        ++cards;
        EXPECT_EQ(read.GetName(), "Ann Lee");
        EXPECT_EQ(extras.uid, "orbly-1f-245");
        ASSERT_EQ(extras.categories.size(), 3u);
        EXPECT_EQ(extras.categories[1], "Friends, old");
        // Decoded before comparing, so the check holds whether the import stores the accent as
        // Windows-1252 or as UTF-8.
        EXPECT_EQ(text::ToUtf8(extras.categories[2]), "\xC3\x89quipe");
        EXPECT_FALSE(extras.isGroup);
    });
    EXPECT_EQ(cards, 1);
    ForEachVCardWithExtras(
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Team\r\nX-ADDRESSBOOKSERVER-KIND:group\r\n"
        "X-ADDRESSBOOKSERVER-MEMBER:urn:uuid:A-1\r\nEND:VCARD\r\n",
        [](CData&&, VCardExtras&& extras) {
            EXPECT_TRUE(extras.isGroup);
            // The member comes back without its "urn:uuid:" prefix.
            EXPECT_EQ(extras.members, std::vector<std::string>{"A-1"});
        });
}

}  // namespace
}  // namespace orbly::exchange
