/*
 * Pins down the text put on the clipboard for one contact, for a group and for rows of the export
 * dialog. PrepareClipboardData renders one contact in a chosen format, while ContactOffer,
 * GroupOffer and ExportDialogOffer gather several renderings of the same data in one offer. A
 * changed separator, blank or line ending fails a comparison here.
 */
#include "exchange/ClipboardFormats.h"
#include "support/ScopedEnv.h"

#include "exchange/ExchangeFixture.h"

namespace orbly::exchange {
namespace {

class Clipboard : public test::ExchangeTest {};

TEST_F(Clipboard, ContactTemplates) {
    test::ScopedEnv env;
    env.Set("LC_ALL", "C.UTF-8");  // no sender's country: the address label keeps its lines
    CData c;
    c.SetName("Ann Lee");
    c.GetPhoneArr() = {"555", "999"};
    c.GetEmailArr() = {"ann@x"};
    c.GetAddressArr() = {"1 Elm\r\nTown"};
    c.SetNotes("a, b\r\nc");
    // CSV cells get no quotes here: a comma, a CR and an LF each turn into one blank, so "a,
    // b\r\nc" becomes "a  b  c". The second number, 999, has no place in the row.
    EXPECT_EQ(PrepareClipboardData(c, ClipboardFormat::Csv, CopyFlags::AllFields),
              "Ann Lee,555,,ann@x,,1 Elm  Town,a  b  c,\n");
    EXPECT_EQ(PrepareClipboardData(c, ClipboardFormat::Text, CopyFlags::AllFields),
              "Ann Lee\t555\t\tann@x\t\t1 Elm\r\nTown\ta, b\r\nc");
    EXPECT_EQ(PrepareClipboardData(c, ClipboardFormat::Text, CopyFlags::EmailAddress),
              "\"Ann Lee\" <ann@x>");
    EXPECT_EQ(PrepareClipboardData(c, ClipboardFormat::Text, CopyFlags::AddressLabel),
              "Ann Lee\r\n1 Elm\r\nTown\t");
    EXPECT_EQ(PrepareClipboardData(c, ClipboardFormat::Rtf, CopyFlags::AllFields),
              "Ann Lee \\tab 555 \\tab  \\tab ann@x \\tab  \\tab 1 Elm\\line Town \\tab a, b\\line "
              "c \\par");

    CData bare;
    bare.SetName("Bare");
    EXPECT_EQ(PrepareClipboardData(bare, ClipboardFormat::Text, CopyFlags::AddressLabel),
              "Bare\r\nNO POSTAL ADDRESS STORED");
    EXPECT_EQ(PrepareClipboardData(bare, ClipboardFormat::Text, CopyFlags::EmailAddress),
              "\"Bare\" <NO E-MAIL ADDRESS STORED>");

    // Both keys together select the address label, but that choice shapes the plain text alone:
    // the RTF still carries the full row with its empty cells.
    const auto offer = ContactOffer(bare, 1234, CopyFlagsForKeys(true, true));
    EXPECT_EQ(offer.text, "Bare\r\nNO POSTAL ADDRESS STORED");
    EXPECT_EQ(offer.own, "1234");
    EXPECT_EQ(
        offer.rtf,
        "{\\rtf1\\ansi\\ansicpg1252 { Bare \\tab  \\tab  \\tab  \\tab  \\tab  \\tab  \\par}}");
    EXPECT_EQ(CopyFlagsForKeys(true, false), CopyFlags::EmailAddress);
    EXPECT_EQ(CopyFlagsForKeys(false, true), CopyFlags::AllFields);
}

TEST_F(Clipboard, NotesWithCommaAndLineBreakKeepEightCells) {
    CData c;
    c.SetName("N");
    c.SetNotes("x,y\r\nz");
    const std::string row = PrepareClipboardData(c, ClipboardFormat::Csv, CopyFlags::AllFields);
    // Seven commas make eight cells, the last one empty. A comma left in the notes would shift the
    // cells after it.
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 7);
    EXPECT_EQ(row, "N,,,,,,x y  z,\n");
}

TEST_F(Clipboard, GroupOfThree) {
    const auto a = Add("A");
    const auto b = Add("B");
    const auto c = Add("C");
    CGroup g;
    g.nID = 10001;
    // Rows follow the order of this list, not the identifiers. 9998 names no contact in the book
    // and leaves no row.
    g.arrMembers = {c, a, 9998, b};
    doc.Groups().SetAt(10001, std::move(g));
    const auto offer = GroupOffer(doc, 10001, CopyFlags::AllFields);
    // A CSV row brings its own LF and the group adds CR LF after it; a text row ends in CR LF
    // alone.
    EXPECT_EQ(offer.csv, "C,,,,,,,\n\r\nA,,,,,,,\n\r\nB,,,,,,,\n\r\n");
    EXPECT_EQ(offer.text, "C\t\t\t\t\t\t\r\nA\t\t\t\t\t\t\r\nB\t\t\t\t\t\t\r\n");
    EXPECT_EQ(offer.rtf.substr(0, 28), "{\\rtf1\\ansi\\ansicpg1252 { C ");
    EXPECT_EQ(offer.rtf.substr(offer.rtf.size() - 3), " }}");
    EXPECT_TRUE(offer.own.empty());
}

TEST_F(Clipboard, ExportDialogRenderings) {
    EXPECT_EQ(ExportDialogOffer({}).rtf, "{\\rtf1\\ansi\\ansicpg1252 {\\par}}");
    settings.nOrganizeBy = 2;
    CData c;
    c.SetName("Ann Lee");
    c.GetPhoneArr() = {"1", "2"};
    c.GetAddressArr() = {"1 Elm\r\nTown"};
    CsvFields fields;
    // A field switched off drops its cell altogether, so the row below has three cells and no
    // gaps.
    fields.fax = fields.email = fields.web = fields.notes = false;
    const auto row = ExportListRow(doc, c, fields);
    EXPECT_EQ(row, (std::vector<std::string>{"Lee, Ann", "1 2 ", "1 Elm  Town "}));
    const auto offer = ExportDialogOffer({row, {"B"}});
    EXPECT_EQ(offer.text, "Lee, Ann\t1 2 \t1 Elm  Town \nB\n");
    // Blanks that end a cell are kept inside quotes, where CSV readers keep them.
    EXPECT_EQ(offer.csv, "\"Lee, Ann\",\"1 2 \",\"1 Elm  Town \"\nB\n");
    // Rows end in \par and one more \par closes the block, which is why an offer without rows
    // still holds {\par}.
    EXPECT_EQ(
        offer.rtf,
        "{\\rtf1\\ansi\\ansicpg1252 { Lee, Ann\\tab 1 2 \\tab 1 Elm  Town \\par B\\par\\par}}");
}

}  // namespace
}  // namespace orbly::exchange
