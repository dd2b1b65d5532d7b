// The application object: starts the program (one instance guard, pending deletions, splash,
// options, the book to open, the main window, first-run steps), ends it, and holds what lives
// as long as the program: the settings, the open book and its views.
#pragma once

#include <wx/app.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RecentFileList.h"
#include "app/StartupRules.h"
#include "core/Settings.h"
#include "core/ViewList.h"
#include "core/WindowSettings.h"
#include "platform/InstanceChannel.h"
#include "platform/Profile.h"
#include "widgets/AccessibleDialogs.h"

class wxSingleInstanceChecker;
class wxTimer;

namespace orbly {
class COBDoc;
}

namespace orbly::app {

class CHelpWindow;
class CMainFrame;
class CWxDocumentUi;

class COBApp : public wxApp {
public:
    COBApp();
    ~COBApp() override;

    // The framework's start and end: start-up with the process's command line, shutdown.
    bool OnInit() override;
    int OnExit() override;

    // Start-up with a command line (the arguments after the program name); false ends the
    // program. Shutdown saves the options and the files left to delete.
    bool InitInstance(const std::vector<std::string>& args);
    int ExitInstance();

    CSettings& Settings() { return *m_settings; }
    COBDoc& Doc() { return *m_doc; }
    IDocumentUi& Ui();
    CViewList& Views() { return m_views; }
    const AppInfo& Info() const { return m_info; }
    platform::CProfile& Profile() { return *m_profile; }
    CWindowSettings& WindowStore() { return *m_windowSettings; }
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    CHelpWindow& Help() { return *m_help; }
    CMainFrame* Frame() const { return m_frame; }
    bool IsFirstInstance() const { return bFirstInstance; }

    // Files the program deletes at its next start ("del.txt").
    std::vector<std::string> FilesToDelete;

    // The main window went away: nothing may reach it any more.
    void FrameDestroyed();

private:
    bool OpenStartBook(const std::string& path);
    void FirstRunSteps();

    // A later start's message: the window comes forward and opens the book it names.
    void OnLaterStart(const std::string& book);

    std::unique_ptr<wxSingleInstanceChecker> m_instance;
    std::unique_ptr<platform::CInstanceListener> m_listener;
    std::unique_ptr<wxTimer> m_listenTimer;
    bool bFirstInstance = true;
    std::unique_ptr<platform::CProfile> m_profile;
    std::unique_ptr<CWindowSettings> m_windowSettings;
    std::unique_ptr<CSettings> m_settings;
    std::unique_ptr<CWxDocumentUi> m_ui;
    std::unique_ptr<COBDoc> m_doc;
    std::unique_ptr<CHelpWindow> m_help;
    // Names every dialog's fields for screen readers as it is shown.
    widgets::CAccessibleDialogs m_accessibleDialogs;
    CViewList m_views;
    CRecentFileList m_recentFiles;
    AppInfo m_info;
    CMainFrame* m_frame = nullptr;  // owned by wx
    bool m_started = false;
};

}  // namespace orbly::app
