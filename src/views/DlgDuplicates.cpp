/*
 * Lists the sets of contacts that look like duplicates and merges the ticked members of one set
 * into the member selected there. FindSets fills the list and picks a set, ShowSet fills the
 * member box from it, and ShowPreview shows what Plan makes of the ticks and the selection. After
 * a merge the search runs again, as the sets held in m_sets describe the book before it. m_shown
 * is the index of the set on display, or -1 for none, and Plan depends on it matching the member
 * box.
 */
#include "views/DlgDuplicates.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "widgets/WxText.h"

namespace orbly::views {

using widgets::Text;

CDlgDuplicates::CDlgDuplicates(wxWindow* parent, COBDoc& doc)
    : widgets::CCSDialog(parent, Text(StringId::DuplicatesTitle),
                         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_doc(doc) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, Text(StringId::DuplicatesSets)), 0,
                wxLEFT | wxRIGHT | wxTOP, 10);
    m_list = new wxListCtrl(this, kSets, wxDefaultPosition, FromDIP(wxSize(560, 200)),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    m_list->InsertColumn(0, Text(StringId::DuplicatesColumnNames), wxLIST_FORMAT_LEFT,
                         FromDIP(360));
    m_list->InsertColumn(1, Text(StringId::DuplicatesColumnWhy), wxLIST_FORMAT_LEFT, FromDIP(190));
    column->Add(m_list, 1, wxEXPAND | wxALL, 10);
    m_none = new wxStaticText(this, wxID_ANY, Text(StringId::DuplicatesNone));
    column->Add(m_none, 0, wxLEFT | wxRIGHT, 10);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* keepLabel = new wxStaticText(this, wxID_ANY, Text(StringId::DuplicatesKeep));
    keepLabel->Wrap(FromDIP(240));
    left->Add(keepLabel, 0, wxBOTTOM, 4);
    m_members = new wxCheckListBox(this, kMembers, wxDefaultPosition, FromDIP(wxSize(250, 160)));
    left->Add(m_members, 1, wxEXPAND);
    lower->Add(left, 0, wxEXPAND | wxRIGHT, 10);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, Text(StringId::DuplicatesPreview)), 0, wxBOTTOM, 4);
    m_preview =
        new wxTextCtrl(this, kPreview, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(300, 160)),
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    right->Add(m_preview, 1, wxEXPAND);
    lower->Add(right, 1, wxEXPAND);
    column->Add(lower, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_merge = new wxButton(this, kMerge, Text(StringId::DuplicatesMerge));
    m_close = new wxButton(this, wxID_CANCEL, "Close");
    buttons->Add(m_merge, 0, wxRIGHT, 8);
    buttons->Add(m_close);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(column);
    SetEscapeId(wxID_CANCEL);
    Centre();

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED,
                 [this](wxListEvent& event) { ShowSet(event.GetIndex()); });
    // Selecting a member changes who is kept and ticking changes who is merged, so both events
    // renew the preview.
    m_members->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowPreview(); });
    m_members->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent&) { ShowPreview(); });
    m_merge->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMerge(); });
    // Comes last, since it fills and focuses the controls made above.
    FindSets(0);
}

// Searches the book afresh and shows the set at `select`, or the nearest one there is.
void CDlgDuplicates::FindSets(long select) {
    wxBusyCursor wait;
    m_sets = orbly::FindDuplicates(m_doc);
    m_list->DeleteAllItems();
    for (const DuplicateSet& set : m_sets) {
        std::string names;
        for (const std::uint32_t id : set.contacts) {
            // The separator goes before each name but the first, as in "Ann; Anne".
            names += (names.empty() ? "" : "; ") + m_doc.GetEntry(id)->GetName().Utf8();
        }
        std::string why;
        for (const DuplicateReason reason : set.reasons) {
            why += (why.empty() ? "" : ", ") + std::string(ReasonText(reason));
        }
        const long item = m_list->InsertItem(m_list->GetItemCount(), widgets::Utf8(names));
        m_list->SetItem(item, 1, widgets::Utf8(why));
    }
    // The columns fit their texts, the names taking what the reasons leave.
    m_list->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
    const int whyWidth = m_list->GetColumnWidth(1);
    // With a client width of 560 and 190 for the reasons at normal scaling, the names get 560 -
    // 190 - 4 = 366; they never go below 200.
    m_list->SetColumnWidth(1, std::max(whyWidth, FromDIP(190)));
    m_list->SetColumnWidth(0, std::max(FromDIP(200), m_list->GetClientSize().x -
                                                         m_list->GetColumnWidth(1) - FromDIP(4)));
    m_none->Show(m_sets.empty());
    Layout();
    // Forgets the old index, or ShowSet would take a new set at the same place for the one already
    // shown and leave the old members standing.
    m_shown = -1;
    if (!m_sets.empty()) {
        // If the last of three sets was merged away, select is 2 with two sets left, and the clamp
        // gives 1. This must stay behind the empty test, as clamp needs an upper bound that is not
        // below the lower one.
        const long index = std::clamp<long>(select, 0, static_cast<long>(m_sets.size()) - 1);
        m_list->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_list->EnsureVisible(index);
        // Selecting the row may already have led here through the list's event; the second call
        // then returns at once because the index equals m_shown.
        ShowSet(index);
        m_list->SetFocus();
    } else {
        m_members->Clear();
        m_preview->Clear();
        m_merge->Disable();
        m_close->SetFocus();  // the keyboard stays in the dialog: Enter or Escape closes it
    }
}

// Does nothing for an index out of range or for the set already shown, so selecting that set again
// keeps the user's ticks.
void CDlgDuplicates::ShowSet(long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_sets.size() || index == m_shown) {
        return;
    }
    m_shown = index;
    m_members->Clear();
    const DuplicateSet& set = m_sets[static_cast<std::size_t>(index)];
    const std::vector<bool> ticked = PreTicked(m_doc, set);
    const std::vector<std::string> labels = MemberLabels(m_doc, set);
    // Rows are appended in the order of set.contacts, and ticked and labels are read by the same
    // index. Plan relies on this to turn a row number back into a contact.
    for (std::size_t i = 0; i < set.contacts.size(); ++i) {
        const unsigned row = m_members->Append(widgets::Utf8(labels[i]));
        m_members->Check(row, ticked[i]);
    }
    // Selecting from code sends no event, so the preview is renewed by hand.
    m_members->SetSelection(0);
    ShowPreview();
}

// The selected row is the contact to keep, and the other ticked rows are merged into it. With
// contacts 7, 9 and 12, rows 0 and 2 ticked and row 2 selected, keep is 12 and others holds 7. If
// no set is shown, no row is selected or the selected row is not ticked, the plan comes back as it
// was created.
MergePlan CDlgDuplicates::Plan() const {
    MergePlan plan;
    if (m_shown < 0) {
        return plan;
    }
    const auto& ids = m_sets[static_cast<std::size_t>(m_shown)].contacts;
    const int kept = m_members->GetSelection();
    if (kept == wxNOT_FOUND || !m_members->IsChecked(static_cast<unsigned>(kept))) {
        return plan;
    }
    plan.keep = ids[static_cast<std::size_t>(kept)];
    for (unsigned row = 0; row < ids.size(); ++row) {
        if (m_members->IsChecked(row) && static_cast<int>(row) != kept) {
            plan.others.push_back(ids[row]);
        }
    }
    return plan;
}

void CDlgDuplicates::ShowPreview() {
    const MergePlan plan = Plan();
    // A merge needs a contact to keep and at least one other; short of that the button is off and
    // the preview empty.
    const bool possible = plan.keep != 0 && !plan.others.empty();
    m_merge->Enable(possible);
    m_preview->ChangeValue(possible ? widgets::Utf8(MergePreviewText(m_doc, plan)) : wxString());
}

void CDlgDuplicates::OnMerge() {
    const MergePlan plan = Plan();
    // If the merge is not carried out, the list, the ticks and the selection stay as they are.
    if (!MergeAsStep(m_doc, plan)) {
        return;
    }
    m_mergedAny = true;
    // The plan holds its own copy of the IDs, so it stays valid when FindSets replaces m_sets.
    m_lastKept = plan.keep;
    // The list goes on with the set that followed the merged one.
    FindSets(m_shown);
}

}  // namespace orbly::views
