// File | Address Book | Synchronize as a sequence below the windows: the account (set first when
// there is none), its password (the keyring, the one typed this session, else asked), the sync
// with progress and Cancel, what a failed sync changed taken back, and the report. The windows
// answer the questions it asks through ISyncWindows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/SecretMemory.h"
#include "sync/AccountSettings.h"
#include "sync/CardSync.h"

namespace orbly {
class COBDoc;
class IDocumentUi;
}  // namespace orbly

namespace orbly::sync {

// Where a sync account's password comes from: the desktop keyring, or the one typed in this
// session (kept in locked memory, never written unless the user asked for the keyring).
class CSyncPasswords {
public:
    std::optional<std::string> Known(const std::string& url, const std::string& user) const;
    // Keeps the account's password for the session, and in the keyring when `remember`.
    void Keep(const Account& account, bool remember);
    // A password the server refused: asked for again next time.
    void Forget(const std::string& url, const std::string& user);

private:
    Account m_session;
    std::optional<platform::SecretScope> m_secret;  // set once a password is kept
};

struct TypedPassword {
    std::string password;
    bool remember = false;
};

// What a sync asks of the windows.
class ISyncWindows {
public:
    virtual ~ISyncWindows() = default;
    // The Synchronize page of General Options; true when the user confirmed it.
    virtual bool EditAccount() = 0;
    // The account's password; nothing when the user cancelled.
    virtual std::optional<TypedPassword> AskPassword(const Account& account) = 0;
    // One of the server's address books; nothing when the user cancelled.
    virtual std::optional<std::string> ChooseAddressBook(const std::vector<AddressBookInfo>& books,
                                                         const std::string& user) = 0;
    // The mass deletion `what` describes: true syncs anyway (No is the answer at hand).
    virtual bool ConfirmMassDeletion(const std::string& what) = 0;
    // The book changed under the windows: they show it again.
    virtual void ShowBookChanged() = 0;
};

enum class SyncStart { Asked, Automatic };

// What the command came to: Again when the user allowed a mass deletion, and the sync is to run
// again with it allowed.
enum class SyncEnd { Done, Again };

// Runs the command on the open book. An automatic sync (the book opened or saved) asks nothing
// and reports on the status bar; one the user asked for reports in a message box.
SyncEnd RunSyncCommand(COBDoc& doc, IDocumentUi& ui, CSyncPasswords& passwords,
                       ISyncWindows& windows, SyncStart start, bool allowMassDelete);

// The Synchronize page's account, kept beside the book, and its password for the session and
// the keyring; a failure is told.
void TakeAccount(const std::string& bookPath, const AccountSettings& settings,
                 const std::string& password, CSyncPasswords& passwords, IDocumentUi& ui);

}  // namespace orbly::sync
