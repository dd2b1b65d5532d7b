// A contact written over another program's card: only what changed is rewritten, every other
// line stays byte for byte, and the card reads back as the contact.
#include "exchange/VcardPatch.h"

#include <gtest/gtest.h>

#include <functional>

#include "exchange/AwkwardBook.h"
#include "exchange/VcardImport.h"

namespace orbly::exchange {
namespace {

// A card as a phone or another desktop program writes it.
const std::string kOtherCard =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "PRODID:-//Other Phone//EN\r\n"
    "UID:other-1\r\n"
    "FN:José Álvarez\r\n"
    "N:Álvarez;José;;;\r\n"
    "NICKNAME:Pepe\r\n"
    "ORG:Acme;Sales\r\n"
    "TITLE:Engineer\r\n"
    "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQ\r\n"
    " QEBAoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/2Q==\r\n"
    "BDAY:1980-04-01\r\n"
    "TEL;TYPE=CELL,PREF:+47 912 34 567\r\n"
    "TEL;TYPE=WORK,VOICE:+47 22 00 00 00\r\n"
    "TEL;TYPE=FAX:+47 22 00 00 01\r\n"
    "item1.EMAIL;TYPE=INTERNET:jose@example.org\r\n"
    "item1.X-ABLabel:_$!<Other>!$_\r\n"
    "EMAIL;TYPE=HOME:pepe@home.example\r\n"
    "ADR;TYPE=HOME:;;Calle Mayor 1;Madrid;;28013;España\r\n"
    "IMPP:xmpp:jose@example.org\r\n"
    "X-CUSTOM;X-PARAM=1:keep me\r\n"
    "NOTE:Met at conference.\r\n"
    "CATEGORIES:Friends\r\n"
    "END:VCARD\r\n";

// One card as the import hands it over: the contact itself, and its group names, which arrive
// apart from it in the extras.
struct Read {
    CData contact;
    std::vector<std::string> categories;
};

// The callback overwrites the result on each call, so text with several cards yields the last one
// and text with none yields an empty Read.
Read ReadCard(const std::string& text) {
    Read read;
    ForEachVCardWithExtras(text, [&read](CData&& c, VCardExtras&& e) {
        read = {std::move(c), std::move(e.categories)};
    });
    return read;
}

// The card's lines (folded ones joined) that are not among `changed`.
std::vector<std::string> LinesWithout(const std::string& card,
                                      const std::vector<std::string>& changed) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Lines end at CRLF; anything after the last CRLF is not looked at.
    for (std::size_t end; (end = card.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = card.substr(start, end - start);
        if (line.starts_with(" ") && !lines.empty()) {
            // The CRLF and the blank stay in the joined entry, so the two PHOTO lines compare as
            // one and a fold moved to another column still counts as a difference.
            lines.back() += "\r\n" + line;
            continue;
        }
        bool drop = false;
        for (const std::string& prefix : changed) {
            // Prefixes match at the start of the line and with case: "N:" leaves NICKNAME and NOTE
            // alone, and "EMAIL" does not catch "item1.EMAIL", which needs "item1.".
            drop |= line.starts_with(prefix);
        }
        lines.push_back(drop ? "" : line);
    }
    std::erase(lines, "");
    return lines;
}

TEST(VcardPatch, OnlyWhatChangedIsRewritten) {
    const Read base = ReadCard(kOtherCard);
    // Every case below edits this contact, so the test stops here if the card was not read.
    ASSERT_EQ(base.contact.GetName().Utf8(), "José Álvarez");
    struct Case {
        const char* what;
        std::function<void(CData&, std::vector<std::string>&)> edit;
        // Prefixes for LinesWithout, applied to both cards. An empty list asks for a card equal to
        // the original byte for byte.
        std::vector<std::string> rewritten;  // the lines of the card that may change
    };
    // The added number is expected under "TEL;TYPE=voice" in lower case, which matches none of the
    // card's own TEL lines, so those three are still compared.
    const Case cases[] = {
        {"nothing", [](CData&, std::vector<std::string>&) {}, {}},
        {"a number added",
         [](CData& c, std::vector<std::string>&) { c.GetPhoneArr().push_back("555 0101"); },
         {"TEL;TYPE=voice"}},
        {"an email address removed",
         [](CData& c, std::vector<std::string>&) {
             // The card has one address in an item1 group with its own label line and one plain
             // EMAIL line; the prefixes of this case cover both forms.
             c.GetEmailArr().erase(c.GetEmailArr().begin());
         },
         {"item1.", "EMAIL"}},
        {"the notes edited",
         [](CData& c, std::vector<std::string>&) {
             // The new text holds a line break, so the read-back also shows that a note of two
             // lines survives the card.
             c.SetNotes(StoredText::FromUtf8(c.GetNotes().Utf8() + "\r\nCalls back on Fridays."));
         },
         {"NOTE"}},
        {"renamed",
         [](CData& c, std::vector<std::string>&) {
             c.SetName(StoredText::FromUtf8("José Álvarez Ruiz"));
         },
         {"FN", "N:"}},
        {"another group",
         [](CData&, std::vector<std::string>& groups) { groups.push_back("Work"); },
         {"CATEGORIES"}},
        {"the address changed",
         [](CData& c, std::vector<std::string>&) {
             // The card has no LABEL line; the prefix is listed so that the patch may add one
             // beside the ADR line.
             c.GetAddressArr().front() = StoredText::FromUtf8("Gran Vía 2\r\nMadrid");
         },
         {"ADR", "LABEL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies, so that one case's edit does not leak into the next; the patch too starts from
        // the unedited card each time.
        CData contact = base.contact;
        std::vector<std::string> groups = base.categories;
        c.edit(contact, groups);
        CardExtras extras;
        extras.categories = groups;
        const std::string patched = PatchVcard(kOtherCard, contact, extras);
        if (c.rewritten.empty()) {
            EXPECT_EQ(patched, kOtherCard);
            continue;
        }
        // The lists are compared in order, so an untouched line that moved fails just as a changed
        // one does.
        EXPECT_EQ(LinesWithout(patched, c.rewritten), LinesWithout(kOtherCard, c.rewritten))
            << patched;
        Read back = ReadCard(patched);
        EXPECT_EQ(test::ShownContact(back.contact), test::ShownContact(contact)) << patched;
        // Only which groups come back matters here, not their order.
        std::sort(groups.begin(), groups.end());
        std::sort(back.categories.begin(), back.categories.end());
        EXPECT_EQ(back.categories, groups);
    }
}

TEST(VcardPatch, UnchangedValuesKeepTheirParameters) {
    CData contact = ReadCard(kOtherCard).contact;
    contact.GetPhoneArr().push_back("555 0101");
    // "Friends" is the group the card already names, which leaves the added number as the only
    // difference.
    const std::string patched = PatchVcard(kOtherCard, contact, {{}, {"Friends"}, {}, {}});
    // The search takes in the whole line with its CRLF: the order and case of the TYPE values must
    // survive, and nothing may be appended after the number.
    EXPECT_NE(patched.find("TEL;TYPE=CELL,PREF:+47 912 34 567\r\n"), std::string::npos) << patched;
    EXPECT_NE(patched.find("TEL;TYPE=WORK,VOICE:+47 22 00 00 00\r\n"), std::string::npos);
    EXPECT_EQ(patched.find("Cellular"), std::string::npos) << "the label is a TYPE, not text";
    EXPECT_NE(patched.find("555 0101\r\n"), std::string::npos);
}

}  // namespace
}  // namespace orbly::exchange
