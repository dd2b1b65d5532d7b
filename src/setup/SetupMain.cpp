// OBInstall: installs Orbly from its distribution folder, or uninstalls it when started from
// the copy an installation leaves.
#include <wx/app.h>

#include <climits>
#include <unistd.h>

#include "setup/SetupRun.h"
#include "setup/WxSetupUi.h"

namespace {

// The running program's file.
std::string SelfExecutable() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

class CSetupApp final : public wxApp {
public:
    bool OnInit() override {
        SetAppName("OBInstall");
        return true;
    }
    // The whole run happens here; the program ends after it.
    int OnRun() override {
        orbly::setup::CWxSetupUi ui;
        orbly::setup::RunSetup(orbly::setup::SetupFolders::ForUser(SelfExecutable()), ui);
        return 0;
    }
};

}  // namespace

wxIMPLEMENT_APP(CSetupApp);
