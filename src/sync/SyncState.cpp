/*
 * Reads and writes the sync state as a small SQLite database with two tables, one of named values
 * and one with a row for each card. Both directions open the file, create missing tables and add
 * the text column before any statement names it. Loading fills a SyncStateData row by row; saving
 * empties both tables and writes them anew inside one transaction. Handles and statements are
 * owned by smart pointers, so an SQLite failure can be thrown as SyncError from any step without
 * leaking them.
 */
#include "sync/SyncState.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "sync/HttpClient.h"

namespace orbly::sync {
namespace {

// A connection with unfinished statements refuses to close. Statements are therefore declared
// after their Db, so that they are destroyed before it.
struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinishStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS cards (href TEXT PRIMARY KEY, contact INTEGER NOT NULL,"
    " etag TEXT NOT NULL, uid TEXT NOT NULL, hash TEXT NOT NULL,"
    " text TEXT NOT NULL DEFAULT '');";

// A state written before cards kept their text gains the column (empty: not known).
void Upgrade(sqlite3* db) {
    // The result is ignored on purpose: where the column exists already, as in a table just made
    // from kSchema, the statement fails and changes nothing.
    sqlite3_exec(db, "ALTER TABLE cards ADD COLUMN text TEXT NOT NULL DEFAULT ''", nullptr, nullptr,
                 nullptr);
}

[[noreturn]] void Fail(sqlite3* db, const std::string& path) {
    throw SyncError("The sync state " + path + " cannot be used: " +
                    (db != nullptr ? sqlite3_errmsg(db) : "out of memory") + ".");
}

Db Open(const std::string& path, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // SQLite usually gives a handle even when opening fails. Owning it before the check closes it
    // on that path too, after Fail has read the message from it.
    Db db(raw);
    if (rc != SQLITE_OK) {
        Fail(raw, path);
    }
    // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(raw, 5000);
    return db;
}

void Exec(sqlite3* db, const std::string& path, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(db, path);
    }
}

Statement Prepare(sqlite3* db, const std::string& path, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        Fail(db, path);
    }
    return Statement(raw);
}

std::string Column(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    // A NULL column comes as a null pointer, from which a std::string must not be built.
    return text == nullptr ? std::string() : reinterpret_cast<const char*>(text);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once. SaveSyncState needs that: its keys are
    // C strings, turned into temporary strings that are gone before the statement runs.
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace

std::string SyncStatePath(const std::string& bookPath) {
    return bookPath + ".sync";
}

SyncStateData LoadSyncState(const std::string& path) {
    SyncStateData state;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return state;
    }
    // Write access is needed for the schema and the new column. Without the CREATE flag, a file
    // that vanished after the check above gives an error, not a new empty database.
    Db db = Open(path, SQLITE_OPEN_READWRITE);
    Exec(db.get(), path, kSchema);
    Upgrade(db.get());
    Statement meta = Prepare(db.get(), path, "SELECT key, value FROM meta");
    while (sqlite3_step(meta.get()) == SQLITE_ROW) {
        const std::string key = Column(meta.get(), 0);
        std::string value = Column(meta.get(), 1);
        // Keys not listed here are skipped, and a key missing from the table leaves its field at
        // the default.
        if (key == "book") {
            state.bookId = std::move(value);
        } else if (key == "account") {
            state.accountUrl = std::move(value);
        } else if (key == "user") {
            state.user = std::move(value);
        } else if (key == "server") {
            state.server = std::move(value);
        } else if (key == "automatic") {
            state.automatic = value == "1";
        } else if (key == "token") {
            state.syncToken = std::move(value);
        } else if (key == "listed") {
            state.listedAt = std::strtoll(value.c_str(), nullptr, 10);
        }
    }
    Statement cards =
        Prepare(db.get(), path, "SELECT href, contact, etag, uid, hash, text FROM cards");
    while (sqlite3_step(cards.get()) == SQLITE_ROW) {
        // The values fill SyncedCard by position, so the order must follow its fields: contact,
        // etag, uid, hash, text.
        state.cards[Column(cards.get(), 0)] = {
            static_cast<std::uint32_t>(sqlite3_column_int64(cards.get(), 1)),
            Column(cards.get(), 2), Column(cards.get(), 3), Column(cards.get(), 4),
            Column(cards.get(), 5)};
    }
    return state;
}

void SaveSyncState(const std::string& path, const SyncStateData& state) {
    Db db = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Exec(db.get(), path, kSchema);
    Upgrade(db.get());
    // Takes the write lock at once, so a busy database fails here before anything is deleted. It
    // stands outside the try because there is nothing to roll back yet.
    Exec(db.get(), path, "BEGIN IMMEDIATE");
    try {
        Exec(db.get(), path, "DELETE FROM meta; DELETE FROM cards;");
        Statement meta = Prepare(db.get(), path, "INSERT INTO meta (key, value) VALUES (?, ?)");
        const std::pair<const char*, std::string> values[] = {
            {"book", state.bookId},
            {"account", state.accountUrl},
            {"user", state.user},
            {"server", state.server},
            {"token", state.syncToken},
            {"automatic", state.automatic ? "1" : "0"},
            {"listed", std::to_string(state.listedAt)}};
        for (const auto& [key, value] : values) {
            // A statement that has run must be reset before it takes new values; on the first
            // round this does nothing.
            sqlite3_reset(meta.get());
            Bind(meta.get(), 1, key);
            Bind(meta.get(), 2, value);
            if (sqlite3_step(meta.get()) != SQLITE_DONE) {
                Fail(db.get(), path);
            }
        }
        Statement card = Prepare(db.get(), path,
                                 "INSERT INTO cards (href, contact, etag, uid, hash, text)"
                                 " VALUES (?, ?, ?, ?, ?, ?)");
        for (const auto& [href, c] : state.cards) {
            sqlite3_reset(card.get());
            Bind(card.get(), 1, href);
            // Bound as 64 bits so that an identifier with kGroupBit stays positive: 0x80000005 is
            // stored as 2147483653 and reads back as the same 32 bits.
            sqlite3_bind_int64(card.get(), 2, c.contact);
            Bind(card.get(), 3, c.etag);
            Bind(card.get(), 4, c.uid);
            Bind(card.get(), 5, c.hash);
            Bind(card.get(), 6, c.text);
            if (sqlite3_step(card.get()) != SQLITE_DONE) {
                Fail(db.get(), path);
            }
        }
        Exec(db.get(), path, "COMMIT");
    } catch (...) {
        // Both statements are finished by now, as their scope has ended. The result is ignored so
        // that the first error is the one passed on.
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace orbly::sync
