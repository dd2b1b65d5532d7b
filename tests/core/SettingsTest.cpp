/*
 * Checks how CSettings reads and writes its options file, down to the bytes. OptionsBytes builds
 * input files by walking SettingsTable, the same table that the tests use to compare two objects,
 * so the expected values follow from an entry's position. The fixture gives each test a temporary
 * folder and points the program folder at it. Most tests then save or write a file, load it into a
 * second object and compare, with members set beforehand to values that only a real load or reset
 * would change.
 */
#include "core/Settings.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

#include "core/Archive.h"
#include "core/SettingsTable.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "support/ArchiveBytes.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orbly {
namespace {

using test::ReadFile;
using test::WriteFile;

// An options file written value by value.
class OptionsBytes : public test::ArchiveBytes {
public:
    // Returns the derived type, so a chain can go on to Entries after a call that the base class
    // carries out.
    OptionsBytes& Str(const std::string& s) { return ArchiveBytes::Str(s), *this; }
    OptionsBytes& Int(std::int32_t v) { return ArchiveBytes::Int(v), *this; }
    // Entries 3 to 58 with recognisable values: numbers 100 + position, texts "s" + position.
    OptionsBytes& Entries(int sinceVersionAtMost) {
        int position = 3;
        // Stopping at the first newer entry relies on the table being in order of sinceVersion.
        for (const auto& entry : SettingsTable()) {
            if (entry.sinceVersion > sinceVersionAtMost) {
                break;
            }
            // The member pointer held by the entry decides the form: a string member is written as
            // text, signed and unsigned numbers both through Int.
            if (std::holds_alternative<std::string CSettings::*>(entry.member)) {
                Str("s" + std::to_string(position));
            } else {
                Int(100 + position);
            }
            ++position;
        }
        return *this;
    }
};

class SettingsTest : public testing::Test {
protected:
    SettingsTest() {
        ::setenv("ORBLY_PROGRAM_DIR", dir.Path().c_str(), 1);
        path = dir.File("ob.opt");
    }
    // The variable belongs to the process, so left set it would go on naming this test's folder in
    // later tests.
    ~SettingsTest() override { ::unsetenv("ORBLY_PROGRAM_DIR"); }

    test::TempDir dir;
    std::string path;
};

TEST_F(SettingsTest, DefaultsAndAFirstSave) {
    CSettings s(path);
    s.Load();  // no file yet: defaults, nothing written
    EXPECT_FALSE(platform::FileExists(path));
    EXPECT_EQ(s.nRedialSeconds, 6);
    EXPECT_EQ(s.bAutoSave, 1);
    EXPECT_EQ(s.nTabAlignment, 16u);
    EXPECT_EQ(s.strPrintFont, "Times New Roman");
    EXPECT_EQ(s.strCaptionAddress, "Address : ");
    EXPECT_EQ(s.strUserName, platform::LoginName().empty() ? "Guest" : platform::LoginName());
    EXPECT_EQ(s.bInternetLogging, 0);

    ASSERT_TRUE(s.Save());
    const std::string bytes = ReadFile(path);
    // A length byte precedes each string: 0x12 is 18 for the tag and 0x04 is for the version, so
    // the header takes 1 + 18 + 1 + 4 = 24 bytes.
    EXPECT_EQ(bytes.substr(0, 24),
              "\x12ORBLY_OPTIONS_FILE\x04"
              "1.30");
    // 37 signed numbers, one unsigned, 21 texts: the file is exactly those, in order.
    CSettings back(path);
    // Not the default, so the comparison below fails if Load leaves the member alone.
    back.nRedialSeconds = 99;
    back.Load();
    for (const auto& entry : SettingsTable()) {
        EXPECT_EQ(SettingText(back, entry), SettingText(s, entry)) << entry.name;
    }
}

TEST_F(SettingsTest, ThreeVersionsLoadTheirEntries) {
    struct Case {
        const char* version;
        int since;
        std::string lastFile, userFax;
    };
    const Case cases[] = {
        {"1.20", 120, "", ""},
        {"1.25", 125, "s59", ""},
        {"1.30", 130, "s59", "s60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        WriteFile(path,
                  OptionsBytes().Str("ORBLY_OPTIONS_FILE").Str(c.version).Entries(c.since).Get());
        CSettings s(path);
        s.Load();
        EXPECT_EQ(s.nOrganizeBy, 103);
        // nTabAlignment has index 37 in the table and positions start at 3, so it was written as
        // 100 + 40.
        EXPECT_EQ(s.nTabAlignment, 140u);
        EXPECT_EQ(s.strPrintFont, "s41");
        EXPECT_EQ(s.strLastTemplate, "s58");
        // A 1.20 file ends before these two entries and a 1.25 file before the second, so what is
        // absent stays empty.
        EXPECT_EQ(s.strLastFile, c.lastFile);
        EXPECT_EQ(s.strUserFax, c.userFax);
        // Saving always writes the newest version.
        ASSERT_TRUE(s.Save());
        EXPECT_EQ(ReadFile(path).substr(19, 5),
                  "\x04"
                  "1.30");
    }
}

TEST_F(SettingsTest, TabAlignmentIsUnsigned) {
    CSettings s(path);
    // With the top bit set, a signed reading would give -2147483632 instead of 2147483648 + 16 =
    // 2147483664.
    s.nTabAlignment = 0x80000010u;
    s.nOrganizeBy = -1;
    ASSERT_TRUE(s.Save());
    CSettings back(path);
    back.Load();
    EXPECT_EQ(back.nTabAlignment, 0x80000010u);
    EXPECT_EQ(SettingText(back, SettingsTable()[37]), "2147483664");
    EXPECT_EQ(SettingText(back, SettingsTable()[0]), "-1");
}

TEST_F(SettingsTest, ForeignFilesAreReplacedByDefaultsOnlyAtTheProgramsOwnPath) {
    CSettings reference(dir.File("defaults.opt"));
    ASSERT_TRUE(reference.Save());
    const std::string defaults = ReadFile(dir.File("defaults.opt"));
    test::ScopedEnv env;
    env.Set("ORBLY_CONFIG_DIR", dir.File("config") + "/");
    std::filesystem::create_directories(dir.File("config"));
    const std::string own = dir.File("config/ob.opt");
    // A wrong tag, an unknown version and bytes with no header: the first two carry a full set of
    // entries and still count as foreign.
    for (const std::string& bytes :
         {OptionsBytes().Str("SOMETHING_ELSE").Str("1.30").Entries(130).Get(),
          OptionsBytes().Str("ORBLY_OPTIONS_FILE").Str("2.00").Entries(130).Get(),
          std::string("garbage")}) {
        // At its own path the program puts its defaults in the damaged file's place.
        WriteFile(own, bytes);
        CSettings mine;
        ASSERT_TRUE(mine.IsOwnOptionsFile());
        // Neither the default nor a value from the file, so the 6 below shows that Load reset the
        // member.
        mine.nRedialSeconds = 42;
        EXPECT_EQ(mine.Load(), CSettings::OptionsFile::Foreign);
        EXPECT_EQ(mine.nRedialSeconds, 6);
        EXPECT_EQ(ReadFile(own), defaults);
        // Anywhere else the file is someone else's: defaults in memory, the file untouched.
        WriteFile(path, bytes);
        CSettings other(path);
        other.nRedialSeconds = 42;
        EXPECT_EQ(other.Load(), CSettings::OptionsFile::Foreign);
        EXPECT_EQ(other.nRedialSeconds, 6);
        EXPECT_EQ(ReadFile(path), bytes);
    }
}

TEST_F(SettingsTest, ShortFileKeepsWhatWasRead) {
    const std::string full =
        OptionsBytes().Str("ORBLY_OPTIONS_FILE").Str("1.30").Entries(130).Get();
    // Cut inside entry 5 (nBrowser): entries 3 and 4 are read, the rest keep their values.
    WriteFile(path, full.substr(0, 24 + 8 + 2));
    CSettings s(path);
    s.nBrowser = 2;
    s.strPrintFont = "Courier";
    s.Load();
    EXPECT_EQ(s.nOrganizeBy, 103);
    EXPECT_EQ(s.nEmailClient, 104);
    EXPECT_EQ(s.nBrowser, 2);
    EXPECT_EQ(s.strPrintFont, "Courier");
    // A string that claims more than the file holds stops the same way.
    WriteFile(path, OptionsBytes().Str("ORBLY_OPTIONS_FILE").Str("1.30").Get() + "\xFF\xFF\xFF");
    CSettings t(path);
    t.Load();
    // Three bytes are too few for the four of the first number, so it keeps its default.
    EXPECT_EQ(t.nOrganizeBy, 0);
}

TEST_F(SettingsTest, EmptyUserNameIsWrittenEmptyButReadAsTheLoginName) {
    CSettings s(path);
    s.strUserName = "";
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(s.strUserName.empty());  // filled again after writing

    // The file holds the empty name: it is the 52nd entry, after 37 + 1 numbers and 13 texts.
    platform::MemorySource source(ReadFile(path));
    CArchive ar(source);
    // The archive has no names or offsets, so all that precedes the user name must be read off in
    // the order it was written, beginning with the tag and the version.
    for (int i = 0; i < 2; ++i) {
        ar.ReadString();
    }
    for (int i = 0; i < 38; ++i) {
        ar.ReadInt();
    }
    for (int i = 0; i < 13; ++i) {
        ar.ReadString();
    }
    EXPECT_EQ(ar.ReadString(), "");

    CSettings back(path);
    back.strUserName = "";
    back.Load();
    EXPECT_EQ(back.strUserName, s.strUserName);
}

TEST_F(SettingsTest, DefaultsKeepTheLastFileAndATypedName) {
    CSettings s(path);
    s.strLastFile = "/home/me/book.adr";
    s.strUserName = "Ann";
    s.nOrganizeBy = 2;
    s.arrPrefixes = {"Dr."};
    // Not a full reset: nOrganizeBy goes back to 0, while the last file, a name that is not empty
    // and the prefixes stay.
    s.LoadDefaults();
    EXPECT_EQ(s.strLastFile, "/home/me/book.adr");
    EXPECT_EQ(s.strUserName, "Ann");
    EXPECT_EQ(s.nOrganizeBy, 0);
    EXPECT_EQ(s.arrPrefixes, (std::vector<std::string>{"Dr."}));
}

TEST_F(SettingsTest, SaveThatCannotWriteLeavesEverything) {
    // With a plain file in the folder's place, the path cannot be opened whatever rights the test
    // runs with.
    WriteFile(dir.File("blocker"), "a file where the folder should be");
    CSettings s(dir.File("blocker") + "/ob.opt");
    s.nOrganizeBy = 2;
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.nOrganizeBy, 2);
}

TEST_F(SettingsTest, TemplateTags) {
    CSettings none(path);
    ASSERT_EQ(none.BuiltInTags.size(), 18u);
    EXPECT_EQ(none.BuiltInTags[0], "%TAG_SENDER_NAME%\aSender's Name");
    EXPECT_EQ(none.BuiltInTags[14], "%TAG_DATE_MEDIUM\a18-Dec-1998");
    EXPECT_TRUE(none.UserTags.empty());

    WriteFile(dir.File("Template.txt"), "%TAG_COMPANY%\r\nBrenwick Ltd\r\n%TAG_ORPHAN%\r\n");
    // The constructor fills UserTags, so the template file has to exist before this line. A tag
    // takes the line after it as its text; the last tag has none and gives no entry.
    CSettings three(path);
    EXPECT_EQ(three.UserTags, (std::vector<std::string>{"%TAG_COMPANY%\aBrenwick Ltd"}));
}

}  // namespace
}  // namespace orbly
