// The main window as a screen reader reads it: AT-SPI, from another process, on the test's own
// D-Bus session (ctest runs this under dbus-run-session). The form's fields carry their labels
// as names, its picture buttons their commands, the mode tabs are tabs, the directory is a tree
// of named rows, and a dialog's fields carry their labels.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <sstream>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "core/CommandIds.h"
#include "core/StringTable.h"
#include "shell/ShellFixture.h"
#include "support/ProgramOutput.h"

namespace orbly::test {
namespace {

struct Accessible {
    std::string role;
    std::string name;
    bool operator<(const Accessible& o) const {
        return std::tie(role, name) < std::tie(o.role, o.name);
    }
};

class AccessibilityTest : public ShellTest {
protected:
    // What AT-SPI shows of this process, read while the window goes on running.
    std::set<Accessible> ReadWindow() {
        const std::string log = dir.File("atspi.txt");
        const int pid =
            SpawnLogged({"/usr/bin/python3", ORBLY_READ_WINDOW, std::to_string(::getpid())}, log);
        EXPECT_GT(pid, 0);
        // Every question the reader asks is answered by this process's event loop: it runs
        // until the reader is done.
        int status = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(100);
        while (pid > 0 && std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                break;
            }
            Pump(1);
            ::usleep(1000);
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(log);
        std::set<Accessible> seen;
        std::istringstream lines(ReadFile(log));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string depth;
            Accessible a;
            std::getline(fields, depth, '\t');
            std::getline(fields, a.role, '\t');
            std::getline(fields, a.name);
            seen.insert(a);
        }
        return seen;
    }
};

TEST_F(AccessibilityTest, FieldsAreNamedByTheirLabelsAndTheModeTabsAreTabs) {
    NotFirstRun();
    ASSERT_TRUE(Start({SampleInProgramDir()}));
    const std::set<Accessible> seen = ReadWindow();
    ASSERT_FALSE(seen.empty());
    for (const char* field : {"Full Name", "Voice", "Fax", "Email", "URL", "Notes"}) {
        EXPECT_TRUE(seen.count({"text", field})) << field;
    }
    EXPECT_TRUE(seen.count({"combo box", "Address"}));
    for (const int command : {cmd::ID_DIAL, cmd::ID_SEND_FAX, cmd::ID_SEND_MAIL,
                              cmd::ID_VISIT_WEBSITE, cmd::ID_WRITE_LETTER}) {
        const std::string name(CommandTipText(command));
        EXPECT_TRUE(seen.count({"push button", name})) << name;
    }
    for (const char* tab :
         {"Phone Dialer", "Email Assistant", "Web Browser", "Letter Writing Assistant"}) {
        EXPECT_TRUE(seen.count({"page tab", tab})) << tab;
    }
    // No push button is left without a name.
    EXPECT_FALSE(seen.count({"push button", ""}));

    // The directory is a tree of named rows: letter sections, Other, contacts and groups.
    EXPECT_TRUE(
        seen.count({"tree table", std::string(LoadString(StringId::DirectoryAccessibleName))}));
    for (const char* row :
         {"A", "Z", " Other", "Ahmed El-Sayed", "Zo\xC3\xAB Whitaker", "Family"}) {
        EXPECT_TRUE(seen.count({"table cell", row})) << row;
    }
}

TEST_F(AccessibilityTest, ADialogsFieldsAreNamedByTheirLabels) {
    NotFirstRun();
    ASSERT_TRUE(Start({SampleInProgramDir()}));
    // The Find dialog is read once it is up (the accessibility bridge learns of a new window
    // a moment after it shows), then closed.
    std::set<Accessible> seen;
    const Accessible field{"text", "Search String"};
    wxTimer read;
    read.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (dialog == nullptr || !dialog->IsModal()) {
                continue;
            }
            read.Stop();
            for (int attempt = 0; attempt < 20 && !seen.count(field); ++attempt) {
                Pump(10);
                seen = ReadWindow();
            }
            dialog->EndModal(wxID_CANCEL);
            return;
        }
    });
    read.Start(100);
    Frame().ExecuteCommand(cmd::ID_FIND);
    EXPECT_TRUE(seen.count(field));
    EXPECT_TRUE(seen.count({"radio button", "Name"}));
}

}  // namespace
}  // namespace orbly::test
