/*
 * Checks how documents and programs are opened, and how the folders and associations for that are
 * found, with real files and child processes. ScopedEnv points the home folder and other variables
 * at a TempDir, which has to happen before the tested function looks anything up. Handler scripts
 * record the arguments they receive, and ScriptedUi supplies the answers and keeps the messages
 * shown. Throughout, a command is a list of arguments rather than a line for a shell, so blanks
 * and shell characters in a file name must come through unchanged.
 */
#include "core/Launching.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/ProgramFiles.h"
#include "core/ProgramRegistry.h"
#include "core/SystemErrors.h"
#include "platform/DesktopEntry.h"
#include "platform/File.h"
#include "platform/Launcher.h"
#include "platform/Process.h"
#include "support/RecordingHandler.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly {
namespace {

using test::RecordingHandler;

TEST(Launcher, CommandLinesSplitWithoutAShell) {
    using platform::SplitCommandLine;
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitCommandLine("\"/opt/my app/run\" -x \"%1\""),
              (V{"/opt/my app/run", "-x", "%1"}));
    EXPECT_EQ(SplitCommandLine("mailer  a\tb"), (V{"mailer", "a", "b"}));
    EXPECT_EQ(SplitCommandLine("say \"a \\\"quoted\\\" word\""), (V{"say", "a \"quoted\" word"}));
    EXPECT_EQ(SplitCommandLine("p C:\\dir\\ \"\""), (V{"p", "C:\\dir\\", ""}));
    EXPECT_EQ(SplitCommandLine("echo $(rm -rf x); `y`"), (V{"echo", "$(rm", "-rf", "x);", "`y`"}));
}

// A home whose desktop opens ".orl" letters with `program`: the letter type in the user's MIME
// types, the default application for it, and that application's desktop entry.
void MakeLetterWriterDefault(test::ScopedEnv& env, const test::TempDir& home,
                             const std::string& program, const std::string& arguments) {
    env.UseHome(home.Path());
    std::filesystem::create_directories(home.File("config"));
    std::filesystem::create_directories(home.File("data/applications"));
    // The three files form a chain: the ending orl leads to the type text/x-orbly-letter, the type
    // to writer.desktop, and that entry to the command. The type and the entry's file name must be
    // spelled alike in each place or the lookup breaks off.
    test::WriteFile(home.File(".mime.types"), "text/x-orbly-letter\torl\n");
    test::WriteFile(home.File("config/mimeapps.list"),
                    "[Default Applications]\ntext/x-orbly-letter=writer.desktop\n");
    // The program goes into the Exec line without quotes, so callers need a path without blanks;
    // otherwise it would split into two arguments.
    test::WriteFile(
        home.File("data/applications/writer.desktop"),
        "[Desktop Entry]\nType=Application\nName=Writer\nExec=" + program + " " + arguments + "\n");
}

TEST(Launcher, ExecLinesGiveTheTargetAsExactlyOneArgument) {
    using V = std::vector<std::string>;
    // Blanks, a semicolon, a command substitution and backquotes in one name: split or interpreted
    // anywhere, it would no longer equal the single argument expected below.
    const std::string target = "/home/u/Letters/Ann Lee; $(rm -rf ~) `x`.rtf";
    struct Case {
        const char* exec;
        // No value means that the Exec line gives no command at all, as with an unclosed quote or
        // nothing but blanks.
        std::optional<V> argv;
    };
    // %i turns into two arguments, --icon and the icon's name, while %c and %u are also filled in
    // within a word, as in --url=%u. Unlike in SplitCommandLine, a backslash before a blank joins
    // the words here.
    const Case cases[] = {
        {"writer --open %f", V{"writer", "--open", target}},
        {"\"/opt/my app/run\" %U", V{"/opt/my app/run", target}},
        {"browser", V{"browser", target}},  // no code: the target is appended
        {"app %i --name=%c %k %u 100%%",
         V{"app", "--icon", "ic", "--name=Writer", "/e.desktop", target, "100%"}},
        {"app %d %D %n %N %v %m %f", V{"app", target}},  // obsolete codes are dropped
        {"app %f %F", V{"app", target}},                 // the target goes in once
        {"app --url=%u", V{"app", "--url=" + target}},
        {"say \"a \\\"quoted\\\" \\$word\" %f", V{"say", "a \"quoted\" $word", target}},
        {"two\\ words %f", V{"two words", target}},
        {"app \"unclosed %f", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        // The fields are the Exec line, the name for %c, the icon for %i and the entry's own path
        // for %k.
        const platform::DesktopEntry entry{c.exec, "Writer", "ic", "/e.desktop"};
        EXPECT_EQ(platform::ExecArguments(entry, target), c.argv);
    }
}

TEST(Launcher, TheDefaultApplicationOpensTheDocumentWithoutBeingWaitedFor) {
    test::TempDir dir;
    test::ScopedEnv env;
    // xdg-mime passes over an application whose Exec line starts with a quote.
    const RecordingHandler handler(dir.Path(), "handler");
    MakeLetterWriterDefault(env, dir, handler.path, "--open %f");
    const std::string letter = dir.File("Ann Lee; $(touch pwned).orl");
    test::WriteFile(letter, "{\\rtf1}");

    test::ScriptedUi ui;
    ASSERT_TRUE(ShellOpen(ui, letter));
    EXPECT_EQ(handler.Received(), (std::vector<std::string>{"--open", letter}));
    // It is still sleeping: the caller went on at once.
    EXPECT_FALSE(handler.Finished());
    EXPECT_FALSE(platform::FileExists(dir.File("pwned")));

    // A type nothing opens, and a document that is not there.
    test::WriteFile(dir.File("notes.none-such"), "");
    EXPECT_FALSE(ShellOpen(ui, dir.File("notes.none-such")));
    // An application for .orl is set up, so the message must come from the absent file and not
    // from a missing association.
    EXPECT_FALSE(ShellOpen(ui, dir.File("gone.orl")));
    EXPECT_EQ(ui.Texts(),
              (std::vector<std::string>{
                  "There is no application associated with the given filename extension.",
                  "The specified file was not found."}));
}

TEST(Launcher, AChosenProgramGetsItsArgumentsAsTheyAreAndFailuresTheirOwnText) {
    test::TempDir dir;
    // The blank in the handler's name shows that the first element is taken as the program whole
    // and is not split again.
    const RecordingHandler handler(dir.Path(), "my handler");
    test::ScriptedUi ui;
    // A path with a blank stays the program; each argument arrives whole.
    ASSERT_TRUE(StartProgram(ui, {handler.path, "mailto:ann@example.org", "two words"}));
    EXPECT_EQ(handler.Received(),
              (std::vector<std::string>{"mailto:ann@example.org", "two words"}));
    EXPECT_FALSE(handler.Finished());

    const std::string plain = dir.File("not executable");
    // The content is a valid script, so the missing execute permission is the only thing that
    // stops it.
    test::WriteFile(plain, "#!/bin/sh\n");
    EXPECT_FALSE(StartProgram(ui, {dir.File("no such program")}));
    EXPECT_FALSE(StartProgram(ui, {plain}));
    // The program exists and can run; 4 MiB in one argument is more than the system takes, so the
    // start itself fails and the message names the text, not the program.
    EXPECT_FALSE(StartProgram(ui, {handler.path, std::string(4 * 1024 * 1024, 'x')}));
    EXPECT_EQ(ui.Texts(),
              (std::vector<std::string>{
                  "The program " + dir.File("no such program") + " was not found.",
                  "The program " + plain + " cannot be run: permission denied.",
                  "The program " + handler.path +
                      " could not be started: the text handed to it is too long for the system."}));
    for (const auto& shown : ui.shown) {
        EXPECT_EQ(shown.icon, MsgIcon::Error);
    }
}

TEST(Launcher, ThePrivateFolderIsTheUsersAlone) {
    test::TempDir dir;
    test::ScopedEnv env;
    env.Set("XDG_RUNTIME_DIR", dir.Path());
    const std::string folder = platform::PrivateTempDirectory();
    EXPECT_EQ(folder, dir.File("orbly/"));
    // Masking with perms::all leaves out the set-id and sticky bits, so only the access rights are
    // compared; the owner has all of them and nobody else has one.
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    // Opened up to others, or a link planted in its place: refused.
    std::filesystem::permissions(folder, std::filesystem::perms::group_all,
                                 std::filesystem::perm_options::add);
    // An empty string is the refusal: an existing folder with wider rights is not narrowed and
    // used.
    EXPECT_EQ(platform::PrivateTempDirectory(), "");
    // The folder has to go first, because a link cannot be created under a name that is taken.
    std::filesystem::remove(dir.File("orbly"));
    std::filesystem::create_directory(dir.File("elsewhere"));
    std::filesystem::create_directory_symlink(dir.File("elsewhere"), dir.File("orbly"));
    EXPECT_EQ(platform::PrivateTempDirectory(), "");

    // With the runtime folder empty, TMPDIR is the next choice. The user id in the name keeps
    // users who share a temporary folder apart.
    env.Set("XDG_RUNTIME_DIR", "");
    env.Set("TMPDIR", dir.File("tmp"));
    std::filesystem::create_directory(dir.File("tmp"));
    EXPECT_EQ(platform::PrivateTempDirectory(),
              dir.File("tmp/orbly-" + std::to_string(::getuid()) + "/"));
}

TEST(Launcher, ErrorTables) {
    EXPECT_EQ(WindowsErrorCode(ENOENT), 2);
    EXPECT_EQ(WindowsErrorCode(EACCES), 5);
    // EXDEV ends up with the general failure text, whereas the two errors above have codes of
    // their own.
    EXPECT_EQ(LoadString(SystemErrorText(WindowsErrorCode(EXDEV))),
              "General failure - a device is not functioning.");
    test::ScriptedUi ui;
    ui.answers = {MsgResult::Cancel};
    // The prefix goes directly before the system's text, and the button chosen is handed back to
    // the caller.
    EXPECT_EQ(DisplayErrorMessage(ui, 21, "Prefix: "), MsgResult::Cancel);
    EXPECT_EQ(ui.shown[0].text, "Prefix: The device is not ready;\n  no disk in drive.");
    EXPECT_EQ(ui.shown[0].buttons, MsgButtons::RetryCancel);
}

TEST(ProgramFiles, PathsAndListings) {
    test::TempDir dir;
    test::ScopedEnv env;
    env.Set("ORBLY_PROGRAM_DIR", dir.Path());
    // A leading backslash makes no difference: both forms name a file in the program folder.
    EXPECT_EQ(GetFullPath("Template.txt"), GetFullPath("\\Template.txt"));
    EXPECT_EQ(GetFullPath("Template.txt"), dir.File("Template.txt"));
    EXPECT_EQ(GetUserPathForDocs(), dir.File("Letters/"));
    // Nothing here creates Letters, so asking for the path must have made the folder.
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("Letters")));

    // A folder whose name fits *.rtf; it must not be listed as a file. The call also creates
    // Tmplates, which the files below are written into.
    std::filesystem::create_directories(dir.File("Tmplates/folder.rtf"));
    for (const char* name : {"Tmplates/Formal.rtf", "Tmplates/Casual.rtf", "Tmplates/notes.txt"}) {
        test::WriteFile(dir.File(name), "");
    }
    test::ScriptedUi ui;
    std::vector<std::string> names;
    ASSERT_TRUE(DirLongNames(ui, names, dir.File("Tmplates"), "*.rtf", true, true));
    // Sorted first, so the check does not depend on the order in which the folder is read.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Casual", "Formal"}));

    names.clear();
    // With the last argument true a missing folder counts as an empty listing: success, no names,
    // no message.
    EXPECT_TRUE(DirLongNames(ui, names, dir.File("missing"), "*.rtf", true, true));
    EXPECT_TRUE(names.empty() && ui.shown.empty());
    // With that argument false the user is asked. Retry searches again and fails again, hence two
    // messages, and Cancel makes the call return false.
    ui.answers = {MsgResult::Retry, MsgResult::Cancel};
    EXPECT_FALSE(DirLongNames(ui, names, dir.File("missing"), "*.rtf", true, false));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Error searching for:\t    " + dir.File("missing") +
                                    "/*.rtf\n\nThe file(s) were not found.");
}

TEST(ProgramFiles, SaveAsStartsInTheBooksFolderOrTheDocumentsFolder) {
    test::TempDir dir;
    test::ScopedEnv env;
    env.UseHome(dir.File("home"));
    // Set after UseHome so that this value holds; user-dirs.dirs is written to this folder further
    // down.
    env.Set("XDG_CONFIG_HOME", dir.File("home/.config"));
    env.Set("ORBLY_PROGRAM_DIR", dir.File("program"));
    std::filesystem::create_directories(dir.File("program"));
    std::filesystem::create_directories(dir.File("home/.config"));
    const std::string home = dir.File("home/");
    // Without a documents folder in the user's folder list: the home folder.
    EXPECT_EQ(SaveAsFolder(""), home);
    std::filesystem::create_directories(dir.File("home/Dokumente"));
    test::WriteFile(dir.File("home/.config/user-dirs.dirs"),
                    "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                    "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    struct Case {
        std::string book;
        std::string folder;
    };
    // A book inside the program folder is treated like no book at all and leads to the documents
    // folder; only a book kept elsewhere offers its own folder. $HOME in the list is replaced by
    // the real home folder.
    for (const Case& c : {Case{"", home + "Dokumente/"},
                          Case{dir.File("program/Sample Address Book.adr"), home + "Dokumente/"},
                          Case{dir.File("books/Family.adr"), dir.File("books/")}}) {
        EXPECT_EQ(SaveAsFolder(c.book), c.folder) << c.book;
    }
}

TEST(ProgramRegistry, OpenCommandsOfFileClasses) {
    test::TempDir dir;
    test::ScopedEnv env;
    const std::string writer = dir.File("writer");
    test::WriteFile(writer, "#!/bin/sh\n");
    std::filesystem::permissions(writer, std::filesystem::perms::owner_all);
    MakeLetterWriterDefault(env, dir, writer, "--letter %f");

    // The string is both input and result: the ending goes in, and the command comes back with the
    // program in quotes. %f is dropped but the blank before it stays, so a document can be
    // appended directly.
    std::string text = ".orl";
    ASSERT_TRUE(GetAssociatedProgramName(text));
    EXPECT_EQ(text, "\"" + writer + "\" --letter ");
    // The program path alone, ready to be started.
    std::string path;
    ASSERT_TRUE(GetProgramPathFromRegistry(path, ".orl"));
    EXPECT_EQ(path, writer);
    std::string unknown = ".none-such";
    // On failure the string keeps the ending it came with, so the return value is what tells the
    // two outcomes apart.
    EXPECT_FALSE(GetAssociatedProgramName(unknown));
    EXPECT_EQ(unknown, ".none-such");
    EXPECT_EQ(GetClientVersion(writer), "");
}

}  // namespace
}  // namespace orbly
