#include "sync/CardSync.h"

#include <algorithm>
#include <random>
#include <set>

#include "core/GroupMembership.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "exchange/VcardExport.h"
#include "exchange/VcardImport.h"
#include "exchange/VcardPatch.h"

namespace orbly::sync {
namespace {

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

struct ParsedCard {
    CData contact;
    exchange::VCardExtras extras;
    bool ok = false;
    CardProblem problem = CardProblem::Missing;  // why it is not ok
    std::string text;                            // the card as the server holds it
};

// Group cards are kept in the state under this contact number: they stand for no contact.
constexpr std::uint32_t kGroupCard = 0;

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A card as the book would take it. A card without a name is not taken: as a contact it would
// be an empty record, which the book drops, and the next sync would delete the card.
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

class CSyncRun {
public:
    CSyncRun(COBDoc& book, CCardDav& dav, const std::string& collection, SyncStateData& state,
             const SyncOptions& options)
        : m_book(book), m_dav(dav), m_collection(collection), m_state(state), m_options(options) {}

    SyncReport Run();

private:
    std::vector<std::string> Categories(std::uint32_t id) const { return GroupNamesOf(m_book, id); }
    // The card of a contact with the given UID and groups, N by the book's name rules.
    std::string CardFor(const CData& contact, const std::string& uid,
                        const std::vector<std::string>& categories) const {
        exchange::CardExtras extras;
        extras.uid = uid;
        extras.categories = categories;
        extras.prefixes = m_book.Settings().arrPrefixes;
        extras.postfixes = m_book.Settings().arrPostfixes;
        return exchange::VcardOf(contact, exchange::VcardVersion::V4, extras);
    }
    std::string OwnUid(std::uint32_t id) const {
        return "orbly-" + m_state.bookId + "-" + std::to_string(id);
    }
    std::string CardOf(std::uint32_t id, const std::string& uid) const {
        return CardFor(*m_book.GetEntry(id), uid, Categories(id));
    }
    // The card to write for a contact: the server's card `base` with what Orbly owns brought
    // up to date and everything else kept, or Orbly's own card when there is none.
    std::string CardToSend(std::uint32_t id, const std::string& uid,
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
    // What Orbly last saw of a card on the server; fetched when the state does not hold it (a
    // state written before cards kept their text).
    std::string BaseOf(const std::string& href, const SyncedCard& known) {
        if (!known.text.empty()) {
            return known.text;
        }
        const ParsedCard& remote = Fetched(href);
        return remote.ok ? remote.text : std::string();
    }
    std::string HrefFor(const std::string& uid) const {
        std::string name;
        for (const char c : uid) {
            name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
        }
        return m_collection + (m_collection.ends_with('/') ? "" : "/") + name + ".vcf";
    }
    void SetGroups(std::uint32_t id, const std::vector<std::string>& categories) {
        for (const std::string& name : categories) {
            bool exists = false;
            m_book.Groups().Walk(
                [&](std::uint32_t, const CGroup& g) { exists |= g.strName == name; });
            if (!exists) {
                m_book.AddGroup(name);
            }
        }
        m_book.Groups().Walk([&](std::uint32_t, CGroup& group) {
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
    void TakeRemote(std::uint32_t id, const ParsedCard& card) {
        *m_book.GetEntry(id) = card.contact;
        SetGroups(id, card.extras.categories);
    }
    std::uint32_t AddFromRemote(const ParsedCard& card) {
        const auto id = m_book.GetUniqueID(RecordKind::Contact);
        if (!id) {
            throw SyncError("The address book is full: the cards from the server do not fit.");
        }
        m_book.Contacts().SetAt(*id, card.contact);
        SetGroups(*id, card.extras.categories);
        return *id;
    }
    // Both sides changed: the remote values join the local ones, the local name stays, and the
    // groups are united.
    void MergeRemote(std::uint32_t id, const ParsedCard& card) {
        m_book.GetEntry(id)->Merge(card.contact);
        std::vector<std::string> groups = Categories(id);
        groups.insert(groups.end(), card.extras.categories.begin(), card.extras.categories.end());
        std::sort(groups.begin(), groups.end());
        groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
        SetGroups(id, groups);
    }
    const ParsedCard& Fetched(const std::string& href) {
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
    // Writes the contact's card over `base`, the server's version `etag`, or as a new card when
    // `etag` is empty. Nothing is written over a card that already says what the contact does.
    // A card changed on the server since (or already there, for a new one) is fetched and
    // merged, then written again.
    void Send(std::uint32_t id, const std::string& href, const std::string& uid, std::string etag,
              std::string base = {}) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::string card = CardToSend(id, uid, base);
            if (!etag.empty() && card == base) {
                Record(href, id, uid, etag, base);
                return;
            }
            WriteResult result = m_dav.Put(href, card, etag);
            if (result.outcome == WriteOutcome::Written) {
                ++m_report.sent;
                m_written[href] = result.etag;
                Record(href, id, uid, result.etag, card);
                return;
            }
            if (result.outcome == WriteOutcome::Gone) {
                etag.clear();
                continue;
            }
            // Changed on the server meanwhile: merged with what it holds now, written over that.
            m_fetched.erase(href);
            const ParsedCard& remote = Fetched(href);
            if (remote.problem == CardProblem::Missing) {
                etag.clear();  // deleted meanwhile: written as a new card
                continue;
            }
            if (!remote.ok) {
                Unreadable(href, remote.problem, id);
                return;
            }
            etag = m_remote[href];
            base = remote.text;
            if (CardOf(id, uid) != CardFor(remote.contact, uid, remote.extras.categories)) {
                MergeRemote(id, remote);
                ++m_report.merged;
            }
        }
        throw SyncError(
            "The address book server keeps changing a card while Orbly writes it; "
            "try again later.");
    }
    // A contact of exactly this name that no card stands for, or 0.
    std::uint32_t Namesake(const std::string& name) {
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
    void Record(const std::string& href, std::uint32_t id, const std::string& uid,
                const std::string& etag, const std::string& text) {
        m_next[href] = {id, etag, uid, Fnv(CardOf(id, uid)), text};
        m_claimed.insert(id);
    }
    // The token to keep after this sync. The one from before its own writes would show them as
    // changes next time; but a server may then also leave out what another client did meanwhile
    // (a card it created and deleted after that token). So the changes since that token are
    // asked for once more: when they are all this sync's own writes, the newer token is kept;
    // when another client wrote too, the older one, so that the next sync sees its changes.
    std::string TokenAfterOwnWrites(const std::string& before) {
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
    void Unreadable(const std::string& href, CardProblem problem, std::uint32_t id) {
        m_report.unreadable.emplace_back(href, problem);
        if (const auto known = m_state.cards.find(href); known != m_state.cards.end()) {
            m_next[href] = known->second;
        }
        m_claimed.insert(id);
    }
    void Step() {
        if (m_options.progress && !m_options.progress(++m_done, m_total)) {
            throw SyncError("The sync was stopped; nothing was changed here.");
        }
    }

    COBDoc& m_book;
    CCardDav& m_dav;
    std::string m_collection;
    SyncStateData& m_state;
    const SyncOptions& m_options;
    SyncReport m_report;
    std::map<std::string, std::string> m_remote;  // href -> ETag on the server
    std::map<std::string, ParsedCard> m_fetched;
    std::map<std::string, SyncedCard> m_next;      // the state after this sync
    std::map<std::string, std::string> m_written;  // cards this sync wrote, with their ETags
    std::set<std::string> m_deleted;               // cards this sync deleted
    std::set<std::uint32_t> m_claimed;             // contacts that have a card
    std::vector<std::string> m_groupCards;         // group cards new or changed on the server
    std::multimap<std::string, std::uint32_t> m_unsynced;  // contacts no card stood for, by name
    bool m_namesIndexed = false;
    std::size_t m_done = 0;
    std::size_t m_total = 0;
};

SyncReport CSyncRun::Run() {
    if (m_state.server != m_collection) {
        m_state.cards.clear();  // another server: nothing is known to be in step with it
        m_state.syncToken.clear();
        m_state.server = m_collection;
    }
    // What the server holds: the changes since the last token, or the whole listing.
    std::string token;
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
        token = changes->token;
    } else {
        token = m_dav.SyncToken(m_collection);
        m_remote = m_dav.List(m_collection);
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
    m_total = m_state.cards.size() + m_remote.size() + m_book.Contacts().Count();

    // The cards both sides knew at the last sync, before anything changes: what each side
    // changed, and what would be deleted on either side.
    SyncReport planned;
    for (const auto& [href, known] : m_state.cards) {
        if (known.contact == kGroupCard) {
            continue;
        }
        const bool localExists = m_book.GetEntry(known.contact) != nullptr;
        const bool remoteExists = m_remote.count(href) != 0;
        const bool localChanged =
            localExists && Fnv(CardOf(known.contact, known.uid)) != known.hash;
        const bool remoteChanged = remoteExists && m_remote[href] != known.etag;
        if (localExists && remoteExists) {
            planned.sent += localChanged && !remoteChanged;
            planned.received += remoteChanged && !localChanged;
            planned.merged += localChanged && remoteChanged;
        } else if (remoteExists) {
            planned.deletedThere += !remoteChanged;
            planned.conflicts += remoteChanged;
        } else if (localExists) {
            planned.deletedHere += !localChanged;
            planned.conflicts += localChanged;
        }
    }
    const std::size_t contacts = m_book.Contacts().Count();
    if (!m_options.dryRun && !m_options.allowMassDelete &&
        IsMassDeletion(planned.deletedHere, contacts)) {
        const std::string why =
            m_remote.empty() ? std::string(LoadString(StringId::SyncMassDeletionEmpty)) : "";
        throw MassDeletion(
            FormatString(StringId::SyncMassDeletion,
                         {std::to_string(planned.deletedHere), std::to_string(contacts), why}),
            planned.deletedHere);
    }

    if (m_options.dryRun) {
        // Counts only: what is new, changed or deleted on either side.
        m_report = planned;
        std::set<std::uint32_t> known;
        for (const auto& [href, card] : m_state.cards) {
            known.insert(card.contact);
        }
        m_report.received += static_cast<std::size_t>(
            std::count_if(m_remote.begin(), m_remote.end(),
                          [&](const auto& entry) { return !m_state.cards.count(entry.first); }));
        m_book.Contacts().Walk(
            [&](std::uint32_t id, const CData&) { m_report.sent += !known.count(id); });
        return m_report;
    }

    // Group cards (KIND:group) written by other programs become groups here; Orbly itself
    // sends groups as categories, so these are only read.
    for (const auto& [href, known] : m_state.cards) {
        if (known.contact == kGroupCard && m_remote.count(href)) {
            m_next[href] = {kGroupCard, m_remote[href], known.uid, {}};
        }
    }
    for (const auto& [href, card] : m_fetched) {
        if (card.ok && card.extras.isGroup) {
            m_groupCards.push_back(href);
            m_next[href] = {kGroupCard, m_remote[href], card.extras.uid, {}};
        }
    }

    // The cards both sides knew at the last sync.
    for (const auto& [href, known] : m_state.cards) {
        Step();
        if (known.contact == kGroupCard) {
            continue;
        }
        const bool localExists =
            m_book.GetEntry(known.contact) != nullptr && !m_claimed.count(known.contact);
        const bool remoteExists = m_remote.count(href) != 0;
        const bool localChanged =
            localExists && Fnv(CardOf(known.contact, known.uid)) != known.hash;
        const bool remoteChanged = remoteExists && m_remote[href] != known.etag;
        if (remoteChanged && !Fetched(href).ok) {
            Unreadable(href, Fetched(href).problem, known.contact);
            continue;
        }
        if (localExists && remoteExists) {
            if (!localChanged && !remoteChanged) {
                m_next[href] = known;
                m_claimed.insert(known.contact);
            } else if (localChanged && !remoteChanged) {
                Send(known.contact, href, known.uid, known.etag, BaseOf(href, known));
            } else if (!localChanged) {
                const ParsedCard& remote = Fetched(href);
                TakeRemote(known.contact, remote);
                ++m_report.received;
                Record(href, known.contact, known.uid, m_remote[href], remote.text);
            } else {
                const ParsedCard& remote = Fetched(href);
                MergeRemote(known.contact, remote);
                ++m_report.merged;
                Send(known.contact, href, known.uid, m_remote[href], remote.text);
            }
        } else if (!localExists && remoteExists) {
            if (!remoteChanged) {
                const WriteOutcome outcome = m_dav.Delete(href, known.etag);
                if (outcome != WriteOutcome::Conflict) {
                    m_deleted.insert(href);
                    ++m_report.deletedThere;
                    continue;
                }
                m_fetched.erase(href);
            }
            // Changed there since: the card is kept and comes back here.
            const ParsedCard& remote = Fetched(href);
            if (!remote.ok && remote.problem != CardProblem::Missing) {
                Unreadable(href, remote.problem, known.contact);
            } else if (remote.ok) {
                const std::uint32_t id = AddFromRemote(remote);
                ++m_report.received;
                ++m_report.conflicts;
                Record(href, id, remote.extras.uid.empty() ? known.uid : remote.extras.uid,
                       m_remote[href], remote.text);
            }
        } else if (localExists) {
            if (!localChanged) {
                m_book.RemoveEntry(known.contact);
                ++m_report.deletedHere;
            } else {
                // Deleted there, changed here: sent again, with what the card held.
                ++m_report.conflicts;
                Send(known.contact, href, known.uid, {}, known.text);
            }
        }
    }

    // Cards new on the server: Orbly's own (from a sync that stopped half way) are matched to
    // their contacts; the others are added.
    for (const auto& [href, etag] : std::map<std::string, std::string>(m_remote)) {
        if (m_state.cards.count(href)) {
            continue;
        }
        Step();
        const ParsedCard& remote = Fetched(href);
        if (!remote.ok) {
            m_report.unreadable.emplace_back(href, remote.problem);
            continue;
        }
        if (remote.extras.isGroup) {
            continue;
        }
        const std::string prefix = "orbly-" + m_state.bookId + "-";
        std::uint32_t own = 0;
        if (!m_state.bookId.empty() && remote.extras.uid.starts_with(prefix)) {
            own = static_cast<std::uint32_t>(
                std::strtoul(remote.extras.uid.c_str() + prefix.size(), nullptr, 10));
        }
        if (own != 0 && m_book.GetEntry(own) != nullptr && !m_claimed.count(own)) {
            const std::string uid = remote.extras.uid;
            if (CardOf(own, uid) == CardFor(remote.contact, uid, remote.extras.categories)) {
                Record(href, own, uid, m_remote[href], remote.text);
            } else {
                MergeRemote(own, remote);
                ++m_report.merged;
                Send(own, href, uid, m_remote[href], remote.text);
            }
            continue;
        }
        // A book synced for the first time may hold the same people as the server (a copy of
        // the same book): a contact of the same name that has no card yet is that card.
        const std::string uid = remote.extras.uid.empty() ? href : remote.extras.uid;
        if (const std::uint32_t same = Namesake(remote.contact.GetName().Bytes())) {
            // Merged; written back only when the contact here adds something to the card.
            if (CardOf(same, uid) == CardFor(remote.contact, uid, remote.extras.categories)) {
                Record(href, same, uid, m_remote[href], remote.text);
            } else {
                MergeRemote(same, remote);
                ++m_report.merged;
                Send(same, href, uid, m_remote[href], remote.text);
            }
            continue;
        }
        const std::uint32_t id = AddFromRemote(remote);
        ++m_report.received;
        Record(href, id, uid, m_remote[href], remote.text);
    }

    // The group cards' members, now that every card has its contact.
    for (const std::string& href : m_groupCards) {
        const ParsedCard& card = m_fetched[href];
        std::map<std::string, std::uint32_t> byUid;
        for (const auto& [cardHref, synced] : m_next) {
            if (synced.contact != kGroupCard) {
                byUid[synced.uid] = synced.contact;
            }
        }
        std::optional<std::uint32_t> group;
        m_book.Groups().Walk([&](std::uint32_t id, const CGroup& g) {
            if (g.strName == card.contact.GetName().Bytes()) {
                group = id;
            }
        });
        if (!group) {
            group = m_book.AddGroup(card.contact.GetName().Bytes());
        }
        if (CGroup* g = group ? m_book.GetGroup(*group) : nullptr) {
            for (const std::string& uid : card.extras.members) {
                const auto it = byUid.find(uid);
                if (it != byUid.end() && std::find(g->arrMembers.begin(), g->arrMembers.end(),
                                                   it->second) == g->arrMembers.end()) {
                    g->arrMembers.push_back(it->second);
                    m_book.SetModifiedFlag();
                }
            }
        }
    }

    // Contacts new here.
    for (const std::uint32_t id : m_book.Contacts().Ids()) {
        Step();
        if (m_claimed.count(id)) {
            continue;
        }
        const std::string uid = OwnUid(id);
        Send(id, HrefFor(uid), uid, {});
    }

    m_state.cards = std::move(m_next);
    // Cards that could not be taken are asked for again: the token stays where it was, so that
    // the next sync is told of them once more.
    const std::string lastToken = m_state.syncToken;
    m_state.syncToken = m_report.unreadable.empty() ? TokenAfterOwnWrites(token) : lastToken;
    return m_report;
}

}  // namespace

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
