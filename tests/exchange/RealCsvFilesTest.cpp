// Comma-separated files written by other programs import with their names and values intact.
#include "exchange/CsvImport.h"

#include "exchange/ExchangeFixture.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

class RealCsv : public test::ExchangeTest {
protected:
    std::vector<CData> Read(const std::string& file) {
        const auto csv = ReadCsvFile(Data(file));
        EXPECT_TRUE(csv.has_value()) << file;
        return csv ? CsvContacts(*csv, DefaultMapping(csv->columns)) : std::vector<CData>{};
    }
};

TEST_F(RealCsv, Thunderbird) {
    const auto contacts = Read("thunderbird_export.csv");
    ASSERT_GE(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].GetName(), "contact number one");  // Display Name is the last name column
    EXPECT_EQ(contacts[0].GetEmail(), "contact1@invalid");
    EXPECT_EQ(contacts[1].GetName(), "contact number two");
    // The record runs over two lines (a quoted custom field holds a line break); its notes,
    // the last column, are read whole and as the file's UTF-8 says.
    EXPECT_EQ(contacts[1].GetNotes().Utf8(), "here's some unicode text\xE2\x80\xA6");

    const auto quoted = Read("thunderbird_quote.csv");
    ASSERT_FALSE(quoted.empty());
    EXPECT_EQ(quoted[0].GetName(), "Acer America");
    EXPECT_EQ(quoted[0].GetPhone(), "(800) 000-0000");

    const auto utf16 = Read("thunderbird_utf16_addressbook.csv");
    ASSERT_FALSE(utf16.empty());
    EXPECT_EQ(utf16[0].GetName(), "John Doe");
    EXPECT_EQ(utf16[0].GetEmail(), "johndoe@host.invalid");
}

TEST_F(RealCsv, OutlookAndGmail) {
    const auto outlook = Read("horde_Outlook.csv");
    ASSERT_FALSE(outlook.empty());
    for (const auto& c : outlook) {
        EXPECT_FALSE(c.GetName().empty());
    }
    const auto gmail = Read("horde_Gmail.csv");
    ASSERT_GE(gmail.size(), 2u);
    EXPECT_EQ(gmail[0].GetName(), "John Doe");
    EXPECT_EQ(gmail[1].GetName(), "Jeniffer Doe");
    // In the order of their columns: the first address first.
    EXPECT_EQ(gmail[0].GetEmailArr(), (CStringList{"john@example.com", "john.doe@example.com"}));
    EXPECT_NE(gmail[0].GetNotes().Bytes().find("Example, Corp."), std::string::npos);
}

}  // namespace
}  // namespace orbly::exchange
