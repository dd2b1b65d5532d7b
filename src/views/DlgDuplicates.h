// "Find Duplicates": the sets of contacts that are probably one person, why each matched, and
// the merge of a set with a preview of the contact it leaves. Each merge is one undoable step.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Duplicates.h"
#include "core/MergeContacts.h"
#include "widgets/CSDialog.h"

class wxCheckListBox;
class wxListCtrl;
class wxStaticText;
class wxTextCtrl;
class wxButton;

namespace orbly {
class COBDoc;
}

namespace orbly::views {

class CDlgDuplicates final : public widgets::CCSDialog {
public:
    static constexpr int kSets = 1901;
    static constexpr int kMembers = 1902;
    static constexpr int kPreview = 1903;
    static constexpr int kMerge = 1904;

    CDlgDuplicates(wxWindow* parent, COBDoc& doc);

    bool MergedAny() const { return m_mergedAny; }
    // The contact the last merge kept; 0 before any merge.
    std::uint32_t LastKept() const { return m_lastKept; }

private:
    // Finds the sets again and shows the one at `select` (the last when fewer remain).
    void FindSets(long select);
    void ShowSet(long index);
    // The plan the ticks and the selection make; keep is 0 when no ticked contact is selected.
    MergePlan Plan() const;
    void ShowPreview();
    void OnMerge();

    COBDoc& m_doc;
    std::vector<DuplicateSet> m_sets;
    long m_shown = -1;
    wxListCtrl* m_list = nullptr;
    wxStaticText* m_none = nullptr;
    wxCheckListBox* m_members = nullptr;
    wxTextCtrl* m_preview = nullptr;
    wxButton* m_merge = nullptr;
    wxButton* m_close = nullptr;
    bool m_mergedAny = false;
    std::uint32_t m_lastKept = 0;
};

}  // namespace orbly::views
