// The report list of contacts shared by the export-selected and print dialogs: the columns of
// the chosen fields, one row per contact with its identifier, selection kept by identifier.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/ExportCommand.h"

class wxCheckBox;
class wxListCtrl;

namespace orbly::widgets {

// The field boxes, in the order voice, fax, email, web, postal, notes, as fields to list.
exchange::CsvFields FieldsOfBoxes(const std::vector<wxCheckBox*>& boxes);
// Ticks the box with that id.
void SetFieldBox(const std::vector<wxCheckBox*>& boxes, int boxId, bool on);

// Fills the list with the entries under the fields' columns (`columnWidth` pixels each) and
// selects the rows of `selected`; returns the rows' identifiers in list order.
std::vector<std::uint32_t> FillContactList(wxListCtrl& list,
                                           const std::vector<exchange::ExportListEntry>& entries,
                                           const exchange::CsvFields& fields, int columnWidth,
                                           const std::vector<std::uint32_t>& selected);

// The selected rows, in list order.
std::vector<long> SelectedRows(const wxListCtrl& list);
// Selects every row and gives the list the focus.
void SelectAllRows(wxListCtrl& list);
// Selects exactly the rows whose identifier (`listed`, in list order) is in `ids`.
void SelectRowsOf(wxListCtrl& list, const std::vector<std::uint32_t>& listed,
                  const std::vector<std::uint32_t>& ids);

}  // namespace orbly::widgets
