// One sync of an open book, as the window and the command line run it: the book's state read,
// the address book on the server found (or chosen), the book's name for its cards kept before
// any card goes out, the sync, then the book saved and only after it the state.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sync/CardSync.h"

namespace orbly {
class COBDoc;
}

namespace orbly::sync {

struct SessionRequest {
    std::string bookPath;
    Account account;         // url and user may be empty: those of the last sync
    std::string collection;  // empty: the last one, else found on the server
    SyncOptions options;
    // Chooses among several address books; nothing cancels.
    std::function<std::optional<std::string>(const std::vector<AddressBookInfo>&)> choose;
    // Saves the book after a sync that changed it; false stops before the state is written.
    std::function<bool()> saveBook;
};

struct SessionResult {
    SyncReport report;
    std::size_t requests = 0;
    bool cancelled = false;  // the user chose no address book
};

// The account of the book's last sync (url and user; no password), empty when none.
Account LastAccount(const std::string& bookPath);
// Whether the book is synced whenever the window opens or saves it.
bool SyncsAutomatically(const std::string& bookPath);

// Throws SyncError when the sync cannot be made; the book may then hold part of the sync's
// changes in memory, which the caller drops (the command line does not save; the window takes
// them back).
SessionResult RunSyncSession(COBDoc& book, SessionRequest request);

}  // namespace orbly::sync
