/*
 * Connects the option commands to the settings and the main window. Register puts each command in
 * the table with its action and, where it has one, the rule for its enabled and checked state; the
 * actions change m_settings or the autostart link and then tell the windows what to follow.
 * ShowConfigSheet is the longest path: it runs a sheet, and after OK takes the sync account, then
 * the pages' values, and derives from the difference what has to be refreshed. The registered
 * functions hold this controller and the settings by reference, so both must outlive their use in
 * the table.
 */
#include "options/ui/OptionsController.h"

#include "core/CommandIds.h"
#include "core/ProgramFacts.h"
#include "options/OptionCommands.h"
#include "options/ui/ConfigSheet.h"
#include "options/ui/DlgPrefixPostfix.h"
#include "options/ui/WizConfigSync.h"
#include "sync/SyncCommand.h"

namespace orbly::options {

COptionsController::COptionsController(IOptionWindows& windows, ICommandHost& host,
                                       CSettings& settings, IDocumentUi& ui,
                                       AutostartLink autostart, sync::CSyncPasswords& passwords)
    : m_windows(windows),
      m_host(host),
      m_settings(settings),
      m_ui(ui),
      m_autostart(std::move(autostart)),
      m_passwords(passwords) {}

void COptionsController::Register(CCommandTable& t) {
    using namespace cmd;
    CSettings& settings = m_settings;
    auto checked = [](bool on) { return CommandState{true, on}; };
    for (const int id : {ID_AUTOSAVE, ID_CONFIRM_DRAGGING, ID_CONFIRM_UPDATE, ID_EXPAND_BOOK,
                         ID_INTERNET_LOGGING}) {
        t.Add(
            id, [this](int command) { Toggle(command); },
            [&settings, checked](int command) {
                // The setting is looked up anew at each query, and the result is dereferenced
                // unchecked: an id added to the loop above must be one that ToggledSetting knows.
                return checked(*ToggledSetting(settings, command) != 0);
            });
    }
    // The id chooses the value, so a single pair of functions serves the whole group.
    // OrganizeByFor must have a value for each id registered here.
    t.Add(
        ID_ORGANIZE_FIRST, ID_ORGANIZE_ORIGINAL, [this](int id) { Organize(id); },
        [&settings, checked](int id) {
            return checked(settings.nOrganizeBy == *OrganizeByFor(id));
        });
    t.Add(
        ID_TABS_TOP, ID_TABS_RIGHT, [this](int id) { SetTabAlignment(id); },
        [this, checked](int id) { return checked(m_windows.TabStyle() == *TabAlignmentFor(id)); });
    // The check mark shows whether the link exists now; no setting keeps a copy that could
    // disagree with it.
    t.Add(
        ID_AUTOSTART, [this](int) { ToggleAutostart(); },
        [this, checked](int) { return checked(m_autostart.exists()); });
    t.Add(ID_CONFIG_WIZARD, [this](int) { ShowConfigSheet(ConfigSheet::Wizard); });
    t.Add(ID_MAIL_BROWSER_OPTIONS, [this](int) { ShowConfigSheet(ConfigSheet::MailAndBrowser); });
    t.Add(ID_WORD_PROCESSOR_OPTIONS, [this](int) { ShowConfigSheet(ConfigSheet::WordProcessor); });
    t.Add(ID_GENERAL_OPTIONS, [this](int) { ShowConfigSheet(ConfigSheet::General); });
    t.Add(
        ID_PREFIX_POSTFIX, [this](int) { DefinePrefixPostfix(); },
        [&settings](int) {
            return CommandState{PrefixPostfixEnabled(settings), false};
        });
    RegisterSoundsCommand(t, m_host, [this] { ShowConfigSheet(ConfigSheet::Confirmations); });
}

// The flag is flipped and saved before the window is told, so FollowAutosave and ExpandAddressBook
// already find the new value.
void COptionsController::Toggle(int command) {
    ToggleFlag(*ToggledSetting(m_settings, command));
    m_settings.Save();
    if (command == cmd::ID_AUTOSAVE) {
        m_windows.FollowAutosave();
    } else if (command == cmd::ID_EXPAND_BOOK) {
        m_windows.ExpandAddressBook();
    }
}

void COptionsController::Organize(int command) {
    const int organizeBy = *OrganizeByFor(command);
    // Choosing the current organisation again costs neither a save nor a refresh.
    if (m_settings.nOrganizeBy == organizeBy) {
        return;
    }
    m_settings.nOrganizeBy = organizeBy;
    m_settings.Save();
    m_windows.RefreshViews();
}

void COptionsController::SetTabAlignment(int command) {
    m_settings.nTabAlignment = *TabAlignmentFor(command);
    m_settings.Save();
    m_windows.SetTabStyle(m_settings.nTabAlignment);
}

void COptionsController::ToggleAutostart() {
    if (m_autostart.exists()) {
        m_autostart.remove();
    } else {
        m_autostart.create();
    }
}

void COptionsController::DefinePrefixPostfix() {
    CDlgPrefixPostfix dialog(&m_windows.OptionsParent(), m_settings.arrPrefixes,
                             m_settings.arrPostfixes);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    // Any OK marks the book as changed, even when the lists come back the same. There is no Save
    // here, as the lists are kept in the book.
    m_settings.arrPrefixes = dialog.Prefixes();
    m_settings.arrPostfixes = dialog.Postfixes();
    m_windows.MarkBookChanged();
    m_windows.RefreshViews();
}

bool COptionsController::ShowConfigSheet(ConfigSheet kind, std::optional<ConfigPage> first) {
    // The facts, the path and the link are declared before the sheet, so they are destroyed after
    // it and its pages can use them throughout.
    const CRegistryProgramFacts facts;
    const std::string bookPath = m_windows.BookPath();
    const SyncPageLink syncLink{bookPath, [this](const std::string& url, const std::string& user) {
                                    return m_passwords.Known(url, user);
                                }};
    CConfigSheet sheet(&m_windows.OptionsParent(), kind, m_settings, facts, m_ui, m_autostart,
                       syncLink);
    if (first) {
        sheet.StartOn(*first);
    }
    // On Cancel the function returns before any value is read from the pages, so m_settings stays
    // as it was.
    if (sheet.ShowModal() != wxID_OK) {
        return false;
    }
    // Find gives null for a sheet without a Synchronize page. The account goes through TakeAccount
    // with the book's path, apart from the settings that GetValues fills below.
    if (const auto* page = sheet.Find<CWizConfigSync>();
        page != nullptr && page->Usable() && page->Changed()) {
        const SyncPageValues values = page->Values();
        sync::TakeAccount(bookPath, values.settings, values.password, m_passwords, m_ui);
    }
    // The copy must be taken before GetValues overwrites m_settings; otherwise EffectsOf would
    // compare the new values with themselves.
    const CSettings before = m_settings;
    sheet.GetValues(m_settings);
    const SheetEffects effects = EffectsOf(before, m_settings);
    if (effects.rebuildAutosave) {
        m_windows.FollowAutosave();
    }
    // For the other layouts the new values are only in memory when this function returns.
    if (LayoutOf(kind).savesAtOnce) {
        m_settings.Save();
    }
    if (effects.listsChanged) {
        m_windows.MarkBookChanged();
    }
    if (effects.refreshViews) {
        m_windows.RefreshViews();
    }
    // This comes after the refresh and uses the view just taken from the wizard's pages.
    if (kind == ConfigSheet::Wizard) {
        m_windows.ActivateMode(m_settings.nActiveView);
    }
    return true;
}

}  // namespace orbly::options
