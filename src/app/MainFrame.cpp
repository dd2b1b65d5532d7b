/*
 * Builds the main window, routes its commands and carries its state from one run to the next. The
 * constructor makes the bars, then the two views, then the controllers that work on them, and last
 * fills one command table from all of these. Menu and toolbar events, keys and the tray icon end
 * in that table, and the same table answers whether an item is enabled or checked. Idle time
 * refreshes the caption, the history texts and the lock indicators. Closing stores layout and
 * settings first, then either hides the window or destroys it, as the exit flag, the instance and
 * the tray decide.
 */
#include "app/MainFrame.h"
#include "app/AutoSaveTimer.h"
#include "app/HistoryController.h"

#include <wx/aui/auibar.h>
#include <wx/cshelp.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/taskbar.h>
#include <wx/textentry.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "app/BookFileController.h"
#include "app/EditController.h"
#include "app/HelpController.h"
#include "app/HelpWindow.h"
#include "app/MenuLayout.h"
#include "app/OBApp.h"
#include "app/StartupRules.h"
#include "app/TrayIcon.h"
#include "app/WxMenus.h"
#include "core/Assistants.h"
#include "core/CommandIds.h"
#include "core/HelpTopics.h"
#include "core/OBDoc.h"
#include "core/ProgramFiles.h"
#include "exchange/ui/ExchangeCommands.h"
#include "options/OptionCommands.h"
#include "options/ui/OptionsController.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Shortcut.h"
#include "print/ui/PrintController.h"
#include "sync/ui/SyncController.h"
#include "views/DirectoryPane.h"
#include "views/OBFormView.h"
#include "views/OBTreeView.h"
#include "widgets/CommandImages.h"
#include "widgets/GtkIntegration.h"
#include "widgets/StatusBar.h"
#include "widgets/TabWindow.h"
#include "widgets/WindowPlacement.h"
#include "widgets/WxIds.h"
#include "widgets/WxText.h"

namespace orbly::app {

namespace {

using widgets::Text;
using widgets::Utf8;

// The constructor reads the toolbar arrangement under this key and OnClose writes it, so a new
// name drops the arrangements users have stored.
constexpr const char* kToolbarLayout = "ToolbarSys2";
// Pane 0 holds messages and panes 1 to 3 the lock keys; OnIdle relies on this when it writes
// indicator i to pane i + 1.
constexpr int kStatusPanes = 4;

}  // namespace

namespace {
// Room a toolbar band takes beside its tools: the gripper and the gaps between bands.
constexpr int kToolbarGripperAndGap = 8;
}  // namespace

// Runs after CreateClient, because the edit controller takes references to both views, and before
// RegisterCommands, which calls into the controllers made here.
void CMainFrame::CreateControllers() {
    m_files = std::make_unique<CBookFileController>(*this, m_app);
    m_help = std::make_unique<CHelpController>(*this, m_app);
    m_history = std::make_unique<CHistoryController>(*this, m_app);
    m_edit = std::make_unique<CEditController>(*pTreeView, *pFormView);
    m_print = std::make_unique<print::CPrintController>(*this, *this, &m_app.Profile());
    m_sync = std::make_unique<sync::CSyncController>(
        *this, m_app.Doc(), m_app.Ui(),
        sync::CSyncController::Hooks{
            [this] {
                // m_options is still null while this hook is being made. The lambda captures the
                // frame and reads the member when it is called, so the sync controller can be
                // built first.
                return m_options->ShowConfigSheet(options::ConfigSheet::General,
                                                  options::ConfigPage::Sync);
            },
            [this] { m_app.Views().UpdateAllViews(nullptr, kHintRebuild); }});
    // Comes after m_sync, whose password store it is handed.
    m_options = std::make_unique<options::COptionsController>(
        *this, *this, m_app.Settings(), m_app.Ui(), Autostart(), m_sync->Passwords());
}

// The order of the steps matters: the AUI manager needs its window before panes are added, the
// controllers need the views, and a stored layout can be applied once the panes exist. The window
// is not shown here; LoadWindowPosition does that.
CMainFrame::CMainFrame(COBApp& app)
    : wxFrame(nullptr, wxID_ANY, Utf8(app.Info().strAppTitle)), m_app(app) {
    CWindowSettings& store = m_app.WindowStore();
    const wxPoint pos(store.X().value_or(wxDefaultCoord), store.Y().value_or(wxDefaultCoord));
    const wxSize size(store.CX().value_or(780), store.CY().value_or(600));
    SetSize(wxRect(pos, size));
    // The stored state counts when saving the window state is switched on; otherwise each start
    // begins as a normal window, even if the last run ended hidden in the tray.
    nWinState =
        m_app.Settings().bSaveWindowState == 1 ? store.WinState() : CWindowSettings::kShowNormal;
    SetIcons(widgets::AppIcons());
    // Smaller than this the window shows too little to use; the bound also keeps the menu bar
    // from being squeezed below its own width while the window manager decorates the window.
    SetMinSize(FromDIP(wxSize(480, 360)));
    // Gives SaveWindowState a usable rectangle even if the window is never moved or resized while
    // it is shown.
    m_normalRect = GetRect();

    m_aui.SetManagedWindow(this);
    CreateBars();
    CreateClient();
    m_autosave = std::make_unique<CAutoSaveTimer>(m_app.Doc());
    CreateControllers();
    RegisterCommands();

    m_tray = std::make_unique<CTrayIcon>(Utf8(m_app.Info().strAppTitle),
                                         [this](int command) { ExecuteCommand(command); });

    const std::string layout =
        m_app.Profile().GetProfileString(CWindowSettings::kSection, kToolbarLayout, "");
    // The perspective refers to panes by name, so it is loaded after CreateBars and CreateClient
    // have added them. Passing false leaves the layout to the Update call below, which is needed
    // with or without a stored perspective.
    if (!layout.empty()) {
        m_aui.LoadPerspective(Utf8(layout), false);
    }
    m_aui.Update();

    Bind(wxEVT_MENU, &CMainFrame::OnMenu, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateUI, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    // Bound after the window is built, so the sizes it passes through during construction do not
    // reach OnMoveOrSize. Skip lets wxWidgets go on with its own handling.
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        OnMoveOrSize();
        event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        OnMoveOrSize();
        event.Skip();
    });
    Bind(wxEVT_HELP, [this](wxHelpEvent& event) {
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        std::uint32_t context = 0;
        // The directory counts as one help subject, whichever of its child windows asks. Other
        // windows are looked up by their control id, and with no window the context stays 0.
        if (window != nullptr &&
            (window == m_directoryPane || m_directoryPane->IsDescendant(window))) {
            context = kDirectoryHelp;
        } else if (window != nullptr) {
            context = HelpContextFor(FormHelpIds(), window->GetId());
        }
        m_app.Help().DisplayContext(context);
    });
    // Vetoing asks the system to keep the session, which happens when the question about unsaved
    // changes is cancelled.
    Bind(wxEVT_QUERY_END_SESSION, [this](wxCloseEvent& event) {
        if (!QueryEndSession()) {
            event.Veto();
        }
    });
}

// The AUI manager has pushed an event handler onto this frame and must be detached with UnInit
// before the frame goes away.
CMainFrame::~CMainFrame() {
    if (m_tray) {
        m_tray->RemoveIcon();
    }
    m_aui.UnInit();
    m_app.FrameDestroyed();
}

// wxFrame calls this from CreateStatusBar, which lets the frame supply its own status bar class.
// The frame owns the result as its child.
wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id,
                                           const wxString& name) {
    auto* status = new widgets::CStatusBar(this, id, style, name);
    status->SetFieldsCount(number);
    return status;
}

void CMainFrame::CreateBars() {
    // Status bar: the message pane, then Caps Lock, Num Lock and Scroll Lock.
    wxStatusBar* status = CreateStatusBar(kStatusPanes);
    // The indicator panes get a fixed width measured from a sample text plus 16 pixels, so they
    // follow the font. The -1 gives the message pane whatever width is left.
    const int indicator = status->GetTextExtent("SCRL").x + 16;
    const int widths[kStatusPanes] = {-1, indicator, indicator, indicator};
    status->SetStatusWidths(kStatusPanes, widths);
    m_statusIdle = std::string(LoadString(StringId::IdleMessage));
    SetStatusText(Utf8(m_statusIdle), 0);
    status->Bind(wxEVT_RIGHT_DOWN, [this, status](wxMouseEvent& event) {
        ShowViewMenu(status->ClientToScreen(event.GetPosition()));
    });

    wxMenuBar* bar = new wxMenuBar;
    for (const MenuEntry& popup : MainMenu()) {
        wxMenu* menu = BuildMenu(popup.children);
        bar->Append(menu, Utf8(popup.text));
        // RebuildRecentFiles edits the menu through this pointer, so the text compared here must
        // stay equal to the label of the File popup in MainMenu().
        if (popup.text == "&File") {
            m_fileMenu = menu;
        }
    }
    SetMenuBar(bar);
    // The keys: a text field keeps its editing keys, every other key of the table runs its
    // command wherever the focus is. The menus only show them.
    widgets::LeaveMenuKeysToTheWindow(*this);
    // The character hook sees a key before the focused control does. The search field is tested
    // ahead of the general text field case, since its keys are looked up under their own focus
    // kind.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const std::optional<Accelerator> key = KeyOf(event);
        wxWindow* focus = wxWindow::FindFocus();
        const KeyFocus where =
            focus != nullptr && (focus == &m_directoryPane->SearchField() ||
                                 m_directoryPane->SearchField().IsDescendant(focus))
                ? KeyFocus::SearchField
                : (dynamic_cast<wxTextEntry*>(focus) != nullptr ? KeyFocus::TextField
                                                                : KeyFocus::Other);
        const int command = key ? CommandForKey(*key, where) : 0;
        // No command belongs to this key at this focus, so Skip hands it to the control, where
        // typing goes on as usual.
        if (command == 0) {
            event.Skip();
            return;
        }
        // The key is used up even when its command is disabled; the form then tells the user why
        // nothing happened.
        if (!ExecuteCommand(command)) {
            pFormView->ExplainRefusal(command);
        }
    });

    // The six toolbars as bands that can be moved, docked on any side or floated.
    int row = 0;
    int position = 0;
    for (const ToolbarLayout& layout : Toolbars()) {
        auto* toolbar = new wxToolBar(this, widgets::ToWxId(layout.id), wxDefaultPosition,
                                      wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER);
        toolbar->SetName(Utf8(layout.name));
        toolbar->SetToolBitmapSize(wxSize(16, 16));
        for (const int command : layout.buttons) {
            // A 0 in the button list stands for a separator, not for a command.
            if (command == 0) {
                toolbar->AddSeparator();
                continue;
            }
            // OnUpdateUI sets a check mark on items that are checkable, so a button that shows an
            // on or off state has to be created as a check tool here.
            const wxItemKind kind =
                (command == cmd::ID_SOUNDS_OFF || command == cmd::ID_EXPAND_BOOK ||
                 command == cmd::ID_QUICK_DIALER || options::OrganizeByFor(command).has_value())
                    ? wxITEM_CHECK
                    : wxITEM_NORMAL;
            toolbar->AddTool(widgets::ToWxId(command), Utf8(CommandTipText(command)),
                             widgets::CommandImage(command), Utf8(CommandTipText(command)), kind);
            toolbar->SetToolLongHelp(widgets::ToWxId(command), Utf8(CommandStatusText(command)));
        }
        toolbar->Realize();
        toolbar->Bind(wxEVT_RIGHT_DOWN, [this, toolbar](wxMouseEvent& event) {
            ShowViewMenu(toolbar->ClientToScreen(event.GetPosition()));
        });
        // The layout id doubles as the command that toggles the toolbar, which is why
        // ToggleToolbar can look a toolbar up by its command number.
        m_toolbars[layout.id] = toolbar;
        // Two rows of three bands, in the order Main, Commands, Organization / Edit, Options,
        // Multiple Entries.
        m_aui.AddPane(toolbar, wxAuiPaneInfo()
                                   .Name(Utf8(layout.name))
                                   .Caption(Utf8(layout.name))
                                   .ToolbarPane()
                                   .Top()
                                   .Row(row)
                                   .Position(position)
                                   .Gripper()
                                   .LeftDockable(true)
                                   .RightDockable(true));
        // Positions run 0, 1, 2 and then start again in the next row: the third toolbar gets row
        // 0, position 2, and the fourth row 1, position 0.
        if (++position == 3) {
            position = 0;
            ++row;
        }
    }
}

// Nests the views inside the tabs: the tab window holds the splitter, and the splitter holds the
// directory pane and the form. The tree belongs to the directory pane, so pTreeView is a borrowed
// pointer. wxWidgets deletes these windows with their parents.
void CMainFrame::CreateClient() {
    CSettings& settings = m_app.Settings();
    m_tabs = new widgets::CTabWindow(this, settings.nTabAlignment);
    m_splitter = new wxSplitterWindow(m_tabs, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_LIVE_UPDATE | wxSP_3DSASH);
    m_splitter->SetMinimumPaneSize(0);
    m_directoryPane = new views::CDirectoryPane(m_splitter, m_app.Doc(), m_app.Views(), m_app.Ui());
    pTreeView = &m_directoryPane->Tree();
    pFormView = new views::COBFormView(m_splitter, m_app.Doc(), m_app.Views(), m_app.Ui());
    pFormView->SetTreeView(pTreeView);
    // Only the first instance updates the advertisements.
    if (m_app.IsFirstInstance()) {
        pFormView->EnableAdsUpdate();
    }
    const CWindowSettings& store = m_app.WindowStore();
    m_splitter->SplitVertically(m_directoryPane, pFormView, store.Column0());
    // With gravity 0 the directory keeps its width when the window is resized, and the form takes
    // the whole difference.
    m_splitter->SetSashGravity(0.0);
    m_tabs->SetContent(m_splitter);

    // The pictures are matched to Assistants() by position, so a new assistant needs its picture
    // at the same place in this array.
    const wxBitmap icons[] = {
        widgets::PictureBitmap(1101, wxSize(16, 16)), widgets::PictureBitmap(1102, wxSize(16, 16)),
        widgets::PictureBitmap(1104, wxSize(16, 16)), widgets::PictureBitmap(1105, wxSize(16, 16))};
    std::size_t index = 0;
    for (const AssistantInfo& tab : Assistants()) {
        m_tabs->AddTab(Utf8(tab.tabLabel), Utf8(tab.tabTip), icons[index++]);
    }
    // Attached before the stored tab is activated, so a selection reported by that call is handled
    // too. OnTabSelected writes to the form, which therefore has to exist by now.
    m_tabs->onSelect = [this](int tab) { OnTabSelected(tab); };
    m_aui.AddPane(m_tabs, wxAuiPaneInfo().Name("Client").CenterPane().PaneBorder(false));
    m_tabs->ActivateTab(settings.nActiveView);
}

// Returns null for an id that has no toolbar.
wxToolBar* CMainFrame::Toolbar(int id) const {
    const auto it = m_toolbars.find(id);
    return it != m_toolbars.end() ? it->second : nullptr;
}

// GetPane is not a const method in wxWidgets, though looking up a pane changes nothing here; hence
// the cast.
bool CMainFrame::IsToolbarShown(int id) const {
    wxToolBar* toolbar = Toolbar(id);
    return toolbar != nullptr && const_cast<wxAuiManager&>(m_aui).GetPane(toolbar).IsShown();
}

// Builds a fresh copy of the View menu for each click. UpdateUI sends the copy through OnUpdateUI,
// so its check marks are current, and PopupMenu returns after the menu has closed, so the copy can
// then be deleted.
void CMainFrame::ShowViewMenu(const wxPoint& screenPoint) {
    const MenuEntry* view = FindPopup(MainMenu(), "&View");
    std::unique_ptr<wxMenu> menu(BuildMenu(view->children));
    menu->UpdateUI(this);
    PopupMenu(menu.get(), ScreenToClient(screenPoint));
}

// ---------------------------------------------------------------- window commands

void CMainFrame::SetMode(int command) {
    CSettings& settings = m_app.Settings();
    // The command must stand for a mode, since the optional is read without a test. The state rule
    // in RegisterCommands disables ids in the range that have none.
    settings.nActiveView = static_cast<int>(*AssistantForModeCommand(command));
    m_tabs->ActivateTab(settings.nActiveView);
}

// Records the mode at once instead of waiting for the window to close. The tree is refreshed from
// the second selection on.
void CMainFrame::OnTabSelected(int index) {
    CSettings& settings = m_app.Settings();
    settings.nActiveView = index;
    settings.Save();
    ShowStatusMsg(InfoFor(AssistantForMode(index)).modeTip, true);
    if (m_tabSelectedOnce) {
        pTreeView->Refresh();
    }
    m_tabSelectedOnce = true;
}

void CMainFrame::ToggleToolbar(int command) {
    wxToolBar* toolbar = Toolbar(command);
    wxAuiPaneInfo& pane = m_aui.GetPane(toolbar);
    // The pane info is a reference into the manager, so this changes the stored state; the screen
    // follows at Update.
    pane.Show(!pane.IsShown());
    m_aui.Update();
}

// Empty when the application has no startup link name. Callers that test for the file must allow
// for that.
std::string CMainFrame::StartupLinkFile() const {
    const std::string& link = m_app.Info().strStartupLink;
    return link.empty() ? std::string() : platform::CShortcut::DesktopFileName(link);
}

// Serves both the next and the previous pane command, as with two panes either direction leads to
// the other one. Focus outside the directory, or no focus at all, moves to the tree.
void CMainFrame::NextPane() {
    wxWindow* focus = wxWindow::FindFocus();
    if (focus != nullptr && (focus == m_directoryPane || m_directoryPane->IsDescendant(focus))) {
        pFormView->SetFocus();
    } else {
        pTreeView->SetFocus();
    }
}

// Bundles three callbacks: whether the link exists, create it, and delete it. Each works out the
// file when called, so the answer reflects the disk at that moment.
options::AutostartLink CMainFrame::Autostart() {
    return options::AutostartLink{[this] {
                                      const std::string link = StartupLinkFile();
                                      return !link.empty() && platform::FileExists(link);
                                  },
                                  [this] {
                                      CreateShortcut(m_app.Info(), m_app.Ui(),
                                                     platform::ExecutableFile("orbly"),
                                                     GetAppDirectory());
                                  },
                                  [this] { platform::RemoveFile(StartupLinkFile()); }};
}

// ---------------------------------------------------------------- what the options ask

wxWindow& CMainFrame::OptionsParent() {
    return *this;
}

std::string CMainFrame::BookPath() const {
    return m_app.Doc().GetPathName();
}

// The tree goes first, because the form is then filled from the item the tree has selected after
// its refresh.
void CMainFrame::RefreshViews() {
    pTreeView->Refresh();
    pFormView->Refresh(pTreeView->GetCurSelItemData());
}

void CMainFrame::MarkBookChanged() {
    pTreeView->SetModifiedFlag();
}

void CMainFrame::FollowAutosave() {
    m_autosave->Follow(m_app.Settings());
}

void CMainFrame::ExpandAddressBook() {
    pTreeView->ExpandAddressBook();
}

void CMainFrame::ActivateMode(int view) {
    m_tabs->ActivateTab(view);
}

unsigned int CMainFrame::TabStyle() const {
    return m_tabs->GetTabStyle();
}

void CMainFrame::SetTabStyle(unsigned int style) {
    m_tabs->SetTabStyle(style);
}

// ---------------------------------------------------------------- command routing

void CMainFrame::RegisterCommands() {
    using namespace cmd;
    CSettings& settings = m_app.Settings();
    auto& t = m_commands;
    auto checked = [](bool on) { return CommandState{true, on}; };

    m_files->Register(t);
    // The mode commands share one handler and one state rule over a range of ids. An id in the
    // range without a mode is reported as disabled, and the active mode as checked.
    t.Add(
        ID_MODE_DIALER, ID_MODE_LETTER, [this](int id) { SetMode(id); },
        [&settings](int id) {
            const auto mode = AssistantForModeCommand(id);
            return CommandState{mode.has_value(),
                                mode && AssistantForMode(settings.nActiveView) == *mode};
        });
    t.Add(
        ID_TOOLBAR_MAIN, ID_TOOLBAR_MULTIPLE, [this](int id) { ToggleToolbar(id); },
        [this, checked](int id) { return checked(IsToolbarShown(id)); });
    t.Add(
        ID_VIEW_STATUS_BAR,
        [this](int) {
            // Showing or hiding the bar does not lay the frame out again by itself; the size event
            // makes the client area take up or give back the space.
            GetStatusBar()->Show(!GetStatusBar()->IsShown());
            SendSizeEvent();
        },
        [this, checked](int) { return checked(GetStatusBar()->IsShown()); });
    t.Add(ID_HIDE, [this](int) { HideToTray(); });
    t.Add(ID_TRAY_OPEN, [this](int) { OpenFromTray(); });
    // The flag goes up before Close, since OnClose reads it to tell a real exit from a click on
    // the close button that may just hide the window.
    t.Add(ID_APP_EXIT, [this](int) {
        bExiting = true;
        Close();
    });
    t.Add(ID_STOP_USING, [this](int) { StopUsing(); });
    t.Add(ID_NEXT_PANE, ID_PREV_PANE, [this](int) { NextPane(); });
    t.Add(ID_SEARCH_DIRECTORY, [this](int) { m_directoryPane->FocusSearch(); });

    // The features' controllers, each with its commands and enabling rules.
    m_help->Register(t);
    m_history->Register(t);
    m_edit->Register(t);
    m_options->Register(t);
    pFormView->RegisterCommands(t);
    pTreeView->RegisterCommands(t);
    exchange::RegisterExchangeCommands(t, *this, *this);
    m_print->Register(t);
    m_sync->Register(t);
}

CommandContext CMainFrame::Context(const CommandArgs& args) {
    return pFormView->BuildContext(args);
}

void CMainFrame::ShowChange(long hint) {
    m_app.Views().UpdateAllViews(nullptr, hint);
}

bool CMainFrame::ExecuteCommand(int command) {
    return m_commands.Execute(command);
}

// Goes through the event queue and comes back in OnMenu, so the caller's own event handling is
// finished before the command runs.
void CMainFrame::PostCommand(int command) {
    wxCommandEvent event(wxEVT_MENU, widgets::ToWxId(command));
    event.SetEventObject(this);
    wxPostEvent(this, event);
}

void CMainFrame::OnMenu(wxCommandEvent& event) {
    const int command = widgets::FromWxId(event.GetId());
    // Ids that the table does not know are passed on, so wxWidgets and other handlers still get
    // their menu events.
    if (!m_commands.IsHandled(command)) {
        event.Skip();
        return;
    }
    m_commands.Execute(command);
}

void CMainFrame::OnUpdateUI(wxUpdateUIEvent& event) {
    // Menus and toolbars ask for their commands; the form's controls ask for themselves and
    // are left alone.
    const int id = widgets::FromWxId(event.GetId());
    const wxObject* asker = event.GetEventObject();
    const bool isCommand = wxDynamicCast(asker, wxMenu) != nullptr ||
                           wxDynamicCast(asker, wxToolBar) != nullptr || asker == this;
    // Without this test a form control whose id happened to match a command would be enabled or
    // disabled by that command's rule. Ids below 1 are not commands.
    if (!isCommand || id < 1) {
        event.Skip();
        return;
    }
    const CommandState state = m_commands.State(id);
    event.Enable(state.enabled);

    if (event.IsCheckable()) {
        event.Check(state.checked);
    }
}

// ---------------------------------------------------------------- status and caption

void CMainFrame::ShowStatusMsg(const std::string& text, bool asTip) {
    // Tips go to the form and leave the status bar's text alone. A plain message is dropped if
    // there is no status bar.
    if (asTip) {
        pFormView->ShowToolTip(text);
    } else if (GetStatusBar() != nullptr) {
        SetStatusText(widgets::Shown(text), 0);
    }
}

void CMainFrame::ShowStatusMsg(StringId id, bool asTip) {
    ShowStatusMsg(std::string(LoadString(id)), asTip);
}

std::uint32_t CMainFrame::GetCurItemData() const {
    return pTreeView->GetCurSelItemData();
}

void CMainFrame::UpdateTitle() {
    const wxString title =
        Utf8(m_app.Info().strAppTitle) + widgets::Shown(pTreeView->GetAppTitle());
    // Runs at each idle, so the caption is compared first and set just when it differs, which
    // spares the window manager needless updates.
    if (GetTitle() != title) {
        SetTitle(title);
    }
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    UpdateTitle();
    m_history->UpdateTexts();
    // The lock-key indicators.
    const widgets::LockKeys keys = widgets::LockKeyStates();
    const std::pair<bool, StringId> locks[] = {{keys.caps, StringId::IndicatorCaps},
                                               {keys.num, StringId::IndicatorNum},
                                               {keys.scroll, StringId::IndicatorScroll}};
    // Each indicator's last text is remembered and its pane rewritten on a change alone. Num Lock,
    // at i = 1, goes to pane 2; a key that is off gives an empty text.
    for (int i = 0; i < 3; ++i) {
        const std::string shown =
            locks[i].first ? std::string(LoadString(locks[i].second)) : std::string();
        if (shown != m_indicators[i]) {
            m_indicators[i] = shown;
            SetStatusText(Utf8(shown), i + 1);
        }
    }
}

// Brings what depends on the open book up to date. A book without a path yet is not entered in the
// recent files, but the menu, autosave and caption still follow it.
void CMainFrame::OnBookChanged() {
    if (const std::string& path = m_app.Doc().GetPathName(); !path.empty()) {
        m_app.RecentFiles().Add(path);
        m_app.RecentFiles().Save(m_app.Profile());
    }
    RebuildRecentFiles();
    m_autosave->Follow(m_app.Settings());
    UpdateTitle();
    // A book that is shared syncs as it is opened or saved (the sync's own save excepted).
    m_sync->BookChanged();
}

void CMainFrame::RebuildRecentFiles() {
    // The entries stand where "Recent Files" stands; with none that item shows, disabled.
    int position = -1;
    // Removes the old entries and keeps the place of the first one found. With entries at 7, 8 and
    // 9, position becomes 7 and stays valid, because the later removals lie behind it.
    for (int id = cmd::ID_FILE_MRU_FILE1; id <= cmd::kLastRecentFile; ++id) {
        size_t pos = 0;
        if (m_fileMenu->FindChildItem(widgets::ToWxId(id), &pos) != nullptr) {
            if (position < 0) {
                position = static_cast<int>(pos);
            }
            m_fileMenu->Destroy(widgets::ToWxId(id));
        }
    }
    if (position < 0) {
        return;
    }
    const auto& items = m_app.RecentFiles().Items();
    // The placeholder takes the first recent file id, so the next rebuild finds it by the loop
    // above and knows where to insert. With no item left in the range, the place in the menu would
    // be lost.
    if (items.empty()) {
        m_fileMenu->Insert(static_cast<size_t>(position), widgets::ToWxId(cmd::ID_FILE_MRU_FILE1),
                           Utf8(MenuLabel(FindCommand(MainMenu(), cmd::ID_FILE_MRU_FILE1)->text)));
        return;
    }
    // Entry i gets the id ID_FILE_MRU_FILE1 + i, so the list must not outgrow kLastRecentFile: an
    // entry beyond it would not be found and removed at the next rebuild.
    for (std::size_t i = 0; i < items.size(); ++i) {
        m_fileMenu->Insert(static_cast<size_t>(position) + i,
                           widgets::ToWxId(cmd::ID_FILE_MRU_FILE1 + static_cast<int>(i)),
                           widgets::Shown(m_app.RecentFiles().MenuText(i)),
                           Utf8(CommandStatusText(cmd::ID_FILE_MRU_FILE1)));
    }
}

// ---------------------------------------------------------------- window placement

void CMainFrame::OnMoveOrSize() {
    // Keeps the rectangle of the normal window alone. A maximised, minimised or hidden window
    // reports other bounds, and storing those would lose the size to go back to.
    if (IsShown() && !IsMaximized() && !IsIconized()) {
        m_normalRect = GetRect();
    }
}

// Stores edges that lie just past the window, while wxRect gives the last pixel inside. A window
// at x = 100 that is 780 wide has GetRight() 879 and is stored with 880; LoadWindowPosition takes
// the 1 off again.
void CMainFrame::SaveWindowState() {
    const wxRect r = m_normalRect;
    m_app.WindowStore().WriteWindowPlacement(PlacementOf(IsMaximized(), IsIconized() || !IsShown(),
                                                         r.GetLeft(), r.GetTop(), r.GetRight() + 1,
                                                         r.GetBottom() + 1));
    m_app.WindowStore().SetWinState(nWinState);
}

void CMainFrame::FitToContent() {
    // The directory as wide as its names (within reason), the form whole beside it, and every
    // toolbar band in full.
    const int treeWidth = std::clamp(pTreeView->WidthToShowNames(), 160, 360);
    // Lays the panes out now, so that the sizes and dock rows read below are current.
    m_aui.Update();
    const wxSize frame = GetSize();
    const wxSize pane = m_splitter->GetSize();
    const wxSize form = pFormView->DesignSize();
    const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    // The part of the frame outside the splitter, plus what should go inside it. With a frame of
    // 780, a splitter of 770, a tree of 200, a sash of 5, a form of 500 and a scrollbar of 15, the
    // width is 10 + 200 + 5 + 500 + 15 = 730.
    int width = frame.x - pane.x + treeWidth + m_splitter->GetSashSize() + form.x + scrollbar;
    const int height = frame.y - pane.y + form.y + 8;
    std::map<int, int> rows;  // toolbar row -> width of its bands
    for (const auto& [id, toolbar] : m_toolbars) {
        const wxAuiPaneInfo& info = m_aui.GetPane(toolbar);
        // Adds the bands that share a dock row; the widest row may then push the window beyond the
        // width its content needs.
        rows[info.dock_row] += toolbar->GetBestSize().x + 2 * kToolbarGripperAndGap;
    }
    for (const auto& [row, bands] : rows) {
        width = std::max(width, bands + (frame.x - GetClientSize().x));
    }
    // Falls back to the first display when the window is on none. The client area leaves out
    // panels and task bars, and the new size is capped by it.
    const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(this) == wxNOT_FOUND
                                        ? 0u
                                        : static_cast<unsigned>(wxDisplay::GetFromWindow(this)))
                              .GetClientArea();
    SetSize(std::min(width, screen.width), std::min(height, screen.height));
    m_splitter->SetSashPosition(treeWidth);
    m_normalRect = GetRect();
}

// Call this once the frame is built; it is the step that makes the window visible. A stored
// placement is applied when saving the window state is switched on, otherwise the constructor's
// size stands.
void CMainFrame::LoadWindowPosition() {
    const auto placement = m_app.WindowStore().ReadWindowPlacement();
    if (!placement && !m_app.WindowStore().CX()) {
        FitToContent();  // the first start: nothing stored yet
    }
    std::optional<wxRect> restored;
    if (placement && m_app.Settings().bSaveWindowState == 1) {
        const wxRect normal(wxPoint(placement->left, placement->top),
                            wxPoint(placement->right - 1, placement->bottom - 1));
        // An empty or reversed rectangle is ignored, which leaves the size the window already has.
        if (normal.width > 0 && normal.height > 0) {
            SetSize(normal);
            // Set by hand because OnMoveOrSize ignores a window that is not yet shown, and before
            // Maximize, so that leaving the maximised state later has this size on record.
            m_normalRect = normal;
            restored = normal;
        }
        m_restoredMaximized = RestoresMaximized(*placement);
        if (m_restoredMaximized) {
            Maximize();
        }
    }
    if (restored && !m_restoredMaximized) {
        widgets::KeepPlacement(*this, restored->GetPosition());
    }
    // A window left hidden in the tray comes back hidden only where there is a tray to bring
    // it back from.
    if (nWinState == CWindowSettings::kHidden && !wxTaskBarIcon::IsAvailable()) {
        nWinState = CWindowSettings::kShowNormal;
    }
    if (nWinState != CWindowSettings::kHidden) {
        Show();
    }
}

// ---------------------------------------------------------------- closing

void CMainFrame::OnClose(wxCloseEvent& event) {
    // Layout, settings and placement are written before the decision, so they are kept when the
    // window merely hides or when the user cancels the close.
    CWindowSettings& store = m_app.WindowStore();
    m_app.Profile().WriteProfileString(CWindowSettings::kSection, kToolbarLayout,
                                       m_aui.SavePerspective().utf8_string());
    store.SetPanes(m_directoryPane->GetSize().x, pFormView->GetSize().x, m_splitter->GetSize().y);
    // A window without a book leaves the last book as it was: the next start opens that one.
    if (!m_app.Doc().GetPathName().empty()) {
        m_app.Settings().strLastFile = m_app.Doc().GetPathName();
    }
    m_app.Settings().Save();
    SaveWindowState();

    // A close that cannot be vetoed must end the window, so it neither hides to the tray nor asks
    // about unsaved changes below.
    if (DecideClose(bExiting, m_app.IsFirstInstance(), wxTaskBarIcon::IsAvailable()) ==
            CloseAction::HideToTray &&
        event.CanVeto()) {
        HideToTray();
        event.Veto();
        return;
    }
    if (bRemoveStartupLink && platform::FileExists(StartupLinkFile())) {
        platform::RemoveFile(StartupLinkFile());
    }
    if (event.CanVeto() && !m_app.Doc().SaveModified()) {
        // The user cancelled, so the exit is called off. If the flag stayed up, the next click on
        // the close button would count as an exit instead of possibly hiding the window.
        bExiting = false;
        event.Veto();
        return;
    }
    Destroy();
}

// Asks about unsaved changes first, as a cancel there must leave the program running with nothing
// altered. Once that is settled, bExiting keeps Close from hiding the window in the tray.
bool CMainFrame::QueryEndSession() {
    if (!m_app.Doc().SaveModified()) {
        return false;
    }
    bExiting = true;
    m_app.Settings().Save();
    Close();
    return true;
}

void CMainFrame::HideToTray() {
    // Without a notification area there is no icon to bring the window back from: the window is
    // minimised to the task bar instead.
    if (!wxTaskBarIcon::IsAvailable()) {
        Iconize(true);
        return;
    }
    Iconize(true);
    // Iconizing alone would leave an entry in the task bar; hiding the frame removes that as well.
    // OpenFromTray undoes both steps.
    wxFrame::Hide();
    nWinState = CWindowSettings::kHidden;
}

void CMainFrame::OpenFromTray() {
    Show();
    Iconize(false);
    Raise();
    nWinState = CWindowSettings::kShowNormal;
    // Written straight away, so the stored state no longer says hidden even before the window is
    // next closed.
    m_app.WindowStore().SetWinState(nWinState);
}

void CMainFrame::OpenBookFromElsewhere(const std::string& path) {
    m_files->OpenBook(path);
}

void CMainFrame::StopUsing() {
    wxMessageDialog question(
        this, widgets::Shown(FormatString(StringId::StopUsing, {m_app.Info().strAppTitle})),
        Text(StringId::AppTitle), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    // Both flags must be set before Close, because OnClose reads them: one makes the close an
    // exit, the other has the startup link deleted. No is the default button, so a stray Enter
    // changes nothing.
    if (question.ShowModal() == wxID_YES) {
        bExiting = true;
        bRemoveStartupLink = true;
        Close();
    }
}

}  // namespace orbly::app
