/*
 * Fills a report list with contacts and translates its selection between rows and record
 * identifiers. Row i, entry i and listed[i] are the same contact, so the vector FillContactList
 * returns is what SelectRowsOf needs later. That match holds only while rows are not sorted,
 * inserted or removed after filling.
 */
#include "widgets/ContactListCtrl.h"

#include <wx/checkbox.h>
#include <wx/listctrl.h>

#include <set>

#include "widgets/WxText.h"

namespace orbly::widgets {

exchange::CsvFields FieldsOfBoxes(const std::vector<wxCheckBox*>& boxes) {
    exchange::CsvFields fields;
    // This order decides which box sets which flag. The shorter sequence ends the loop: with four
    // boxes, postal and notes keep their defaults.
    bool* flags[] = {&fields.voice, &fields.fax,    &fields.email,
                     &fields.web,   &fields.postal, &fields.notes};
    for (std::size_t i = 0; i < std::size(flags) && i < boxes.size(); ++i) {
        *flags[i] = boxes[i]->GetValue();
    }
    return fields;
}

void SetFieldBox(const std::vector<wxCheckBox*>& boxes, int boxId, bool on) {
    for (wxCheckBox* box : boxes) {
        if (box->GetId() == boxId) {
            box->SetValue(on);
        }
    }
}

std::vector<std::uint32_t> FillContactList(wxListCtrl& list,
                                           const std::vector<exchange::ExportListEntry>& entries,
                                           const exchange::CsvFields& fields, int columnWidth,
                                           const std::vector<std::uint32_t>& selected) {
    list.Freeze();
    // Removes the columns as well as the rows, since other fields may give other columns.
    list.ClearAll();
    for (const auto& column : exchange::ExportListColumns(fields)) {
        list.AppendColumn(column, wxLIST_FORMAT_LEFT, columnWidth);
    }
    std::vector<std::uint32_t> listed;
    listed.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto row = static_cast<long>(i);
        // Inserting creates the row with its first cell, so each entry needs at least one; SetItem
        // adds the rest.
        list.InsertItem(row, widgets::Shown(entries[i].cells[0]));
        for (std::size_t c = 1; c < entries[i].cells.size(); ++c) {
            list.SetItem(row, static_cast<int>(c), widgets::Shown(entries[i].cells[c]));
        }
        listed.push_back(entries[i].id);
    }
    SelectRowsOf(list, listed, selected);
    list.Thaw();
    return listed;
}

std::vector<long> SelectedRows(const wxListCtrl& list) {
    std::vector<long> rows;
    // Starting from -1 includes row 0 in the search, and -1 comes back after the last selected
    // row.
    for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        rows.push_back(row);
    }
    return rows;
}

void SelectAllRows(wxListCtrl& list) {
    for (long row = 0; row < list.GetItemCount(); ++row) {
        list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    list.SetFocus();
}

void SelectRowsOf(wxListCtrl& list, const std::vector<std::uint32_t>& listed,
                  const std::vector<std::uint32_t>& ids) {
    const std::set<std::uint32_t> wanted(ids.begin(), ids.end());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // The last argument is the mask: a state of 0 under it deselects the row, so earlier
        // selections do not linger.
        list.SetItemState(static_cast<long>(i),
                          wanted.count(listed[i]) != 0 ? wxLIST_STATE_SELECTED : 0,
                          wxLIST_STATE_SELECTED);
    }
}

}  // namespace orbly::widgets
