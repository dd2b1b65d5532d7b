/*
 * Gives a book undo and redo by comparing it with a mirror, a copy of its contacts, groups and
 * prefix and postfix lists. Checkpoint turns the differences into one Step holding the old and new
 * state of what changed, then brings the mirror up to date. Undo and Redo checkpoint first, then
 * write one side of a step into both book and mirror, so the two agree afterwards. Steps below
 * m_done can be undone, those from m_done on redone. Serial numbers identify states of the book
 * and show whether the current one is the saved one.
 */
#include "core/BookHistory.h"

#include <algorithm>

#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "platform/TextEncoding.h"

namespace orbly {
namespace {

// Decides whether a contact counts as changed. A field added to CData must be compared here too,
// or a change to it alone would not be recorded.
bool SameRecord(const CData& a, const CData& b) {
    return a.GetName() == b.GetName() && a.GetNotes() == b.GetNotes() &&
           a.GetPhoneArr() == b.GetPhoneArr() && a.GetFaxArr() == b.GetFaxArr() &&
           a.GetEmailArr() == b.GetEmailArr() && a.GetAddressArr() == b.GetAddressArr() &&
           a.GetURLArr() == b.GetURLArr();
}

bool SameRecord(const CGroup& a, const CGroup& b) {
    return a.nID == b.nID && a.strName == b.strName && a.arrMembers == b.arrMembers;
}

// The pair of flags picks the kind of change: false and true counts added records, true and false
// removed ones, true and true changed ones.
template <class T>
std::size_t CountWhere(const std::vector<T>& changes, bool before, bool after) {
    return static_cast<std::size_t>(std::count_if(changes.begin(), changes.end(), [&](const T& c) {
        return c.before.has_value() == before && c.after.has_value() == after;
    }));
}

}  // namespace

// ---------------------------------------------------------------- taking the book

template <class T>
void CBookHistory::Mirror_(const CIdTable<T>& table, Mirror<T>& mirror) {
    mirror.records.clear();
    mirror.records.reserve(table.Count());
    table.Walk([&](std::uint32_t id, const T& record) { mirror.records.emplace(id, record); });
    // The order of ids inside each bucket is kept as well, because it determines the walk order
    // that undo has to restore.
    for (std::size_t b = 0; b < CIdTable<T>::kBuckets; ++b) {
        mirror.buckets[b] = table.BucketIds(b);
    }
}

void CBookHistory::Take(const COBDoc& book) {
    Mirror_(book.Contacts(), m_contacts);
    Mirror_(book.Groups(), m_groups);
    m_lists = {book.Settings().arrPrefixes, book.Settings().arrPostfixes};
}

void CBookHistory::Enable(const COBDoc& book, std::size_t limit, std::size_t budget) {
    m_enabled = true;
    // At least one step must be allowed: with a limit of 0, Checkpoint would drop the step it had
    // just added.
    m_limit = std::max<std::size_t>(limit, 1);
    m_budget = budget;
    Reset(book);
}

// Estimates a step's memory from object sizes and text lengths; spare capacity and allocator
// overhead are not counted. Checkpoint stores the result in the step, so the same amount is later
// subtracted from m_bytes.
std::size_t CBookHistory::BytesOf(const Step& step) {
    const auto text = [](const StoredText& t) { return sizeof(StoredText) + t.Bytes().size(); };
    const auto contact = [&text](const std::optional<CData>& c) {
        std::size_t bytes = sizeof(std::optional<CData>);
        if (c) {
            bytes += text(c->GetName()) + text(c->GetNotes());
            for (const auto* list : {&c->GetPhoneArr(), &c->GetFaxArr(), &c->GetEmailArr(),
                                     &c->GetURLArr(), &c->GetAddressArr()}) {
                for (const StoredText& value : *list) {
                    bytes += text(value);
                }
            }
        }
        return bytes;
    };
    std::size_t bytes = sizeof(Step) + step.name.size();
    for (const auto& change : step.contacts) {
        bytes += contact(change.before) + contact(change.after);
    }
    for (const auto& change : step.groups) {
        for (const auto* group : {&change.before, &change.after}) {
            bytes += sizeof(std::optional<CGroup>) +
                     (*group ? text((*group)->strName) +
                                   (*group)->arrMembers.size() * sizeof(std::uint32_t)
                             : 0);
        }
    }
    for (const auto* buckets : {&step.contactBuckets, &step.groupBuckets}) {
        for (const auto& bucket : *buckets) {
            bytes += sizeof(BucketChange) +
                     (bucket.before.size() + bucket.after.size()) * sizeof(std::uint32_t);
        }
    }
    for (const auto* lists : {&step.listsBefore, &step.listsAfter}) {
        if (*lists) {
            for (const auto* list : {&(*lists)->prefixes, &(*lists)->postfixes}) {
                for (const std::string& word : *list) {
                    bytes += sizeof(std::string) + word.size();
                }
            }
        }
    }
    return bytes;
}

// Forgets the steps and takes the book's present state as the saved one. The serial bookkeeping is
// done even while the history is disabled; only the copying of the book is skipped.
void CBookHistory::Reset(const COBDoc& book) {
    m_steps.clear();
    m_bytes = 0;
    m_done = 0;
    // A fresh serial keeps this state distinct from those before the reset.
    m_baseSerial = m_nextSerial++;
    m_savedSerial = m_baseSerial;
    if (!m_enabled) {
        return;
    }
    Take(book);
}

// Accepts the book's present state without making a step, so changes since the last checkpoint
// cannot be undone by themselves. The existing steps and serials stay as they are.
void CBookHistory::Absorb(const COBDoc& book) {
    if (m_enabled) {
        Take(book);
    }
}

// ---------------------------------------------------------------- finding what changed

template <class T>
void CBookHistory::Compare(const CIdTable<T>& table, const Mirror<T>& mirror,
                           std::vector<RecordChange<T>>& changes,
                           std::vector<BucketChange>& buckets) {
    // Counts the records the mirror lacks, for the removal test below.
    std::size_t added = 0;
    table.Walk([&](std::uint32_t id, const T& record) {
        const auto it = mirror.records.find(id);
        if (it == mirror.records.end()) {
            changes.push_back({id, std::nullopt, record});
            ++added;
        } else if (!SameRecord(it->second, record)) {
            changes.push_back({id, it->second, record});
        }
    });
    // Removed records are searched for only when the counts show there are some. With 10 mirrored
    // and 2 added, a table of 12 has lost none and the second pass is skipped; a table of 11 has
    // lost one.
    if (mirror.records.size() + added != table.Count()) {
        for (const auto& [id, record] : mirror.records) {
            if (!table.Contains(id)) {
                changes.push_back({id, record, std::nullopt});
            }
        }
    }
    // Compared apart from the records, so a change of order alone is found too.
    for (std::size_t b = 0; b < CIdTable<T>::kBuckets; ++b) {
        std::vector<std::uint32_t> now = table.BucketIds(b);
        if (now != mirror.buckets[b]) {
            buckets.push_back({b, mirror.buckets[b], std::move(now)});
        }
    }
}

// Compares without altering the mirror; Checkpoint applies the result. Returns nullopt when
// nothing differs, so no empty step is made.
std::optional<CBookHistory::Step> CBookHistory::Difference(const COBDoc& book) const {
    Step step;
    Compare(book.Contacts(), m_contacts, step.contacts, step.contactBuckets);
    Compare(book.Groups(), m_groups, step.groups, step.groupBuckets);
    Lists lists{book.Settings().arrPrefixes, book.Settings().arrPostfixes};
    if (lists != m_lists) {
        step.listsBefore = m_lists;
        step.listsAfter = std::move(lists);
    }
    if (step.contacts.empty() && step.groups.empty() && step.contactBuckets.empty() &&
        step.groupBuckets.empty() && !step.listsAfter) {
        return std::nullopt;
    }
    // The focus is the first changed contact, or else the first changed group. It may name a
    // record that is gone afterwards, as when the adding of a contact is undone.
    if (!step.contacts.empty()) {
        step.focus = step.contacts.front().id;
    } else if (!step.groups.empty()) {
        step.focus = step.groups.front().id;
    }
    return step;
}

// An import, merge or sync is named by its label alone. For a plain change the name is worked out
// from the kinds and numbers of records, with a general count of changes when no closer
// description fits.
std::string CBookHistory::NameOf(const Step& step, const StepLabel& label) const {
    const std::size_t added = CountWhere(step.contacts, false, true);
    const std::size_t removed = CountWhere(step.contacts, true, false);
    const std::size_t changed = CountWhere(step.contacts, true, true);
    const std::size_t groupsAdded = CountWhere(step.groups, false, true);
    const std::size_t groupsRemoved = CountWhere(step.groups, true, false);
    const std::size_t groupsChanged = CountWhere(step.groups, true, true);
    const auto count = [](std::size_t n) { return std::to_string(n); };

    switch (label.kind) {
        case StepKind::Import:
            return FormatString(StringId::StepImport, {count(added + changed)});
        case StepKind::Merge:
            return FormatString(StringId::StepMerge, {text::ToUtf8(label.subject)});
        case StepKind::Sync:
            return std::string(LoadString(StringId::StepSync));
        case StepKind::Change:
            break;
    }

    // Changed groups are allowed here, so deleting a contact that also leaves its groups is still
    // named as a deletion.
    const bool groupRecordsStay = groupsAdded == 0 && groupsRemoved == 0;
    if (!step.contacts.empty()) {
        const auto& first = step.contacts.front();
        // A removed contact has no after state, so its name comes from the before state.
        const std::string name = (first.after ? *first.after : *first.before).GetName().Utf8();
        if (step.contacts.size() == 1 && groupRecordsStay) {
            if (added == 1) {
                return FormatString(StringId::StepAdd, {name});
            }
            if (removed == 1) {
                return FormatString(StringId::StepDelete, {name});
            }
            // One edited contact together with one changed group is not called an edit; it falls
            // through to the general text with a count of 2.
            if (groupsChanged == 0) {
                return FormatString(StringId::StepEdit, {name});
            }
        }
        if (added == step.contacts.size() && groupRecordsStay) {
            return FormatString(StringId::StepAddMany, {count(added)});
        }
        if (removed == step.contacts.size() && groupRecordsStay) {
            return FormatString(StringId::StepDeleteMany, {count(removed)});
        }
    } else if (step.groups.size() == 1) {
        const auto& group = step.groups.front();
        if (!group.before) {
            return FormatString(StringId::StepNewGroup, {group.after->strName.Utf8()});
        }
        if (!group.after) {
            return FormatString(StringId::StepDeleteGroup, {group.before->strName.Utf8()});
        }
        if (group.before->strName != group.after->strName) {
            return FormatString(StringId::StepRenameGroup, {group.after->strName.Utf8()});
        }
        const auto& was = group.before->arrMembers;
        const auto& now = group.after->arrMembers;
        // Counts as an addition only if the old members are unchanged and one id follows them: 4,
        // 9 becoming 4, 9, 6 names contact 6.
        if (now.size() == was.size() + 1 && std::equal(was.begin(), was.end(), now.begin())) {
            // The step holds no contact records in this branch, so the new member's name comes
            // from the mirror.
            const auto it = m_contacts.records.find(now.back());
            const std::string member =
                it != m_contacts.records.end() ? it->second.GetName().Utf8() : "";
            return FormatString(StringId::StepAddToGroup, {member, group.after->strName.Utf8()});
        }
        if (now.size() < was.size()) {
            return FormatString(StringId::StepRemoveMembers, {group.after->strName.Utf8()});
        }
        return FormatString(StringId::StepChangeGroup, {group.after->strName.Utf8()});
    } else if (step.groups.empty() && step.listsAfter) {
        return std::string(LoadString(StringId::StepPrefixPostfix));
    }
    return FormatString(StringId::StepChanges, {count(step.contacts.size() + step.groups.size())});
}

// ---------------------------------------------------------------- steps

bool CBookHistory::Checkpoint(const COBDoc& book, const StepLabel& label) {
    if (!m_enabled) {
        return false;
    }
    std::optional<Step> step = Difference(book);
    if (!step) {
        return false;
    }
    // The mirror moves on to the book as it stands now, by the recorded changes alone.
    for (const auto& change : step->contacts) {
        if (change.after) {
            m_contacts.records.insert_or_assign(change.id, *change.after);
        } else {
            m_contacts.records.erase(change.id);
        }
    }
    for (const auto& change : step->groups) {
        if (change.after) {
            m_groups.records.insert_or_assign(change.id, *change.after);
        } else {
            m_groups.records.erase(change.id);
        }
    }
    for (const auto& bucket : step->contactBuckets) {
        m_contacts.buckets[bucket.bucket] = bucket.after;
    }
    for (const auto& bucket : step->groupBuckets) {
        m_groups.buckets[bucket.bucket] = bucket.after;
    }
    if (step->listsAfter) {
        m_lists = *step->listsAfter;
    }

    step->name = NameOf(*step, label);
    step->serial = m_nextSerial++;
    // Measured after the name is set, as BytesOf counts the name too.
    step->bytes = BytesOf(*step);
    // Undone steps no longer follow from the book's state once a new change is recorded. Their
    // bytes are subtracted before they are erased.
    for (auto it = m_steps.begin() + static_cast<std::ptrdiff_t>(m_done); it != m_steps.end();
         ++it) {
        m_bytes -= it->bytes;
    }
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    m_bytes += step->bytes;
    m_steps.push_back(std::move(*step));
    // The oldest steps go first, past the count or the memory budget; the latest stays.
    while (m_steps.size() > m_limit || (m_bytes > m_budget && m_steps.size() > 1)) {
        m_bytes -= m_steps.front().bytes;
        // The state before the oldest remaining step is the one the dropped step led to, so its
        // serial becomes the base. Dropping serial 5 from 5, 6, 7 makes the base 5, and a save
        // made at 5 is still recognised after undoing both others.
        m_baseSerial = m_steps.front().serial;
        m_steps.pop_front();
    }
    m_done = m_steps.size();
    return true;
}

// The checkpoint comes first so that unrecorded changes get a serial of their own. Otherwise the
// saved mark would land on the state before them.
void CBookHistory::MarkSaved(const COBDoc& book) {
    Checkpoint(book);
    m_savedSerial = CurrentSerial();
}

// With nothing left to undo, the book is in the base state; otherwise the last applied step names
// its state.
std::uint64_t CBookHistory::CurrentSerial() const {
    return m_done == 0 ? m_baseSerial : m_steps[m_done - 1].serial;
}

// Undoing or redoing back to the saved state clears the flag, and moving away from it sets the
// flag again. A new step never reuses an old serial, so it is not mistaken for the saved state.
void CBookHistory::SetModified(COBDoc& book) const {
    book.SetModifiedFlag(CurrentSerial() != m_savedSerial);
}

std::string CBookHistory::UndoName() const {
    return CanUndo() ? m_steps[m_done - 1].name : std::string();
}

std::string CBookHistory::RedoName() const {
    return CanRedo() ? m_steps[m_done].name : std::string();
}

template <class T>
void CBookHistory::Restore(CIdTable<T>& table, Mirror<T>& mirror,
                           const std::vector<RecordChange<T>>& changes,
                           const std::vector<BucketChange>& buckets, bool forward) {
    // A missing target means the record did not exist on that side, so it is removed. Undoing an
    // addition takes this path, as does redoing a deletion.
    for (const auto& change : changes) {
        const std::optional<T>& target = forward ? change.after : change.before;
        if (target) {
            table.SetAt(change.id, *target);
            mirror.records.insert_or_assign(change.id, *target);
        } else {
            table.RemoveKey(change.id);
            mirror.records.erase(change.id);
        }
    }
    // Records put back went to the front of their buckets; the walk order is restored as well.
    for (const auto& bucket : buckets) {
        const auto& order = forward ? bucket.after : bucket.before;
        table.ReorderBucket(bucket.bucket, order);
        mirror.buckets[bucket.bucket] = order;
    }
}

// Changes book and mirror together. If the mirror lagged behind, the next Checkpoint would record
// the undo itself as a new change and discard the steps to redo.
void CBookHistory::Apply(COBDoc& book, const Step& step, bool forward) {
    Restore(book.Contacts(), m_contacts, step.contacts, step.contactBuckets, forward);
    Restore(book.Groups(), m_groups, step.groups, step.groupBuckets, forward);
    // Empty when the step did not touch the lists, which then stay as they are.
    if (const auto& lists = forward ? step.listsAfter : step.listsBefore) {
        book.Settings().arrPrefixes = lists->prefixes;
        book.Settings().arrPostfixes = lists->postfixes;
        m_lists = *lists;
    }
}

std::optional<std::uint32_t> CBookHistory::Undo(COBDoc& book) {
    // Unrecorded edits become a step first, so they are what this call undoes and they can be
    // redone.
    Checkpoint(book);
    if (!CanUndo()) {
        return std::nullopt;
    }
    // The reference stays valid to the end, because nothing below adds or removes steps.
    const Step& step = m_steps[m_done - 1];
    Apply(book, step, false);
    --m_done;
    SetModified(book);
    return step.focus;
}

std::optional<std::uint32_t> CBookHistory::Redo(COBDoc& book) {
    // Changes made since the last undo end what could be redone.
    Checkpoint(book);
    // If the checkpoint recorded something, m_done equals the number of steps and nothing is left
    // to redo.
    if (!CanRedo()) {
        return std::nullopt;
    }
    const Step& step = m_steps[m_done];
    Apply(book, step, true);
    ++m_done;
    SetModified(book);
    return step.focus;
}

}  // namespace orbly
