/*
 * Checks how INI text is read and rewritten. The reading test parses one in-memory sample and asks
 * it for strings, numbered lists and integers. The writing test changes one key at a time through
 * WriteIniString and compares the whole file byte for byte, each time starting from freshly
 * written content.
 */
#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "support/TempDir.h"

namespace orbly::platform {
namespace {

TEST(IniFile, ReadsAsTheProfileFunctionsDo) {
    const CIniFile ini = CIniFile::FromBytes(
        "\xEF\xBB\xBF[Setup]\r\n"
        "AppName = Orbly 1.2 \r\n"
        "appname=second\r\n"
        "Quoted=\"  spaced  \"\r\n"
        "Half=\"open\r\n"
        "Path=Tmplates\\new.rtf\r\n"
        "Formal=Tmplates\\Formal.rtf\r\n"
        "Equals=a=b\r\n"
        "[ProgFiles]\n"
        "ProgFilesCount=3\n"
        "File1=orbly\n"
        "File3=Tmplates\\Formal Letter.rtf\n"
        "File2=\n"
        "File03=no leading zeros\n"
        "[prompts]\n"
        "FontSize=24px\n"
        "FontWeight=\n"
        "Negative=-5\n"
        "Text=abc\n"
        "PromptCount=2000000000\n"
        "Prompt7=seven\n"
        "Prompt1=one\n"
        "[SETUP]\n"
        "Later=not seen: the first section wins\n");
    // AppName occurs twice, differing only in case: the first wins, with the blanks around key and
    // value trimmed.
    EXPECT_EQ(ini.GetString("setup", "APPNAME"), "Orbly 1.2");
    EXPECT_EQ(ini.GetString("Setup", "Quoted"), "  spaced  ");
    EXPECT_EQ(ini.GetString("Setup", "Half"), "\"open");
    EXPECT_EQ(ini.GetString("Setup", "Path"), "Tmplates\\new.rtf");
    EXPECT_EQ(ini.GetString("Setup", "Formal"), "Tmplates\\Formal.rtf");
    EXPECT_EQ(ini.GetString("Setup", "Equals"), "a=b");
    EXPECT_EQ(ini.GetString("Setup", "Later", "default"), "default");
    EXPECT_EQ(ini.GetString("Missing", "Key", "default"), "default");

    // The count limits the numbers tried: 3 covers File1 to File3. The empty File2 is dropped, and
    // File03 is not taken for File3.
    EXPECT_EQ(ini.GetList("ProgFiles", "ProgFilesCount", "File"),
              (std::vector<std::string>{"orbly", "Tmplates\\Formal Letter.rtf"}));
    // A huge count walks only the keys there are.
    EXPECT_EQ(ini.GetList("Prompts", "PromptCount", "Prompt"),
              (std::vector<std::string>{"one", "seven"}));

    // Leading digits are enough, so 24px gives 24. An empty or missing value yields the default,
    // but text without a number yields 0.
    EXPECT_EQ(ini.GetInt("Prompts", "FontSize", 18), 24);
    EXPECT_EQ(ini.GetInt("Prompts", "FontWeight", 400), 400);
    EXPECT_EQ(ini.GetInt("Prompts", "Missing", 400), 400);
    EXPECT_EQ(ini.GetInt("Prompts", "Negative", 1), -5);
    EXPECT_EQ(ini.GetInt("Prompts", "Text", 1), 0);

    // Longer values are cut: 300 characters come back as 254.
    const std::string longText(300, 'x');
    EXPECT_EQ(CIniFile::FromBytes("[A]\nB=" + longText + "\n").GetString("A", "B").size(), 254u);
}

TEST(IniFile, WritingAValueChangesOnlyItsLine) {
    test::TempDir dir;
    const std::string path = dir.File("Setup.ini");
    const std::string before =
        "[Setup]\r\nAppName=Orbly\\1.2\r\n\r\n[Unsetup]\r\nUnSetupFile=false ; old\r\n\r\n"
        "[Other]\r\nx=1\r\n";
    test::WriteFile(path, before);
    // The new value replaces all that follows the equals sign, "; old" included, while the key
    // keeps the file's spelling and the line its CRLF.
    ASSERT_TRUE(WriteIniString(path, "unsetup", "unsetupfile", "true"));
    EXPECT_EQ(test::ReadFile(path),
              "[Setup]\r\nAppName=Orbly\\1.2\r\n\r\n[Unsetup]\r\nUnSetupFile=true\r\n\r\n"
              "[Other]\r\nx=1\r\n");

    // A missing key goes after the section's last line; a missing section at the end.
    test::WriteFile(path, "[Unsetup]\nA=1\n\n[B]\n");
    ASSERT_TRUE(WriteIniString(path, "Unsetup", "unsetupfile", "true"));
    EXPECT_EQ(test::ReadFile(path), "[Unsetup]\nA=1\nunsetupfile=true\n\n[B]\n");
    // The last line has no line break, so one must be added first or the new header would run on
    // from c=2.
    test::WriteFile(path, "[B]\nc=2");
    ASSERT_TRUE(WriteIniString(path, "Unsetup", "unsetupfile", "true"));
    EXPECT_EQ(test::ReadFile(path), "[B]\nc=2\n[Unsetup]\nunsetupfile=true\n");
    EXPECT_EQ(CIniFile(path).GetString("UNSETUP", "UnsetupFile"), "true");

    // A folder where the file should be: not written.
    EXPECT_FALSE(WriteIniString(dir.Path(), "A", "b", "c"));
}

}  // namespace
}  // namespace orbly::platform
