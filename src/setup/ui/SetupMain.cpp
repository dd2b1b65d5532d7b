// OBInstall: installs Orbly from its distribution folder, or uninstalls it when started from
// the copy an installation leaves (or with --uninstall). With --unattended it runs without a
// window or a display.
#include <wx/app.h>

#include <unistd.h>
#include <climits>
#include <iostream>

#include "setup/ui/SetupRun.h"
#include "setup/SetupTexts.h"
#include "setup/Unattended.h"
#include "setup/ui/WxSetupUi.h"

namespace {

// The running program's file.
std::string SelfExecutable() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

class CSetupApp final : public wxApp {
public:
    explicit CSetupApp(bool uninstall) : m_uninstall(uninstall) {}
    bool OnInit() override {
        SetAppName("OBInstall");
        return true;
    }
    // The whole run happens here; the program ends after it.
    int OnRun() override {
        orbly::setup::CWxSetupUi ui;
        orbly::setup::RunSetup(orbly::setup::SetupFolders::ForUser(SelfExecutable()), ui,
                               m_uninstall);
        return 0;
    }

private:
    bool m_uninstall;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace orbly::setup;
    const auto options = ParseSetupArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!options || options->help) {
        (options ? std::cout : std::cerr) << Text(SetupText::Usage) << std::endl;
        return options ? 0 : 2;
    }
    if (options->unattended) {
        // No window and no wizard application: wx's base library, when something starts it,
        // makes a console application of its own, which needs no display.
        return RunUnattended(SetupFolders::ForUser(SelfExecutable()), *options, std::cerr);
    }
    wxApp::SetInstance(new CSetupApp(options->uninstall));  // wx owns it
    // The wizard's windows only; GTK's own options are not taken.
    int wxArgc = 1;
    return wxEntry(wxArgc, argv);
}
