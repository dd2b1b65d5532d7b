/*
 * Checks that CShortcut turns a Windows-style link request into a desktop entry file. One test
 * creates links and compares the complete files; the other tries the quoting and file naming
 * helpers on their own.
 */
#include "platform/Shortcut.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbly::platform {
namespace {

TEST(Shortcut, WritesADesktopEntryWithTheLinksBaseName) {
    test::TempDir dir;
    CShortcut link;
    ASSERT_TRUE(link.Create(dir.File("autostart/Orbly.lnk"), "/opt/Orbly Suite/orbly",
                            "/opt/Orbly Suite/", "", "", "", 0, 0, 5));
    // LinkFile reports the name really written, with .desktop in place of .lnk. The empty
    // description and icon leave out their Comment and Icon lines.
    EXPECT_EQ(link.LinkFile(), dir.File("autostart/Orbly.desktop"));
    EXPECT_EQ(test::ReadFile(link.LinkFile()),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Orbly\n"
              "Exec=\"/opt/Orbly Suite/orbly\"\nPath=/opt/Orbly Suite/\nTerminal=false\n");

    // The arguments arrive already quoted and are appended unchanged; only the program path goes
    // through quoting, and this one needs none.
    ASSERT_TRUE(link.Create(dir.File("Uninstall Orbly.lnk"), "/opt/x/setup", "/opt/x",
                            "Removes it", "-u \"Setup.ins\"", "/opt/x/icon.png", 0, 0, 5));
    EXPECT_EQ(test::ReadFile(dir.File("Uninstall Orbly.desktop")),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Uninstall Orbly\n"
              "Comment=Removes it\nExec=/opt/x/setup -u \"Setup.ins\"\nPath=/opt/x\n"
              "Icon=/opt/x/icon.png\nTerminal=false\n");

    // The parent here is the regular file written above, so no folder can exist at that path and
    // Create must fail.
    EXPECT_FALSE(link.Create(dir.File("Uninstall Orbly.desktop") + "/x.lnk", "/bin/true", "", "",
                             "", "", 0, 0, 5));
}

TEST(Shortcut, QuotesExecArguments) {
    struct Case {
        std::string argument;
        std::string quoted;
    };
    // A percent sign is doubled but needs no quotes, while a dollar or backslash needs both quotes
    // and a backslash. An empty argument becomes a pair of quotes, or it would vanish from the
    // line.
    const Case cases[] = {
        {"/usr/bin/orbly", "/usr/bin/orbly"},
        {"/opt/my app/run", "\"/opt/my app/run\""},
        {"$HOME", "\"\\$HOME\""},
        {"a\\b", "\"a\\\\b\""},
        {"50%", "50%%"},
        {"", "\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CShortcut::QuoteExecArgument(c.argument), c.quoted) << c.argument;
    }
    // The .lnk ending is matched in either case, and a name without one simply gains .desktop.
    EXPECT_EQ(CShortcut::DesktopFileName("/a/Orbly.LNK"), "/a/Orbly.desktop");
    EXPECT_EQ(CShortcut::DesktopFileName("/a/Orbly"), "/a/Orbly.desktop");
}

}  // namespace
}  // namespace orbly::platform
