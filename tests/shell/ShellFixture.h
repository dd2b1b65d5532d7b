// A clean machine for one start of the program: a home, a configuration folder and a program
// folder of its own, with the program's files copied from the build.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AboutDialog.h"
#include "app/MainFrame.h"
#include "app/OBApp.h"
#include "core/CommandIds.h"
#include "core/OBDoc.h"
#include "core/WindowSettings.h"
#include "options/ui/ConfigSheet.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "shell/DialogAnswers.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "views/OBFormView.h"
#include "views/OBTreeView.h"

namespace orbly::test {

class ShellTest : public testing::Test {
protected:
    ShellTest() {
        env.UseHome(dir.Path());
        // The toolkit finds its icons and the file-type database in the system's data folders.
        env.Set("XDG_DATA_DIRS", dir.File("system") + ":/usr/local/share:/usr/share");
        program = dir.File("program") + "/";
        std::filesystem::create_directories(program + "help");
        for (const char* file :
             {"splash.jpg", "TemlatesHelp.rtf", "OBAds.vad", "help/orbly.hhp", "help/orbly.hhc",
              "help/orbly.hhk", "help/index.html", "help/directory.html", "help/form.html",
              "help/menus.html", "help/dialogs.html"}) {
            std::filesystem::copy_file(std::string(ORBLY_BIN_DIR) + "/" + file, program + file);
        }
        env.Set("ORBLY_PROGRAM_DIR", program);
        platform::MakeDirectories(platform::ConfigDirectory());
    }
    ~ShellTest() override { Stop(); }

    static app::COBApp& App() { return *static_cast<app::COBApp*>(wxTheApp); }
    static app::CMainFrame& Frame() { return *App().Frame(); }
    static views::COBTreeView& Tree() { return *Frame().TreeView(); }

    std::string SampleInProgramDir() {
        const std::string path = program + "Sample Address Book.adr";
        std::filesystem::copy_file(ORBLY_SAMPLE_BOOK, path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    // The window's values in the per-user store, as the next start reads them.
    struct StoredWindowValues {
        platform::CProfile profile;
        CWindowSettings window{profile};
        const CWindowSettings* operator->() const { return &window; }
    };
    static int StoredWinState() { return StoredWindowValues()->WinState(); }
    static int StoredFirstExec() { return StoredWindowValues()->FirstExec(); }
    static void NotFirstRun() {
        platform::CProfile profile;
        CWindowSettings(profile).SetFirstExec(0);
    }
    // The options as the next start reads them.
    static CSettings SavedOptions() {
        CSettings settings;
        settings.Load();
        return settings;
    }

    // Starts the program; a first run shows the disclaimer, which is answered.
    bool Start(const std::vector<std::string>& args = {}) {
        const bool firstRun = [] {
            platform::CProfile profile;
            return CWindowSettings(profile).FirstExec() == 1;
        }();
        bool ok = false;
        const auto startAndSettle = [&] {
            ok = App().InitInstance(args);
            started = ok;
            Pump();
        };
        if (firstRun) {
            // The disclaimer, the question about starting with the desktop, then the
            // configuration wizard, which is cancelled.
            wxTEST_DIALOG(startAndSettle(), wxExpectDismissableModal<app::CDlgDisclaimer>(wxID_OK),
                          wxExpectModal<wxMessageDialog>(autostartAnswer),
                          ExpectDoing<options::CConfigSheet>([this](options::CConfigSheet& sheet) {
                              firstRunSheet = sheet.Kind();
                              return wxID_CANCEL;
                          }));
        } else {
            startAndSettle();
        }
        return ok;
    }

    // Lets pending events, idle work and delayed deletions happen.
    static void Pump(int rounds = 5) {
        for (int i = 0; i < rounds; ++i) {
            wxYield();
            wxTheApp->ProcessIdle();
        }
    }

    // Ends the program as File | Exit does, and waits for the window to go.
    void Stop() {
        if (!started) {
            return;
        }
        if (App().Frame() != nullptr) {
            App().Doc().SetModifiedFlag(false);  // a test's changes are not offered for saving
            Frame().ExecuteCommand(cmd::ID_APP_EXIT);
        }
        for (int i = 0; i < 50 && App().Frame() != nullptr; ++i) {
            Pump(1);
        }
        App().ExitInstance();
        started = false;
    }

    // Closes the window as its close box does.
    static void CloseBox() {
        Frame().Close();
        Pump();
    }

    TempDir dir;
    ScopedEnv env;
    std::string program;
    bool started = false;
    int autostartAnswer = wxID_NO;  // to the first start's question about the desktop session
    std::optional<options::ConfigSheet> firstRunSheet;  // the sheet a first run opened by itself
};

}  // namespace orbly::test
