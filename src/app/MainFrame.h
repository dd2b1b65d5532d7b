// The main window: the directory and the contact form side by side inside the mode tabs, the
// menu, six toolbars, the status bar and the tray icon. It runs the commands that belong to no
// single view and passes the others on.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/CommandHost.h"
#include "core/CommandTable.h"
#include "core/StringTable.h"
#include "core/UndoCommands.h"
#include "options/ConfigSheets.h"
#include "options/OptionPages.h"
#include "options/ui/OptionsController.h"

class wxSplitterWindow;
class wxToolBar;

namespace orbly::widgets {
class CTabWindow;
}
namespace orbly::views {
class CDirectoryPane;
class COBTreeView;
class COBFormView;
}  // namespace orbly::views

namespace orbly::print {
class CPrintController;
}
namespace orbly::sync {
class CSyncController;
}

namespace orbly::app {

class CAutoSaveTimer;
class CBookFileController;
class CEditController;
class CHelpController;
class CHistoryController;

class COBApp;
class CTrayIcon;

class CMainFrame final : public wxFrame, public ICommandHost, public options::IOptionWindows {
public:
    explicit CMainFrame(COBApp& app);
    ~CMainFrame() override;

    // The context of the features' commands: the form's, with the directory's selection.
    CommandContext Context(const CommandArgs& args) override;
    void ShowChange(long hint) override;

    // Runs a command as its menu item does; false when it is not handled or disabled.
    bool ExecuteCommand(int command);
    print::CPrintController& Printing() { return *m_print; }
    bool TabSelectedOnce() const { return m_tabSelectedOnce; }
    CAutoSaveTimer& AutoSave() { return *m_autosave; }
    // Queues a command; it runs after the current event.
    void PostCommand(int command);
    CommandState GetCommandState(int command) const { return m_commands.State(command); }

    // The first pane of the status bar, or the form's message area when `asTip`.
    void ShowStatusMsg(const std::string& text, bool asTip);
    void ShowStatusMsg(StringId id, bool asTip);
    std::uint32_t GetCurItemData() const;

    // Applies the saved placement and shows the window as nWinState says.
    void LoadWindowPosition();
    // On the first start: a size that shows the toolbars, the directory's names and the whole
    // form.
    void FitToContent();
    void SaveWindowState();
    // The question before the session ends: true when the program may end.
    bool QueryEndSession();
    // The book was opened, created or saved: caption, recent files, autosave.
    void OnBookChanged();
    void UpdateTitle();
    // Undo, Redo and Find Duplicates; their menu texts are kept up at idle, so that a menu is
    // laid out for its texts before it opens.
    CHistoryController& History() { return *m_history; }
    // The File menu lists the recent books again.
    void RebuildRecentFiles();
    // The window from the tray or from behind others, shown and raised.
    void OpenFromTray();
    // A book another start of the program was given: opened here, after the question about
    // unsaved changes; nothing happens when it is the open book.
    void OpenBookFromElsewhere(const std::string& path);

    // What the option commands ask of the window.
    wxWindow& OptionsParent() override;
    std::string BookPath() const override;
    void RefreshViews() override;
    void MarkBookChanged() override;
    void FollowAutosave() override;
    void ExpandAddressBook() override;
    void ActivateMode(int view) override;
    unsigned int TabStyle() const override;
    void SetTabStyle(unsigned int style) override;

    views::COBTreeView* TreeView() const { return pTreeView; }
    views::CDirectoryPane* DirectoryPane() const { return m_directoryPane; }
    views::COBFormView* FormView() const { return pFormView; }
    widgets::CTabWindow* Tabs() const { return m_tabs; }
    wxSplitterWindow* Splitter() const { return m_splitter; }
    wxToolBar* Toolbar(int id) const;
    bool IsToolbarShown(int id) const;
    int WinState() const { return nWinState; }
    bool RestoredMaximized() const { return m_restoredMaximized; }

private:
    void CreateBars();
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                   const wxString& name) override;
    void CreateClient();
    void CreateControllers();
    void RegisterCommands();
    void ShowViewMenu(const wxPoint& screenPoint);

    void OnMenu(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnTabSelected(int index);
    void OnIdle(wxIdleEvent& event);
    void OnMoveOrSize();

    // Commands.
    void SetMode(int command);
    void ToggleToolbar(int command);
    // The autostart link as the General page and the Autostart command create and delete it.
    options::AutostartLink Autostart();
    std::string StartupLinkFile() const;
    void HideToTray();
    void StopUsing();
    void NextPane();

    COBApp& m_app;
    CCommandTable m_commands;
    wxAuiManager m_aui;
    std::map<int, wxToolBar*> m_toolbars;
    wxMenu* m_fileMenu = nullptr;
    std::unique_ptr<CTrayIcon> m_tray;
    std::unique_ptr<print::CPrintController>
        m_print;                                    // printing, with the printer and paper chosen
    std::unique_ptr<sync::CSyncController> m_sync;  // sharing the book
    std::unique_ptr<options::COptionsController> m_options;
    std::unique_ptr<CBookFileController> m_files;
    std::unique_ptr<CHelpController> m_help;
    std::unique_ptr<CEditController> m_edit;
    // Whether the tab window has reported a selection: the first one (at start-up) does not
    // rebuild the directory.
    bool m_tabSelectedOnce = false;
    std::unique_ptr<CHistoryController> m_history;
    std::unique_ptr<CAutoSaveTimer> m_autosave;
    widgets::CTabWindow* m_tabs = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    views::CDirectoryPane* m_directoryPane = nullptr;  // the search field and the directory
    views::COBTreeView* pTreeView = nullptr;
    views::COBFormView* pFormView = nullptr;
    wxRect m_normalRect;
    std::string m_statusIdle;
    std::string m_indicators[3];

    bool bExiting = false;
    bool bRemoveStartupLink = false;
    int nWinState = 5;
    bool m_restoredMaximized = false;
};

}  // namespace orbly::app
