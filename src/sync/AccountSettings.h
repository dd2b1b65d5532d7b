// The account a book is kept in step with, as the user sets it: the server's address, the user,
// the address book chosen among those the server offers, and whether the window syncs the book
// whenever it opens or saves it. Kept in the book's sync state; the password is not among them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sync/CardDav.h"
#include "sync/SyncState.h"

namespace orbly::sync {

struct AccountSettings {
    std::string url;
    std::string user;
    std::string collection;  // empty: found (or asked for) at the next sync
    bool automatic = false;
    bool operator==(const AccountSettings&) const = default;
};

AccountSettings AccountSettingsOf(const SyncStateData& state);
// The book's settings; none when it was never synced. Throws SyncError when the state cannot be
// read.
AccountSettings ReadAccountSettings(const std::string& bookPath);

// Why the settings cannot be kept, as a sentence for the user; nothing when they can. No server
// at all is allowed: the book is then not synced.
std::optional<std::string> CheckAccountSettings(const AccountSettings& settings);

// Puts the settings into the state. Another account or address book forgets what was in step
// with the old one, so the next sync with it is a first sync (cards matched by UID and name).
void ApplyAccountSettings(SyncStateData& state, const AccountSettings& settings);
// Reads the state, applies the settings and writes it back. Throws SyncError.
void SaveAccountSettings(const std::string& bookPath, const AccountSettings& settings);

// An address book as the user is offered it: its name and its path on the server.
std::string ShownName(const AddressBookInfo& book);

// The address books the account's user has on the server. Throws SyncError, also when there
// are none.
std::vector<AddressBookInfo> FindAddressBooks(const Account& account);
std::vector<AddressBookInfo> FindAddressBooks(CCardDav& dav, const Account& account);

}  // namespace orbly::sync
