// The setup program run as an administrator runs it: the built OBInstall with --unattended, no
// display, in a home of its own, against links and paths meant to lead it out of its folder.
#include <gtest/gtest.h>
#include <wx/defs.h>
#include <wx/snglinst.h>

#include <filesystem>
#include <memory>
#include <set>

#include "platform/SingleInstance.h"
#include "setup/InstallLog.h"
#include "setup/Unattended.h"
#include "support/ProgramOutput.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orbly::setup {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

class UnattendedTest : public testing::Test {
protected:
    UnattendedTest() {
        env.UseHome(home.Path());
        fs::create_directories(home.File("help"));
        WriteFile(home.File("Readme.txt"), "the user's readme");
        WriteFile(home.File("help/index.html"), "the user's page");
    }

    // OBInstall from the distribution folder (or its uninstall copy) with no display; its
    // messages and exit status.
    static test::ProgramRun Run(const std::vector<std::string>& args,
                                const std::string& program = ORBLY_DIST_DIR "/OBInstall") {
        std::vector<std::string> argv = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", program};
        argv.insert(argv.end(), args.begin(), args.end());
        return test::RunProgram(argv);
    }
    std::string Config() const { return home.File("orbly/"); }
    std::string Destination() const { return home.File("apps/Orbly/"); }
    // The user's own files stay as they were.
    void ExpectUsersFilesUntouched() const {
        EXPECT_EQ(ReadFile(home.File("Readme.txt")), "the user's readme");
        EXPECT_EQ(ReadFile(home.File("help/index.html")), "the user's page");
    }

    test::TempDir home;
    test::ScopedEnv env;
};

TEST_F(UnattendedTest, DestinationsLeadingOutOfTheirFolderAreRefused) {
    fs::create_directories(home.File("apps"));
    fs::create_directory_symlink(home.Path(), home.File("apps/linked"));
    struct Case {
        std::string destination;
        int exitCode;
    };
    const Case cases[] = {
        {home.File("apps/linked"), 1},        // a link to the home folder
        {home.File("apps/linked/Orbly"), 1},  // a link on the way
        {home.Path() + "/.", 1},              // the home folder written otherwise
        {home.Path(), 1},
        {home.File("apps/.."), 1},
        {"/usr", 1},
        {"/", 1},
        {Destination(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        const auto run = Run({"--unattended", "--destination", c.destination});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        ExpectUsersFilesUntouched();
    }
    EXPECT_TRUE(fs::is_regular_file(Destination() + "orbly"));
    EXPECT_EQ(Run({"--unattended", "--program-folder", "../x"}).exitCode, 1);
    EXPECT_EQ(Run({"--destination", "/x"}).exitCode, 2);  // a choice needs --unattended
}

TEST_F(UnattendedTest, ALinkPlantedInsideIsNeverFollowed) {
    ASSERT_EQ(Run({"--unattended", "--destination", Destination()}).exitCode, 0);
    // Another user's trick: the help folder swapped for a link to the home's.
    fs::remove_all(Destination() + "help");
    fs::create_directory_symlink(home.File("help"), Destination() + "help");

    const auto again = Run({"--unattended", "--destination", Destination()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.output.find("help/index.html"), std::string::npos) << again.output;
    ExpectUsersFilesUntouched();

    // The files behind the link were never written by the installation: the uninstall leaves
    // them and the link.
    EXPECT_EQ(Run({"--uninstall", "--unattended"}).exitCode, 0);
    ExpectUsersFilesUntouched();
    EXPECT_EQ(std::set<std::string>({"index.html"}), [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(home.File("help"))) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }());
    EXPECT_FALSE(fs::exists(Destination() + "orbly"));
}

TEST_F(UnattendedTest, ALogNamingAnotherFolderRemovesNothingThere) {
    ASSERT_EQ(Run({"--unattended", "--destination", Destination()}).exitCode, 0);
    fs::create_directories(home.File("victim"));
    WriteFile(home.File("victim/orbly"), "not ours");
    CInstallLog log;
    log.strLogPath = Config() + "BrenwickIns/Setup.ins";
    log.Read();
    ASSERT_TRUE(log.bInstalled);
    log.strDestination = home.File("victim/./");
    ASSERT_TRUE(log.Save());

    const auto run = Run({"--uninstall", "--unattended"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(ReadFile(home.File("victim/orbly")), "not ours");
}

// An uninstall waits for a running Orbly (the mark of the program's own single-instance check),
// then removes what the installation and the program made, keeping the template the user
// changed and the user's books, and says so.
TEST_F(UnattendedTest, UninstallWaitsForOrblyAndKeepsWhatTheUserChanged) {
    ASSERT_EQ(Run({"--unattended", "--destination", Destination()}).exitCode, 0);
    const std::string uninstaller = Config() + "BrenwickIns/OBInstall";
    ASSERT_TRUE(fs::exists(uninstaller));
    // What a run of the program leaves: options, settings, advertisement files, a book's lock,
    // the user's letter and books, an edited template.
    WriteFile(Config() + "ob.opt", "options");
    WriteFile(Config() + "Orbly.conf", "[AppSettings]\nFirstExec=0\n");
    WriteFile(Destination() + "obads.lst", "list");
    WriteFile(Destination() + "obads.got", "got");
    WriteFile(Destination() + ".Sample Address Book.adr.lock", "");
    fs::create_directories(Destination() + "Letters");
    WriteFile(Destination() + "Letters/Letter Ann.rtf", "{\\rtf1 a letter}");
    WriteFile(Destination() + "Mine.adr", "a book");
    WriteFile(Destination() + "Tmplates/Formal Letter.rtf", "{\\rtf1 my own letterhead}");

    {
        wxSingleInstanceChecker running;
        ASSERT_TRUE(running.Create(platform::kInstanceGuardName, Config()));
        ASSERT_TRUE(platform::IsInstanceRunning(Config()));
        const auto refused = Run({"--uninstall", "--unattended"}, uninstaller);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.output.find("Please quit Orbly 1.2 before proceeding"), std::string::npos)
            << refused.output;
        EXPECT_TRUE(fs::exists(Destination() + "orbly"));
        EXPECT_TRUE(fs::exists(Config() + "BrenwickIns/Setup.ins"));
    }
    EXPECT_FALSE(platform::IsInstanceRunning(Config()));

    const auto run = Run({"--uninstall", "--unattended"}, uninstaller);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("have been kept:\n" + Destination() + "Tmplates/Formal Letter.rtf"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("completely"), std::string::npos);
    EXPECT_EQ(run.output.find("GTK"), std::string::npos)
        << run.output;  // nothing asked for a display

    std::set<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
        if (!entry.is_directory()) {
            left.insert(fs::relative(entry.path(), home.Path()).string());
        }
    }
    EXPECT_EQ(left, (std::set<std::string>{
                        "Readme.txt", "help/index.html", "apps/Orbly/Sample Address Book.adr",
                        "apps/Orbly/Mine.adr", "apps/Orbly/Letters/Letter Ann.rtf",
                        "apps/Orbly/Tmplates/Formal Letter.rtf"}));
    EXPECT_FALSE(fs::exists(Config()));
}

TEST(SetupArgumentsTest, ChoicesBelongToAnUnattendedInstall) {
    const auto parsed =
        ParseSetupArguments({"--unattended", "--destination=/opt/x", "--program-folder", "Office"});
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->destination, "/opt/x");
    EXPECT_EQ(parsed->programFolder, "Office");
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"--uninstall", "--unattended", "--destination", "/x"},
          {"--destination", "/x"},
          {"--unattended", "--destination"},
          {"--bogus"}}) {
        EXPECT_FALSE(ParseSetupArguments(refused)) << refused.front();
    }
}

}  // namespace
}  // namespace orbly::setup
