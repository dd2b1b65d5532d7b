/*
 * Checks, previews and carries out the merge of several contacts into one. MergedContact builds
 * the result without touching the book, and both the preview and ApplyMerge use it, so what is
 * shown is what gets stored. ApplyMerge checks the plan, overwrites the kept record, rewrites
 * group memberships and only then removes the other contacts. MergeAsStep wraps that in one
 * history step and a status message.
 */
#include "core/MergeContacts.h"

#include <algorithm>
#include <unordered_set>

#include "core/Duplicates.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "platform/TextEncoding.h"

namespace orbly {
namespace {

// The order matters twice: merged values are previewed in it, and an entry's index here is the
// index of its label in MergePreviewText. A kind added here shifts the notes and groups labels,
// which are read at the fixed positions 5 and 6.
constexpr FieldType kKinds[] = {FieldType::Voice, FieldType::Fax, FieldType::Email, FieldType::Url,
                                FieldType::Address};

// The keys under which a value counts as already there.
std::vector<std::string> KeysOf(FieldType kind, const std::string& value) {
    std::vector<std::string> keys{MergeKey(value)};
    if (kind == FieldType::Voice || kind == FieldType::Fax) {
        // The '#' keeps digit keys apart from text keys in the same set. A value that yields no
        // digits gets no such key, otherwise all values of that sort would count as repeats of
        // each other.
        if (std::string digits = PhoneKey(value); !digits.empty()) {
            keys.push_back('#' + digits);
        }
    }
    return keys;
}

void JoinValues(FieldType kind, const CStringList& source, CStringList& target,
                std::unordered_set<std::string>& seen) {
    for (const StoredText& value : source) {
        const auto keys = KeysOf(kind, value.Bytes());
        if (std::none_of(keys.begin(), keys.end(),
                         [&seen](const std::string& key) { return seen.count(key) != 0; })) {
            target.push_back(value);
        }
        // Keys are recorded even for a value that was skipped, so matches chain: if B is dropped
        // because its digits match A, a later C with the same text as B is dropped too.
        seen.insert(keys.begin(), keys.end());
    }
}

}  // namespace

std::string CheckMergePlan(const COBDoc& book, const MergePlan& plan) {
    if (book.GetEntry(plan.keep) == nullptr) {
        return "contact " + std::to_string(plan.keep) + " is not in the book";
    }
    if (plan.others.empty()) {
        return "no contacts to merge into " + std::to_string(plan.keep);
    }
    // Starting with the kept contact makes a plan that also lists it among the others fail as
    // "named twice"; ApplyMerge would otherwise delete the contact it had just merged into.
    std::unordered_set<std::uint32_t> ids{plan.keep};
    for (const std::uint32_t id : plan.others) {
        if (book.GetEntry(id) == nullptr) {
            return "contact " + std::to_string(id) + " is not in the book";
        }
        if (!ids.insert(id).second) {
            return "contact " + std::to_string(id) + " is named twice";
        }
    }
    return {};
}

CData MergedContact(const COBDoc& book, const MergePlan& plan) {
    const CData* kept = book.GetEntry(plan.keep);
    if (kept == nullptr) {
        return {};
    }
    std::vector<const CData*> set{kept};
    // An identifier that is not in the book is passed over here, so a preview can be built from a
    // plan that CheckMergePlan would refuse.
    for (const std::uint32_t id : plan.others) {
        if (const CData* other = book.GetEntry(id)) {
            set.push_back(other);
        }
    }
    CData merged;
    merged.SetName(plan.name.empty() ? kept->GetName() : plan.name);
    for (const FieldType kind : kKinds) {
        // A fresh set for each kind: the same number may stay once as a voice number and once as a
        // fax number. Because the set also covers the kept contact, repeats within its own values
        // go as well.
        std::unordered_set<std::string> seen;
        for (const CData* contact : set) {
            JoinValues(kind, contact->Values(kind), merged.Values(kind), seen);
        }
    }
    StoredText notes;
    std::unordered_set<std::string> noteKeys;
    for (const CData* contact : set) {
        const StoredText& note = contact->GetNotes();
        if (!note.empty() && noteKeys.insert(MergeKey(note)).second) {
            notes = notes.empty() ? note : JoinStored(notes, note, "\r\n");
        }
    }
    merged.SetNotes(notes);
    return merged;
}

std::string MergePreviewText(const COBDoc& book, const MergePlan& plan) {
    const CData merged = MergedContact(book, plan);
    std::vector<std::string> labels;
    std::string_view all = LoadString(StringId::PreviewLabels);
    // Splits the text at each '|'. When no bar is left, the end of the text serves as one, and
    // start then moves past the size and ends the loop: "a|b" gives "a" at 0 and "b" at 2, then
    // start is 4 and 4 <= 3 fails.
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t bar = std::min(all.find('|', start), all.size());
        labels.emplace_back(all.substr(start, bar - start));
        start = bar + 1;
    }
    // Five kinds, then notes at 5 and groups at 6. A text with too few labels leaves the missing
    // ones empty instead of letting the indexes below run past the end.
    labels.resize(7);
    // Values may hold line breaks (addresses, notes): each line is indented under its label.
    const auto line = [](const std::string& label, const std::string& value) {
        std::string text = label + ": ";
        for (const char c : value) {
            // Dropping the carriage return makes "\r\n" count as one line break.
            if (c == '\r') {
                continue;
            }
            text += c;
            if (c == '\n') {
                text += "    ";
            }
        }
        return text + "\n";
    };
    std::string text = merged.GetName().Utf8() + "\n";
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
        for (const StoredText& value : merged.Values(kKinds[k])) {
            text += line(labels[k], value.Utf8());
        }
    }
    if (!merged.GetNotes().empty()) {
        text += line(labels[5], merged.GetNotes().Utf8());
    }
    std::string groups;
    book.Groups().Walk([&](std::uint32_t, const CGroup& group) {
        const auto& members = group.arrMembers;
        const bool holds =
            std::find(members.begin(), members.end(), plan.keep) != members.end() ||
            std::any_of(plan.others.begin(), plan.others.end(), [&](auto id) {
                return std::find(members.begin(), members.end(), id) != members.end();
            });
        if (holds) {
            groups += (groups.empty() ? "" : ", ") + group.strName.Utf8();
        }
    });
    if (!groups.empty()) {
        text += line(labels[6], groups);
    }
    return text;
}

bool ApplyMerge(COBDoc& book, const MergePlan& plan) {
    if (!CheckMergePlan(book, plan).empty()) {
        return false;
    }
    // Built in full before the book changes, since it reads the kept record that the next
    // statement overwrites.
    CData merged = MergedContact(book, plan);
    *book.GetEntry(plan.keep) = std::move(merged);

    const std::unordered_set<std::uint32_t> others(plan.others.begin(), plan.others.end());
    book.Groups().Walk([&](std::uint32_t, CGroup& group) {
        std::vector<std::uint32_t> members;
        bool keptIn = false;
        bool changed = false;
        // With keep 101 and others {105}, the members {105, 200, 101} become {101, 200}: 105 is
        // replaced by 101 where it stood, 200 is copied, and the later 101 is dropped because
        // keptIn is set. A group {101, 200} comes out the same, so changed stays false and its
        // list is left alone.
        for (const std::uint32_t member : group.arrMembers) {
            const bool ofSet = member == plan.keep || others.count(member) != 0;
            if (!ofSet) {
                members.push_back(member);
                continue;
            }
            changed |= member != plan.keep || keptIn;
            if (!keptIn) {
                members.push_back(plan.keep);
                keptIn = true;
            }
        }
        if (changed) {
            group.arrMembers = std::move(members);
        }
    });
    // Comes after the groups are rewritten, because RemoveEntry strikes the contact from every
    // group; done earlier, a group that held only one of the others would lose the person
    // altogether.
    for (const std::uint32_t id : plan.others) {
        book.RemoveEntry(id);
    }
    book.SetModifiedFlag();
    return true;
}

bool MergeAsStep(COBDoc& book, const MergePlan& plan) {
    if (!ApplyMerge(book, plan)) {
        return false;
    }
    const StoredText& name = book.GetEntry(plan.keep)->GetName();
    book.CommitStep({StepKind::Merge, name.Bytes()});
    // The count includes the kept contact, so two others merged into it are reported as 3.
    book.Ui().ShowStatusMessage(FormatString(StringId::DuplicatesMerged,
                                             {std::to_string(plan.others.size() + 1), name.Utf8()}),
                                false);
    return true;
}

}  // namespace orbly
