/*
 * Checks how phonebook text becomes dial entries, which entry a call goes through, and how one
 * entry is written back to a file. Literal text goes through ParsePhonebook, whose list
 * FindDialEntry picks from; files in a temporary folder go through ReadPhonebook, which also gives
 * a status. The last test closes the circle: an entry saved with AddPhonebookEntry must come back
 * unchanged when the file is read again.
 */
#include <gtest/gtest.h>

#include "dialer/Phonebook.h"
#include "support/TempDir.h"

namespace orbly::dialer {
namespace {

TEST(PhonebookTest, TheEntryToDialThrough) {
    const struct {
        const char* text;
        const char* chosen;  // nullptr: none
    } cases[] = {
        {"[Work]\nDevice=/dev/ttyS0\n[Ob]\nDevice=/dev/ttyUSB0\n", "Ob"},  // "OB" wins, any case
        {"[Work]\nDevice=/dev/ttyS0\n[Home]\nDevice=/dev/ttyUSB0\n", "Work"},  // else the first
        {"", nullptr},
        {"; only a comment\nDevice=/dev/ttyS0\n", nullptr},  // keys outside an entry count not
        {"\xEF\xBB\xBF[OB]\r\nDevice=/dev/ttyACM0\r\n", "OB"},  // a BOM and CR LF
    };
    for (const auto& c : cases) {
        const auto entry = FindDialEntry(ParsePhonebook(c.text));
        if (c.chosen == nullptr) {
            EXPECT_FALSE(entry.has_value()) << c.text;
        } else {
            // ASSERT ends the test here, because the next line reads through the optional and must
            // not do so when it is empty.
            ASSERT_TRUE(entry.has_value()) << c.text;
            EXPECT_EQ(entry->name, c.chosen);
        }
    }
}

TEST(PhonebookTest, ReadsEveryKeyAndKeepsDefaultsForBadValues) {
    const auto entries = ParsePhonebook(
        "# the office modem\n"
        "[OB]\n"
        "device = /dev/ttyUSB0\n"
        "SPEED=57600\n"
        "Init=ATZ\n"
        "Init=ATE0V1Q0X4M1&C1&D2\n"
        "DialPrefix=ATDP\n"
        "DialTimeout=45\n"
        "InternationalPrefix=011\n"
        "[Bad]\n"
        "Speed=fast\n"
        "DialTimeout=-3\n");
    // Both entries are indexed below, so a wrong count has to stop the test. [Bad] counts as an
    // entry although neither of its values can be used.
    ASSERT_EQ(entries.size(), 2u);
    const PhonebookEntry& ob = entries[0];
    EXPECT_EQ(ob.device, "/dev/ttyUSB0");
    EXPECT_EQ(ob.speed, 57600);
    // A repeated Init key adds to a list in file order instead of replacing the earlier string.
    EXPECT_EQ(ob.init, (std::vector<std::string>{"ATZ", "ATE0V1Q0X4M1&C1&D2"}));
    EXPECT_EQ(ob.dialPrefix, "ATDP");
    EXPECT_EQ(ob.dialTimeout, 45);
    EXPECT_EQ(ob.internationalPrefix, "011");
    // "fast" is no number and -3 is negative, so these fields stay at 115200 and 60.
    EXPECT_EQ(entries[1].speed, 115200);
    EXPECT_EQ(entries[1].dialTimeout, 60);
}

TEST(PhonebookTest, MissingUnreadableAndWrittenFiles) {
    test::TempDir dir;
    EXPECT_EQ(ReadPhonebook(dir.File("phonebook")).status, PhonebookStatus::Missing);
    EXPECT_EQ(ReadPhonebook(dir.Path()).status, PhonebookStatus::Unreadable);  // a folder

    // A new entry of an existing name replaces it; the other entries keep their text.
    const std::string path = dir.File("phonebook");
    test::WriteFile(path, "; my modems\n[Work]\nDevice=/dev/ttyS0\nFoo=kept\n\n[ob]\nDevice=old\n");
    PhonebookEntry entry;
    entry.name = "OB";
    entry.device = "/dev/ttyACM0";
    entry.init = {"ATZ"};
    AddPhonebookEntry(path, entry);
    // [ob] matches the new "OB" whatever the case. All text before it stays byte for byte: the
    // comment, the unknown key Foo and the blank line.
    EXPECT_EQ(test::ReadFile(path),
              "; my modems\n[Work]\nDevice=/dev/ttyS0\nFoo=kept\n\n" + FormatPhonebookEntry(entry));
    const Phonebook book = ReadPhonebook(path);
    ASSERT_EQ(book.entries.size(), 2u);
    EXPECT_EQ(book.entries[1].device, "/dev/ttyACM0");
    EXPECT_EQ(book.entries[1].init, entry.init);
}

}  // namespace
}  // namespace orbly::dialer
