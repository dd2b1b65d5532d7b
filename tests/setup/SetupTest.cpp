/*
 * Exercises the setup code in process, from reading the script and the install log, through path
 * checks, to whole installations and their removal. The first tests call single functions on small
 * temporary files, while the InstallTest ones work in a temporary home with the built distribution
 * as source. There StartSetup fills the script and the log, Install makes the files, and the
 * fixture saves the log, from which a later uninstall learns what to remove. ScriptedSetupUi takes
 * the place of the dialogues: a test queues answers before a call and looks at the texts shown
 * after it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>

#include "platform/Associations.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Process.h"
#include "platform/Profile.h"
#include "setup/InstallLog.h"
#include "setup/Installer.h"
#include "setup/SetupPaths.h"
#include "setup/SetupScript.h"
#include "setup/SetupTexts.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedSetupUi.h"
#include "support/TempDir.h"

// POSIX leaves this declaration to the program. Handing it to posix_spawn gives the child the home
// and XDG folders the fixture has set.
extern char** environ;

namespace orbly::setup {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

TEST(SetupScriptTest, ListsPromptsAndTheUninstallMark) {
    test::TempDir dir;
    WriteFile(dir.File("SETUP.INI"),
              "[ProgFiles]\r\nProgFilesCount=3\r\nFile1=orbly\r\nFile3=Tmplates\\new.rtf\r\n"
              "[ProgramIcons]\r\nIconsCount=2\r\nDscrpt1=Orbly\r\nDscrpt2=Read Me\r\n"
              "CmdLn1=orbly\r\n"
              "[Prompts]\r\nPromptCount=3\r\nPrompt1=a\r\nPrompt2=b\r\nPrompt3=c\r\n"
              "[Unsetup]\r\nunsetupfile=True\r\n");
    const SetupScript script = ReadSetupScript(dir.Path() + "/");
    // File2 has no key, so a count of 3 gives two entries: gaps are skipped, not kept as empty
    // strings.
    EXPECT_EQ(script.progFiles, (std::vector<std::string>{"orbly", "Tmplates\\new.rtf"}));
    EXPECT_EQ(script.iconNames.size(), 2u);
    // CmdLn2 is missing, so the two icon lists differ in length. Reading accepts that; it is
    // Install that reports the mismatch.
    EXPECT_EQ(script.iconTargets.size(), 1u);
    // The list has eight entries with a PromptCount of 3 as with no script at all. The given texts
    // stay unchanged, index 2 being "c", and index 3, the first without a text, holds a space and
    // the maker's location.
    ASSERT_EQ(script.prompts.size(), 8u);
    EXPECT_EQ(script.prompts[2], "c");
    EXPECT_EQ(script.prompts[3], std::string(" ") + kMakerLocation);
    EXPECT_FALSE(script.uninstallMode);  // "True" is not "true"
    // The script sets no font, so these two are the defaults.
    EXPECT_EQ(script.fontSize, 18);
    EXPECT_EQ(script.fontWeight, 400);

    // No script at all: empty texts and lists, the credit line on every prompt.
    test::TempDir empty;
    const SetupScript none = ReadSetupScript(empty.Path() + "/");
    EXPECT_TRUE(none.progFiles.empty());
    EXPECT_EQ(none.prompts.size(), 8u);
}

TEST(InstallLogTest, RoundTripAndDamagedLogs) {
    test::TempDir dir;
    CInstallLog log;
    log.strLogPath = dir.File("Setup.ins");
    log.bInstalled = true;
    log.strDestination = "/home/ann/.local/share/Orbly/";
    log.strProgramFolder = "/home/ann/.local/share/applications/Orbly";
    log.strRegistryEntry = kOwnRegistryKey;
    log.strAppName = "Orbly 1.2";
    log.strStartupLinkName = "Shortcut to Orbly 1.2";
    ASSERT_TRUE(log.Save());
    const std::string bytes = ReadFile(log.strLogPath);
    // The log opens with two little-endian 32-bit numbers: 1 for bInstalled, then 0x1D = 29, the
    // length of the destination text. The explicit 8 is needed because the literal contains zero
    // bytes, at which a plain C string would end.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x01\0\0\0\x1D\0\0\0", 8));

    CInstallLog read;
    read.strLogPath = log.strLogPath;
    read.Read();
    EXPECT_TRUE(read.bInstalled);
    EXPECT_EQ(read.strProgramFolder, log.strProgramFolder);
    EXPECT_EQ(read.strStartupLinkName, log.strStartupLinkName);

    // A length over 279, or a file cut short: no installation; the name read before stays.
    for (const std::string& damaged :
         {std::string("\x01\0\0\0\x2C\x01\0\0", 8) + std::string(300, 'x'),
          bytes.substr(0, bytes.size() - 3)}) {
        // The first damaged log gives a length of 0x012C = 300 and really has 300 bytes after it,
        // so only the limit of 279 can refuse it. The second loses its last three bytes and so
        // fails only at the end of the file.
        WriteFile(log.strLogPath, damaged);
        CInstallLog broken;
        broken.strLogPath = log.strLogPath;
        broken.strAppName = "from the script";
        broken.Read();
        EXPECT_FALSE(broken.bInstalled);
        // In the shortened log the destination is still whole on disk, so an empty one here shows
        // that Read drops what it has already gathered when a later part fails.
        EXPECT_EQ(broken.strDestination, "");
        EXPECT_EQ(broken.strAppName, "from the script");
    }

    // A folder where the log should go: nothing recorded.
    CInstallLog failing = log;
    failing.strLogPath = dir.Path();
    EXPECT_FALSE(failing.Save());
    // The object began as a copy of a filled log, so Save has cleared it on failure. Its fields
    // cannot be used after a false result.
    EXPECT_FALSE(failing.bInstalled);
    EXPECT_EQ(failing.strDestination, "");
}

TEST(SetupPathsTest, NamesFromTheScriptStayInTheirFolder) {
    EXPECT_EQ(RelativePath("Tmplates\\Formal Letter.rtf"), "Tmplates/Formal Letter.rtf");
    for (const char* hostile :
         {"..\\sentinel.txt", "/etc/passwd", "C:\\x", "a\\\\b", "a/./b", ""}) {
        // Refused are a parent step, an absolute path, a drive prefix, an empty part, a "." part
        // and an empty name. The result is nullopt, not a repaired path.
        EXPECT_EQ(RelativePath(hostile), std::nullopt) << hostile;
    }
    EXPECT_TRUE(IsInside("/home/u/Orbly/", "/home/u/Orbly/help/index.html"));
    EXPECT_FALSE(IsInside("/home/u/Orbly/", "/home/u/Orbly/../x"));
    // The folder does not count as inside itself, and the closing slash is part of the comparison:
    // without it "/home/u/Orblyx/y" below would match the prefix "/home/u/Orbly".
    EXPECT_FALSE(IsInside("/home/u/Orbly/", "/home/u/Orbly"));
    EXPECT_FALSE(IsInside("/home/u/Orbly/", "/home/u/Orblyx/y"));
    EXPECT_FALSE(IsPlainName("../x"));

    test::ScopedEnv env;
    env.Set("HOME", "/home/u");
    env.Set("XDG_DATA_HOME", "/home/u/data");
    // A bare name goes below XDG_DATA_HOME, a leading ~ stands for HOME and an absolute path is
    // kept. Backslashes become slashes and a closing slash is added, which callers rely on when
    // they append file names directly.
    EXPECT_EQ(ResolveDestination("Orbly"), "/home/u/data/Orbly/");
    EXPECT_EQ(ResolveDestination("~/Apps\\Orbly"), "/home/u/Apps/Orbly/");
    EXPECT_EQ(ResolveDestination("/opt/orbly"), "/opt/orbly/");
    // Empty input stays empty instead of becoming the data folder itself, and the acceptance check
    // below then refuses it.
    EXPECT_EQ(ResolveDestination(""), "");
    for (const char* refused :
         {"", "relative/", "/", "/home/u/", "/home/u/../", "/home/u/.", "/home/u/./", "/home/u//",
          "/home/", "/usr/", "/victim/./", "/home/u/Orbly/../../x/"}) {
        // Paths with ".", ".." or empty parts are refused as written, not resolved first:
        // "/home/u/Orbly/../../x/" starts in a good folder but would end in "/home/x/".
        EXPECT_FALSE(IsAcceptableDestination(refused)) << refused;
    }
    // This path has 302 characters. The install log cannot be read back with a text over 279, so
    // an installation there could not be found again for removal.
    EXPECT_FALSE(IsAcceptableDestination("/" + std::string(300, 'a') + "/"));
    EXPECT_TRUE(IsAcceptableDestination("/home/u/Orbly/"));
}

// A destination that is a link, or a folder link planted inside an installation, is refused:
// nothing is written or removed through it.
TEST(SetupPathsTest, LinkedFoldersAreRefusedNotFollowed) {
    test::TempDir dir;
    const std::string home = dir.File("home/");
    std::filesystem::create_directories(home + "elsewhere");
    std::filesystem::create_directories(home + "Orbly");
    std::filesystem::create_directory_symlink(home, dir.File("linked"));
    std::filesystem::create_directory_symlink(home + "elsewhere", home + "Orbly/help");
    WriteFile(home + "elsewhere/index.html", "the user's own");
    test::ScopedEnv env;
    env.Set("HOME", home);
    // The same folder is accepted two lines below under its real path; only the link on the way to
    // it makes the difference.
    EXPECT_FALSE(IsAcceptableDestination(dir.File("linked/Orbly/")));
    EXPECT_FALSE(IsAcceptableDestination(dir.File("linked/")));
    EXPECT_TRUE(IsAcceptableDestination(home + "Orbly/"));
    EXPECT_FALSE(NoLinkedFolderBelow(home + "Orbly/", home + "Orbly/help/index.html"));
    // Readme.txt does not exist, and that is no reason to refuse: the question is about the
    // folders on the way to it.
    EXPECT_TRUE(NoLinkedFolderBelow(home + "Orbly/", home + "Orbly/Readme.txt"));
    EXPECT_FALSE(RemoveInside(home + "Orbly/", home + "Orbly/help/index.html"));
    EXPECT_EQ(ReadFile(home + "elsewhere/index.html"), "the user's own");
}

TEST(SystemFilesTest, TheInstallersResultDecidesWhatIsAsked) {
    struct Case {
        unsigned result;
        std::vector<Answer> answers;
        bool goOn;
        bool forced;
    };
    // Yes goes on without force and No goes on with it. kSrcOld and kDiffLang come before the
    // kMismatch set beside them, since they lead to a question while kMismatch alone forces
    // without asking. Lack of space or an unreadable source stops with no question.
    const Case cases[] = {
        {vif::kFileInUse, {Answer::Yes}, true, false},
        {vif::kFileInUse, {Answer::No}, true, true},
        {vif::kSrcOld | vif::kMismatch, {Answer::Yes}, true, false},
        {vif::kDiffLang | vif::kMismatch, {Answer::No}, true, true},
        {vif::kOutOfSpace, {}, false, false},
        {vif::kCannotReadSrc, {}, false, false},
        {vif::kMismatch, {}, true, true},
        {0, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        test::ScriptedSetupUi ui;
        ui.answers.assign(c.answers.begin(), c.answers.end());
        bool forced = false;
        EXPECT_EQ(DecideSystemFile(c.result, "ctl3d.dll", ui, [&] { forced = true; }), c.goOn);
        EXPECT_EQ(forced, c.forced);
        // An answer left over would mean that a question expected for this result was not asked.
        EXPECT_TRUE(ui.answers.empty());
    }
}

// A machine of its own: a home with the XDG folders, and the built distribution folder.
class InstallTest : public testing::Test {
protected:
    // The order matters: ForUser derives its folders from the environment, so the temporary home
    // must be set first, or the tests would work in the real one. StartSetup then needs those
    // folders to find the script and the log.
    InstallTest() {
        env.UseHome(home.Path());
        folders = SetupFolders::ForUser(std::string(ORBLY_DIST_DIR) + "/OBInstall");
        StartSetup(folders, script, log);
    }
    std::string Destination() const { return home.File("data/Orbly/"); }
    std::string ProgramFolder() const { return folders.programsDirectory + "Orbly"; }
    bool InstallNow(test::ScriptedSetupUi& ui) {
        // Works on a copy, so the fixture's log stays as StartSetup left it and a second call
        // starts from the same state. The fields are filled and saved only after Install succeeds;
        // a failed one leaves no new log behind.
        CInstallLog made = log;
        if (!Install(script, made, folders, Destination(), ProgramFolder(), ui)) {
            return false;
        }
        made.bInstalled = true;
        made.strDestination = Destination();
        made.strProgramFolder = ProgramFolder();
        made.strRegistryEntry = script.registryEntry;
        return made.Save();
    }
    // Paths are relative to the folder, so sets from different places can be compared. Folders are
    // left out, and an empty one goes unnoticed.
    static std::set<std::string> FilesBelow(const std::string& folder) {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.insert(fs::relative(entry.path(), folder).string());
            }
        }
        return files;
    }

    // Declared before env and therefore destroyed after it: the folder outlasts the object whose
    // variables point into it.
    test::TempDir home;
    test::ScopedEnv env;
    SetupFolders folders;
    SetupScript script;
    CInstallLog log;
};

TEST_F(InstallTest, TheScriptListsExactlyTheDistributionsFiles) {
    std::set<std::string> listed;
    for (const std::string& entry : script.progFiles) {
        const auto file = RelativePath(entry);
        ASSERT_TRUE(file) << entry;
        listed.insert(*file);
    }
    std::set<std::string> shipped = FilesBelow(ORBLY_DIST_DIR);
    shipped.erase("OBInstall");  // the setup program and its script are not installed
    shipped.erase("Setup.ini");
    // Equality guards both directions: a shipped file the script forgets would never be installed,
    // and a listed file that is not shipped could not be copied.
    EXPECT_EQ(listed, shipped);
}

TEST_F(InstallTest, InstallReinstallWhileRunningAndUninstall) {
    test::ScriptedSetupUi ui;
    ASSERT_TRUE(InstallNow(ui));
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front();

    // Every menu entry is valid and the installed programs run from the destination.
    const std::string menu = ProgramFolder() + "/";
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(menu)) {
        const auto result =
            platform::RunAndCapture({"desktop-file-validate", entry.path().string()});
        ASSERT_TRUE(result) << "desktop-file-validate is missing";
        EXPECT_EQ(result->exitCode, 0) << entry.path() << result->out;
        ++entries;
    }
    EXPECT_EQ(entries, 3);  // Orbly, the read-me, the uninstaller
    EXPECT_NE(ReadFile(menu + "Orbly Read Me.desktop").find("Exec=xdg-open "), std::string::npos);
    // The program's entry shows its icon in its categories, and the program finds it, so it
    // adds no second entry of its own.
    const std::string entry = ReadFile(menu + "Orbly.desktop");
    EXPECT_NE(entry.find("Icon=" + Destination() + "org.orbly.Orbly.svg\n"), std::string::npos);
    EXPECT_NE(entry.find("Categories=Office;ContactManagement;\n"), std::string::npos);
    EXPECT_EQ(platform::MenuEntryStarting(Destination() + "orbly"), menu + "Orbly.desktop");
    const auto dump = platform::RunAndCapture(
        {Destination() + "orbly-cli", "dump", Destination() + "Sample Address Book.adr"});
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->exitCode, 0);
    EXPECT_NE(dump->out.find("\"contacts\""), std::string::npos);
    EXPECT_TRUE(platform::FileExists(folders.UninstallFolder() + "OBInstall"));
    // The copy's script must carry the mark in lower case, because the script reader does not take
    // "True" for it.
    EXPECT_EQ(platform::CIniFile(folders.UninstallFolder() + "Setup.ini")
                  .GetString("Unsetup", "unsetupfile"),
              "true");

    // The user's files, and another program's entry in the same menu folder.
    WriteFile(Destination() + "Sample Address Book.adr", "edited by the user");
    WriteFile(Destination() + "Mine.adr", "a book of the user's");
    WriteFile(Destination() + "Letters/Letter Ann.rtf", "{\\rtf1 a letter}");
    WriteFile(menu + "other.desktop", "[Desktop Entry]\nType=Application\nName=Other\nExec=true\n");
    {
        platform::CProfile profile(folders.profilePath);
        // Two keys with different fates: the uninstall must remove the program's own settings and
        // leave the Netscape one.
        profile.WriteProfileInt("AppSettings", "FirstExec", 0);
        profile.WriteProfileString("Software\\Netscape\\Netscape Navigator\\Address Book",
                                   "File Location", "/x");
    }

    // Reinstalling while the installed program runs replaces it and keeps the edited sample.
    pid_t running = 0;
    const std::string program = Destination() + "orbly";
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    // Fatal on failure for a reason: running would still be 0, and kill with pid 0 signals the
    // whole process group, the test included.
    ASSERT_EQ(posix_spawn(&running, program.c_str(), nullptr, nullptr, argv, environ), 0);
    // Linux refuses to open a running executable for writing, so this succeeds only if the
    // installer puts a new file in place of the old one.
    EXPECT_TRUE(InstallNow(ui));
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    EXPECT_EQ(ReadFile(Destination() + "Sample Address Book.adr"), "edited by the user");

    // A hostile entry in the uninstall copy's script must not reach outside the destination.
    WriteFile(home.File("data/sentinel.txt"), "stays");
    const std::string copy = folders.UninstallFolder() + "Setup.ini";
    // A count of 99 makes the reader go as far as File99, skipping numbers without a key. Seen
    // from data/Orbly/, "..\sentinel.txt" would be data/sentinel.txt, the file written above.
    platform::WriteIniString(copy, "ProgFiles", "ProgFilesCount", "99");
    platform::WriteIniString(copy, "ProgFiles", "File99", "..\\sentinel.txt");

    // The links the program made of itself: to start with the desktop, and in the menu.
    fs::create_directories(folders.startupDirectory);
    WriteFile(folders.startupDirectory + "Shortcut to Orbly 1.2.desktop", "[Desktop Entry]\n");
    WriteFile(folders.programsDirectory + "Shortcut to Orbly 1.2.desktop", "[Desktop Entry]\n");

    // Uninstall, as started from the copy.
    SetupFolders fromCopy = SetupFolders::ForUser(folders.UninstallFolder() + "OBInstall");
    SetupScript copyScript;
    CInstallLog installed;
    ASSERT_EQ(StartSetup(fromCopy, copyScript, installed), SetupMode::Uninstall);
    // Earlier messages are dropped so that the count of two below covers this dialogue alone.
    ui.shown.clear();
    ui.answers = {Answer::Ok};
    EXPECT_TRUE(RunUninstallDialogue(copyScript, installed, fromCopy, ui));
    ASSERT_EQ(ui.shown.size(), 2u);  // the question and the result: no Orbly runs
    EXPECT_EQ(ui.shown.back(), "Orbly 1.2 has been uninstalled completely from your system");

    // The sample book stays although the script lists it; the other two were never installed.
    // Everything else the installation put here must be gone.
    EXPECT_EQ(
        FilesBelow(Destination()),
        (std::set<std::string>{"Sample Address Book.adr", "Mine.adr", "Letters/Letter Ann.rtf"}));
    EXPECT_EQ(ReadFile(home.File("data/sentinel.txt")), "stays");
    // The foreign entry survives, and with it the shared menu folder.
    EXPECT_EQ(FilesBelow(menu), (std::set<std::string>{"other.desktop"}));
    EXPECT_FALSE(fs::exists(folders.UninstallFolder()));
    EXPECT_FALSE(platform::FileExists(folders.startupDirectory + "Shortcut to Orbly 1.2.desktop"));
    EXPECT_FALSE(platform::FileExists(folders.programsDirectory + "Shortcut to Orbly 1.2.desktop"));
    const platform::CProfile profile(folders.profilePath);
    EXPECT_FALSE(profile.HasKey("AppSettings"));
    EXPECT_TRUE(profile.HasKey("Software\\Netscape\\Netscape Navigator\\Address Book"));
    EXPECT_FALSE(fs::exists(fromCopy.selfExe));  // the uninstall copy went last
}

TEST_F(InstallTest, AnOlderInstallationsUninstallerIsWaitedFor) {
    test::ScriptedSetupUi ui;
    EXPECT_TRUE(CheckOlderInstallation(script, folders, ui));  // none: nothing asked
    EXPECT_TRUE(ui.shown.empty());

    // An older version is recognised by its key in the profile, so this entry alone is enough to
    // start the questions.
    platform::CProfile(folders.profilePath)
        .WriteProfileInt("Software\\Software Brenwick\\Orbly 1.1", "Installed", 1);
    const std::string marker = home.File("uninstalled");
    fs::create_directories(folders.UninstallFolder());
    fs::create_directories(folders.programsDirectory);
    WriteFile(folders.UninstallFolder() + "OBInstall",
              "#!/bin/sh\nsleep 1\n: > '" + marker + "'\n");
    // Adds the execute permission, without which the script could not be started.
    fs::permissions(folders.UninstallFolder() + "OBInstall", fs::perms::owner_all);
    WriteFile(folders.programsDirectory + "Shortcut to Orbly 1.1.desktop", "[Desktop Entry]\n");

    ui.answers = {Answer::No};
    EXPECT_FALSE(CheckOlderInstallation(script, folders, ui));  // the setup ends
    // Yes then No goes on with the setup but leaves the old uninstaller unstarted, hence no
    // marker. This has to come before the Yes, Yes round, which creates it.
    ui.answers = {Answer::Yes, Answer::No};
    EXPECT_TRUE(CheckOlderInstallation(script, folders, ui));
    EXPECT_FALSE(platform::FileExists(marker));
    ui.answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(CheckOlderInstallation(script, folders, ui));
    EXPECT_TRUE(platform::FileExists(marker));  // it had finished
    // The script above only makes the marker, so the old version's link was removed by
    // CheckOlderInstallation itself.
    EXPECT_FALSE(platform::FileExists(folders.programsDirectory + "Shortcut to Orbly 1.1.desktop"));
}

TEST_F(InstallTest, SystemFilesAreBackedUpWhenTheyDifferAndIconListsMustMatch) {
    test::TempDir source;
    WriteFile(source.File("Setup.ini"),
              "[Setup]\nAppName=Tiny\n[SysFiles]\nSysFilesCount=2\nFile1=same.so\nFile2=other.so\n"
              "[ProgramIcons]\nIconsCount=2\nDscrpt1=A\nDscrpt2=B\nCmdLn1=a\n");
    // Different content alone does not cause a backup: same.so differs from the installed file but
    // both have 4 bytes, and it is simply replaced. other.so goes from 3 bytes to 11, and its old
    // content is kept.
    WriteFile(source.File("same.so"), "1234");
    WriteFile(source.File("other.so"), "new content");
    WriteFile(source.File("OBInstall"), "#!/bin/sh\n");
    // Install takes its files from the folder of this path, so the small script and its two
    // libraries replace the real distribution.
    SetupFolders tiny = SetupFolders::ForUser(source.File("OBInstall"));
    fs::create_directories(tiny.systemDirectory);
    WriteFile(tiny.systemDirectory + "same.so", "abcd");
    WriteFile(tiny.systemDirectory + "other.so", "old");
    SetupScript tinyScript;
    CInstallLog tinyLog;
    StartSetup(tiny, tinyScript, tinyLog);

    test::ScriptedSetupUi ui;
    // Two icon names against one command do not make the installation fail; the mismatch is only
    // reported, after the message about the backup.
    ASSERT_TRUE(Install(tinyScript, tinyLog, tiny, Destination(), ProgramFolder(), ui));
    EXPECT_EQ(ReadFile(tiny.systemDirectory + "same.so"), "1234");
    EXPECT_EQ(ReadFile(tiny.systemDirectory + "other.so"), "new content");
    EXPECT_FALSE(platform::FileExists(Destination() + "SysFilesBackup/same.so"));
    EXPECT_EQ(ReadFile(Destination() + "SysFilesBackup/other.so"), "old");
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0],
              SetupFormat(SetupText::SystemFilesBackedUp, {Destination() + "SysFilesBackup/"}));
    EXPECT_EQ(ui.shown[1], Text(SetupText::IconsMismatch));

    // A destination of no folder of its own is refused before anything is made.
    ui.shown.clear();
    EXPECT_FALSE(Install(tinyScript, tinyLog, tiny, home.Path() + "/", ProgramFolder(), ui));
    EXPECT_FALSE(Install(tinyScript, tinyLog, tiny, "relative/", ProgramFolder(), ui));
    // One message for each refusal: the home folder itself and a path that is not absolute.
    EXPECT_EQ(ui.shown.size(), 2u);
}

}  // namespace
}  // namespace orbly::setup
