/*
 * Checks the CSV, text and own-format exports of a small book, comparing whole outputs byte for
 * byte. The text builders CsvExportText and TextListing are pinned to literal results first; the
 * functions that write files are then held to the same text, so a change of format shows up in one
 * place. One test reads an exported CSV back through the import to prove that nothing is lost. The
 * last message in the scripted ui tells whether an export reported success or the reason it
 * failed.
 */
#include "exchange/Export.h"

#include <sys/stat.h>

#include "exchange/CsvImport.h"
#include "exchange/ExchangeFixture.h"

namespace orbly::exchange {
namespace {

using List = CStringList;

class Export : public test::ExchangeTest {};

TEST_F(Export, CsvOfAnEmptyBookIsTheHeader) {
    EXPECT_EQ(CsvExportText(doc, {}, CsvFields{}), "Name,Notes\r\n");
    CsvFields noName;
    // Turning the name off empties its title but keeps the column: the header still starts with a
    // comma, so the columns after it do not move.
    noName.name = false;
    EXPECT_EQ(CsvExportText(doc, {}, noName), ",Notes\r\n");
}

TEST_F(Export, CsvColumnsQuotingAndNotes) {
    // The widest contact sets the number of columns. The third contact has three phones, so Ann,
    // who has none, still gets three empty phone fields before her address. Nobody has an e-mail
    // or fax, so those columns do not appear at all.
    const auto a = Add("Ann", {}, {"12 Main St\r\nSpringfield"}, "one, two\r\nthree");
    const auto b = Add("Bob", {"1"});
    const auto c = Add("van der Berg, Pieter", {"1", "2", "3"});
    // A value with a quote is quoted, the quote doubled, so every CSV reader agrees on it.
    const auto d = Add("Tom \"TJ\" Lee", {}, {}, "19\" screen");
    // Every value in UTF-8, whichever form it is stored in; blanks at the ends kept in quotes.
    const auto e = Add("Zo\xEB", {"555 Work"}, {"Gda\xC5\x84sk"}, " indented\nlone LF");
    // The rows follow the order of the identifiers passed in, not the order of names.
    const std::string text = CsvExportText(doc, {a, b, c, d, e}, CsvFields{});
    EXPECT_EQ(text,
              "Name,Phone 1,Phone 2,Phone 3,Address 1,Notes\r\n"
              "Ann,,,,\"12 Main St\r\nSpringfield\",\"one, two\r\nthree\"\r\n"
              "Bob,1,,,,\r\n"
              "\"van der Berg, Pieter\",1,2,3,,\r\n"
              "\"Tom \"\"TJ\"\" Lee\",,,,,\"19\"\" screen\"\r\n"
              "Zo\xC3\xAB,555 Work,,,Gda\xC5\x84sk,\" indented\r\nlone LF\"\r\n");

    const std::string path = dir.File("out.csv");
    ASSERT_TRUE(ExportSelectedCSVFormat(doc, ui, path, {a, b, c}, CsvFields{}));
    EXPECT_EQ(ui.Texts().back(), "Successfully exported the selected entries into CSV format.");
    // The file must hold exactly the text built in memory, so no line end may be translated on the
    // way to disk.
    EXPECT_EQ(test::ReadFile(path), CsvExportText(doc, {a, b, c}, CsvFields{}));
}

TEST_F(Export, CsvRoundTripKeepsNamesAndValues) {
    Add("Ann Lee", {"+1 555 0100", "+1 555 0199"}, {"1 Elm\r\nTown", "PO Box 4"}, "Met in Rome");
    Add("van der Berg, Pieter", {"+31 20"}, {});
    Add("Quote \"Q\" Man", {}, {"Flat 2, 3 Road"});
    const std::string path = dir.File("round.csv");
    // The names and addresses hold commas, quotes and a line break, the characters that would
    // split a field if quoting and parsing disagreed.
    ASSERT_TRUE(ExportSelectedCSVFormat(doc, ui, path, doc.Contacts().Ids(), CsvFields{}));

    const auto csv = ReadCsvFile(test::ReadFile(path));
    ASSERT_TRUE(csv);
    // The exported titles, such as Phone 1 and Phone 2, must be ones the default mapping
    // recognises, since no user corrects the mapping here.
    const auto contacts = CsvContacts(*csv, DefaultMapping(csv->columns));
    ASSERT_EQ(contacts.size(), 3u);
    for (const auto& back : contacts) {
        const CData* original = nullptr;
        // Contacts are paired by name, because the order in which they come back is not part of
        // the promise. The names must therefore be unique; with two alike the last one walked
        // would win.
        doc.Contacts().Walk([&](std::uint32_t, const CData& c) {
            original = c.GetName() == back.GetName() ? &c : original;
        });
        // Fatal on purpose: the comparisons below dereference the pointer.
        ASSERT_NE(original, nullptr) << back.GetName().Utf8();
        // The same values in the same order (the first stays the primary), the same notes.
        EXPECT_EQ(back.GetPhoneArr(), original->GetPhoneArr());
        EXPECT_EQ(back.GetAddressArr(), original->GetAddressArr());
        EXPECT_EQ(back.GetNotes(), original->GetNotes());
    }
}

TEST_F(Export, TextListingIsSortedByName) {
    Add("beta", {"2", "3"});
    Add("Alpha", {}, {"x\r\ny"}, "n");
    // Each field but the last is followed by a blank and a tab, several values are joined with a
    // comma and a blank, and a contact ends in CR LF while the header ends in LF alone. Line
    // breaks inside an address are written as they are, so one contact can span several lines.
    EXPECT_EQ(TextListing(doc),
              "Name\tPhone\tEmail\tFax\tAddress\tNotes\n"
              "Alpha \t \t \t \tx\r\ny \tn\r\n"
              "beta \t2, 3 \t \t \t \t\r\n");
    // In UTF-8, sorted as the directory sorts: "\xC9lodie" among the E.
    Add("Zed");
    // Stored here as the single byte C9, but searched for below as the two bytes C3 89 that the
    // listing must contain.
    Add("\xC9lodie");
    Add("Ed");
    const std::string listing = TextListing(doc);
    EXPECT_LT(listing.find("Ed"), listing.find("\xC3\x89lodie"));
    EXPECT_LT(listing.find("\xC3\x89lodie"), listing.find("Zed"));
    // Back to the two contacts of the first listing before the file is written.
    doc.DeleteContents();
    Add("beta", {"2", "3"});
    Add("Alpha", {}, {"x\r\ny"}, "n");
    const std::string path = dir.File("list.txt");
    ASSERT_TRUE(ExportTextFormat(doc, ui, path));
    EXPECT_EQ(test::ReadFile(path), TextListing(doc));
    EXPECT_EQ(ui.Texts().back(), "Successfully exported program's Address Book to the text file");

    doc.DeleteContents();
    ASSERT_TRUE(ExportTextFormat(doc, ui, path));
    // An empty book gives an empty file, without even the header, and the listing written to the
    // same path before is gone.
    EXPECT_EQ(test::ReadFile(path), "");
}

TEST_F(Export, FailuresSayWhy) {
    // The parent of this path is a plain file, so opening it fails whatever rights the test runs
    // with.
    const std::string blocked = dir.File("file") + "/out";
    test::WriteFile(dir.File("file"), "");
    EXPECT_FALSE(ExportTextFormat(doc, ui, blocked));
    EXPECT_EQ(ui.Texts().back(), blocked + " is not writable");
    EXPECT_FALSE(ExportSelectedCSVFormat(doc, ui, blocked, {}, CsvFields{}));
    EXPECT_EQ(ui.Texts().back(),
              "Could not open the file for writing, Make sure the target is not write protected "
              "and enough space is available");

    // An untitled book cannot be copied: offered for saving, declined, then the copy fails.
    settings.bAutoSave = 0;
    Add("Unsaved");
    // Marked by hand, since Add goes to the contact store directly and the export has to see
    // unsaved changes.
    doc.SetModifiedFlag();
    ui.answers = {MsgResult::No};
    EXPECT_FALSE(ExportOwnFormat(doc, ui, dir.File("copy.adr")));
    EXPECT_EQ(ui.Texts().back(),
              "Could not export Orbly's Address Book file to the location you specified. Does "
              "target folder have enough space? or Is it read only?");
}

TEST_F(Export, OwnFormatCopyIsTheSavedFile) {
    Add("Ann");
    const std::string book = dir.File("book.adr");
    // Saving gives the book a file of its own, which the export needs as the source of its copy.
    ASSERT_TRUE(doc.OnSaveDocument(book));
    Add("Bob");
    doc.SetModifiedFlag();  // autosave is on: saved before copying
    ASSERT_TRUE(ExportOwnFormat(doc, ui, dir.File("copy.adr")));
    // Comparing with the book's own file after the export shows that both hold the same state; the
    // cleared modified flag shows that Bob was saved first.
    EXPECT_EQ(test::ReadFile(dir.File("copy.adr")), test::ReadFile(book));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ui.Texts().back(), "Successfully exported the selected entries into Orbly format.");
}

}  // namespace
}  // namespace orbly::exchange
