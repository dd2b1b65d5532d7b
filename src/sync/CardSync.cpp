#include "sync/CardSync.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <random>

#include "core/GroupMembership.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "exchange/VcardExport.h"
#include "exchange/VcardPatch.h"
#include "platform/File.h"
#include "sync/SyncRun.h"
#include "sync/ThreeWayMerge.h"

namespace orbly::sync {
namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// About what the book's file will take: its texts and a little for each record.
std::uint64_t BookBytes(const COBDoc& book) {
    std::uint64_t bytes = 0;
    book.Contacts().Walk([&bytes](std::uint32_t, const CData& c) {
        bytes += 64 + c.GetName().Bytes().size() + c.GetNotes().Bytes().size();
        for (const auto* list : {&c.GetPhoneArr(), &c.GetFaxArr(), &c.GetEmailArr(), &c.GetURLArr(),
                                 &c.GetAddressArr()}) {
            for (const StoredText& value : *list) {
                bytes += 8 + value.Bytes().size();
            }
        }
    });
    return bytes;
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The time as a card's REV gives it (UTC).
std::string RevisionStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

constexpr std::int64_t kDay = 24 * 60 * 60;

}  // namespace

std::string Fnv(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        out[static_cast<std::size_t>(i)] = kHex[hash & 15];
    }
    return out;
}

ParsedCard Parse(const RemoteCard& card) {
    ParsedCard parsed;
    parsed.problem = card.problem;
    if (card.problem != CardProblem::None) {
        return parsed;
    }
    parsed.text = card.data;
    bool found = false;
    const bool isVcard =
        exchange::ForEachVCardWithExtras(card.data, [&](CData&& c, exchange::VCardExtras&& e) {
            if (!found) {
                parsed.contact = std::move(c);
                parsed.extras = std::move(e);
                found = true;
            }
        });
    if (!isVcard) {
        parsed.problem = CardProblem::NotVcard;
    } else if (!found || IsBlank(parsed.contact.GetName().Bytes())) {
        parsed.problem = CardProblem::NoName;
    } else {
        parsed.ok = true;
    }
    std::sort(parsed.extras.categories.begin(), parsed.extras.categories.end());
    return parsed;
}

// --- the server

// What the server holds: the changes since the last token, or the whole listing; then every
// card new or changed since the last sync, fetched.
void CSyncRun::ReadServer() {
    if (auto changes = m_dav.ChangesSince(m_collection, m_state.syncToken)) {
        for (const auto& [href, card] : m_state.cards) {
            m_remote[href] = card.etag;
        }
        for (const std::string& href : changes->deleted) {
            m_remote.erase(href);
        }
        for (const auto& [href, etag] : changes->changed) {
            m_remote[href] = etag;
        }
        m_token = changes->token;
        // Some servers take the token of a collection that was deleted and made again, and
        // answer that nothing changed, or give the whole collection as changes without saying
        // what went. A quiet answer is checked against the listing once a day, and whenever the
        // token moved without a change; an answer that names a card as changed with the ETag
        // it had is a listing in disguise. What the listing lacks is gone there.
        const bool quiet = changes->changed.empty() && changes->deleted.empty();
        bool disguised = false;
        for (const auto& [href, etag] : changes->changed) {
            const auto known = m_state.cards.find(href);
            disguised |=
                known != m_state.cards.end() && !etag.empty() && known->second.etag == etag;
        }
        if (disguised || (quiet && !m_state.cards.empty() &&
                          (m_token != m_state.syncToken || Now() - m_state.listedAt >= kDay))) {
            m_remote = m_dav.List(m_collection);
            m_listed = true;
        }
    } else {
        m_remote = m_dav.List(m_collection, &m_token);
        m_listed = true;
    }
    std::vector<std::string> wanted;
    for (const auto& [href, etag] : m_remote) {
        const auto known = m_state.cards.find(href);
        if (known == m_state.cards.end() || known->second.etag != etag) {
            wanted.push_back(href);
        }
    }
    for (RemoteCard& card : m_dav.Fetch(m_collection, wanted)) {
        if (card.problem != CardProblem::Missing) {
            m_remote[card.href] = card.etag;
        }
        m_fetched[card.href] = Parse(card);
    }
}

ParsedCard ParseBase(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    return Parse({{}, {}, text, CardProblem::None});
}

const ParsedCard& CSyncRun::Fetched(const std::string& href) {
    auto it = m_fetched.find(href);
    if (it == m_fetched.end()) {
        const auto cards = m_dav.Fetch(m_collection, {href});
        ParsedCard parsed;
        if (!cards.empty()) {
            parsed = Parse(cards.front());
            if (cards.front().problem != CardProblem::Missing) {
                m_remote[href] = cards.front().etag;
            }
        }
        it = m_fetched.emplace(href, std::move(parsed)).first;
    }
    return it->second;
}

// The token to keep after this sync. The one from before its own writes would show them as
// changes next time; but a server may then also leave out what another client did meanwhile (a
// card it created and deleted after that token). So the changes since that token are asked for
// once more: when they are all this sync's own writes, the newer token is kept; when another
// client wrote too, the older one, so that the next sync sees its changes.
std::string CSyncRun::TokenAfterOwnWrites(const std::string& before) {
    if (before.empty() || (m_written.empty() && m_deleted.empty())) {
        return before;
    }
    const auto changes = m_dav.ChangesSince(m_collection, before);
    if (!changes || changes->token.empty()) {
        return before;
    }
    for (const std::string& href : changes->deleted) {
        if (!m_deleted.count(href)) {
            return before;
        }
    }
    for (const auto& [href, etag] : changes->changed) {
        const auto mine = m_written.find(href);
        if (mine == m_written.end() || mine->second.empty() || mine->second != etag) {
            return before;
        }
    }
    return changes->token;
}

// A card that could not be taken: the contact and the card stay as they are, and what was in
// step stays so, so that the next sync tries again.
void CSyncRun::Unreadable(const std::string& href, CardProblem problem) {
    m_report.unreadable.emplace_back(href, problem);
    if (const auto known = m_state.cards.find(href); known != m_state.cards.end()) {
        m_next[href] = known->second;
        if (!IsGroupEntry(known->second)) {
            m_claimed.insert(known->second.contact);
        }
    }
}

void CSyncRun::Step() {
    if (m_options.progress && !m_options.progress(++m_done, m_total)) {
        throw SyncError("The sync was stopped; nothing was changed here.");
    }
}

// --- contacts

std::vector<std::string> CSyncRun::Categories(std::uint32_t id) const {
    std::vector<std::string> names = GroupNamesOf(m_book, id);
    for (const std::uint32_t group : m_linkedGroups) {
        if (const CGroup* g = m_book.GetGroup(group)) {
            std::erase(names, g->strName.Bytes());
        }
    }
    return names;
}

// The card of a contact with the given UID and groups, N by the book's name rules.
std::string CSyncRun::CardFor(const CData& contact, const std::string& uid,
                              const std::vector<std::string>& categories) const {
    exchange::CardExtras extras;
    extras.uid = uid;
    extras.categories = categories;
    extras.prefixes = m_book.Settings().arrPrefixes;
    extras.postfixes = m_book.Settings().arrPostfixes;
    return exchange::VcardOf(contact, exchange::VcardVersion::V4, extras);
}

std::string CSyncRun::OwnUid(std::uint32_t id) const {
    return "orbly-" + m_state.bookId + "-" + std::to_string(id);
}

std::string CSyncRun::CardOf(std::uint32_t id, const std::string& uid) const {
    return CardFor(*m_book.GetEntry(id), uid, Categories(id));
}

// The card to write for a contact: the server's card `base` with what Orbly owns brought up to
// date and everything else kept, or Orbly's own card when there is none.
std::string CSyncRun::CardToSend(std::uint32_t id, const std::string& uid,
                                 const std::string& base) const {
    if (base.empty()) {
        return CardOf(id, uid);
    }
    exchange::CardExtras extras;
    extras.categories = Categories(id);
    extras.prefixes = m_book.Settings().arrPrefixes;
    extras.postfixes = m_book.Settings().arrPostfixes;
    return exchange::PatchVcard(base, *m_book.GetEntry(id), extras);
}

// What Orbly last saw of a card on the server; fetched when the state does not hold it (a state
// written before cards kept their text).
std::string CSyncRun::BaseOf(const std::string& href, const SyncedCard& known) {
    if (!known.text.empty()) {
        return known.text;
    }
    const ParsedCard& remote = Fetched(href);
    return remote.ok ? remote.text : std::string();
}

std::string CSyncRun::HrefFor(const std::string& uid) const {
    std::string name;
    for (const char c : uid) {
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    }
    return m_collection + (m_collection.ends_with('/') ? "" : "/") + name + ".vcf";
}

CardSides CSyncRun::ContactSides(const std::string& href, const SyncedCard& known) {
    CardSides sides;
    sides.localExists =
        m_book.GetEntry(known.contact) != nullptr && !m_claimed.count(known.contact);
    sides.localChanged = sides.localExists && Fnv(CardOf(known.contact, known.uid)) != known.hash;
    sides.remoteExists = m_remote.count(href) != 0;
    sides.remoteChanged = sides.remoteExists && m_remote[href] != known.etag;
    sides.remoteReadable = !sides.remoteChanged || Fetched(href).ok;
    return sides;
}

// What the sync would do, counted before anything changes.
SyncReport CSyncRun::Plan() {
    SyncReport planned;
    std::set<std::uint32_t> known;
    for (const auto& [href, card] : m_state.cards) {
        if (IsGroupEntry(card)) {
            continue;
        }
        known.insert(card.contact);
        switch (Decide(ContactSides(href, card))) {
            case SyncAction::Send:
                ++planned.sent;
                break;
            case SyncAction::Take:
                ++planned.received;
                break;
            case SyncAction::Merge:
                ++planned.merged;
                break;
            case SyncAction::DeleteThere:
                ++(m_options.keepServerCards ? planned.received : planned.deletedThere);
                break;
            case SyncAction::DeleteHere:
                ++(m_options.keepBookContacts ? planned.sent : planned.deletedHere);
                break;
            case SyncAction::TakeBack:
            case SyncAction::SendAgain:
                ++planned.conflicts;
                break;
            case SyncAction::Leave:
                planned.unreadable.emplace_back(href, Fetched(href).problem);
                break;
            case SyncAction::Keep:
            case SyncAction::Forget:
                break;
        }
    }
    for (const auto& [href, etag] : m_remote) {
        if (!m_state.cards.count(href)) {
            const ParsedCard& card = Fetched(href);
            if (!card.ok) {
                planned.unreadable.emplace_back(href, card.problem);
            } else if (!card.extras.isGroup) {
                ++planned.received;
            }
        }
    }
    m_book.Contacts().Walk(
        [&](std::uint32_t id, const CData&) { planned.sent += !known.count(id); });
    return planned;
}

// Deletes the card on the server (DeleteThere) unless it was changed there meanwhile; the card
// to take back here then, or for TakeBack; nothing when there is none to take.
const ParsedCard* CSyncRun::DeleteThereOrTakeBack(const std::string& href, const SyncedCard& known,
                                                  SyncAction action) {
    if (action == SyncAction::DeleteThere) {
        if (m_dav.Delete(href, known.etag) != WriteOutcome::Conflict) {
            m_deleted.insert(href);
            ++m_report.deletedThere;
            return nullptr;
        }
        m_fetched.erase(href);  // changed there meanwhile: it comes back
    }
    const ParsedCard& remote = Fetched(href);
    if (!remote.ok) {
        if (remote.problem != CardProblem::Missing) {
            Unreadable(href, remote.problem);
        }
        return nullptr;
    }
    return &remote;
}

void CSyncRun::SyncKnownContact(const std::string& href, const SyncedCard& known) {
    const SyncAction action = Decide(ContactSides(href, known));
    switch (action) {
        case SyncAction::Keep:
            m_next[href] = known;
            m_claimed.insert(known.contact);
            break;
        case SyncAction::Send:
            Send(known.contact, href, known.uid, known.etag, BaseOf(href, known));
            break;
        case SyncAction::Take: {
            const ParsedCard& remote = Fetched(href);
            TakeRemote(known.contact, remote);
            ++m_report.received;
            Record(href, known.contact, known.uid, m_remote[href], remote.text);
            break;
        }
        case SyncAction::Merge: {
            const ParsedCard& remote = Fetched(href);
            MergeRemote(known.contact, remote, BaseOf(href, known));
            ++m_report.merged;
            Send(known.contact, href, known.uid, m_remote[href], remote.text);
            break;
        }
        case SyncAction::DeleteThere:
        case SyncAction::TakeBack: {
            // Keeping the server's cards: a contact deleted here comes back from its card.
            const SyncAction asked = m_options.keepServerCards ? SyncAction::TakeBack : action;
            if (const ParsedCard* back = DeleteThereOrTakeBack(href, known, asked)) {
                const std::uint32_t id = AddFromRemote(*back);
                ++m_report.received;
                m_report.conflicts += asked == action;
                Record(href, id, back->extras.uid.empty() ? known.uid : back->extras.uid,
                       m_remote[href], back->text);
            }
            break;
        }
        case SyncAction::DeleteHere:
            if (m_options.keepBookContacts) {
                // Keeping the book's contacts: the card goes to the server again.
                Send(known.contact, href, known.uid, {}, known.text);
                break;
            }
            m_book.RemoveEntry(known.contact);
            ++m_report.deletedHere;
            break;
        case SyncAction::SendAgain:
            // Deleted there, changed here: sent again, with what the card held.
            ++m_report.conflicts;
            Send(known.contact, href, known.uid, {}, known.text);
            break;
        case SyncAction::Leave:
            Unreadable(href, Fetched(href).problem);
            break;
        case SyncAction::Forget:
            break;
    }
}

// A card new on the server: Orbly's own (from a sync that stopped half way) is matched to its
// contact, a card of a contact of the same name that no card stands for yet (a copy of the same
// book synced for the first time) to that contact; any other is added.
void CSyncRun::SyncNewCard(const std::string& href) {
    const ParsedCard& remote = Fetched(href);
    if (!remote.ok) {
        m_report.unreadable.emplace_back(href, remote.problem);
        return;
    }
    if (remote.extras.isGroup) {
        return;
    }
    const std::string prefix = "orbly-" + m_state.bookId + "-";
    std::uint32_t own = 0;
    if (!m_state.bookId.empty() && remote.extras.uid.starts_with(prefix)) {
        own = static_cast<std::uint32_t>(
            std::strtoul(remote.extras.uid.c_str() + prefix.size(), nullptr, 10));
    }
    std::uint32_t id = 0;
    std::string uid = remote.extras.uid.empty() ? href : remote.extras.uid;
    if (own != 0 && m_book.GetEntry(own) != nullptr && !m_claimed.count(own)) {
        id = own;
    } else {
        id = Namesake(remote.contact.GetName().Bytes());
    }
    if (id != 0) {
        // Merged; written back only when the contact here adds something to the card.
        if (CardOf(id, uid) == CardFor(remote.contact, uid, remote.extras.categories)) {
            Record(href, id, uid, m_remote[href], remote.text);
        } else {
            MergeRemote(id, remote, {});
            ++m_report.merged;
            Send(id, href, uid, m_remote[href], remote.text);
        }
        return;
    }
    id = AddFromRemote(remote);
    ++m_report.received;
    Record(href, id, uid, m_remote[href], remote.text);
}

// The contact's groups as a card's CATEGORIES say; groups with a group card of their own are
// left to it.
void CSyncRun::SetGroups(std::uint32_t id, const std::vector<std::string>& categories) {
    for (const std::string& name : categories) {
        bool exists = false;
        m_book.Groups().Walk([&](std::uint32_t, const CGroup& g) { exists |= g.strName == name; });
        if (!exists) {
            if (const auto made = m_book.AddGroup(name)) {
                m_madeGroups.push_back(*made);
            }
        }
    }
    m_book.Groups().Walk([&](std::uint32_t gid, CGroup& group) {
        if (m_linkedGroups.count(gid)) {
            return;
        }
        const bool wanted =
            std::find(categories.begin(), categories.end(), group.strName) != categories.end();
        auto& members = group.arrMembers;
        const bool member = std::find(members.begin(), members.end(), id) != members.end();
        if (wanted && !member) {
            members.push_back(id);
        } else if (!wanted && member) {
            std::erase(members, id);
        }
    });
    m_book.SetModifiedFlag();
}

// The remote card's values become the contact's (its identifier stays).
void CSyncRun::TakeRemote(std::uint32_t id, const ParsedCard& card) {
    *m_book.GetEntry(id) = card.contact;
    SetGroups(id, card.extras.categories);
}

std::uint32_t CSyncRun::AddFromRemote(const ParsedCard& card) {
    const auto id = m_book.GetUniqueID(RecordKind::Contact);
    if (!id) {
        throw SyncError("The address book is full: the cards from the server do not fit.");
    }
    m_book.Contacts().SetAt(*id, card.contact);
    SetGroups(*id, card.extras.categories);
    return *id;
}

// Both sides changed: merged against `base`, the card both last agreed on (ThreeWayMerge.h).
// Without one, the remote values join the local ones, the local name stays, and the groups are
// united.
void CSyncRun::MergeRemote(std::uint32_t id, const ParsedCard& card, const std::string& base) {
    CData& contact = *m_book.GetEntry(id);
    if (const ParsedCard agreed = ParseBase(base); agreed.ok) {
        const std::vector<std::string> local = Categories(id);
        ContactMerge merged =
            MergeContact({agreed.contact, agreed.extras.categories}, {contact, local},
                         {card.contact, card.extras.categories});
        contact = std::move(merged.contact);
        if (merged.conflict) {
            m_report.conflicted.push_back(contact.GetName().Utf8());
        }
        SetGroups(id, merged.categories);
        return;
    }
    contact.Merge(card.contact);
    std::vector<std::string> groups = Categories(id);
    groups.insert(groups.end(), card.extras.categories.begin(), card.extras.categories.end());
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    SetGroups(id, groups);
}

// Writes a card over `base`, the server's version `etag`, or as a new card when `etag` is
// empty. Nothing is written over a card that already says what it should. A card changed on the
// server since (or already there, for a new one) is fetched, taken in, and written over again.
// False when the server's card could not be read (then nothing is written).
bool CSyncRun::Write(const std::string& href, std::string etag, std::string base,
                     const CardWriter& writer) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string card = writer.make(base);
        if (!etag.empty() && card == base) {
            writer.record(etag, base);
            return true;
        }
        const std::string stamped = exchange::WithRevision(card, m_stamp);
        const WriteResult result = m_dav.Put(href, stamped, etag);
        if (result.outcome == WriteOutcome::Written) {
            ++m_report.sent;
            std::string newEtag = result.etag;
            std::string stored = stamped;
            if (newEtag.empty() || newEtag.starts_with("W/")) {
                // The server did not say which version it keeps (it may have changed the card
                // as it stored it): the card is read back, and what the server holds becomes
                // what both sides agree on, so that the next sync sees no change there.
                m_fetched.erase(href);
                const std::vector<RemoteCard> back = m_dav.Fetch(m_collection, {href});
                if (!back.empty() && back.front().problem == CardProblem::None &&
                    !back.front().etag.empty()) {
                    newEtag = back.front().etag;
                    stored = back.front().data;
                }
            }
            m_remote[href] = newEtag;
            m_written[href] = newEtag;
            writer.record(newEtag, stored);
            return true;
        }
        if (result.outcome == WriteOutcome::Gone) {
            etag.clear();
            continue;
        }
        m_fetched.erase(href);
        const ParsedCard& remote = Fetched(href);
        if (remote.problem == CardProblem::Missing) {
            etag.clear();  // deleted meanwhile: written as a new card
            continue;
        }
        if (!remote.ok) {
            Unreadable(href, remote.problem);
            return false;
        }
        writer.takeIn(remote, base);
        etag = m_remote[href];
        base = remote.text;
    }
    throw SyncError(
        "The address book server keeps changing a card while Orbly writes it; try again later.");
}

// Writes the contact's card (see Write); another client's changes meanwhile are merged in.
void CSyncRun::Send(std::uint32_t id, const std::string& href, const std::string& uid,
                    std::string etag, std::string base) {
    const bool written =
        Write(href, std::move(etag), std::move(base),
              {[&](const std::string& over) { return CardToSend(id, uid, over); },
               [&](const std::string& newEtag, const std::string& text) {
                   Record(href, id, uid, newEtag, text);
               },
               [&](const ParsedCard& remote, const std::string& over) {
                   if (CardOf(id, uid) != CardFor(remote.contact, uid, remote.extras.categories)) {
                       MergeRemote(id, remote, over);
                       ++m_report.merged;
                   }
               }});
    if (!written) {
        m_claimed.insert(id);
    }
}

// A contact of exactly this name that no card stands for, or 0.
std::uint32_t CSyncRun::Namesake(const std::string& name) {
    if (!m_namesIndexed) {
        std::set<std::uint32_t> known;
        for (const auto& [href, card] : m_state.cards) {
            known.insert(card.contact);
        }
        m_book.Contacts().Walk([&](std::uint32_t id, const CData& c) {
            if (!known.count(id)) {
                m_unsynced.emplace(c.GetName().Bytes(), id);
            }
        });
        m_namesIndexed = true;
    }
    for (auto [it, end] = m_unsynced.equal_range(name); it != end; ++it) {
        if (!m_claimed.count(it->second) && m_book.GetEntry(it->second) != nullptr) {
            return it->second;
        }
    }
    return 0;
}

void CSyncRun::Record(const std::string& href, std::uint32_t id, const std::string& uid,
                      const std::string& etag, const std::string& text) {
    m_next[href] = {id, etag, uid, Fnv(CardOf(id, uid)), text};
    m_claimed.insert(id);
}

// Whether the book's file was replaced by another book since the last sync: not one contact the
// state knows is here as it was, nor under the name its card had. Its contacts then meet the
// server's cards as at a first sync, and nothing is taken for deleted.
bool CSyncRun::BookReplaced() {
    if (m_book.Contacts().Count() == 0) {
        return false;  // an emptied book: the mass deletion guard speaks for it
    }
    std::vector<const std::pair<const std::string, SyncedCard>*> known;
    for (const auto& entry : m_state.cards) {
        if (IsGroupEntry(entry.second)) {
            continue;
        }
        if (m_book.GetEntry(entry.second.contact) != nullptr &&
            Fnv(CardOf(entry.second.contact, entry.second.uid)) == entry.second.hash) {
            return false;
        }
        known.push_back(&entry);
    }
    for (const auto* entry : known) {
        const CData* contact = m_book.GetEntry(entry->second.contact);
        if (contact == nullptr) {
            continue;
        }
        const ParsedCard card = ParseBase(entry->second.text);
        if (!card.ok || card.contact.GetName().Utf8() == contact->GetName().Utf8()) {
            return false;
        }
    }
    return !known.empty();
}

// A sync that would delete most of one side stops before it changes anything, unless allowed.
void CSyncRun::CheckMassDeletion(const SyncReport& planned) const {
    if (m_options.allowMassDelete) {
        return;
    }
    const std::size_t contacts = m_book.Contacts().Count();
    if (IsMassDeletion(planned.deletedHere, contacts)) {
        const std::string why =
            m_remote.empty() ? std::string(LoadString(StringId::SyncMassDeletionEmpty)) : "";
        throw MassDeletion(
            FormatString(StringId::SyncMassDeletion,
                         {std::to_string(planned.deletedHere), std::to_string(contacts), why}),
            planned.deletedHere, SyncSide::Here);
    }
    std::size_t cards = 0;
    for (const auto& [href, card] : m_state.cards) {
        cards += !IsGroupEntry(card) && m_remote.count(href) != 0;
    }
    if (IsMassDeletion(planned.deletedThere, cards)) {
        const std::string why =
            contacts == 0 ? std::string(LoadString(StringId::SyncMassDeletionThereEmpty)) : "";
        throw MassDeletion(
            FormatString(StringId::SyncMassDeletionThere,
                         {std::to_string(planned.deletedThere), std::to_string(cards), why}),
            planned.deletedThere, SyncSide::Server);
    }
}

// A group the cards' CATEGORIES emptied, while they put exactly its members into a new group,
// was renamed by another client: the group takes the new name and its members back, and the new
// group goes.
void CSyncRun::RenameMovedGroups() {
    for (const std::uint32_t made : m_madeGroups) {
        CGroup* fresh = m_book.GetGroup(made);
        if (fresh == nullptr || fresh->arrMembers.empty() || m_linkedGroups.count(made)) {
            continue;
        }
        std::vector<std::uint32_t> members = fresh->arrMembers;
        std::sort(members.begin(), members.end());
        for (auto it = m_membersBefore.begin(); it != m_membersBefore.end(); ++it) {
            CGroup* old = m_book.GetGroup(it->first);
            if (old == nullptr || !old->arrMembers.empty() || it->second != members ||
                m_linkedGroups.count(it->first)) {
                continue;
            }
            old->strName = fresh->strName;
            old->arrMembers = fresh->arrMembers;
            m_book.Groups().RemoveKey(made);
            m_membersBefore.erase(it);
            break;
        }
    }
}

SyncReport CSyncRun::Run() {
    if (m_state.server != m_collection) {
        m_state.cards.clear();  // another server: nothing is known to be in step with it
        m_state.syncToken.clear();
        m_state.server = m_collection;
    }
    m_stamp = RevisionStamp();
    // Group cards kept without their group by earlier versions are read again as new.
    std::erase_if(m_state.cards, [](const auto& entry) { return entry.second.contact == 0; });
    for (const auto& [href, card] : m_state.cards) {
        if (IsGroupEntry(card) && m_book.GetGroup(card.contact & ~kGroupBit) != nullptr) {
            m_linkedGroups.insert(card.contact & ~kGroupBit);
        }
    }
    if (BookReplaced()) {
        // Another book under this file's name: its own first sync, under a name of its own.
        m_state.cards.clear();
        m_state.syncToken.clear();
        m_state.bookId = NewBookId();
        m_linkedGroups.clear();
        m_report.freshStart = true;
    }
    ReadServer();
    m_total = m_state.cards.size() + m_remote.size() + m_book.Contacts().Count();

    SyncReport planned = Plan();
    if (m_options.dryRun) {
        planned.freshStart = m_report.freshStart;
        return planned;
    }
    CheckMassDeletion(planned);
    m_book.Groups().Walk([this](std::uint32_t id, const CGroup& group) {
        std::vector<std::uint32_t> members = group.arrMembers;
        std::sort(members.begin(), members.end());
        m_membersBefore.emplace(id, std::move(members));
    });
    LinkNewGroupCards();

    for (const auto& [href, known] : m_state.cards) {
        Step();
        if (!IsGroupEntry(known)) {
            SyncKnownContact(href, known);
        }
    }
    for (const auto& [href, etag] : std::map<std::string, std::string>(m_remote)) {
        if (!m_state.cards.count(href)) {
            Step();
            SyncNewCard(href);
        }
    }
    // Contacts new here.
    for (const std::uint32_t id : m_book.Contacts().Ids()) {
        Step();
        if (!m_claimed.count(id)) {
            const std::string uid = OwnUid(id);
            Send(id, HrefFor(uid), uid, {});
        }
    }
    SyncGroupCards();
    RenameMovedGroups();

    if (BookBytes(m_book) > platform::kLargestReadableFile * 9 / 10) {
        throw SyncError(
            "The cards on the server would make the address book larger than Orbly "
            "can read; nothing was changed here.");
    }
    m_state.cards = std::move(m_next);
    if (m_listed) {
        m_state.listedAt = Now();
    }
    // Cards that could not be taken are asked for again: the token stays where it was, so that
    // the next sync is told of them once more.
    if (m_report.unreadable.empty()) {
        m_state.syncToken = TokenAfterOwnWrites(m_token);
    }
    return m_report;
}

bool IsMassDeletion(std::size_t deletions, std::size_t contacts) {
    return deletions > 0 &&
           (deletions >= contacts || (deletions >= 10 && deletions * 2 > contacts));
}

std::string UnreadableCardsText(const SyncReport& report) {
    const auto why = [](CardProblem problem) -> std::string {
        switch (problem) {
            case CardProblem::Missing:
                return std::string(LoadString(StringId::SyncCardMissing));
            case CardProblem::TooLarge:
                return FormatString(StringId::SyncCardTooLarge,
                                    {std::to_string(kLargestCard / (1024 * 1024))});
            case CardProblem::NoName:
                return std::string(LoadString(StringId::SyncCardNoName));
            case CardProblem::NotVcard:
            case CardProblem::None:
                break;
        }
        return std::string(LoadString(StringId::SyncCardNotVcard));
    };
    const auto& cards = report.unreadable;
    if (cards.empty()) {
        return {};
    }
    if (cards.size() == 1) {
        return FormatString(StringId::SyncUnreadableOne,
                            {cards.front().first + ", " + why(cards.front().second)});
    }
    std::string lines;
    constexpr std::size_t kShown = 10;
    for (std::size_t i = 0; i < cards.size() && i < kShown; ++i) {
        lines += (i ? "\n" : "") + cards[i].first + ", " + why(cards[i].second);
    }
    if (cards.size() > kShown) {
        lines += "\n…";
    }
    return FormatString(StringId::SyncUnreadableMany, {std::to_string(cards.size()), lines});
}

std::string ReportDetails(const SyncReport& report) {
    std::string text;
    const auto add = [&text](const std::string& paragraph) {
        if (!paragraph.empty()) {
            text += (text.empty() ? "" : "\n\n") + paragraph;
        }
    };
    if (report.freshStart) {
        add(std::string(LoadString(StringId::SyncFreshStart)));
    }
    if (!report.conflicted.empty()) {
        std::string names;
        for (const std::string& name : report.conflicted) {
            names += (names.empty() ? "" : "\n") + name;
        }
        add(FormatString(StringId::SyncConflicted, {names}));
    }
    add(UnreadableCardsText(report));
    return text;
}

std::string NewBookId() {
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i) {
        id += kHex[random() % 16];
    }
    return id;
}

SyncReport Synchronize(COBDoc& book, CCardDav& dav, const std::string& collection,
                       SyncStateData& state, const SyncOptions& options) {
    if (state.bookId.empty()) {
        state.bookId = NewBookId();
    }
    return CSyncRun(book, dav, collection, state, options).Run();
}

}  // namespace orbly::sync
