/*
 * Checks how command lines are split and programs started, how error numbers become message texts,
 * and how the program finds its own files and the command for a file class. Files the tests need
 * go into a temporary directory, and environment settings point the lookups there, so they have to
 * be in place before the first lookup. A scripted UI stands in for message boxes: it records what
 * was shown and returns the answers queued in it.
 */
#include "app/Launcher.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

#include "app/ProgramFiles.h"
#include "app/ProgramRegistry.h"
#include "app/SystemErrors.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::app {
namespace {

TEST(Launcher, CommandLinesSplitWithoutAShell) {
    using platform::SplitCommandLine;
    using V = std::vector<std::string>;
    // Quotes keep a path with blanks together and are then dropped, while %1 comes through as it
    // stands.
    EXPECT_EQ(SplitCommandLine("\"/opt/my app/run\" -x \"%1\""), (V{"/opt/my app/run", "-x", "%1"}));
    EXPECT_EQ(SplitCommandLine("mailer  a\tb"), (V{"mailer", "a", "b"}));
    EXPECT_EQ(SplitCommandLine("say \"a \\\"quoted\\\" word\""), (V{"say", "a \"quoted\" word"}));
    EXPECT_EQ(SplitCommandLine("p C:\\dir\\ \"\""), (V{"p", "C:\\dir\\", ""}));
    EXPECT_EQ(SplitCommandLine("echo $(rm -rf x); `y`"), (V{"echo", "$(rm", "-rf", "x);", "`y`"}));
}

TEST(Launcher, SpawnStartsTheNamedProgramOnly) {
    test::TempDir dir;
    test::ScriptedUi ui;
    const std::string made = dir.File("made by touch");
    ASSERT_TRUE(SpawnExternalProgram(ui, "touch", "anything \"" + made + "\""));
    // The call may return before touch has run, so the loop waits up to 100 times 20 ms, about two
    // seconds.
    for (int i = 0; i < 100 && !platform::FileExists(made); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(platform::FileExists(made));

    EXPECT_FALSE(SpawnExternalProgram(ui, "/nonexistent/program", ""));
    // The count covers both calls: the start that worked showed nothing.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::Information);
}

TEST(Launcher, ErrorTables) {
    // A number without a text gives nullopt, so callers must test the result before they
    // dereference it.
    EXPECT_EQ(ShellErrorText(4), std::nullopt);
    EXPECT_EQ(ShellErrorText(33), std::nullopt);
    EXPECT_EQ(LoadString(*ShellErrorText(31)),
              "There is no application associated with the given filename extension.");
    EXPECT_EQ(WindowsErrorCode(ENOENT), 2);
    EXPECT_EQ(WindowsErrorCode(EACCES), 5);
    EXPECT_EQ(LoadString(SystemErrorText(WindowsErrorCode(EXDEV))),
              "General failure - a device is not functioning.");
    test::ScriptedUi ui;
    ui.answers = {MsgResult::Cancel};
    EXPECT_EQ(DisplayErrorMessage(ui, 21, "Prefix: "), MsgResult::Cancel);
    EXPECT_EQ(ui.shown[0].text, "Prefix: The device is not ready;\n  no disk in drive.");
    EXPECT_EQ(ui.shown[0].buttons, MsgButtons::RetryCancel);
}

TEST(ProgramFiles, PathsAndListings) {
    test::TempDir dir;
    test::ScopedEnv env;
    env.Set("ORBLY_PROGRAM_DIR", dir.Path());
    EXPECT_EQ(GetFullPath("Template.txt"), GetFullPath("\\Template.txt"));
    EXPECT_EQ(GetFullPath("Template.txt"), dir.File("Template.txt"));
    // The call also creates the folder; nothing above has made Letters.
    EXPECT_EQ(GetUserPathForDocs(), dir.File("Letters/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("Letters")));

    // A directory whose name fits the pattern, to show that only files are listed.
    std::filesystem::create_directories(dir.File("Tmplates/folder.rtf"));
    for (const char* name : {"Tmplates/Formal.rtf", "Tmplates/Casual.rtf", "Tmplates/notes.txt"}) {
        test::WriteFile(dir.File(name), "");
    }
    test::ScriptedUi ui;
    std::vector<std::string> names;
    ASSERT_TRUE(DirLongNames(ui, names, dir.File("Tmplates"), "*.rtf", true, true));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Casual", "Formal"}));

    names.clear();
    EXPECT_TRUE(DirLongNames(ui, names, dir.File("missing"), "*.rtf", true, true));
    EXPECT_TRUE(names.empty() && ui.shown.empty());
    // Retry searches again and Cancel gives up, hence two messages and a false result. With the
    // last argument true, the same missing folder above counted as a silent success.
    ui.answers = {MsgResult::Retry, MsgResult::Cancel};
    EXPECT_FALSE(DirLongNames(ui, names, dir.File("missing"), "*.rtf", true, false));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Error searching for:\t    " + dir.File("missing") +
                                    "/*.rtf\n\nThe file(s) were not found.");
}

TEST(ProgramRegistry, OpenCommandsOfFileClasses) {
    test::TempDir dir;
    test::ScopedEnv env;
    env.UseHome(dir.Path());
    std::filesystem::create_directories(dir.File("config"));
    std::filesystem::create_directories(dir.File("data/applications"));
    const std::string writer = dir.File("writer");
    test::WriteFile(writer, "#!/bin/sh\n");
    std::filesystem::permissions(writer, std::filesystem::perms::owner_all);
    test::WriteFile(dir.File(".mime.types"), "text/x-orbly-letter\torl\n");
    test::WriteFile(dir.File("config/mimeapps.list"),
                    "[Default Applications]\ntext/x-orbly-letter=writer.desktop\n");
    test::WriteFile(dir.File("data/applications/writer.desktop"),
                    "[Desktop Entry]\nType=Application\nExec=" + writer + " --letter %f\n");

    // The lookup goes from .orl to its MIME type, on to writer.desktop and to that entry's Exec
    // line. The %f is cut off, but the blank before it stays, ready for a file name.
    std::string text = ".orl";
    ASSERT_TRUE(GetAssociatedProgramName(text));
    EXPECT_EQ(text, writer + " --letter ");
    std::string path;
    ASSERT_TRUE(GetProgramPathFromRegistry(path, ".orl"));
    EXPECT_EQ(path, writer + " --letter ");
    std::string unknown = ".none-such";
    EXPECT_FALSE(GetAssociatedProgramName(unknown));
    // A failed lookup leaves the caller's string as it was.
    EXPECT_EQ(unknown, ".none-such");
    EXPECT_EQ(GetClientVersion(writer), "");
}

}  // namespace
}  // namespace orbly::app
