/*
 * Carries one sync from the book's state file and back to it. RunSyncSession fills gaps in the
 * requested account from the state, settles on a collection, and passes Synchronize the same state
 * object that it saves at the end. The order of writes matters: the book's identifier goes to disk
 * before any card is sent, then the book, then the whole state. A dry run skips all three.
 */
#include "sync/SyncSession.h"

#include "core/OBDoc.h"
#include "platform/SecretMemory.h"
#include "sync/AccountSettings.h"
#include "sync/SyncState.h"

namespace orbly::sync {

Account LastAccount(const std::string& bookPath) {
    const SyncStateData state = LoadSyncState(SyncStatePath(bookPath));
    return {state.accountUrl, state.user, {}, false};
}

bool SyncsAutomatically(const std::string& bookPath) {
    try {
        return LoadSyncState(SyncStatePath(bookPath)).automatic;
    } catch (const SyncError&) {
        // A state that cannot be read counts as not automatic, so asking this question never fails
        // with SyncError.
        return false;
    }
}

SessionResult RunSyncSession(COBDoc& book, SessionRequest request) {
    const std::string statePath = SyncStatePath(request.bookPath);
    SyncStateData state = LoadSyncState(statePath);
    Account& account = request.account;
    if (account.url.empty()) {
        account.url = state.accountUrl;
    }
    if (account.user.empty()) {
        account.user = state.user;
    }
    AccountSettings settings = AccountSettingsOf(state);
    settings.url = account.url;
    settings.user = account.user;
    settings.collection = request.collection;
    ApplyAccountSettings(state, settings);
    CHttpClient http(account);
    platform::WipeSecret(account.password);  // the client holds its own copy from here
    CCardDav dav(http);
    SessionResult result;
    std::string collection = state.server;
    if (collection.empty()) {
        const auto books = FindAddressBooks(dav, account);
        // A single address book is taken without asking. Any other count goes to the chooser;
        // without a chooser, or without a choice, the session is cancelled.
        if (books.size() == 1) {
            collection = books.front().href;
        } else if (auto chosen = request.choose ? request.choose(books) : std::nullopt) {
            collection = *chosen;
        } else {
            result.cancelled = true;
            return result;
        }
    }
    const bool dryRun = request.options.dryRun;
    if (state.bookId.empty() && !dryRun) {
        // Kept before any card goes out, so that a sync that stops half way finds its own
        // cards again.
        state.bookId = NewBookId();
        SaveSyncState(statePath, state);
    }
    result.report = Synchronize(book, dav, collection, state, request.options);
    result.requests = http.RequestCount();
    if (!dryRun) {
        // The book must be on disk before the state. A state naming contacts the saved book lacks
        // would make them look deleted here, and Decide would answer DeleteThere.
        if (book.IsModified() && request.saveBook && !request.saveBook()) {
            throw SyncError("The address book could not be saved; the sync is not recorded.");
        }
        SaveSyncState(statePath, state);
    }
    return result;
}

}  // namespace orbly::sync
