// File | Address Book | Synchronize: the book kept in step with a CardDAV address book, with
// progress and Cancel, and a report at the end; the account is set on General Options'
// Synchronize page, and its password comes from the desktop keyring or is asked for.
#include <wx/choicdlg.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

#include <algorithm>

#include "app/MainFrame.h"
#include "app/OBApp.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "platform/SecretMemory.h"
#include "sync/AccountSettings.h"
#include "sync/Keyring.h"
#include "sync/SyncSession.h"
#include "ui/WxText.h"
#include "views/DlgSyncLogin.h"
#include "views/OBView.h"

namespace orbly::app {

using ui::Utf8;

// The keyring is asked first, then the login kept for this session. Nothing is asked of the user
// here; nullopt leaves that to the caller.
std::optional<std::string> CMainFrame::KnownSyncPassword(const std::string& url,
                                                         const std::string& user) const {
    if (auto stored = sync::LookupPassword(url, user)) {
        return stored;
    }
    // Address and user must both match, so that a password is not sent to another server or for
    // another user. An empty password counts as none.
    if (m_sessionLogin.url == url && m_sessionLogin.user == user &&
        !m_sessionLogin.password.empty()) {
        return m_sessionLogin.password;
    }
    return std::nullopt;
}

// The session login is replaced in every case; `remember` decides only whether the keyring gets
// the password too.
void CMainFrame::KeepSyncPassword(const sync::Account& account, bool remember) {
    if (!m_sessionSecret) {
        m_sessionSecret.emplace();  // a password stays in memory from now on
    }
    // Wiped before the assignment, which could otherwise leave the old characters behind in
    // memory.
    platform::WipeSecret(m_sessionLogin.password);
    m_sessionLogin = account;
    if (remember) {
        sync::StorePassword(account.url, account.user, account.password);
    }
}

// Returns nullopt when the dialog is cancelled. The password is kept before any server has
// accepted it; when the login is refused, Synchronize forgets it again.
std::optional<std::string> CMainFrame::AskSyncPassword(const sync::Account& account) {
    views::CDlgSyncLogin dialog(this, account.url, account.user);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    KeepSyncPassword({account.url, account.user, dialog.Password(), false}, dialog.Remember());
    return dialog.Password();
}

// The account settings are saved first, and a failure ends the call before the password is
// touched, so no password is kept for an account that was not saved.
void CMainFrame::TakeSyncPage(const sync::AccountSettings& settings, const std::string& password) {
    try {
        sync::SaveAccountSettings(m_app.Doc().GetPathName(), settings);
    } catch (const sync::SyncError& error) {
        m_app.Ui().MessageBox(FormatString(StringId::SyncFailed, {error.what()}), MsgIcon::Error,
                              MsgButtons::Ok);
        return;
    }
    // An empty password leaves the one already kept in place.
    if (!password.empty() && !settings.url.empty()) {
        KeepSyncPassword({settings.url, settings.user, password, false}, true);
    }
}

// Account settings are stored by the book's path, so a book that has never been saved cannot have
// any and the user is told to save first.
void CMainFrame::SyncSettings() {
    if (m_app.Doc().GetPathName().empty()) {
        m_app.Ui().MessageBox(std::string(LoadString(StringId::SyncSaveFirst)),
                              MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    ShowConfigSheet(ConfigSheet::General, ConfigPage::Sync);
}

// Runs one sync from start to report: find the account, find the password, run the session, then
// refresh the views. An automatic run opens neither the account page nor the login dialog and
// reports its outcome in the status bar. `allowMassDelete` is passed on to the session; the repeat
// after a Yes to the deletion question sets it.
void CMainFrame::Synchronize(bool automatic, bool allowMassDelete) {
    COBDoc& doc = m_app.Doc();
    IDocumentUi& ui = m_app.Ui();
    if (doc.GetPathName().empty()) {
        ui.MessageBox(std::string(LoadString(StringId::SyncSaveFirst)), MsgIcon::Information,
                      MsgButtons::Ok);
        return;
    }
    const std::string path = doc.GetPathName();
    sync::Account account;
    try {
        account = sync::LastAccount(path);
    } catch (const sync::SyncError& error) {
        ui.MessageBox(FormatString(StringId::SyncFailed, {error.what()}), MsgIcon::Error,
                      MsgButtons::Ok);
        return;
    }
    if (account.url.empty()) {
        // No account yet: it is set on the Synchronize page first.
        if (automatic || !ShowConfigSheet(ConfigSheet::General, ConfigPage::Sync)) {
            return;
        }
        try {
            account = sync::LastAccount(path);
        } catch (const sync::SyncError&) {
            return;  // the page has said why
        }
        // The page can be closed with OK and still have no address, so the account read again is
        // tested once more.
        if (account.url.empty()) {
            return;
        }
    }
    std::optional<std::string> password = KnownSyncPassword(account.url, account.user);
    if (!password) {
        if (automatic) {
            return;  // nothing is asked while a book opens or saves
        }
        password = AskSyncPassword(account);
        if (!password) {
            return;
        }
    }
    account.password = *password;
    m_syncing = true;
    // The destructor clears the flag on each way out from here on, the early returns and
    // exceptions included; otherwise a failed sync would leave the frame marked as busy.
    struct SyncingEnds {
        bool& flag;
        ~SyncingEnds() { flag = false; }
    } syncingEnds{m_syncing};

    // The user's own changes stay a step of their own; the sync is the next one.
    doc.CommitStep();
    wxProgressDialog progress(ui::Text(StringId::SyncTitle),
                              Utf8(FormatString(StringId::SyncProgress, {account.url})), 100, this,
                              wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    sync::SessionRequest request;
    request.bookPath = path;
    request.account = account;
    request.options.allowMassDelete = allowMassDelete;
    // Update returns false once the user presses Cancel, which tells the session to stop. The
    // value is held at 99 because an auto-hiding dialog closes itself at its maximum of 100: 50 of
    // 200 shows 25, and 200 of 200 shows 99. A total of 0 is caught before the division.
    request.options.progress = [&progress](std::size_t done, std::size_t total) {
        return progress.Update(
            total == 0 ? 0 : static_cast<int>(std::min<std::size_t>(99, done * 100 / total)));
    };
    request.choose =
        [this,
         &account](const std::vector<sync::AddressBookInfo>& books) -> std::optional<std::string> {
        wxArrayString names;
        // The names are added in the order of `books`, so the selected index below points to the
        // right entry.
        for (const auto& book : books) {
            names.Add(Utf8(sync::ShownName(book)));
        }
        wxSingleChoiceDialog choice(this,
                                    Utf8(FormatString(StringId::SyncChooseBook, {account.user})),
                                    ui::Text(StringId::SyncTitle), names);
        // Cancelling yields nullopt instead of an address book's href.
        if (choice.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return books[static_cast<std::size_t>(choice.GetSelection())].href;
    };
    // What the sync has changed is committed as a step of its own before the book is written, so
    // one undo can take it back apart from the user's edits.
    request.saveBook = [&doc, &path] {
        doc.CommitStep({StepKind::Sync, {}});
        return doc.OnSaveDocument(path);
    };
    sync::SessionResult result;
    try {
        // The callbacks hold references to locals of this method, such as `progress`, `account`
        // and `path`, so they must not be called after it has returned.
        result = sync::RunSyncSession(doc, std::move(request));
    } catch (const sync::SyncError& error) {
        // Both stores are cleared, the keyring and the session login; KnownSyncPassword would
        // otherwise find the refused password again and the user would not be asked.
        if (dynamic_cast<const sync::LoginRefused*>(&error) != nullptr) {
            // Asked for again next time.
            sync::ForgetPassword(account.url, account.user);
            platform::WipeSecret(m_sessionLogin.password);
            m_sessionLogin = {};
        }
        // What the stopped sync changed here is taken back.
        if (doc.CommitStep()) {
            doc.UndoStep();
        }
        // The progress window is application-modal, so it is hidden before a question or message
        // opens.
        progress.Hide();
        m_app.Views().UpdateAllViews(nullptr, views::kHintRebuild);
        // Tested before the deletion case, so an automatic run never asks about deletions but
        // reports the failure in the status bar.
        if (automatic) {
            ShowStatusMsg(FormatString(StringId::SyncFailed, {error.what()}), false);
        } else if (dynamic_cast<const sync::MassDeletion*>(&error) != nullptr) {
            // Nothing has changed: the user decides, and No is the answer at hand.
            wxMessageDialog ask(this,
                                Utf8(std::string(error.what()) + "\n\n" +
                                     std::string(LoadString(StringId::SyncMassDeletionQuestion))),
                                ui::Text(StringId::SyncTitle),
                                wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
            if (ask.ShowModal() == wxID_YES) {
                // The repeat is queued for the event loop instead of being called here. By then
                // this call has returned, its progress window is gone and m_syncing is cleared, so
                // the second run starts afresh.
                CallAfter([this] { Synchronize(false, true); });
            }
        } else {
            ui.MessageBox(FormatString(StringId::SyncFailed, {error.what()}), MsgIcon::Error,
                          MsgButtons::Ok);
        }
        return;
    }
    progress.Hide();
    if (result.cancelled) {
        return;
    }
    m_app.Views().UpdateAllViews(nullptr, views::kHintRebuild);
    const sync::SyncReport& r = result.report;
    const auto n = [](std::size_t value) { return std::to_string(value); };
    // The six counts fill the text's placeholders by position, so their order must agree with the
    // string table.
    std::string report =
        FormatString(StringId::SyncReport, {n(r.sent), n(r.received), n(r.merged), n(r.deletedHere),
                                            n(r.deletedThere), n(r.conflicts)});
    // Cards that could not be read add a paragraph of their own; an empty text leaves the report
    // as it is.
    if (const std::string unreadable = sync::UnreadableCardsText(r); !unreadable.empty()) {
        report += "\n\n" + unreadable;
    }
    if (automatic) {
        // The status bar takes the report on one line.
        std::string line = report;
        std::replace(line.begin(), line.end(), '\n', ' ');
        ShowStatusMsg(line, false);
    } else {
        ui.MessageBox(report, MsgIcon::Information, MsgButtons::Ok);
    }
}

}  // namespace orbly::app
