#include "app/OBApp.h"

#include <filesystem>

#include <wx/msgdlg.h>
#include <wx/snglinst.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "app/AboutDialog.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/WxDocumentUi.h"
#include "banner/FtpFetch.h"
#include "core/CommandIds.h"
#include "core/HelpTopics.h"
#include "core/OBDoc.h"
#include "core/ProgramFiles.h"
#include "platform/Associations.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Shortcut.h"
#include "platform/SingleInstance.h"
#include "widgets/HelpRequest.h"
#include "widgets/SplashWindow.h"
#include "widgets/WxText.h"

namespace orbly::app {
namespace {

constexpr int kSplashMs = 1000;

}  // namespace

COBApp::COBApp() = default;
COBApp::~COBApp() = default;

IDocumentUi& COBApp::Ui() {
    return *m_ui;
}

bool COBApp::OnInit() {
    platform::ReportFileSizeLimitAsDiskFull();
    banner::InitTransfers();  // before any thread starts
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(argv[i].utf8_string());
    }
    return InitInstance(args);
}

int COBApp::OnExit() {
    return m_started ? ExitInstance() : 0;
}

bool COBApp::InitInstance(const std::vector<std::string>& args) {
    SetAppName("Orbly");
    platform::MakeDirectories(platform::ConfigDirectory());

    // One instance is the first; any other runs as a secondary instance, which reopens no book
    // by itself and ends when its window closes.
    bFirstInstance = true;
    m_instance = std::make_unique<wxSingleInstanceChecker>();
    if (m_instance->Create(widgets::Utf8(platform::kInstanceGuardName),
                           widgets::Utf8(platform::ConfigDirectory())) &&
        m_instance->IsAnotherRunning()) {
        bFirstInstance = false;
    }

    DeletePendingFiles(
        platform::UserFilesDirectory() + "del.txt",
        {GetAppDirectory(), platform::UserFilesDirectory(), platform::ConfigDirectory()});
    FilesToDelete.clear();

    m_profile = std::make_unique<platform::CProfile>();
    m_windowSettings = std::make_unique<CWindowSettings>(*m_profile);
    m_recentFiles.Load(*m_profile);

    if (widgets::CSplashWnd::Create(GetFullPath("splash.jpg"), kSplashMs) == nullptr) {
        wxMessageBox(widgets::Text(StringId::InvalidSplash), widgets::Text(StringId::AppTitle),
                     wxOK | wxICON_ERROR);
        return false;
    }

    // The book's document, its user interface and the help book.
    m_settings = std::make_unique<CSettings>();
    m_ui = std::make_unique<CWxDocumentUi>(*m_settings);
    m_doc = std::make_unique<COBDoc>(*m_settings, *m_ui);
    m_doc->HoldLockWhileOpen(true);
    m_doc->EnableHistory();
    m_help = std::make_unique<CHelpWindow>(GetFullPath(kHelpBook), *m_ui);
    widgets::SetHelpHandler([this](std::uint32_t context) { m_help->DisplayContext(context); });

    // A book named relative to where Orbly was started, before the program's folder becomes
    // the working folder.
    const std::string commandLineFile = BookArgument(args);

    m_settings->Load();
    m_info = GetAppInfo();
    wxSetWorkingDirectory(widgets::Utf8(GetAppDirectory()));

    m_frame = new CMainFrame(*this);
    m_ui->SetFrame(m_frame);
    SetTopWindow(m_frame);

    const bool firstRun = m_windowSettings->FirstExec() == 1;
    const std::string book =
        ChooseBookToOpen(commandLineFile, firstRun, bFirstInstance, *m_settings, GetAppDirectory());
    OpenStartBook(book);

    m_frame->LoadWindowPosition();
    if (!bFirstInstance && !m_frame->IsShown()) {
        m_frame->Show();
    }
    m_started = true;

    // Later starts reach this one through its socket; it is read between the window's events.
    if (bFirstInstance) {
        m_listener = std::make_unique<platform::CInstanceListener>();
        if (m_listener->Listen(platform::InstanceSocketPath(platform::ConfigDirectory()))) {
            m_listenTimer = std::make_unique<wxTimer>();
            m_listenTimer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
                while (m_listener) {
                    const auto message = m_listener->NextMessage();
                    if (!message) {
                        break;
                    }
                    OnLaterStart(*message);
                }
            });
            m_listenTimer->Start(150);
        }
    }

    if (firstRun) {
        FirstRunSteps();
    }
    return true;
}

bool COBApp::OpenStartBook(const std::string& path) {
    // A book that cannot be read has been reported by the document, which is then empty and
    // untitled: the program goes on with it.
    const bool opened = path.empty() ? m_doc->OnNewDocument() : m_doc->OnOpenDocument(path);
    m_views.InitialUpdateAll();
    m_frame->OnBookChanged();
    return opened;
}

void COBApp::FirstRunSteps() {
    m_windowSettings->SetFirstExec(0);
    {
        // The main window is mapped before its dialog, or the window manager may stack the
        // window that appears last, the main window, over the dialog that keeps it waiting.
        if (m_frame->IsShown()) {
            wxYield();
        }
        CDlgDisclaimer disclaimer(m_frame->IsShown() ? m_frame : nullptr);
        disclaimer.ShowModal();
    }
    // Starting with the desktop is the user's choice, asked once; No unless the user says Yes.
    {
        wxMessageDialog question(m_frame->IsShown() ? m_frame : nullptr,
                                 widgets::Text(StringId::StartWithDesktopQuestion),
                                 widgets::Text(StringId::AppTitle),
                                 wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
        if (question.ShowModal() == wxID_YES) {
            CreateShortcut(m_info, *m_ui, platform::ExecutableFile("orbly"), GetAppDirectory());
        }
    }
    m_frame->PostCommand(cmd::ID_CONFIG_WIZARD);
    // One menu entry for Orbly: the program adds its own only when none starts it yet (the
    // setup program's or the system's).
    if (!m_info.strProgramsLink.empty() &&
        platform::MenuEntryStarting(platform::ExecutableFile("orbly")).empty()) {
        platform::CShortcut link;
        link.SetDisplayName(kProgramName);
        link.SetCategories(platform::kProgramCategories);
        link.Create(m_info.strProgramsLink, platform::ExecutableFile("orbly"), GetAppDirectory(),
                    "", "", kProgramIcon, 0, 0, 5);
    }
}

void COBApp::OnLaterStart(const std::string& book) {
    if (m_frame == nullptr) {
        return;
    }
    m_frame->OpenFromTray();
    if (!book.empty()) {
        m_frame->OpenBookFromElsewhere(book);
    }
}

void COBApp::FrameDestroyed() {
    if (m_ui) {
        m_ui->SetFrame(nullptr);
    }
    m_frame = nullptr;
}

int COBApp::ExitInstance() {
    if (m_settings) {
        m_settings->Save();
    }
    WritePendingDeletions(platform::UserFilesDirectory() + "del.txt", FilesToDelete);
    if (m_profile) {
        m_recentFiles.Save(*m_profile);
    }
    widgets::SetHelpHandler({});
    m_help.reset();
    m_listenTimer.reset();
    m_listener.reset();
    m_instance.reset();
    m_started = false;
    return 0;
}

}  // namespace orbly::app
