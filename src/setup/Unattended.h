// The setup program's command line, and its unattended mode: installing or uninstalling with
// every question answered by its default, no window and no display, messages on standard
// error, for administrators (over SSH, in a container) and for tests.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "setup/Installer.h"
#include "setup/SetupUi.h"

namespace orbly::setup {

struct SetupOptions {
    bool help = false;
    bool unattended = false;
    bool uninstall = false;  // from the install log in the configuration folder
    std::optional<std::string> destination;
    std::optional<std::string> programFolder;  // a folder name of the applications menu
};

// "--unattended", "--uninstall", "--destination DIR" (or "=DIR"), "--program-folder NAME",
// "--help"; nothing for anything else, or a destination or folder given to an uninstall or to
// the wizard.
std::optional<SetupOptions> ParseSetupArguments(const std::vector<std::string>& args);

// The user no one is: each message written as a line to `out`, each question answered by its
// default (Yes, OK; Cancel when it asks for something to be done first). An error shown, or a
// request it cannot meet, marks the run failed.
class CConsoleSetupUi final : public ISetupUi {
public:
    explicit CConsoleSetupUi(std::ostream& out) : m_out(out) {}
    Answer Message(const std::string& text, Icon icon, Buttons buttons) override;
    std::optional<std::string> BrowseFolder(const std::string& title) override;
    bool Failed() const { return m_failed; }

private:
    std::ostream& m_out;
    bool m_failed = false;
};

// Reads the uninstall copy's script and the install log in the configuration folder; false
// when no installation is recorded there.
bool StartUninstall(const SetupFolders& folders, SetupScript& script, CInstallLog& log);

// Runs the installation or the uninstall of `options` unattended; the exit status: 0 when
// everything was done, 1 when something was refused or failed, 2 for a setup folder that is no
// distribution.
int RunUnattended(const SetupFolders& folders, const SetupOptions& options, std::ostream& out);

}  // namespace orbly::setup
