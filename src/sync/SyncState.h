// What the last sync left in step, kept beside the book in a small SQLite database
// ("BOOK.adr.sync"): for each card, the contact it is, its address on the server, its ETag and
// UID, a hash of the card as it was when both sides agreed, and the card's text as the server
// held it then (what Orbly writes over, keeping what it does not model). The whole state is written
// in one transaction, so a sync that stops half way leaves the state before it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace orbly::sync {

struct SyncedCard {
    std::uint32_t contact = 0;
    std::string etag;
    std::string uid;
    std::string hash;
    std::string text;  // the card as the server last held it ("" when not known)
};

struct SyncStateData {
    std::string bookId;      // names this book's cards on every server (their UIDs)
    std::string accountUrl;  // as the user gave it
    std::string user;
    std::string server;     // the address book collection synced with
    std::string syncToken;  // the collection's token after the last sync
    // When the whole collection was last listed (seconds since 1970, UTC): a server that keeps
    // answering "no changes" is listed once a day, so that a collection reset under an old
    // token is noticed.
    std::int64_t listedAt = 0;
    bool automatic = false;  // the window syncs the book whenever it opens or saves it
    std::map<std::string, SyncedCard> cards;  // by href
};

// The state file of a book.
std::string SyncStatePath(const std::string& bookPath);

// Reads the state; an empty state when the file does not exist. Throws SyncError when it
// cannot be read.
SyncStateData LoadSyncState(const std::string& path);
// Replaces the state on disk in one transaction. Throws SyncError when it cannot be written.
void SaveSyncState(const std::string& path, const SyncStateData& state);

}  // namespace orbly::sync
