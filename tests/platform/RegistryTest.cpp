/*
 * Checks the registry-style lookups and the window settings against a temporary home folder.
 * Settings go through CProfile into a configuration file and are read back by a second CProfile.
 * CRegistry answers current-user keys from the desktop folders or from a profile, and classes-root
 * keys from the MIME types, default applications and desktop entries that a test writes
 * beforehand. The tests without the fixture cover the pure conversions behind this: window
 * placements to and from text, and Exec lines to command lines.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "core/WindowSettings.h"
#include "platform/Associations.h"
#include "platform/Profile.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orbly::platform {
namespace {

class RegistryTest : public testing::Test {
protected:
    // Both members exist before this body runs, so the environment points into the temporary
    // folder before a test body creates its first CProfile or CRegistry.
    RegistryTest() { env.UseHome(dir.Path()); }
    // Members are destroyed in reverse order, so env ends before the folder it refers to; keep dir
    // first.
    test::TempDir dir;
    test::ScopedEnv env;
};

TEST_F(RegistryTest, WindowValuesHaveTheirDefaultsAndSurviveAReopen) {
    {
        // The inner scope destroys this profile before the second one opens, so the values checked
        // below must have come through the file.
        CProfile profile;
        CWindowSettings window(profile);
        EXPECT_EQ(window.WinState(), 5);
        EXPECT_EQ(window.Column0(), 200);
        EXPECT_EQ(window.Column1(), 150);
        EXPECT_EQ(window.Row0(), 500);
        // Position has no default number: until one is stored, X and the whole placement are empty
        // rather than zero.
        EXPECT_EQ(window.X(), std::nullopt);
        EXPECT_EQ(window.FirstExec(), 1);
        EXPECT_EQ(window.ReadWindowPlacement(), std::nullopt);

        window.SetWinState(0);
        window.SetPanes(250, 300, 480);
        window.SetFirstExec(0);
        window.WriteWindowPlacement({2, 3, -1, -1, -8, -8, 10, 20, 810, 620});
    }
    CProfile profile;
    EXPECT_EQ(profile.FilePath(), dir.File("orbly") + "/Orbly.conf");
    CWindowSettings window(profile);
    EXPECT_EQ(window.WinState(), 0);
    EXPECT_EQ(window.Column0(), 250);
    EXPECT_EQ(window.Row0(), 480);
    EXPECT_EQ(window.FirstExec(), 0);
    EXPECT_EQ(profile.GetProfileString("AppSettings", "WindowPos", ""),
              "2,3,-1,-1,-8,-8,10,20,810,620");
    EXPECT_EQ(window.ReadWindowPlacement(),
              (WindowPlacement{2, 3, -1, -1, -8, -8, 10, 20, 810, 620}));
}

TEST(WindowPos, OnlyTenNumbersCount) {
    EXPECT_TRUE(ParseWindowPos("0,1,0,0,0,0,1,2,3,4"));
    // Nine numbers, eleven, a negative first number, a letter and an empty field each spoil the
    // whole text. Negative numbers are fine further on, as the -1 and -8 fields of the stored
    // placement show.
    for (const char* bad : {"", "0,1,0,0,0,0,1,2,3", "0,1,0,0,0,0,1,2,3,4,5",
                            "-1,1,0,0,0,0,1,2,3,4", "0,1,0,0,0,x,1,2,3,4", "0,1,0,0,0,,1,2,3,4"}) {
        EXPECT_EQ(ParseWindowPos(bad), std::nullopt) << bad;
    }
}

TEST(WindowPos, MaximisedWindowsComeBackMaximised) {
    const WindowPlacement maximised = PlacementOf(true, false, 10, 20, 810, 620);
    EXPECT_EQ(FormatWindowPos(maximised), "2,3,-1,-1,-1,-1,10,20,810,620");
    EXPECT_TRUE(RestoresMaximized(*ParseWindowPos(FormatWindowPos(maximised))));
    // Hidden in the tray after being maximised: still maximised when shown again.
    EXPECT_TRUE(RestoresMaximized(PlacementOf(true, true, 0, 0, 1, 1)));
    // Being hidden does not count as maximised by itself; in these calls the first argument alone
    // decides the result.
    EXPECT_FALSE(RestoresMaximized(PlacementOf(false, true, 0, 0, 1, 1)));
    EXPECT_FALSE(RestoresMaximized(PlacementOf(false, false, 0, 0, 1, 1)));
}

TEST_F(RegistryTest, CurrentUserKeys) {
    CRegVal value;
    std::string text;
    const CRegistry user(RegRoot::CurrentUser);
    const std::string folders =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    ASSERT_TRUE(user.LoadKey(folders, "Startup", value));
    ASSERT_TRUE(value.GetValue(text));
    EXPECT_EQ(text, dir.File("config") + "/autostart");
    ASSERT_TRUE(user.LoadKey(folders, "Programs", value));
    value.GetValue(text);
    EXPECT_EQ(text, dir.File("data") + "/applications");
    // A value name with no matching desktop folder fails the lookup instead of giving an empty
    // path.
    EXPECT_FALSE(user.LoadKey(folders, "Fonts", value));

    // Any other key reads the program's own store.
    CProfile profile;
    profile.WriteProfileString("Netscape\\Address Book", "Path", "/home/me/pab.na2");
    // This CRegistry gets the address of the open profile, so it sees the value just written
    // there.
    ASSERT_TRUE(
        CRegistry(RegRoot::CurrentUser, &profile).LoadKey("Netscape\\Address Book", "Path", value));
    value.GetValue(text);
    EXPECT_EQ(text, "/home/me/pab.na2");
    EXPECT_FALSE(user.LoadKey("Netscape\\Address Book", "Other", value));

    // A number is not converted to text: reading it into a string fails, and the type tells the
    // caller why.
    value.SetDWord(7);
    EXPECT_FALSE(value.GetValue(text));
    EXPECT_EQ(value.Type(), RegType::DWord);
}

TEST_F(RegistryTest, ClassesRootFollowsTheDefaultApplications) {
    std::filesystem::create_directories(dir.File("config"));
    std::filesystem::create_directories(dir.File("data/applications"));
    // The lookup is a chain: .obt leads to a MIME type here, the type to viewer.desktop in
    // mimeapps.list, and that entry's Exec line to the command.
    test::WriteFile(dir.File(".mime.types"), "text/x-orbly-test\tobt\n");
    test::WriteFile(dir.File("config/mimeapps.list"),
                    "[Default Applications]\ntext/x-orbly-test=viewer.desktop\n"
                    "x-scheme-handler/mailto=mailer.desktop\n");
    // xdg-mime only names applications whose program exists.
    const std::string viewer = dir.File("view");
    const std::string mailer = dir.File("mailer");
    for (const auto& program : {viewer, mailer}) {
        test::WriteFile(program, "#!/bin/sh\n");
        // owner_all includes the execute permission, without which the scripts would not count as
        // existing programs.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    test::WriteFile(dir.File("data/applications/viewer.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Viewer\n"
                    "Exec=" +
                        viewer + " --new %U\n");
    test::WriteFile(
        dir.File("data/applications/mailer.desktop"),
        "[Desktop Entry]\nType=Application\nName=Mailer\nExec=" + mailer + " -compose %u\n");

    const CRegistry classes(RegRoot::ClassesRoot);
    CRegVal value;
    std::string text;
    ASSERT_TRUE(classes.LoadKey(".obt", "", value));
    value.GetValue(text);
    EXPECT_EQ(text, "text/x-orbly-test");
    // The type returned for the extension serves as the key for its open command, so the first
    // lookup has to succeed before this one makes sense.
    ASSERT_TRUE(classes.LoadKey(text + "\\shell\\open\\command", "", value));
    value.GetValue(text);
    EXPECT_EQ(text, "\"" + viewer + "\" --new \"%1\"");
    ASSERT_TRUE(classes.LoadKey("mailto\\shell\\open\\command", "", value));
    value.GetValue(text);
    EXPECT_EQ(text, "\"" + mailer + "\" -compose \"%1\"");
    EXPECT_FALSE(classes.LoadKey(".nothing-knows-this", "", value));
}

TEST(Associations, ExecLinesBecomeCommandLinesWithAQuotedProgram) {
    const std::pair<const char*, const char*> cases[] = {
        {"firefox %u", "\"firefox\" \"%1\""},
        {"libreoffice --writer %U", "\"libreoffice\" --writer \"%1\""},
        {"app %i --x %f", "\"app\" --x \"%1\""},  // no icon: %i goes
        {"app", "\"app\" \"%1\""},
        {"/opt/my\\ app/writer --open %f", "\"/opt/my app/writer\" --open \"%1\""},
        {"\"/opt/my app/run\" %F", "\"/opt/my app/run\" \"%1\""},
        {"app --rate=50%% --url=%u", "\"app\" --rate=50% \"--url=%1\""},
        {"app \"a b\" %f", "\"app\" \"a b\" \"%1\""},
    };
    // For example, in "app --rate=50%% --url=%u" the doubled percent becomes one, and the argument
    // holding %u is quoted whole as "--url=%1". A line without a file or URL code, such as "app",
    // still gets "%1" appended, so the document reaches the program.
    for (const auto& [exec, command] : cases) {
        EXPECT_EQ(ExecCommandLine({exec, "", "", ""}), command) << exec;
    }
}

}  // namespace
}  // namespace orbly::platform
