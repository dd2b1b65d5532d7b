// One run of the two-way sync (CardSync.h): the contacts' cards (CardSync.cpp) and the group
// cards of other programs (GroupCardSync.cpp). Internal to the sync library.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Data.h"
#include "exchange/VcardImport.h"
#include "sync/CardSync.h"
#include "sync/Reconcile.h"

namespace orbly {
class COBDoc;
}

namespace orbly::sync {

// A short hash of a text (FNV-1a, 64 bits, in hex).
std::string Fnv(const std::string& text);

struct ParsedCard {
    CData contact;
    exchange::VCardExtras extras;
    bool ok = false;
    CardProblem problem = CardProblem::Missing;  // why it is not ok
    std::string text;                            // the card as the server holds it
};

// A card as the book would take it. A card without a name is not taken: as a contact it would
// be an empty record, which the book drops, and the next sync would delete the card.
ParsedCard Parse(const RemoteCard& card);

// Group cards are kept in the state with this bit on their group's identifier; contact
// identifiers never have it. (States of earlier versions kept every group card as 0.)
inline constexpr std::uint32_t kGroupBit = 0x80000000u;
inline bool IsGroupEntry(const SyncedCard& card) {
    return card.contact == 0 || (card.contact & kGroupBit) != 0;
}

// A card's text as it was parsed when both sides last agreed on it; not ok when unknown.
ParsedCard ParseBase(const std::string& text);

// How one card is written (CSyncRun::Write): the text to write over the server's card (empty for
// none), what to keep in the state once written, and how to take in another client's version
// that came first (with the version it was written over, to merge against).
struct CardWriter {
    std::function<std::string(const std::string& base)> make;
    std::function<void(const std::string& etag, const std::string& text)> record;
    std::function<void(const ParsedCard& remote, const std::string& base)> takeIn;
};

class CSyncRun {
public:
    CSyncRun(COBDoc& book, CCardDav& dav, const std::string& collection, SyncStateData& state,
             const SyncOptions& options)
        : m_book(book), m_dav(dav), m_collection(collection), m_state(state), m_options(options) {}

    SyncReport Run();

private:
    // --- the server
    void ReadServer();
    const ParsedCard& Fetched(const std::string& href);
    std::string TokenAfterOwnWrites(const std::string& before);
    void Unreadable(const std::string& href, CardProblem problem);
    bool Write(const std::string& href, std::string etag, std::string base,
               const CardWriter& writer);
    void Step();

    // --- contacts (CardSync.cpp)
    std::vector<std::string> Categories(std::uint32_t id) const;
    std::string CardFor(const CData& contact, const std::string& uid,
                        const std::vector<std::string>& categories) const;
    std::string OwnUid(std::uint32_t id) const;
    std::string CardOf(std::uint32_t id, const std::string& uid) const;
    std::string CardToSend(std::uint32_t id, const std::string& uid, const std::string& base) const;
    std::string BaseOf(const std::string& href, const SyncedCard& known);
    std::string HrefFor(const std::string& uid) const;
    CardSides ContactSides(const std::string& href, const SyncedCard& known);
    SyncReport Plan();
    bool BookReplaced();
    void CheckMassDeletion(const SyncReport& planned) const;
    void RenameMovedGroups();
    const ParsedCard* DeleteThereOrTakeBack(const std::string& href, const SyncedCard& known,
                                            SyncAction action);
    void SyncKnownContact(const std::string& href, const SyncedCard& known);
    void SyncNewCard(const std::string& href);
    void SetGroups(std::uint32_t id, const std::vector<std::string>& categories);
    void TakeRemote(std::uint32_t id, const ParsedCard& card);
    std::uint32_t AddFromRemote(const ParsedCard& card);
    void MergeRemote(std::uint32_t id, const ParsedCard& card, const std::string& base);
    void Send(std::uint32_t id, const std::string& href, const std::string& uid, std::string etag,
              std::string base = {});
    std::uint32_t Namesake(const std::string& name);
    void Record(const std::string& href, std::uint32_t id, const std::string& uid,
                const std::string& etag, const std::string& text);

    // --- group cards (GroupCardSync.cpp)
    void LinkNewGroupCards();
    void SyncGroupCards();
    void SyncKnownGroup(const std::string& href, const SyncedCard& known);
    std::vector<std::string> MemberUids(std::uint32_t group) const;
    std::string GroupCanon(std::uint32_t group) const;
    void TakeGroup(std::uint32_t group, const ParsedCard& card, bool rename,
                   const std::string& base = {});
    void SendGroup(std::uint32_t group, const std::string& href, const std::string& uid,
                   std::string etag, std::string base);
    void RecordGroup(const std::string& href, std::uint32_t group, const std::string& uid,
                     const std::string& etag, const std::string& text);
    std::uint32_t GroupForCard(const ParsedCard& card);

    COBDoc& m_book;
    CCardDav& m_dav;
    std::string m_collection;
    SyncStateData& m_state;
    const SyncOptions& m_options;
    SyncReport m_report;
    std::string m_token;                          // the server's token before this run's writes
    std::map<std::string, std::string> m_remote;  // href -> ETag on the server
    std::map<std::string, ParsedCard> m_fetched;
    std::map<std::string, SyncedCard> m_next;      // the state after this sync
    std::map<std::string, std::string> m_written;  // cards this sync wrote, with their ETags
    std::set<std::string> m_deleted;               // cards this sync deleted
    std::set<std::uint32_t> m_claimed;             // contacts that have a card
    std::multimap<std::string, std::uint32_t> m_unsynced;  // contacts no card stood for, by name
    bool m_namesIndexed = false;
    // Groups that have a group card on the server: their members travel on it, not as the
    // contacts' CATEGORIES.
    std::set<std::uint32_t> m_linkedGroups;
    std::vector<std::pair<std::string, std::uint32_t>> m_newGroupCards;  // href, group here
    std::map<std::uint32_t, std::string> m_uidOf;                        // contact -> card UID
    // The groups' members before the sync, and the groups the cards' CATEGORIES made: a group
    // another client renamed is renamed here, not left empty beside a new one.
    std::map<std::uint32_t, std::vector<std::uint32_t>> m_membersBefore;
    std::vector<std::uint32_t> m_madeGroups;
    bool m_listed = false;  // the whole collection was listed
    std::string m_stamp;    // REV of the cards this sync writes
    std::size_t m_done = 0;
    std::size_t m_total = 0;
};

}  // namespace orbly::sync
