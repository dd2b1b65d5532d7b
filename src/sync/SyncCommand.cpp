/*
 * Takes a sync from its start, asked for or automatic, to the report at its end. RunSyncCommand
 * settles the account, then the password, and ends when either stays unknown; the session then
 * runs under a progress window, and its outcome goes to a message box or, for an automatic run, to
 * the status bar. CSyncPasswords carries a password from one run to the next: it is kept before
 * the server has seen it and forgotten if the login is refused. An answer about a mass deletion
 * ends the run, and the caller starts another with that answer.
 */
#include "sync/SyncCommand.h"

#include <algorithm>

#include "core/DocumentUi.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "sync/Keyring.h"
#include "sync/SyncSession.h"

namespace orbly::sync {

std::optional<std::string> CSyncPasswords::Known(const std::string& url,
                                                 const std::string& user) const {
    // The keyring is looked at first, so a password stored there wins over the one held for the
    // session.
    if (auto stored = LookupPassword(url, user)) {
        return stored;
    }
    // The session holds one account at a time. Both address and user must match, or a password
    // typed for one server would go to another; an empty password counts as unknown.
    if (m_session.url == url && m_session.user == user && !m_session.password.empty()) {
        return m_session.password;
    }
    return std::nullopt;
}

void CSyncPasswords::Keep(const Account& account, bool remember) {
    if (!m_secret) {
        m_secret.emplace();  // a password stays in memory from now on
    }
    // Wiped before the assignment, which may free the old buffer with the password still in it.
    platform::WipeSecret(m_session.password);
    m_session = account;
    if (remember) {
        StorePassword(account.url, account.user, account.password);
    }
}

void CSyncPasswords::Forget(const std::string& url, const std::string& user) {
    // Both places are cleared, or Known would hand out the refused password again on the next run.
    ForgetPassword(url, user);
    platform::WipeSecret(m_session.password);
    m_session = {};
}

namespace {

void TellFailure(IDocumentUi& ui, const std::string& why) {
    ui.MessageBox(FormatString(StringId::SyncFailed, {why}), MsgIcon::Error, MsgButtons::Ok);
}

// The account to sync with: the last one, or the one set now on the Synchronize page.
std::optional<Account> AccountToUse(const std::string& path, IDocumentUi& ui, ISyncWindows& windows,
                                    SyncStart start) {
    Account account;
    try {
        account = LastAccount(path);
    } catch (const SyncError& error) {
        TellFailure(ui, error.what());
        return std::nullopt;
    }
    if (!account.url.empty()) {
        return account;
    }
    // The automatic start is tested first, so that the page does not open while a book opens or
    // saves.
    if (start == SyncStart::Automatic || !windows.EditAccount()) {
        return std::nullopt;
    }
    try {
        // Confirming the page does not ensure an address, so the account is read again and an
        // empty one still ends in nothing.
        account = LastAccount(path);
    } catch (const SyncError&) {
        return std::nullopt;  // the page has said why
    }
    return account.url.empty() ? std::nullopt : std::optional<Account>(account);
}

std::string ReportText(const SyncReport& r) {
    const auto n = [](std::size_t value) { return std::to_string(value); };
    std::string report =
        FormatString(StringId::SyncReport, {n(r.sent), n(r.received), n(r.merged), n(r.deletedHere),
                                            n(r.deletedThere), n(r.conflicts)});
    if (const std::string details = ReportDetails(r); !details.empty()) {
        report += "\n\n" + details;
    }
    return report;
}

}  // namespace

SyncCommandEnd RunSyncCommand(COBDoc& doc, IDocumentUi& ui, CSyncPasswords& passwords,
                              ISyncWindows& windows, SyncStart start, MassDeletionAnswer answer) {
    const bool automatic = start == SyncStart::Automatic;
    const std::string path = doc.GetPathName();
    if (path.empty()) {
        ui.MessageBox(std::string(LoadString(StringId::SyncSaveFirst)), MsgIcon::Information,
                      MsgButtons::Ok);
        return {};
    }
    std::optional<Account> account = AccountToUse(path, ui, windows, start);
    if (!account) {
        return {};
    }
    std::optional<std::string> password = passwords.Known(account->url, account->user);
    if (!password) {
        if (automatic) {
            return {};  // nothing is asked while a book opens or saves
        }
        const std::optional<TypedPassword> typed = windows.AskPassword(*account);
        if (!typed) {
            return {};
        }
        // Kept before the login is tried, so that a run started again after a mass deletion finds
        // it without asking twice.
        passwords.Keep({account->url, account->user, typed->password, false}, typed->remember);
        password = typed->password;
    }
    account->password = *password;

    // The user's own changes stay a step of their own; the sync is the next one.
    doc.CommitStep();
    SessionResult result;
    std::optional<std::string> failure;
    bool refused = false;
    std::optional<SyncSide> massDeletion;
    {
        const std::unique_ptr<IProgress> progress =
            ui.BeginProgress(std::string(LoadString(StringId::SyncTitle)), 100);
        const std::string text = FormatString(StringId::SyncProgress, {account->url});
        progress->Step(0, text);
        SessionRequest request;
        request.bookPath = path;
        request.account = *account;
        // The answer is a single value, so at most one of these three is set; with None all stay
        // false and a mass deletion stops the sync with an error.
        request.options.allowMassDelete = answer == MassDeletionAnswer::Delete;
        request.options.keepServerCards = answer == MassDeletionAnswer::KeepServerCards;
        request.options.keepBookContacts = answer == MassDeletionAnswer::KeepBookContacts;
        request.options.progress = [&progress, &text](std::size_t done, std::size_t total) {
            // A percentage held at 99 while the session runs: 50 of 200 gives 25, 200 of 200 gives
            // 99. A total of 0 gives 0 and avoids the division.
            return progress->Step(total == 0 ? 0 : std::min<std::size_t>(99, done * 100 / total),
                                  text);
        };
        const std::string user = account->user;
        request.choose = [&windows, user](const std::vector<AddressBookInfo>& books) {
            return windows.ChooseAddressBook(books, user);
        };
        request.saveBook = [&doc, &path] {
            // Committed before saving, so that the sync's changes form one step of their own,
            // marked as a sync.
            doc.CommitStep({StepKind::Sync, {}});
            return doc.OnSaveDocument(path);
        };
        try {
            result = RunSyncSession(doc, std::move(request));
        } catch (const SyncError& error) {
            // The text is copied because the error ends with this block. Its dynamic type tells a
            // refused login and a mass deletion from other failures.
            failure = error.what();
            refused = dynamic_cast<const LoginRefused*>(&error) != nullptr;
            if (const auto* mass = dynamic_cast<const MassDeletion*>(&error)) {
                massDeletion = mass->Side();
            }
        }
    }  // the progress window closes here, before anything else is shown
    if (failure) {
        if (refused) {
            passwords.Forget(account->url, account->user);
        }
        // What the stopped sync changed here is taken back.
        if (doc.CommitStep()) {
            // The commit made before the session keeps the user's own edits out of the step undone
            // here.
            doc.UndoStep();
        }
        windows.ShowBookChanged();
        // An automatic run does not ask about a mass deletion either: it shows the failure and
        // leaves the decision to a run the user starts.
        if (automatic) {
            ui.ShowStatusMessage(FormatString(StringId::SyncFailed, {*failure}), false);
        } else if (massDeletion) {
            // Nothing has changed: the user decides.
            if (const MassDeletionAnswer given =
                    windows.ConfirmMassDeletion(*failure, *massDeletion);
                given != MassDeletionAnswer::None) {
                // The sync is not repeated here: the caller passes the answer back in, where it
                // sets one of the options above.
                return {SyncEnd::Again, given};
            }
        } else {
            TellFailure(ui, *failure);
        }
        return {};
    }
    if (result.cancelled) {
        return {};
    }
    windows.ShowBookChanged();
    const std::string report = ReportText(result.report);
    if (automatic) {
        // The status bar takes the report on one line.
        std::string line = report;
        // The blank line before the details becomes two spaces.
        std::replace(line.begin(), line.end(), '\n', ' ');
        ui.ShowStatusMessage(line, false);
    } else {
        ui.MessageBox(report, MsgIcon::Information, MsgButtons::Ok);
    }
    return {};
}

void TakeAccount(const std::string& bookPath, const AccountSettings& settings,
                 const std::string& password, CSyncPasswords& passwords, IDocumentUi& ui) {
    try {
        SaveAccountSettings(bookPath, settings);
    } catch (const SyncError& error) {
        TellFailure(ui, error.what());
        return;
    }
    // Reached only once the settings are saved. An empty password leaves the one already kept as
    // it is; a typed one also goes to the keyring.
    if (!password.empty() && !settings.url.empty()) {
        passwords.Keep({settings.url, settings.user, password, false}, true);
    }
}

}  // namespace orbly::sync
