/*
 * Checks that CVersionInfo reads version numbers and a named string from a Windows executable, and
 * gives empty texts for whatever has none. The executables are built in memory by the fixture,
 * then parsed directly, through a file, or cut short.
 */
#include "platform/VersionInfo.h"

#include <gtest/gtest.h>

#include "support/PeFixture.h"
#include "support/TempDir.h"

namespace orbly::platform {
namespace {

// The one the fixture makes by default.
std::string MakeExecutable() {
    return test::MakeExecutable({0x00040000, 0x0000047E}, {0x00040001, 0x00020003}, u"040904b0",
                                {{u"CompanyName", u"Example Corp"},
                                 {u"ProductName", u"Netscape Communicator"}});
}

TEST(VersionInfo, ReadsVersionsAndStrings) {
    const std::string exe = MakeExecutable();
    // The table is stored as 040904b0, so this spelling shows that its name is matched without
    // regard to case.
    const auto info = CVersionInfo::FromBytes(exe, "040904B0", "ProductName");
    // Each 32-bit half gives two numbers, high word first: 0x00040000 is 4,0 and 0x0000047E is
    // 0,1150.
    EXPECT_EQ(info.FileVersion(), "4,0,0,1150");
    EXPECT_EQ(info.ProductVersion(), "4,1,2,3");
    EXPECT_EQ(info.Value(), "Netscape Communicator");
    EXPECT_EQ(CVersionInfo::FromBytes(exe, "040904b0", "Missing").Value(), "");

    test::TempDir dir;
    test::WriteFile(dir.File("app.exe"), exe);
    EXPECT_EQ(CVersionInfo(dir.File("app.exe")).ProductVersion(), "4,1,2,3");
}

TEST(VersionInfo, OtherFilesHaveNoVersion) {
    test::TempDir dir;
    test::WriteFile(dir.File("script.sh"), "#!/bin/sh\necho hello\n");
    // A script, a missing file and a folder must all look alike to the caller: empty texts, no
    // error to handle.
    for (const std::string& path : {dir.File("script.sh"), dir.File("missing"), dir.Path()}) {
        const CVersionInfo info(path, "040904b0", "ProductName");
        EXPECT_EQ(info.FileVersion(), "") << path;
        EXPECT_EQ(info.ProductVersion(), "");
        EXPECT_EQ(info.Value(), "");
    }
    // The resource ends the file: every truncation reads as "no version", without a crash.
    const std::string exe = MakeExecutable();
    // The loop stops one byte short of the full size, since the complete file does have a version.
    for (std::size_t cut = 0; cut < exe.size(); ++cut) {
        const auto info = CVersionInfo::FromBytes(exe.substr(0, cut), "040904b0", "ProductName");
        ASSERT_EQ(info.FileVersion(), "") << cut;
        ASSERT_EQ(info.Value(), "") << cut;
    }
}

}  // namespace
}  // namespace orbly::platform
