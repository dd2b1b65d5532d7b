// Comma-separated files written by other programs import with their names and values intact.
#include "exchange/CsvImport.h"

#include "exchange/ExchangeFixture.h"
#include "exchange/ImportWizard.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

// Read takes a sample file through ReadCsvFile, DefaultMapping and CsvContacts in one step,
// without a book or a dialog, so a failing test points at parsing or at the default column choice.
class RealCsv : public test::ExchangeTest {
protected:
    // A file that cannot be read as CSV records a failure with its name and gives an empty list
    // instead of stopping the test. Callers therefore check the size before they index.
    std::vector<CData> Read(const std::string& file) {
        const auto csv = ReadCsvFile(Data(file));
        EXPECT_TRUE(csv.has_value()) << file;
        return csv ? CsvContacts(*csv, DefaultMapping(csv->columns)) : std::vector<CData>{};
    }
};

TEST_F(RealCsv, Thunderbird) {
    const auto contacts = Read("thunderbird_export.csv");
    // ASSERT, not EXPECT: the lines below index elements 0 and 1, which a shorter list would not
    // have.
    ASSERT_GE(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].GetName(), "contact number one");  // Display Name is the last name column
    EXPECT_EQ(contacts[0].GetEmail(), "contact1@invalid");
    EXPECT_EQ(contacts[1].GetName(), "contact number two");
    // The record runs over two lines (a quoted custom field holds a line break); its notes,
    // the last column, are read whole and as the file's UTF-8 says.
    EXPECT_EQ(contacts[1].GetNotes().Utf8(),
              "here's some unicode text\xE2\x80\xA6\r\nJob Title: \"worker\"");

    const auto quoted = Read("thunderbird_quote.csv");
    ASSERT_FALSE(quoted.empty());
    EXPECT_EQ(quoted[0].GetName(), "Acer America");
    EXPECT_EQ(quoted[0].GetPhone(), "(800) 000-0000 Work");

    const auto utf16 = Read("thunderbird_utf16_addressbook.csv");
    ASSERT_FALSE(utf16.empty());
    EXPECT_EQ(utf16[0].GetName(), "John Doe");
    EXPECT_EQ(utf16[0].GetEmail(), "johndoe@host.invalid");
}

TEST_F(RealCsv, OutlookAndGmail) {
    const auto outlook = Read("horde_Outlook.csv");
    ASSERT_FALSE(outlook.empty());
    // Only the presence of a name is checked here, for every record, so one row whose name columns
    // were missed fails the test.
    for (const auto& c : outlook) {
        EXPECT_FALSE(c.GetName().empty());
    }
    const auto gmail = Read("horde_Gmail.csv");
    ASSERT_GE(gmail.size(), 2u);
    EXPECT_EQ(gmail[0].GetName(), "John Doe");
    EXPECT_EQ(gmail[1].GetName(), "Jeniffer Doe");
    // In the order of their columns: the first address first.
    EXPECT_EQ(gmail[0].GetEmailArr(), (CStringList{"john@example.com", "john.doe@example.com"}));
    // The comma belongs to the value: a reader that split quoted fields at commas would break this
    // text apart.
    EXPECT_NE(gmail[0].GetNotes().Bytes().find("Example, Corp."), std::string::npos);
}

// Another address book's export, read through the wizard's default mapping, as one line per
// contact: name | voice | fax | email | web | postal | notes (values joined with ";", line
// breaks shown as "/").
std::vector<std::string> Imported(const std::string& bytes) {
    const auto csv = ReadCsvFile(bytes);
    EXPECT_TRUE(csv.has_value());
    if (!csv) {
        return {};
    }
    const auto shown = [](const StoredText& text) {
        std::string out = text.Utf8();
        // Each pass searches from the start again and ends when no CR LF is left. A slash already
        // in a value looks the same as a replaced line break, as in "4/1/1980".
        for (std::size_t at; (at = out.find("\r\n")) != std::string::npos;) {
            out.replace(at, 2, "/");
        }
        return out;
    };
    std::vector<std::string> lines;
    // The default mapping is taken through the wizard's rows and back, unlike in Read, so a column
    // choice lost in that conversion shows up here as a missing value.
    for (const CData& c : CsvContacts(*csv, MappingFromRows(MappingRows(csv->columns)))) {
        std::string line = shown(c.GetName());
        for (const auto* list : {&c.GetPhoneArr(), &c.GetFaxArr(), &c.GetEmailArr(), &c.GetURLArr(),
                                 &c.GetAddressArr()}) {
            // The bar is written for an empty list too, which keeps the positions fixed. Two
            // numbers a and b give " | a; b"; no fax gives " |" and nothing more, hence the "| |"
            // in the expected lines.
            line += " |";
            for (std::size_t i = 0; i < list->size(); ++i) {
                line += (i ? "; " : " ") + shown((*list)[i]);
            }
        }
        // With empty notes the line still ends in "| " with its blank, so the expected strings
        // need that trailing blank.
        lines.push_back(line + " | " + shown(c.GetNotes()));
    }
    return lines;
}

TEST_F(RealCsv, ExportersLayoutsArriveWhole) {
    // One expected list serves both Outlook files, whose names differ in the encoding. The
    // comparison is made in UTF-8, so it does not matter which bytes the book keeps for "é".
    // Columns without a field of their own appear in the notes after their heading, such as
    // "Company: Acme, S.L.".
    const std::vector<std::string> outlook = {
        "José Álvarez | +34 91 123 45 67 Work; +34 600 11 22 33 Cellular | +34 91 123 45 68 Work "
        "| jose@example.es | https://acme.example.es/ | Office: Calle Mayor 1/Madrid 28013/España "
        "| Prefers calls/after 10/Company: Acme, S.L./Job Title: Engineer/Birthday: 4/1/1980",
        "Marta Ruiz | +34 91 765 43 21 Home | | marta@example.es | | Home: Gran Vía 2/Madrid 28013 "
        "| "};
    const struct {
        const char* file;
        std::vector<std::string> contacts;
    } cases[] = {
        {"outlook_quoted_cp1252.csv", outlook},
        {"outlook_quoted_utf8bom.csv", outlook},
        {"google_contacts.csv",
         {"Jonas Weber | +49 170 1234567 Cellular; +49 30 1234567 Work; +49 30 1234569 Work "
          "| +49 30 1234568 Work | jonas@example.de; j.weber@weber.example "
          "| https://weber.example/jonas | Office: Hauptstr. 5/10115 Berlin/Deutschland "
          "| Met in Hamburg/Nickname: Jo/Organization Name: Weber GmbH/Organization Title: CEO"}},
        {"thunderbird_mobile_zip.csv",
         {"Claire Martin | +33 6 12 34 56 78 Cellular | | | "
          "| Home: 12 rue de Marseille/Bâtiment B/Lyon 69007/France | ",
          "Piotr Nowak | +48 58 123 45 67 Work | | piotr@example.pl | "
          "| Office: ul. Długa 1/Gdańsk 80-827/Polska "
          "| Birth Year: 1975/Birth Month: 3/Birth Day: 14"}},
        {"outlook_german.csv",
         {"Anna Schäfer | 0211 123456 Work; 0171 2345678 Cellular | 0211 123457 Work "
          "| anna.schaefer@example.de | www.mueller-soehne.example "
          "| Office: Königsallee 10/Düsseldorf 40212/Deutschland "
          "| Rückruf erwünscht; bitte vormittags/Firma: Müller & Söhne/Position: Leiterin "
          "Einkauf"}},
        {"header_quoted_comma.csv",
         {"Rosa Díaz | +52 55 1234 5678 Cellular | | rosa@example.mx | | Calle 5, 3º | "}},
    };
    for (const auto& c : cases) {
        // Whole lists are compared, so an extra, missing or reordered contact fails as well as a
        // wrong value.
        EXPECT_EQ(Imported(Data(c.file)), c.contacts) << c.file;
    }

    // What the mapping leaves out is counted by column; labels and covered parts are not.
    const auto google = ReadCsvFile(Data("google_contacts.csv"));
    // Comparing the whole map also proves that no other column of the file is reported.
    EXPECT_EQ(LeftOutColumns(*google, DefaultMapping(google->columns)),
              (std::map<std::string, int>{{"Labels", 1}}));
    const auto outlookFile = ReadCsvFile(Data("outlook_quoted_cp1252.csv"));
    const auto leftOut = LeftOutColumns(*outlookFile, DefaultMapping(outlookFile->columns));
    // If the column were not reported, at() would throw and fail the test, where operator[] would
    // quietly insert a zero.
    EXPECT_EQ(leftOut.at("Manager's Name"), 1);
    EXPECT_EQ(leftOut.at("Gender"), 2);
    const auto thunderbird = ReadCsvFile(Data("thunderbird_mobile_zip.csv"));
    EXPECT_TRUE(LeftOutColumns(*thunderbird, DefaultMapping(thunderbird->columns)).empty());
}

}  // namespace
}  // namespace orbly::exchange
