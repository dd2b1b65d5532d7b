// Undo and redo of changes to the open book.
//
// The history keeps one copy of the book as it stood after the last step. A checkpoint compares
// the book with that copy and records only what differs — the contacts and groups added,
// changed or removed (each before and after), the walk order of the table buckets those touched,
// and the prefix and postfix lists — as one named step. So every change is caught, whichever
// window or dialog made it, and each step holds what changed, not a copy of the book.
//
// Undoing a step puts back the records, the bucket orders and the lists exactly, so the saved
// file is byte-for-byte the one before; redoing it gives the one after. The book counts as
// unmodified whenever it is back at the state last opened or saved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Data.h"
#include "core/Group.h"
#include "core/IdTable.h"

namespace orbly {

class COBDoc;

// What made a step, when its name is not to be read off the change alone.
enum class StepKind {
    Change,  // named after what changed: "Delete Ann Lee", "New Group Friends"...
    Import,  // "Import of 212 contacts"
    Merge,   // "Merge into Ann Lee"
    Sync,    // "Synchronization"
};

struct StepLabel {
    StepKind kind = StepKind::Change;
    std::string subject;  // a merge's kept name
};

class CBookHistory {
public:
    static constexpr std::size_t kDefaultLimit = 100;
    // The most memory the steps may hold, counted from the records they keep: past it the
    // oldest steps go first (the latest always stays).
    static constexpr std::size_t kDefaultBudget = 64u << 20;

    // A history that records nothing until Enable: the command line changes a book once and
    // needs no copy of it.
    CBookHistory() = default;

    // Starts recording with at most `limit` steps (the oldest dropped beyond that), taking the
    // book as it stands as the starting state.
    void Enable(const COBDoc& book, std::size_t limit = kDefaultLimit,
                std::size_t budget = kDefaultBudget);
    bool IsEnabled() const { return m_enabled; }

    // Forgets every step and takes the book as it stands (just opened or created) as the
    // saved state.
    void Reset(const COBDoc& book);

    // Records what changed since the last step as one step; nothing when nothing changed.
    // Returns whether a step was recorded.
    bool Checkpoint(const COBDoc& book, const StepLabel& label = {});
    // Takes the book as it stands without a step: for reorderings that are not edits (a search
    // bringing the found value to the front).
    void Absorb(const COBDoc& book);
    // The book was saved as it stands now.
    void MarkSaved(const COBDoc& book);

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_steps.size(); }
    // The names (UTF-8, for the menu) of the step an undo or redo would take back or do again
    // ("" when none).
    std::string UndoName() const;
    std::string RedoName() const;

    // Takes back the last step (or does the next one again) and sets the book's modified flag.
    // Changes not yet recorded are first recorded as a step of their own. Returns the record the
    // step is about (a contact or group identifier, 0 for none), for the windows to show.
    std::optional<std::uint32_t> Undo(COBDoc& book);
    std::optional<std::uint32_t> Redo(COBDoc& book);

    std::size_t StepCount() const { return m_steps.size(); }
    // The memory the kept steps hold, as counted against the budget.
    std::size_t StepBytes() const { return m_bytes; }

private:
    template <class T>
    struct RecordChange {
        std::uint32_t id;
        std::optional<T> before;
        std::optional<T> after;
    };
    struct BucketChange {
        std::size_t bucket;
        std::vector<std::uint32_t> before;
        std::vector<std::uint32_t> after;
    };
    struct Lists {
        std::vector<std::string> prefixes;
        std::vector<std::string> postfixes;
        bool operator==(const Lists&) const = default;
    };
    struct Step {
        std::string name;
        std::uint64_t serial;  // names the state the step leads to
        std::vector<RecordChange<CData>> contacts;
        std::vector<RecordChange<CGroup>> groups;
        std::vector<BucketChange> contactBuckets;
        std::vector<BucketChange> groupBuckets;
        std::optional<Lists> listsBefore;
        std::optional<Lists> listsAfter;
        std::uint32_t focus = 0;  // the record the step is about
        std::size_t bytes = 0;    // what it holds, counted against the budget
    };
    template <class T>
    struct Mirror {
        std::unordered_map<std::uint32_t, T> records;
        std::array<std::vector<std::uint32_t>, CIdTable<T>::kBuckets> buckets;
    };

    static std::size_t BytesOf(const Step& step);
    void Take(const COBDoc& book);
    std::optional<Step> Difference(const COBDoc& book) const;
    std::string NameOf(const Step& step, const StepLabel& label) const;
    void Apply(COBDoc& book, const Step& step, bool forward);
    std::uint64_t CurrentSerial() const;
    void SetModified(COBDoc& book) const;

    template <class T>
    static void Compare(const CIdTable<T>& table, const Mirror<T>& mirror,
                        std::vector<RecordChange<T>>& changes, std::vector<BucketChange>& buckets);
    template <class T>
    static void Mirror_(const CIdTable<T>& table, Mirror<T>& mirror);
    template <class T>
    static void Restore(CIdTable<T>& table, Mirror<T>& mirror,
                        const std::vector<RecordChange<T>>& changes,
                        const std::vector<BucketChange>& buckets, bool forward);

    bool m_enabled = false;
    std::size_t m_limit = kDefaultLimit;
    std::size_t m_budget = kDefaultBudget;
    std::size_t m_bytes = 0;  // held by the kept steps
    std::deque<Step> m_steps;
    std::size_t m_done = 0;  // steps applied; those after it can be redone
    std::uint64_t m_nextSerial = 1;
    std::uint64_t m_baseSerial = 0;   // the state before the oldest step kept
    std::uint64_t m_savedSerial = 0;  // the state last opened or saved; 0 when unreachable
    Mirror<CData> m_contacts;
    Mirror<CGroup> m_groups;
    Lists m_lists;
};

}  // namespace orbly
