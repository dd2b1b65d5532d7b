// The Options menu's sheets and the configuration wizard, and what their values change in the
// running program.
#include "app/AutoSaveTimer.h"
#include "app/MainFrame.h"
#include "app/OBApp.h"
#include "app/StartupRules.h"
#include "core/OBDoc.h"
#include "core/ProgramFacts.h"
#include "core/ProgramFiles.h"
#include "core/Settings.h"
#include "options/ui/ConfigSheet.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "sync/ui/SyncController.h"
#include "ui/TabWindow.h"
#include "views/OBFormView.h"
#include "views/OBTreeView.h"

namespace orbly::app {

// Each callback looks up the link's path when it is called, not when this object is built. An
// empty path means there is no autostart link to speak of, so the first one answers false without
// asking the file system. All three hold `this`, so the object must not outlive the frame.
options::AutostartLink CMainFrame::Autostart() {
    return options::AutostartLink{[this] {
                                      const std::string link = StartupLinkFile();
                                      return !link.empty() && platform::FileExists(link);
                                  },
                                  [this] {
                                      CreateShortcut(m_app.Info(), m_app.Ui(),
                                                     platform::ProgramFile("orbly"),
                                                     GetAppDirectory());
                                  },
                                  [this] { platform::RemoveFile(StartupLinkFile()); }};
}

// Returns false when the sheet is left without OK, with nothing applied; Synchronize relies on
// this to stop. After OK, the sync account is taken first, then the settings are read back and
// only the effects of real differences are carried out.
bool CMainFrame::ShowConfigSheet(options::ConfigSheet kind,
                                 std::optional<options::ConfigPage> first) {
    CSettings& settings = m_app.Settings();
    const CRegistryProgramFacts facts;
    const options::SyncPageLink syncLink{m_app.Doc().GetPathName(),
                                         [this](const std::string& url, const std::string& user) {
                                             return m_sync->Passwords().Known(url, user);
                                         }};
    options::CConfigSheet sheet(this, kind, settings, facts, m_app.Ui(), Autostart(), syncLink);
    if (first) {
        sheet.StartOn(*first);
    }
    if (sheet.ShowModal() != wxID_OK) {
        return false;
    }
    // Find gives null for a sheet without the sync page. An untouched page is left out as well, so
    // pressing OK for another option does not write the account again.
    if (const auto* page = sheet.Find<options::CWizConfigSync>();
        page != nullptr && page->Usable() && page->Changed()) {
        const options::SyncPageValues values = page->Values();
        sync::TakeAccount(m_app.Doc().GetPathName(), values.settings, values.password,
                          m_sync->Passwords(), m_app.Ui());
    }
    // `settings` refers to the program's live settings, which GetValues overwrites. Without this
    // copy taken beforehand, both sides of the comparison would be equal and no effect would
    // follow.
    const CSettings before = settings;
    sheet.GetValues(settings);
    const options::SheetEffects effects = options::EffectsOf(before, settings);
    if (effects.rebuildAutosave) {
        m_autosave->Follow(m_app.Settings());
    }
    // Sheets without this flag change the settings in memory here and do not write them to the
    // store.
    if (options::LayoutOf(kind).savesAtOnce) {
        settings.Save();
    }
    if (effects.listsChanged) {
        // The lists are kept in the book: it has changed.
        pTreeView->SetModifiedFlag();
    }
    // The form shows the tree's current entry, so the selection is read after the tree has been
    // refreshed.
    if (effects.refreshViews) {
        pTreeView->Refresh();
        pFormView->Refresh(pTreeView->GetCurSelItemData());
    }
    if (kind == options::ConfigSheet::Wizard) {
        m_tabs->ActivateTab(settings.nActiveView);
    }
    return true;
}

}  // namespace orbly::app
