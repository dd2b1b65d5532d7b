/*
 * Follows CSV text on its way into the book. ReadCsvFile splits a file into column names and rows,
 * DefaultMapping gives the columns their targets, and CsvContacts turns the rows into contacts.
 * These steps need no book, so their tests run without a fixture. AddImportedContacts then merges,
 * adds or skips the contacts in a book and reports what became of them, which the CsvAdding tests
 * check with scripted answers from the user.
 */
#include "exchange/CsvImport.h"

#include "exchange/ExchangeFixture.h"

namespace orbly::exchange {
namespace {

using List = CStringList;

// Runs a file of exactly one record through reading, default mapping and conversion, and returns
// its contact.
CData Import(const std::string& file) {
    const auto csv = ReadCsvFile(file);
    EXPECT_TRUE(csv.has_value());
    const auto contacts = CsvContacts(*csv, DefaultMapping(csv->columns));
    EXPECT_EQ(contacts.size(), 1u);
    // A wrong count has been reported by the check above; the blank contact keeps the index in
    // range when there is none.
    return contacts.empty() ? CData{} : contacts[0];
}

TEST(CsvImport, DefaultTargetsOfColumnsReadAlone) {
    // Pairs of a column name and the target it gets when judged by itself. In a whole file the
    // neighbours count too: "Company" is the name here, but goes into the notes when a "Name"
    // column stands beside it.
    const std::pair<const char*, const char*> cases[] = {
        {"First Name", "Name (Merge)"},
        {"Display Name", "Name"},
        {"E-mail Address", "Email"},
        {"Home Phone", "Phone"},
        {"Business Fax", "Fax"},
        {"Web Page", "Web URL"},
        {"Home Street", "Address (Merge)"},
        {"Business Postal Code", "Address (Merge)"},
        {"Company", "Name"},  // alone, a company's record is named by it
        // Other exporters and languages.
        {"Téléphone (bureau)", "Phone"},
        {"Tél. mobile", "Phone"},
        {"Code postal (bureau)", "Address (Merge)"},
        {"Pays/Région (domicile)", "Address (Merge)"},
        {"Móvil", "Phone"},
        {"Dirección de correo electrónico", "Email"},
        {"Cellulare", "Phone"},
        {"CAP (uff.)", "Address (Merge)"},
        {"Telefoon op werk", "Phone"},
        {"Mobiele telefoon", "Phone"},
        {"Email Address", "Email"},
        {"URL", "Web URL"},
        {"Position", "Notes (Merge)"},
        {"Section 1 - Mobile", "Phone"},
        {"Phone 1 - Value", "Phone"},
        {"Address 1 - Formatted", "Address"},
        {"Birthday", "Notes (Merge)"},
        {"Pager", "Phone"},
        {"Notes", "Notes"},
        {"Personal URL", "Web URL"},
    };
    for (const auto& [column, target] : cases) {
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(DefaultTarget(column).has_value()) << column;
        EXPECT_EQ(TargetName(*DefaultTarget(column)), target) << column;
    }
    // These columns get no target by default, though some hold a word that would otherwise match,
    // such as "Name", "E-mail" or "Phone".
    for (const char* other : {"Manager's Name", "Assistant's Name", "Spouse", "E-mail Type",
                              "Internet Free Busy", "Title", "Categories", "Phone 1 - Label",
                              "Connected On", "Government ID Number"}) {
        EXPECT_FALSE(DefaultTarget(other).has_value()) << other;
    }
    // The blank before B is trimmed, and the empty cell between two commas stays as an empty
    // string, so later values keep their column positions.
    EXPECT_EQ(DoImportCSVFields("\"A\", B,,C"), (std::vector<std::string>{"A", "B", "", "C"}));
    EXPECT_EQ(DoImportCSVFields("\"Name\",\"Street, Number\",\"Say \"\"Hi\"\"\""),
              (std::vector<std::string>{"Name", "Street, Number", "Say \"Hi\""}));
}

TEST(CsvImport, RecordsFromThePartsOwnExamples) {
    CData simple = Import("Name,Phone,Email\r\nAnn,555,ann\r\n");
    EXPECT_EQ(simple.GetName(), "Ann");
    EXPECT_EQ(simple.GetPhoneArr(), List{"555"});
    EXPECT_EQ(simple.GetEmailArr(), List{"ann"});

    CData quoted = Import("Name,Address,Notes\nBob,\"12 Main St, Springfield\",x\n");
    EXPECT_EQ(quoted.GetAddressArr(), List{"12 Main St, Springfield"});
    EXPECT_EQ(quoted.GetNotes(), "x");

    CData twoLines = Import("Name,Address,Notes\r\nBob,\"12 Main St\r\nSpringfield\",x\r\n");
    EXPECT_EQ(twoLines.GetAddressArr(), List{"12 Main St\r\nSpringfield"});

    // KAddressBook's layout: one home and one business address of their parts.
    CData kde = Import(
        "Formatted Name,Home Address Street,Home Address Locality,Home Address Region,"
        "Home Address Postal Code,Home Address Country,Business Address Street,"
        "Business Address Locality,Business Address Postal Code,Business Address Country\r\n"
        "Dee,Foo Street 1,Jakarta,,99999,Indonesia,Bar Road 2,Bandung,40111,Indonesia\r\n");
    // The parts are gathered by kind, so the home and business columns give two addresses with
    // different markers. The empty region of the home address leaves no gap: locality and postcode
    // meet as "Jakarta 99999".
    EXPECT_EQ(kde.GetAddressArr(), (List{"Home: Foo Street 1\r\nJakarta 99999\r\nIndonesia",
                                         "Office: Bar Road 2\r\nBandung 40111\r\nIndonesia"}));

    CData phones = Import("Name,Home Phone,Mobile Phone\nCy,111,222\n");
    // In column order, each with the label its column names.
    EXPECT_EQ(phones.GetPhoneArr(), (List{"111 Home", "222 Cellular"}));

    CData merged = Import("Name,Home Street,Home City,Home Postal Code\nDi,1 Elm,Town,12345\n");
    EXPECT_EQ(merged.GetAddressArr(), List{"Home: 1 Elm\r\nTown 12345"});

    // The header names two columns, so the values 2 and 3 belong to none and are dropped instead
    // of becoming further numbers.
    CData extra = Import("Name,Phone\nEd,1,2,3\n");
    EXPECT_EQ(extra.GetPhoneArr(), List{"1"});

    CData doubled = Import("Name,Notes\n\"Fay \"\"The Ace\"\" Doe\",\"\"\n");
    EXPECT_EQ(doubled.GetName(), "Fay \"The Ace\" Doe");
    EXPECT_EQ(doubled.GetNotes(), "");

    // The file starts with a UTF-8 byte order mark. If it stayed attached to the first column
    // name, that name would no longer read "Name".
    CData bom = Import("\xEF\xBB\xBFName,Company,Notes\nGil,Acme,n\n");
    EXPECT_EQ(bom.GetName(), "Gil");
    EXPECT_EQ(bom.GetNotes(), "n\r\nCompany: Acme");  // on a line of its own, captioned
}

TEST(CsvImport, MergedAddressColumnsMakeOneAddressOfTheirOwn) {
    const std::vector<std::string> columns = {"A", "B", "C", "D"};
    const CsvMapping mapping = {{"A", CsvTarget::Address},
                                {"B", CsvTarget::Address},
                                {"C", CsvTarget::AddressMerge},
                                {"D", CsvTarget::AddressMerge}};
    // Columns mapped to Address give one address each, while the AddressMerge columns join line by
    // line into a further one. Four values therefore make three addresses, and "three" is not
    // appended to "two".
    const CData c = DoImportCSVContact("one,two,three,four", columns, mapping);
    EXPECT_EQ(c.GetAddressArr(), (List{"one", "two", "three\r\nfour"}));
}

TEST(CsvImport, OddFilesEndCleanly) {
    EXPECT_FALSE(ReadCsvFile("").has_value());
    const auto headerOnly = ReadCsvFile("Name,Phone\n");
    // A header without records is a readable file with no rows, unlike the empty text above, which
    // gives no result at all.
    ASSERT_TRUE(headerOnly);
    EXPECT_TRUE(headerOnly->rows.empty());

    // A blank line is a record without values; an unterminated quote runs to the end.
    const auto odd = ReadCsvFile("Name,Notes\n\nAnn,\"never closed\nstill notes");
    ASSERT_TRUE(odd);
    // The blank line counts as the first row, so Ann is contacts[1]. The line break after "never
    // closed" lies inside the open quote and starts no third row.
    ASSERT_EQ(odd->rows.size(), 2u);
    const auto contacts = CsvContacts(*odd, DefaultMapping(odd->columns));
    EXPECT_EQ(contacts[0].GetName(), "");
    EXPECT_EQ(contacts[1].GetNotes(), "never closed\r\nstill notes");

    // Line breaks inside a quoted value stay as they are, blank lines too; each is CR LF.
    const auto breaks = ReadCsvFile("Name,Notes\nAnn,\"a\r\n\r\n\nb\rc\"\n");
    // The input holds CR LF, CR LF and a lone LF between a and b, then a lone CR before c. That
    // makes three breaks and one break, each written as CR LF.
    EXPECT_EQ(CsvContacts(*breaks, DefaultMapping(breaks->columns))[0].GetNotes(),
              "a\r\n\r\n\r\nb\r\nc");

    // A 10 MB line is one record.
    const std::string longLine = "Name,Notes\nBig," + std::string(10 << 20, 'x') + "\n";
    const auto big = ReadCsvFile(longLine);
    // 10 << 20 is 10,485,760 bytes, so the value must arrive whole, without being cut at some
    // buffer size.
    EXPECT_EQ(CsvContacts(*big, DefaultMapping(big->columns))[0].GetNotes().Bytes().size(),
              10u << 20);
}

// Here DefaultMapping sees the whole header, so the choice of name column depends on which other
// columns are present.
TEST(CsvImport, TheNameColumnIsChosenByItsName) {
    struct Case {
        std::string header, row;
        std::string name;  // "" when the file has no column for the name
    };
    const Case cases[] = {
        // An exact name column wins over any column that merely holds "name".
        {"Nickname,Name,Assistant's Name", "Bo,Ann Lee,Carl", "Ann Lee"},
        {"Full Name,Company Name", "Ann Lee,Acme", "Ann Lee"},
        // Else the parts, joined in column order.
        {"First Name,Middle Name,Last Name,Nickname", "Ann,M.,Lee,Bo", "Ann M. Lee"},
        {"Given Name,Family Name", "Ann,", "Ann"},
        // No better column: the first rule stands.
        {"Company Name,Phone", "Acme,1", "Acme"},
        {"Phone,Email", "1,a@x", ""},
    };
    for (const Case& c : cases) {
        const auto csv = ReadCsvFile(c.header + "\n" + c.row + "\n");
        ASSERT_TRUE(csv);
        const CsvMapping mapping = DefaultMapping(csv->columns);
        // MapsAName must be true exactly when the case expects a name. For "Phone,Email" it is
        // false, yet the row still gives a contact, one with an empty name.
        EXPECT_EQ(MapsAName(mapping), !c.name.empty()) << c.header;
        EXPECT_EQ(CsvContacts(*csv, mapping).at(0).GetName(), c.name) << c.header;
    }
}

TEST(CsvImport, SemicolonsAndTabsSeparateWhenTheHeaderSaysSo) {
    // The same record with three separators. The quoted "a;b" must survive in each: in the first
    // file the quotes protect it, and in the others a semicolon in a row must not outweigh the
    // separator found in the header.
    for (const char* file :
         {"Name;Phone;Notes\nAnn Lee;555;\"a;b\"\n", "Name\tPhone\tNotes\nAnn Lee\t555\t\"a;b\"\n",
          "Name,Phone,Notes\nAnn Lee,555,\"a;b\"\n"}) {
        const auto csv = ReadCsvFile(file);
        ASSERT_TRUE(csv);
        EXPECT_EQ(csv->columns, (std::vector<std::string>{"Name", "Phone", "Notes"})) << file;
        const CData c = CsvContacts(*csv, DefaultMapping(csv->columns)).at(0);
        EXPECT_EQ(c.GetName(), "Ann Lee") << file;
        EXPECT_EQ(c.GetPhoneArr(), List{"555"}) << file;
        EXPECT_EQ(c.GetNotes(), "a;b") << file;
    }
}

// Each case lists the whole expected result, so a record too many, such as a blank one between CR
// and LF, fails as surely as a wrong value.
TEST(CsvImport, FaultsFoundInRealFiles) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::pair<std::string, List>> contacts;  // name and phones, in file order
    };
    const Case cases[] = {
        {"a quoted empty column mapped to the name keeps the name",
         "Name,Nickname,Phone\n\"Ann Lee\",\"\",\"555-1\"\n",
         {{"Ann Lee", {"555-1"}}}},
        {"lines ending in CR alone (old Mac files)",
         "Name,Phone\rAnn,1\rBob,2\r",
         {{"Ann", {"1"}}, {"Bob", {"2"}}}},
        {"lines ending in CR CR LF leave no CR in a value",
         "Name,Phone\r\r\nAnn,1\r\r\nBob,2\r\r\n",
         {{"Ann", {"1"}}, {"Bob", {"2"}}}},
        {"a quote inside an unquoted field is an ordinary character",
         "Name,Phone\nTom 19\" Screen,111\nAnn,222\n",
         {{"Tom 19\" Screen", {"111"}}, {"Ann", {"222"}}}},
        {"a quoted field over two lines is still one record",
         "Name,Phone\n\"Ann\r\nLee\",1\nBob,2\n",
         {{"Ann\r\nLee", {"1"}}, {"Bob", {"2"}}}},
    };
    for (const Case& c : cases) {
        const auto csv = ReadCsvFile(c.file);
        ASSERT_TRUE(csv) << c.what;
        const auto contacts = CsvContacts(*csv, DefaultMapping(csv->columns));
        // Collected in the same shape as the expected list, so one comparison covers the number of
        // contacts, their order, names and phones.
        std::vector<std::pair<std::string, List>> got;
        for (const CData& contact : contacts) {
            got.emplace_back(contact.GetName().Bytes(), contact.GetPhoneArr());
        }
        EXPECT_EQ(got, c.contacts) << c.what;
    }
}

class CsvAdding : public test::ExchangeTest {};

TEST_F(CsvAdding, MergeOrAsk) {
    const auto ann = Add("Ann Lee", {"111"});
    CData imported;
    imported.SetName("ann lee");
    // The name differs from the book's in case alone and still finds Ann. "1 11" equals her stored
    // "111" once blanks are ignored, so the merge adds just "222".
    imported.GetPhoneArr() = {"222", "1 11"};
    CData other;
    other.SetName("Bob");

    const auto report = AddImportedContacts(doc, {imported, other}, true);
    // With merging on, a namesake is joined without a question. The report gives the identifier of
    // the contact already in the book, and Bob, who has no namesake, is added.
    EXPECT_EQ(report.merged, std::vector<std::uint32_t>{ann});
    ASSERT_EQ(report.added.size(), 1u);
    EXPECT_EQ(doc.GetEntry(ann)->GetPhoneArr(), (List{"111", "222"}));
    EXPECT_EQ(doc.Contacts().Count(), 2u);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(ui.sounds.empty());

    // Without merging, the duplicate-name question decides.
    ui.entryExistsAnswers = {false};
    const auto declined = AddImportedContacts(doc, {imported}, false);
    EXPECT_EQ(declined.skipped, 1);
    // The question shows the name as the book stores it, not the imported "ann lee". The scripted
    // "no" leaves the book at two contacts.
    EXPECT_EQ(ui.entryExistsShown, std::vector<std::string>{"Ann Lee"});
    EXPECT_EQ(doc.Contacts().Count(), 2u);
}

TEST_F(CsvAdding, NamelessRecordsAndAFullBookAreCountedAndSaidOnce) {
    // Records without a name (blank lines, binary junk) are left out, not merged into one.
    CData nameless;
    nameless.GetPhoneArr() = {"555"};
    CData blanks;
    // A name of blanks alone counts as no name. Two records here share that lack and a third has
    // the same phone as the first, yet none may be taken for namesakes.
    blanks.SetName("  ");
    const auto left = AddImportedContacts(doc, {nameless, blanks, nameless}, true);
    EXPECT_EQ(left.skipped, 3);
    EXPECT_TRUE(doc.Contacts().Empty());

    // A full book: the rest is counted, and the user told once how many were not imported.
    for (std::uint32_t id = kFirstContactId; id <= kLastContactId; ++id) {
        CData c;
        c.SetName("Person " + std::to_string(id));
        // Stored directly under each identifier in the range, both ends included, so that no free
        // one is left for the import.
        doc.Contacts().SetAt(id, std::move(c));
    }
    std::vector<CData> more(3);
    for (std::size_t i = 0; i < more.size(); ++i) {
        more[i].SetName("New " + std::to_string(i));
    }
    // The new names match nobody in the book, so no duplicate question comes up and the lack of
    // room alone decides.
    const auto full = AddImportedContacts(doc, more, false);
    EXPECT_TRUE(full.added.empty());
    EXPECT_EQ(full.skipped, 3);
    // The same three contacts appear in both counts: bookFull says how many of the skipped ones
    // found no room.
    EXPECT_EQ(full.bookFull, 3);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("3 contacts were not imported"), std::string::npos);
}

}  // namespace
}  // namespace orbly::exchange
