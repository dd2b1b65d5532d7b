/*
 * Serves the help commands and two that open something outside the program, the log viewer and the
 * template instructions. Register binds each id to a lambda that calls one of the methods here or
 * the help window directly. HelpForFocus turns the keyboard focus into a context number, and the
 * help window finds the page for it. When the viewer can't be started or the instructions are
 * missing, the user gets a message box.
 */
#include "app/HelpController.h"

#include <wx/cshelp.h>

#include "app/AboutDialog.h"
#include "app/EditController.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/OBApp.h"
#include "core/CommandIds.h"
#include "core/HelpTopics.h"
#include "core/Launching.h"
#include "core/ProgramFiles.h"
#include "platform/File.h"
#include "views/OBFormView.h"
#include "views/OBTreeView.h"

namespace orbly::app {

void CHelpController::Register(CCommandTable& t) {
    using namespace cmd;
    t.Add(ID_APP_ABOUT, [this](int) { About(); });
    t.Add(ID_HELP_CONTENTS, [this](int) { m_app.Help().DisplayContents(); });
    t.Add(ID_HELP, [this](int) { HelpForFocus(); });
    // The constructor of wxContextHelp runs the whole What's This session and returns when it is
    // over, so a local object with no further calls is enough.
    t.Add(ID_CONTEXT_HELP, [this](int) { wxContextHelp help(&m_frame); });
    t.Add(ID_LETTER_TEMPLATES, [this](int) { DefineLetterTemplates(); });
    // The reference is captured by the enabling rule below, which therefore reads the current
    // value of bInternetLogging at each query. The settings must outlive the table.
    CSettings& settings = m_app.Settings();
    t.Add(
        ID_VIEW_LOG, [this](int) { ViewLog(); },
        [&settings](int) {
            return CommandState{settings.bInternetLogging == 1, false};
        });
}

void CHelpController::About() {
    CAboutDlg dialog(&m_frame, m_app.Info().strAppTitle, m_app.Ui());
    dialog.ShowModal();
}

void CHelpController::HelpForFocus() {
    wxWindow* focus = wxWindow::FindFocus();
    std::uint32_t context = 0;
    if (HasFocusWithin(*m_frame.TreeView())) {
        context = kDirectoryHelp;
    } else if (focus != nullptr && m_frame.FormView()->IsDescendant(focus)) {
        // A combo box's edit part is a child of the control that carries the id.
        wxWindow* control = focus;
        // The null test covers a climb that never meets the form as a parent, as when it starts at
        // the form itself; the context is then 0.
        while (control != nullptr && control->GetParent() != m_frame.FormView()) {
            control = control->GetParent();
        }
        context = control != nullptr ? HelpContextFor(FormHelpIds(), control->GetId()) : 0;
    }
    m_app.Help().DisplayContext(context);
}

void CHelpController::ViewLog() {
    if (!platform::StartProgram({GetFullPath("Netjot.exe")}, GetAppDirectory()).Started()) {
        m_app.Ui().MessageBox(std::string(LoadString(StringId::LogViewerFailed)), MsgIcon::Error,
                              MsgButtons::Ok);
    }
}

void CHelpController::DefineLetterTemplates() {
    const std::string path = GetFullPath("TemlatesHelp.rtf");
    if (!platform::FileExists(path)) {
        m_app.Ui().MessageBox(std::string(LoadString(StringId::TemplateHelpMissing)),
                              MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    // Opened read-only, so the instructions are not saved over by accident.
    platform::MakeReadOnly(path);
    // Comes after the file is made read-only, so that it is already protected when it opens.
    ShellOpen(m_app.Ui(), path);
}

}  // namespace orbly::app
