// Two-way sync of an address book with a CardDAV address book collection.
//
// A change on one side only goes to the other. A contact changed on both sides is merged as an
// import merges (values united, the local name kept) and the merged card is written back. A
// contact deleted on one side is deleted on the other, unless the other side changed it: then it
// is kept and sent again. Groups travel as the cards' CATEGORIES.
//
// Every card Orbly creates has the UID "orbly-BOOK-CONTACT" (BOOK a random name the book's sync
// state keeps), and a new card goes to the server only if no card is at its address yet. So a
// sync stopped half way, run again, finds the cards it had sent, takes them for what they are,
// and doubles nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sync/CardDav.h"
#include "sync/SyncState.h"

namespace orbly {
class COBDoc;
}

namespace orbly::sync {

struct SyncReport {
    std::size_t sent = 0;      // cards written to the server (new or changed)
    std::size_t received = 0;  // contacts added or changed here
    std::size_t merged = 0;    // changed on both sides
    std::size_t deletedHere = 0;
    std::size_t deletedThere = 0;
    std::size_t conflicts = 0;  // deletes refused because the other side had changed the card
    // Cards that could not be taken (href, why): left as they are on both sides, tried again at
    // the next sync.
    std::vector<std::pair<std::string, CardProblem>> unreadable;
};

// What the report says of the cards that could not be read; "" when there were none.
std::string UnreadableCardsText(const SyncReport& report);

struct SyncOptions {
    bool dryRun = false;  // count what would happen; change nothing on either side
    // Deleting most of the book here (IsMassDeletion) goes on only when the user said so.
    bool allowMassDelete = false;
    // Called as work goes on; returning false stops the sync (nothing local is kept then).
    std::function<bool(std::size_t done, std::size_t total)> progress;
};

// Whether deleting `deletions` of a book's `contacts` here is a mass deletion, which a sync does
// only when the user agrees: every contact, or more than half of them and at least 10. An emptied
// or reset server, or the wrong address book, looks like that; the user's own deleting rarely does.
bool IsMassDeletion(std::size_t deletions, std::size_t contacts);

// A sync refused before changing anything: it would delete most of the book here.
class MassDeletion : public SyncError {
public:
    MassDeletion(const std::string& what, std::size_t count) : SyncError(what), m_count(count) {}
    std::size_t Count() const { return m_count; }

private:
    std::size_t m_count;
};

// Synchronises the book with `collection` and brings `state` up to date. The book is changed in
// memory only: the caller saves it, then the state. Throws SyncError when the server fails or
// the sync was stopped, MassDeletion (before changing anything) when it would delete most of
// the book and the options do not allow it.
SyncReport Synchronize(COBDoc& book, CCardDav& dav, const std::string& collection,
                       SyncStateData& state, const SyncOptions& options = {});

// A new random name for a book's cards.
std::string NewBookId();

}  // namespace orbly::sync
