// Group cards (KIND:group), as other address books keep groups: a group here that has one
// follows it both ways by the rules of contacts (Reconcile.h). Its members are the cards its
// MEMBER lines name; members this book has no card for stay on the card untouched. Groups made
// here travel as their members' CATEGORIES instead, which every client reads.
#include <algorithm>

#include "core/OBDoc.h"
#include "exchange/VcardPatch.h"
#include "sync/SyncRun.h"
#include "sync/ThreeWayMerge.h"

namespace orbly::sync {

// The groups of the group cards new on the server: a group here of the same name that has no
// card yet, or a new one. Linked before the contacts are synced, so that the contacts' cards
// leave these groups to their group cards from the start.
void CSyncRun::LinkNewGroupCards() {
    for (const auto& [href, card] : m_fetched) {
        if (m_state.cards.count(href) || !card.ok || !card.extras.isGroup) {
            continue;
        }
        if (const std::uint32_t group = GroupForCard(card)) {
            m_newGroupCards.emplace_back(href, group);
            m_linkedGroups.insert(group);
        }
    }
}

// An unlinked group named like the card, or a new group; 0 when none can be made.
std::uint32_t CSyncRun::GroupForCard(const ParsedCard& card) {
    const std::string& name = card.contact.GetName().Bytes();
    std::uint32_t found = 0;
    m_book.Groups().Walk([&](std::uint32_t id, const CGroup& g) {
        if (found == 0 && g.strName == name && !m_linkedGroups.count(id)) {
            found = id;
        }
    });
    if (found == 0) {
        found = m_book.AddGroup(name).value_or(0);
    }
    return found;
}

std::vector<std::string> CSyncRun::MemberUids(std::uint32_t group) const {
    std::vector<std::string> uids;
    if (const CGroup* g = m_book.GetGroup(group)) {
        for (const std::uint32_t member : g->arrMembers) {
            if (const auto it = m_uidOf.find(member); it != m_uidOf.end()) {
                uids.push_back(it->second);
            }
        }
    }
    std::sort(uids.begin(), uids.end());
    uids.erase(std::unique(uids.begin(), uids.end()), uids.end());
    return uids;
}

// The group as its card carries it: the name and the members' UIDs.
std::string CSyncRun::GroupCanon(std::uint32_t group) const {
    const CGroup* g = m_book.GetGroup(group);
    std::string canon = g != nullptr ? g->strName.Utf8() : std::string();
    for (const std::string& uid : MemberUids(group)) {
        canon += "\n" + uid;
    }
    return canon;
}

// The card's members (those this book has) become the group's; its name too when `rename`.
// Without `rename` both sides changed: merged against `base`, the card both last agreed on, or,
// where that is not known, the members are united.
void CSyncRun::TakeGroup(std::uint32_t group, const ParsedCard& card, bool rename,
                         const std::string& base) {
    CGroup* g = m_book.GetGroup(group);
    if (g == nullptr) {
        return;
    }
    std::map<std::string, std::uint32_t> contactOf;
    for (const auto& [contact, uid] : m_uidOf) {
        contactOf[uid] = contact;
    }
    std::vector<std::string> uids = card.extras.members;
    std::string name = card.contact.GetName().Bytes();
    const ParsedCard agreed = rename ? ParsedCard() : ParseBase(base);
    if (agreed.ok) {
        bool clash = false;
        uids = MergeTexts(agreed.extras.members, MemberUids(group), card.extras.members, &clash);
        name = MergeScalar(agreed.contact.GetName().Bytes(), g->strName.Bytes(), name, &clash);
        rename = true;  // the merge has decided the members and the name
        if (clash) {
            m_report.conflicted.push_back(g->strName.Utf8());
        }
    }
    std::vector<std::uint32_t> members;
    for (const std::string& uid : uids) {
        const auto it = contactOf.find(uid);
        if (it != contactOf.end() &&
            std::find(members.begin(), members.end(), it->second) == members.end()) {
            members.push_back(it->second);
        }
    }
    if (!rename) {
        // Both sides changed: the members are united.
        for (const std::uint32_t member : g->arrMembers) {
            if (std::find(members.begin(), members.end(), member) == members.end()) {
                members.push_back(member);
            }
        }
    }
    bool nameTaken = false;
    m_book.Groups().Walk([&](std::uint32_t id, const CGroup& other) {
        nameTaken |= id != group && other.strName == name;
    });
    if (rename && !nameTaken && g->strName != name) {
        g->strName = StoredText(name);
    }
    g->arrMembers = std::move(members);
    m_book.SetModifiedFlag();
}

void CSyncRun::RecordGroup(const std::string& href, std::uint32_t group, const std::string& uid,
                           const std::string& etag, const std::string& text) {
    m_next[href] = {kGroupBit | group, etag, uid, Fnv(GroupCanon(group)), text};
    m_linkedGroups.insert(group);
}

// Writes the group's card (see Write); another client's changes meanwhile are united with it.
void CSyncRun::SendGroup(std::uint32_t group, const std::string& href, const std::string& uid,
                         std::string etag, std::string base) {
    std::set<std::string> ours;
    for (const auto& [contact, cardUid] : m_uidOf) {
        ours.insert(cardUid);
    }
    Write(href, std::move(etag), std::move(base),
          {[&](const std::string& over) {
               const std::string name = m_book.GetGroup(group)->strName.Utf8();
               return over.empty() ? exchange::GroupVcardOf(name, uid, MemberUids(group))
                                   : exchange::PatchGroupVcard(over, name, MemberUids(group), ours);
           },
           [&](const std::string& newEtag, const std::string& text) {
               RecordGroup(href, group, uid, newEtag, text);
           },
           [&](const ParsedCard& remote, const std::string& over) {
               TakeGroup(group, remote, false, over);
           }});
}

void CSyncRun::SyncKnownGroup(const std::string& href, const SyncedCard& known) {
    const std::uint32_t group = known.contact & ~kGroupBit;
    CardSides sides;
    sides.localExists = m_book.GetGroup(group) != nullptr;
    sides.localChanged = sides.localExists && Fnv(GroupCanon(group)) != known.hash;
    sides.remoteExists = m_remote.count(href) != 0;
    sides.remoteChanged = sides.remoteExists && m_remote[href] != known.etag;
    sides.remoteReadable = !sides.remoteChanged || Fetched(href).ok;
    const SyncAction action = Decide(sides);
    switch (action) {
        case SyncAction::Keep:
            m_next[href] = known;
            break;
        case SyncAction::Send:
            SendGroup(group, href, known.uid, known.etag, BaseOf(href, known));
            break;
        case SyncAction::Take: {
            const ParsedCard& remote = Fetched(href);
            TakeGroup(group, remote, true);
            ++m_report.received;
            RecordGroup(href, group, known.uid, m_remote[href], remote.text);
            break;
        }
        case SyncAction::Merge: {
            const ParsedCard& remote = Fetched(href);
            TakeGroup(group, remote, false, BaseOf(href, known));
            ++m_report.merged;
            SendGroup(group, href, known.uid, m_remote[href], remote.text);
            break;
        }
        case SyncAction::DeleteThere:
        case SyncAction::TakeBack:
            if (const ParsedCard* back = DeleteThereOrTakeBack(href, known, action)) {
                if (const std::uint32_t restored = GroupForCard(*back)) {
                    TakeGroup(restored, *back, true);
                    ++m_report.received;
                    ++m_report.conflicts;
                    RecordGroup(href, restored, known.uid, m_remote[href], back->text);
                }
            }
            break;
        case SyncAction::DeleteHere:
            if (m_options.keepBookContacts) {
                SendGroup(group, href, known.uid, {}, known.text);
                break;
            }
            // The group goes; its members stay in the book.
            m_book.Groups().RemoveKey(group);
            m_book.SetModifiedFlag();
            m_linkedGroups.erase(group);
            ++m_report.deletedHere;
            break;
        case SyncAction::SendAgain:
            ++m_report.conflicts;
            SendGroup(group, href, known.uid, {}, known.text);
            break;
        case SyncAction::Leave:
            Unreadable(href, Fetched(href).problem);
            break;
        case SyncAction::Forget:
            break;
    }
}

// After the contacts: every contact has its card and UID now.
void CSyncRun::SyncGroupCards() {
    for (const auto& [href, card] : m_next) {
        if (!IsGroupEntry(card)) {
            m_uidOf[card.contact] = card.uid;
        }
    }
    for (const auto& [href, known] : m_state.cards) {
        if (IsGroupEntry(known)) {
            SyncKnownGroup(href, known);
        }
    }
    for (const auto& [href, group] : m_newGroupCards) {
        const ParsedCard& remote = m_fetched[href];
        const std::string uid = remote.extras.uid.empty() ? href : remote.extras.uid;
        const CGroup* g = m_book.GetGroup(group);
        if (g == nullptr) {
            continue;
        }
        if (g->arrMembers.empty()) {
            TakeGroup(group, remote, true);
            ++m_report.received;
            RecordGroup(href, group, uid, m_remote[href], remote.text);
        } else {
            // A group here of the same name: the members are united, and written back only
            // when the group here adds some.
            TakeGroup(group, remote, false);
            SendGroup(group, href, uid, m_remote[href], remote.text);
        }
    }
}

}  // namespace orbly::sync
