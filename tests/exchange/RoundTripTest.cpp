// Books carried out and back in: a CSV or vCard export imported into an empty book gives the
// same contacts, and other programs (Python's csv module, LibreOffice, python3-vobject, khard)
// read in our files what the book holds.
#include <algorithm>
#include <filesystem>

#include "core/PostalAddress.h"
#include "exchange/AwkwardBook.h"
#include "exchange/CsvImport.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/Export.h"
#include "exchange/VcardExport.h"
#include "exchange/VcardImport.h"
#include "support/ProgramOutput.h"

namespace orbly::exchange {
namespace {

// Every contact of a book as text, sorted: two books with the same contacts give the same list.
std::vector<std::string> ContactsOf(const COBDoc& book) {
    std::vector<std::string> shown;
    book.Contacts().Walk(
        [&shown](std::uint32_t, const CData& c) { shown.push_back(test::ShownContact(c)); });
    std::sort(shown.begin(), shown.end());
    return shown;
}

// A text as hexadecimal digits, for handing it to a script untouched.
std::string Hex(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

class RoundTrip : public test::ExchangeTest {
protected:
    // The book's contacts through a file of the format and back into an empty book.
    std::vector<std::string> ThroughCsv() {
        const auto file = ReadCsvFile(CsvExportText(doc, doc.Contacts().Ids(), CsvFields{}));
        EXPECT_TRUE(file);
        COBDoc empty(settings, ui);
        AddImportedContacts(empty, CsvContacts(*file, DefaultMapping(file->columns)), true);
        return ContactsOf(empty);
    }
    std::vector<std::string> ThroughVcard(VcardVersion version) {
        COBDoc empty(settings, ui);
        const ImportReport report =
            ImportVCards(empty, VcardsOf(doc, doc.Contacts().Ids(), version), true);
        EXPECT_TRUE(report.leftOutProperties.empty())
            << LeftOutPropertiesText(report.leftOutProperties);
        return ContactsOf(empty);
    }
    void ExpectEveryWayBack() {
        const std::vector<std::string> original = ContactsOf(doc);
        EXPECT_EQ(ThroughCsv(), original);
        EXPECT_EQ(ThroughVcard(VcardVersion::V4), original);
        EXPECT_EQ(ThroughVcard(VcardVersion::V3), original);
    }

    // Writes the files other programs read: CSV, vCard 3.0 and 4.0, and what they must find.
    void WriteFilesAndExpectations() {
        ASSERT_TRUE(ExportSelectedCSVFormat(doc, ui, dir.File("book.csv"), doc.Contacts().Ids(),
                                            CsvFields{}));
        for (const auto& [version, name] :
             {std::pair{VcardVersion::V3, "v3.vcf"}, std::pair{VcardVersion::V4, "v4.vcf"}}) {
            ASSERT_TRUE(
                ExportSelectedVcardFormat(doc, ui, dir.File(name), doc.Contacts().Ids(), version));
        }
        // Name, notes, first address, first number: as hexadecimal UTF-8, one contact a line.
        // The cards give the address in its parts: the kind marker and the street lines, then
        // locality, region, postcode and country, '|' between them.
        std::string expected, cards;
        for (const std::uint32_t id : doc.Contacts().Ids()) {
            const CData& c = *doc.GetEntry(id);
            const std::string head = Hex(c.GetName().Utf8()) + " " + Hex(c.GetNotes().Utf8()) + " ";
            const std::string tail = " " + Hex(c.GetPhone().Utf8()) + "\n";
            expected += head + Hex(c.GetAddress().Utf8()) + tail;
            std::string parts;
            if (!c.GetAddress().empty()) {
                const PostalAddress a = ParsePostalAddress(c.GetAddress().Utf8());
                parts = std::string(KindMarker(a.kind));
                for (std::size_t i = 0; i < a.streets.size(); ++i) {
                    parts += (i ? "\r\n" : "") + a.streets[i];
                }
                parts += "|" + a.locality + "|" + a.region + "|" + a.postcode + "|" + a.country;
            }
            cards += head + Hex(parts) + tail;
        }
        test::WriteFile(dir.File("expected.txt"), expected);
        test::WriteFile(dir.File("expected-cards.txt"), cards);
    }

    std::string Python(const std::string& script, const std::vector<std::string>& args) {
        std::vector<std::string> argv = {"/usr/bin/python3", "-c", script};
        argv.insert(argv.end(), args.begin(), args.end());
        return test::RunProgram(argv).output;
    }
};

TEST_F(RoundTrip, TheSampleBookComesBackTheSame) {
    ASSERT_TRUE(doc.OnOpenDocument(ORBLY_SAMPLE_BOOK));
    ASSERT_GT(doc.Contacts().Count(), 30u);
    ExpectEveryWayBack();
}

TEST_F(RoundTrip, AFullBookOfAwkwardTextsComesBackTheSame) {
    test::FillAwkwardBook(doc, 9899);
    ExpectEveryWayBack();
}

// Reads the expected lines, then checks rows of [name, notes, address 1, phone 1] against them.
constexpr const char* kCheckRows = R"(
import sys
def unhex(h): return bytes.fromhex(h).decode('utf-8')
expected = [list(map(unhex, (line.split(' ') + ['', '', '', ''])[:4]))
            for line in open(sys.argv[1], encoding='ascii').read().splitlines()]
def check(rows, crlf=True):
    if len(rows) != len(expected):
        print('rows', len(rows), 'expected', len(expected)); return
    for got, want in zip(rows, expected):
        if not crlf:
            want = [w.replace('\r\n', '\n') for w in want]
        if got != want:
            print('got', repr(got), 'want', repr(want)); return
    print('same', len(rows))
)";

// One to five addresses of each kind come back as they were, each on its own: none joins
// another, none is taken for a second street line.
TEST_F(RoundTrip, EveryAddressComesBackOnItsOwn) {
    for (const char* kind : {"", "Home: ", "Office: "}) {
        for (std::size_t count = 1; count <= 5; ++count) {
            CData c;
            c.SetName(std::string("Many ") + kind + std::to_string(count));
            for (std::size_t n = 1; n <= count; ++n) {
                c.GetAddressArr().emplace_back(std::string(kind) + "A" + std::to_string(n) +
                                               " Street\r\nTown " + std::to_string(n));
            }
            doc.Contacts().SetAt(*doc.GetUniqueID(RecordKind::Contact), c);
        }
    }
    ExpectEveryWayBack();
}

TEST_F(RoundTrip, PythonAndLibreOfficeReadTheCsvFile) {
    test::FillAwkwardBook(doc, 60);
    WriteFilesAndExpectations();
    const std::string readCsv = std::string(kCheckRows) + R"(
import csv
rows = list(csv.reader(open(sys.argv[2], newline='', encoding='utf-8')))
head = rows[0]
at = [head.index(c) for c in ('Name', 'Notes', 'Address 1', 'Phone 1')]
check([[r[i] for i in at] for r in rows[1:]], crlf=sys.argv[3] == 'crlf')
)";
    EXPECT_EQ(Python(readCsv, {dir.File("expected.txt"), dir.File("book.csv"), "crlf"}),
              "same 60\n");

    // LibreOffice opens it as a spreadsheet (UTF-8, comma, quote) and writes it back as CSV:
    // every value arrived in its cell.
    const test::ProgramRun run = test::RunProgram(
        {"soffice", "-env:UserInstallation=file://" + dir.File("lo"), "--headless",
         "--infilter=CSV:44,34,76,1", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1",
         "--outdir", dir.File("lo-out"), dir.File("book.csv")});
    ASSERT_TRUE(std::filesystem::exists(dir.File("lo-out/book.csv"))) << run.output;
    EXPECT_EQ(Python(readCsv, {dir.File("expected.txt"), dir.File("lo-out/book.csv"), "lf"}),
              "same 60\n");
}

TEST_F(RoundTrip, VobjectAndKhardReadTheCards) {
    test::FillAwkwardBook(doc, 60);
    WriteFilesAndExpectations();
    const std::string readCards = std::string(kCheckRows) + R"(
import vobject
cards = list(vobject.readComponents(open(sys.argv[2], encoding='utf-8').read()))
def address(c):
    if 'adr' not in c.contents: return ''
    a = c.adr_list[0]
    kind = [t.lower() for t in a.params.get('TYPE', [])]
    prefix = 'Office: ' if 'work' in kind else 'Home: ' if 'home' in kind else ''
    v = a.value
    return prefix + '|'.join([v.street.replace('\n', '\r\n'), v.city, v.region, v.code,
                              v.country])
def phone(c):
    t = c.tel_list[0]
    kinds = [k.lower() for k in ','.join(t.params.get('TYPE', [])).split(',')]
    label = {'work': ' Work', 'home': ' Home', 'cell': ' Cellular', 'pager': ' Pager'}
    return t.value + ''.join(label.get(k, '') for k in kinds)
def notes(c):
    return c.note.value.replace('\n', '\r\n') if 'note' in c.contents else ''
check([[c.fn.value, notes(c), address(c), phone(c)] for c in cards])
print(all(c.uid.value for c in cards), len(set(c.uid.value for c in cards)),
      all(c.n.value.family for c in cards))
)";
    for (const char* file : {"v3.vcf", "v4.vcf"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Python(readCards, {dir.File("expected-cards.txt"), dir.File(file)}),
                  "same 60\nTrue 60 True\n");
    }

    // khard, a command-line address book, reads a folder of cards, one card a file: it takes
    // only cards with a UID.
    std::filesystem::create_directories(dir.File("vdir"));
    for (const std::uint32_t id : doc.Contacts().Ids()) {
        test::WriteFile(dir.File("vdir/" + std::to_string(id) + ".vcf"),
                        VcardsOf(doc, {id}, VcardVersion::V3));
    }
    test::WriteFile(dir.File("khard.conf"), "[addressbooks]\n[[book]]\npath = " + dir.File("vdir") +
                                                "\n[general]\ndefault_action = list\n");
    const test::ProgramRun listed =
        test::RunProgram({"khard", "-c", dir.File("khard.conf"), "list", "--parsable"});
    EXPECT_EQ(std::count(listed.output.begin(), listed.output.end(), '\n'), 60) << listed.output;
    EXPECT_EQ(listed.output.find("no UID"), std::string::npos) << listed.output;
    const test::ProgramRun phones =
        test::RunProgram({"khard", "-c", dir.File("khard.conf"), "phone", "--parsable", "3M"});
    EXPECT_NE(phones.output.find("+1 555 0111\t3M Service Desk 11\tvoice, work, pref"),
              std::string::npos)
        << phones.output;
}

}  // namespace
}  // namespace orbly::exchange
