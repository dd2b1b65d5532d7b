/*
 * Merges two changed versions of a contact against the version both sides last agreed on. Merge3
 * does the work for lists: it compares items by key, lets deletions and additions from either side
 * through, and reports a conflict when both sides replaced something differently. Field values,
 * note lines and categories all pass through it, while the name goes through MergeScalar, which
 * has to pick one side. MergeContact gathers the results and the conflict flags into one contact.
 */
#include "sync/ThreeWayMerge.h"

#include <algorithm>
#include <set>

#include "core/FieldType.h"

namespace orbly::sync {
namespace {

// The merge of two lists of items against a base, items compared by `key`.
template <typename Item, typename Key>
std::vector<Item> Merge3(const std::vector<Item>& base, const std::vector<Item>& local,
                         const std::vector<Item>& remote, Key key, bool& conflict) {
    const auto keys = [&key](const std::vector<Item>& items) {
        std::vector<std::string> out;
        out.reserve(items.size());
        for (const Item& item : items) {
            out.push_back(key(item));
        }
        return out;
    };
    const std::vector<std::string> baseKeys = keys(base);
    const std::vector<std::string> localKeys = keys(local);
    const std::vector<std::string> remoteKeys = keys(remote);
    // With one side unchanged the other is taken whole, its order and any deletions included.
    // Where both sides have the same keys, the local items stay, with their own spelling.
    if (localKeys == baseKeys) {
        return remote;
    }
    if (remoteKeys == baseKeys || remoteKeys == localKeys) {
        return local;
    }
    const std::set<std::string> inBase(baseKeys.begin(), baseKeys.end());
    const std::set<std::string> inLocal(localKeys.begin(), localKeys.end());
    const std::set<std::string> inRemote(remoteKeys.begin(), remoteKeys.end());
    std::vector<Item> merged;
    bool bothRemoved = false;
    // Starts with the local keys, so that a value both sides hold is not added a second time from
    // the remote list.
    std::set<std::string> taken(inLocal);
    for (std::size_t i = 0; i < local.size(); ++i) {
        // A local item stays if it is new here or still present there. One that is in the base but
        // gone from the remote list was deleted there.
        if (!inBase.count(localKeys[i]) || inRemote.count(localKeys[i])) {
            merged.push_back(local[i]);
            continue;
        }
        // Removed there: a value the remote side put in its place takes its place here too, so
        // that a replaced first number stays the first.
        const auto at = static_cast<std::size_t>(
            std::find(baseKeys.begin(), baseKeys.end(), localKeys[i]) - baseKeys.begin());
        // With base [1, 2], local [1, 2, 3] and remote [9, 2], the 1 is gone there and stood at
        // index 0, where remote now has the new 9: the result is [9, 2, 3]. If remote were just
        // [2], index 0 would hold a base value and nothing would be put in.
        if (at < remote.size() && !inBase.count(remoteKeys[at]) &&
            taken.insert(remoteKeys[at]).second) {
            merged.push_back(remote[at]);
        }
    }
    for (const std::string& k : inBase) {
        bothRemoved |= !inLocal.count(k) && !inRemote.count(k);
    }
    bool localAdded = false;
    bool remoteAdded = false;
    for (std::size_t i = 0; i < local.size(); ++i) {
        localAdded |= !inBase.count(localKeys[i]) && !inRemote.count(localKeys[i]);
    }
    for (std::size_t i = 0; i < remote.size(); ++i) {
        // A remote item that is in the base but not in the local list was deleted here, so it is
        // not brought back. New ones not yet placed above go to the end.
        if (!inBase.count(remoteKeys[i]) && !inLocal.count(remoteKeys[i])) {
            remoteAdded = true;
            if (taken.insert(remoteKeys[i]).second) {
                merged.push_back(remote[i]);
            }
        }
    }
    // Base [A], local [B] and remote [C] give [B, C] and a conflict, since both dropped A and each
    // added something else. Additions alone, or a replacement on one side, do not count as one.
    conflict |= bothRemoved && localAdded && remoteAdded;
    return merged;
}

// Notes as their lines.
CStringList Lines(const StoredText& notes) {
    CStringList lines;
    const std::string& text = notes.Bytes();
    // Empty notes give no lines rather than one empty line, which would otherwise be merged as a
    // value.
    if (text.empty()) {
        return lines;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find("\r\n", start);
        // The last line has no break after it and takes the rest of the text. Notes ending in a
        // break give a final empty line, so Joined restores that break.
        lines.emplace_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    return lines;
}

StoredText Joined(const CStringList& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i ? "\r\n" : "") + lines[i].Bytes();
    }
    return StoredText(text);
}

}  // namespace

ListMerge MergeList(const CStringList& base, const CStringList& local, const CStringList& remote) {
    ListMerge result;
    // Values with equal MergeKey count as the same value even if they are written differently; the
    // merged list keeps one side's own text.
    result.values = Merge3(
        base, local, remote, [](const StoredText& value) { return MergeKey(value); },
        result.conflict);
    return result;
}

std::vector<std::string> MergeTexts(const std::vector<std::string>& base,
                                    const std::vector<std::string>& local,
                                    const std::vector<std::string>& remote, bool* conflict) {
    bool clash = false;
    auto merged = Merge3(
        base, local, remote, [](const std::string& text) { return text; }, clash);
    // Added to the caller's flag, so a conflict found earlier is not cleared.
    if (conflict != nullptr) {
        *conflict |= clash;
    }
    return merged;
}

std::string MergeScalar(const std::string& base, const std::string& local,
                        const std::string& remote, bool* conflict) {
    if (local == base) {
        return remote;
    }
    // Two different changes cannot both be kept in one value, so the local one wins: base "Ann",
    // local "Anna" and remote "Annie" give "Anna" and a conflict.
    if (conflict != nullptr && remote != base && remote != local) {
        *conflict = true;
    }
    return local;
}

ContactMerge MergeContact(const ContactVersion& base, const ContactVersion& local,
                          const ContactVersion& remote) {
    // Starts as a copy of the local contact, so whatever is not merged below keeps its local
    // value.
    ContactMerge result{local.contact, {}, false};
    CData& merged = result.contact;
    merged.SetName(
        StoredText(MergeScalar(base.contact.GetName().Bytes(), local.contact.GetName().Bytes(),
                               remote.contact.GetName().Bytes(), &result.conflict)));
    // Each type is merged by itself: a value moved to another type counts as deleted from one and
    // added to the other.
    for (const FieldType type : kFieldTypes) {
        ListMerge list = MergeList(base.contact.Values(type), local.contact.Values(type),
                                   remote.contact.Values(type));
        merged.Values(type) = std::move(list.values);
        result.conflict |= list.conflict;
    }
    // The notes line by line: a line one side took out goes, lines either side wrote are kept.
    const ListMerge notes =
        MergeList(Lines(base.contact.GetNotes()), Lines(local.contact.GetNotes()),
                  Lines(remote.contact.GetNotes()));
    merged.SetNotes(Joined(notes.values));
    result.conflict |= notes.conflict;
    // No flag is passed, so differing category changes do not mark the contact as a conflict.
    result.categories = MergeTexts(base.categories, local.categories, remote.categories);
    // Sorted first because std::unique drops only neighbouring duplicates; the order of the
    // categories on either side is lost.
    std::sort(result.categories.begin(), result.categories.end());
    result.categories.erase(std::unique(result.categories.begin(), result.categories.end()),
                            result.categories.end());
    return result;
}

}  // namespace orbly::sync
