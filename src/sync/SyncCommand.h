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

// The user's answer to a sync that would delete most of one side: none yet (or Cancel), delete
// them, keep the server's cards (they come back here) or keep this book's contacts (they go to
// the server again).
enum class MassDeletionAnswer { None, Delete, KeepServerCards, KeepBookContacts };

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
    // The mass deletion `what` describes, on `side`; Cancel (None) is the answer at hand.
    virtual MassDeletionAnswer ConfirmMassDeletion(const std::string& what, SyncSide side) = 0;
    // The book changed under the windows: they show it again.
    virtual void ShowBookChanged() = 0;
};

enum class SyncStart { Asked, Automatic };

// What the command came to: Again when the user answered a mass deletion, and the sync is to
// run again with that answer.
enum class SyncEnd { Done, Again };

struct SyncCommandEnd {
    SyncEnd end = SyncEnd::Done;
    MassDeletionAnswer answer = MassDeletionAnswer::None;
};

// Runs the command on the open book, with the answer the user gave to a mass deletion before. An
// automatic sync (the book opened or saved) asks nothing and reports on the status bar; one the
// user asked for reports in a message box.
SyncCommandEnd RunSyncCommand(COBDoc& doc, IDocumentUi& ui, CSyncPasswords& passwords,
                              ISyncWindows& windows, SyncStart start,
                              MassDeletionAnswer answer = MassDeletionAnswer::None);

// The Synchronize page's account, kept beside the book, and its password for the session and
// the keyring; a failure is told.
void TakeAccount(const std::string& bookPath, const AccountSettings& settings,
                 const std::string& password, CSyncPasswords& passwords, IDocumentUi& ui);

}  // namespace orbly::sync
