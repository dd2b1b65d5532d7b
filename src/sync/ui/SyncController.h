// Sharing a book on the main window: File | Address Book | Synchronize and its settings, and the
// sync that runs as a shared book is opened or saved. The sequence is RunSyncCommand's; here are
// its windows: the password prompt, the choice of address book and the mass-deletion question.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/CommandTable.h"
#include "sync/SyncCommand.h"

class wxWindow;

namespace orbly {
class COBDoc;
class IDocumentUi;
}  // namespace orbly

namespace orbly::sync {

class CSyncController final : private ISyncWindows {
public:
    struct Hooks {
        // General Options opened on the Synchronize page; true when confirmed.
        std::function<bool()> editAccount;
        // The views show the book again.
        std::function<void()> showBookChanged;
    };
    CSyncController(wxWindow& parent, COBDoc& doc, IDocumentUi& ui, Hooks hooks);

    // Synchronize and Synchronize Settings.
    void Register(CCommandTable& commands);
    void Synchronize(SyncStart start, MassDeletionAnswer answer = MassDeletionAnswer::None);
    // A book opened or saved: a shared one syncs, unless the save was the sync's own.
    void BookChanged();

    CSyncPasswords& Passwords() { return m_passwords; }

private:
    bool EditAccount() override;
    std::optional<TypedPassword> AskPassword(const Account& account) override;
    std::optional<std::string> ChooseAddressBook(const std::vector<AddressBookInfo>& books,
                                                 const std::string& user) override;
    MassDeletionAnswer ConfirmMassDeletion(const std::string& what, SyncSide side) override;
    void ShowBookChanged() override;

    wxWindow& m_parent;
    COBDoc& m_doc;
    IDocumentUi& m_ui;
    Hooks m_hooks;
    CSyncPasswords m_passwords;
    bool m_syncing = false;
};

}  // namespace orbly::sync
