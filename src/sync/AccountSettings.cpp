/*
 * Moves account settings between the user and a book's stored sync state, and looks up the address
 * books an account offers. Saving loads the whole state, changes it through ApplyAccountSettings
 * and writes it back, so the remaining sync data is kept unless the account or address book
 * changes.
 */
#include "sync/AccountSettings.h"

#include "core/StringTable.h"

namespace orbly::sync {

AccountSettings AccountSettingsOf(const SyncStateData& state) {
    return {state.accountUrl, state.user, state.server, state.automatic};
}

AccountSettings ReadAccountSettings(const std::string& bookPath) {
    return AccountSettingsOf(LoadSyncState(SyncStatePath(bookPath)));
}

// An empty address is accepted before anything else is looked at; the user name matters only once
// there is a server.
std::optional<std::string> CheckAccountSettings(const AccountSettings& settings) {
    if (settings.url.empty()) {
        return std::nullopt;
    }
    try {
        CheckServerUrl(settings.url, false);
    } catch (const SyncError& error) {
        return std::string(error.what());
    }
    if (settings.user.empty()) {
        return std::string(LoadString(StringId::SyncNeedsUser));
    }
    return std::nullopt;
}

void ApplyAccountSettings(SyncStateData& state, const AccountSettings& settings) {
    // Compared before the state's fields are overwritten below. With the same account, an empty
    // collection means the stored one: if that is "/a/", it stays "/a/" and the cards are kept.
    // With another account it stays empty and the cards are cleared.
    const bool sameAccount = state.accountUrl == settings.url && state.user == settings.user;
    std::string collection = settings.collection;
    if (collection.empty() && sameAccount) {
        collection = state.server;
    }
    // Cards are known by their place on one server: on another account, even an address book at
    // the same path is another one.
    if (!sameAccount || collection != state.server) {
        state.cards.clear();
        state.syncToken.clear();
        state.server = collection;
    }
    state.accountUrl = settings.url;
    state.user = settings.user;
    state.automatic = !settings.url.empty() && settings.automatic;
}

void SaveAccountSettings(const std::string& bookPath, const AccountSettings& settings) {
    const std::string path = SyncStatePath(bookPath);
    SyncStateData state = LoadSyncState(path);
    ApplyAccountSettings(state, settings);
    SaveSyncState(path, state);
}

// "Home" at "/dav/home/" is shown as "Home  (/dav/home/)"; without a name, the path stands alone.
std::string ShownName(const AddressBookInfo& book) {
    return book.name.empty() ? book.href : book.name + "  (" + book.href + ")";
}

std::vector<AddressBookInfo> FindAddressBooks(const Account& account) {
    CHttpClient http(account);
    CCardDav dav(http);
    return FindAddressBooks(dav, account);
}

std::vector<AddressBookInfo> FindAddressBooks(CCardDav& dav, const Account& account) {
    std::vector<AddressBookInfo> books = dav.Discover();
    // An empty result becomes an error, so a caller that gets a list has at least one book.
    if (books.empty()) {
        throw SyncError(FormatString(StringId::SyncNoBook, {account.user, account.url}));
    }
    return books;
}

}  // namespace orbly::sync
