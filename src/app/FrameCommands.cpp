// The main window's commands that act on the options, the book's files, help and the fields.
#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/printdlg.h>
#include <wx/textentry.h>
#include <wx/toolbar.h>

#include "app/AboutDialog.h"
#include "app/AutoSaveTimer.h"
#include "app/FrameRules.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/OBApp.h"
#include "core/Assistants.h"
#include "core/CommandIds.h"
#include "core/HelpTopics.h"
#include "core/Launching.h"
#include "core/OBDoc.h"
#include "core/ProgramFiles.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Shortcut.h"
#include "ui/FieldUndo.h"
#include "ui/TabWindow.h"
#include "ui/WxText.h"
#include "views/DlgPrefixPostfix.h"
#include "views/OBFormView.h"
#include "views/OBTreeView.h"

namespace orbly::app {

using ui::Text;

// ---------------------------------------------------------------- option commands

void CMainFrame::Toggle(int command) {
    // The lookups by command here, in Organize, in SetMode and in SetTabAlignment are dereferenced
    // untested, so callers may pass only the ids that those functions know.
    CSettings& settings = m_app.Settings();
    ToggleFlag(*ToggledSetting(settings, command));
    settings.Save();
    // The flag is flipped and saved before this point, so the timer and the tree act on the new
    // value. ExpandAddressBook is called whichever way the flag went.
    if (command == cmd::ID_AUTOSAVE) {
        m_autosave->Follow(m_app.Settings());
    } else if (command == cmd::ID_EXPAND_BOOK) {
        pTreeView->ExpandAddressBook();
    }
}

void CMainFrame::Organize(int command) {
    CSettings& settings = m_app.Settings();
    const int organizeBy = *OrganizeByFor(command);
    // Choosing the order already in use ends here, without a save or a refresh of the views.
    if (settings.nOrganizeBy == organizeBy) {
        return;
    }
    settings.nOrganizeBy = organizeBy;
    settings.Save();
    pTreeView->Refresh();
    // The form is refreshed after the tree, because it shows the item that the tree has selected
    // once its own refresh is done.
    pFormView->Refresh(pTreeView->GetCurSelItemData());
}

void CMainFrame::SetMode(int command) {
    CSettings& settings = m_app.Settings();
    // The setting is changed in memory only; the save of nActiveView is in OnTabSelected.
    settings.nActiveView = static_cast<int>(*AssistantForModeCommand(command));
    m_tabs->ActivateTab(settings.nActiveView);
}

void CMainFrame::OnTabSelected(int index) {
    CSettings& settings = m_app.Settings();
    settings.nActiveView = index;
    settings.Save();
    ShowStatusMsg(InfoFor(AssistantForMode(index)).modeTip, true);
    // The first selection skips the refresh and only sets the flag below. From the second
    // selection on, the tree is refreshed each time.
    if (m_tabSelectedOnce) {
        pTreeView->Refresh();
    }
    m_tabSelectedOnce = true;
}

void CMainFrame::SetTabAlignment(int command) {
    CSettings& settings = m_app.Settings();
    settings.nTabAlignment = *TabAlignmentFor(command);
    settings.Save();
    m_tabs->SetTabStyle(settings.nTabAlignment);
}

void CMainFrame::ToggleToolbar(int command) {
    wxToolBar* toolbar = Toolbar(command);
    wxAuiPaneInfo& pane = m_aui.GetPane(toolbar);
    // The new state is the reverse of what the pane shows now, not of a stored setting. The AUI
    // manager applies it only on Update, so Show alone would change nothing on screen.
    pane.Show(!pane.IsShown());
    m_aui.Update();
}

// Returns an empty string when the program info names no startup link, which ToggleAutostart tests
// before it looks for the file.
std::string CMainFrame::StartupLinkFile() const {
    const std::string& link = m_app.Info().strStartupLink;
    return link.empty() ? std::string() : platform::CShortcut::DesktopFileName(link);
}

void CMainFrame::ToggleAutostart() {
    const std::string link = StartupLinkFile();
    // The link file is itself the on/off state and no setting is kept: an existing link is removed
    // and the method ends there.
    if (!link.empty() && platform::FileExists(link)) {
        platform::RemoveFile(link);
        return;
    }
    CreateShortcut(m_app.Info(), m_app.Ui(), platform::ProgramFile("orbly"), GetAppDirectory());
}

void CMainFrame::DefineLetterTemplates() {
    const std::string path = GetFullPath("TemlatesHelp.rtf");
    if (!platform::FileExists(path)) {
        m_app.Ui().MessageBox(std::string(LoadString(StringId::TemplateHelpMissing)),
                              MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    // Opened read-only, so the instructions are not saved over by accident.
    platform::MakeReadOnly(path);
    // This has to follow MakeReadOnly, or the program that opens the file could find it still
    // writable.
    ShellOpen(m_app.Ui(), path);
}

void CMainFrame::DefinePrefixPostfix() {
    CSettings& settings = m_app.Settings();
    views::CDlgPrefixPostfix dialog(this, settings.arrPrefixes, settings.arrPostfixes);
    // Cancel leaves before either list is stored or the book is marked as changed.
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    // The lists are kept in the book: it has changed.
    settings.arrPrefixes = dialog.Prefixes();
    settings.arrPostfixes = dialog.Postfixes();
    // The change is recorded by the modified flag, set through the tree, and not by
    // Settings().Save as in Toggle or Organize. As in Organize, the tree is then refreshed before
    // the form.
    pTreeView->SetModifiedFlag();
    pTreeView->Refresh();
    pFormView->Refresh(pTreeView->GetCurSelItemData());
}

void CMainFrame::ViewLog() {
    // Only a failure to start the program brings up the message; how it ends is not looked at.
    if (!platform::StartProgram({GetFullPath("Netjot.exe")}, GetAppDirectory()).Started()) {
        m_app.Ui().MessageBox(std::string(LoadString(StringId::LogViewerFailed)), MsgIcon::Error,
                              MsgButtons::Ok);
    }
}

// ---------------------------------------------------------------- file commands

void CMainFrame::FileNew() {
    // When NewDocument returns false, the views and the frame stay as they are.
    if (m_app.Doc().NewDocument()) {
        m_app.Views().InitialUpdateAll();
        OnBookChanged();
    }
}

void CMainFrame::FileOpen() {
    // With wxFD_FILE_MUST_EXIST the dialog itself refuses a name that has no file.
    wxFileDialog dialog(this, "Open", wxEmptyString, wxEmptyString, Text(StringId::OpenFilter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    if (m_app.Doc().OpenDocument(dialog.GetPath().utf8_string())) {
        m_app.Views().InitialUpdateAll();
        OnBookChanged();
    }
}

void CMainFrame::OpenRecent(int command) {
    const auto index = static_cast<std::size_t>(command - cmd::ID_FILE_MRU_FILE1);
    CRecentFileList& recent = m_app.RecentFiles();
    // The id range may be longer than the list. With 3 books the valid indexes are 0 to 2, so
    // ID_FILE_MRU_FILE1 + 3 gives 3 and nothing happens. An id below the first would turn into a
    // huge unsigned value and be turned away as well.
    if (index >= recent.Items().size()) {
        return;
    }
    // This is a copy, so the path stays valid whatever the calls below do to the list.
    const std::string path = recent.Items()[index];
    // The question about unsaved changes must come before OnOpenDocument, which gives up the
    // present book even when the new one can't be read.
    if (!m_app.Doc().SaveModified()) {
        return;
    }
    if (m_app.Doc().OnOpenDocument(path)) {
        m_app.Views().InitialUpdateAll();
        OnBookChanged();
    } else {
        // The book could not be read: the document has told why and is empty now.
        recent.Remove(index);
        recent.Save(m_app.Profile());
        // The views need this after a failure too, or they would go on showing records of the book
        // that is gone.
        m_app.Views().InitialUpdateAll();
        RebuildRecentFiles();
        UpdateTitle();
    }
}

void CMainFrame::FileSave(bool saveAs) {
    COBDoc& doc = m_app.Doc();
    // Save As hands DoSave an empty name, while plain Save goes through DoFileSave. If either
    // returns false, the frame is not told of a change.
    const bool saved = saveAs ? doc.DoSave("") : doc.DoFileSave();
    if (saved) {
        OnBookChanged();
    }
}

void CMainFrame::About() {
    CAboutDlg dialog(this, m_app.Info().strAppTitle, m_app.Ui());
    dialog.ShowModal();
}

// Turns the focus into a help context number: one fixed number for the tree, and for a form field
// the number that FormHelpIds lists for its control id. With the focus elsewhere or nowhere the
// number stays 0, and DisplayContext is still called with it.
void CMainFrame::HelpForFocus() {
    wxWindow* focus = wxWindow::FindFocus();
    std::uint32_t context = 0;
    if (focus != nullptr && (focus == pTreeView || pTreeView->IsDescendant(focus))) {
        context = kDirectoryHelp;
    } else if (focus != nullptr && pFormView->IsDescendant(focus)) {
        // A combo box's edit part is a child of the control that carries the id.
        wxWindow* control = focus;
        // Climbs until control is a direct child of the form. If the focus is an edit part inside
        // a combo box, the part's parent is the combo and not the form, so control moves up once;
        // the combo's parent is the form, the loop ends, and the combo's id is looked up.
        while (control != nullptr && control->GetParent() != pFormView) {
            control = control->GetParent();
        }
        context = control != nullptr ? HelpContextFor(FormHelpIds(), control->GetId()) : 0;
    }
    m_app.Help().DisplayContext(context);
}

void CMainFrame::NextPane() {
    // The focus goes to the form only when the tree has it. From anywhere else, the form included,
    // it goes to the tree.
    if (pTreeView->HasFocus()) {
        pFormView->SetFocus();
    } else {
        pTreeView->SetFocus();
    }
}

// ---------------------------------------------------------------- editing in the form's fields

wxTextEntry* CMainFrame::FocusedEntry() {
    wxWindow* focus = wxWindow::FindFocus();
    // Tries the focused window and then its parents, since the focus may be in an inner part of
    // the control that is the text entry. The search ends at the top-level window, so it does not
    // run on into an owner window.
    for (wxWindow* w = focus; w != nullptr; w = w->GetParent()) {
        if (auto* entry = dynamic_cast<wxTextEntry*>(w)) {
            return entry;
        }
        if (w->IsTopLevel()) {
            break;
        }
    }
    return nullptr;
}

bool CMainFrame::TreeIsActive() const {
    wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && (focus == pTreeView || pTreeView->IsDescendant(focus));
}

void CMainFrame::EditCommand(int command) {
    if (TreeIsActive()) {
        if (command == cmd::ID_EDIT_COPY) {
            pTreeView->EditCopy();
        } else if (command == cmd::ID_EDIT_PASTE) {
            pTreeView->EditPaste();
        }
        // The tree takes only Copy and Paste. Returning for Cut as well keeps the command from
        // reaching FocusedEntry.
        return;
    }
    wxTextEntry* entry = FocusedEntry();
    if (entry == nullptr) {
        return;
    }
    switch (command) {
        case cmd::ID_EDIT_COPY:
            entry->Copy();
            break;
        case cmd::ID_EDIT_CUT:
            entry->Cut();
            break;
        case cmd::ID_EDIT_PASTE:
            entry->Paste();
            break;
        default:
            break;
    }
}

// Follows the same branches as EditCommand. A command added to one needs its case in the other, or
// it would be enabled without effect or never enabled. The second value of each result is the
// checked state, which these commands don't use.
CommandState CMainFrame::EditCommandState(int command) const {
    if (TreeIsActive()) {
        switch (command) {
            case cmd::ID_EDIT_COPY:
                return {pTreeView->UpdateEditCopy(), false};
            case cmd::ID_EDIT_PASTE:
                return {pTreeView->UpdateEditPaste(), false};
            default:
                return {false, false};
        }
    }
    wxTextEntry* entry = FocusedEntry();
    if (entry == nullptr) {
        return {false, false};
    }
    switch (command) {
        case cmd::ID_EDIT_COPY:
            return {entry->CanCopy(), false};
        case cmd::ID_EDIT_CUT:
            return {entry->CanCut(), false};
        case cmd::ID_EDIT_PASTE:
            return {entry->CanPaste(), false};
        default:
            return {false, false};
    }
}

}  // namespace orbly::app
