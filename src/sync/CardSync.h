// Two-way sync of an address book with a CardDAV address book collection.
//
// A change on one side only goes to the other. A contact changed on both sides is merged against
// the card both sides last agreed on (ThreeWayMerge.h), or, where that is not known, as an import
// merges (values united, the local name kept); the merged card is written back. A contact deleted
// on one side is deleted on the other, unless the other side changed it: then it is kept and sent
// again. Groups travel as the cards' CATEGORIES.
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
    // Contacts (UTF-8 names) both sides changed in the same place differently: both versions kept.
    std::vector<std::string> conflicted;
    // The book's file was replaced since the last sync: this was a first sync, nothing deleted.
    bool freshStart = false;
    // Cards that could not be taken (href, why): left as they are on both sides, tried again at
    // the next sync.
    std::vector<std::pair<std::string, CardProblem>> unreadable;
};

// What the report says of the cards that could not be read; "" when there were none.
std::string UnreadableCardsText(const SyncReport& report);
// What the report says beside its counts: a fresh start, the contacts in conflict, the cards that
// could not be read; paragraphs, "" when there is nothing to say.
std::string ReportDetails(const SyncReport& report);

struct SyncOptions {
    bool dryRun = false;  // count what would happen; change nothing on either side
    // Deleting most of the book here, or most of the cards on the server (IsMassDeletion), goes
    // on only when the user said so.
    bool allowMassDelete = false;
    // The cards of contacts deleted here are not deleted on the server but come back here (the
    // answer to a mass deletion on the server).
    bool keepServerCards = false;
    // The contacts whose cards are gone from the server are not deleted here but sent again (the
    // answer to a mass deletion here: a reset server, a collection made again).
    bool keepBookContacts = false;
    // Called as work goes on; returning false stops the sync (nothing local is kept then).
    std::function<bool(std::size_t done, std::size_t total)> progress;
};

// Whether deleting `deletions` of one side's `contacts` is a mass deletion, which a sync does
// only when the user agrees: every contact, or more than half of them and at least 10. An emptied
// or reset server, the wrong address book, or an emptied or replaced book looks like that; the
// user's own deleting rarely does.
bool IsMassDeletion(std::size_t deletions, std::size_t contacts);

// The side a mass deletion would empty.
enum class SyncSide { Here, Server };

// A sync refused before changing anything: it would delete most of one side.
class MassDeletion : public SyncError {
public:
    MassDeletion(const std::string& what, std::size_t count, SyncSide side = SyncSide::Here)
        : SyncError(what), m_count(count), m_side(side) {}
    std::size_t Count() const { return m_count; }
    SyncSide Side() const { return m_side; }

private:
    std::size_t m_count;
    SyncSide m_side;
};

// Synchronises the book with `collection` and brings `state` up to date. The book is changed in
// memory only: the caller saves it, then the state. Throws SyncError when the server fails or
// the sync was stopped, MassDeletion (before changing anything) when it would delete most of
// the book or of the server's cards and the options do not allow it.
SyncReport Synchronize(COBDoc& book, CCardDav& dav, const std::string& collection,
                       SyncStateData& state, const SyncOptions& options = {});

// A new random name for a book's cards.
std::string NewBookId();

}  // namespace orbly::sync
