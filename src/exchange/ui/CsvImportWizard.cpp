/*
 * Builds two single-page wizards, one that maps CSV columns to address book fields and one that
 * picks the contacts to import, and runs them when the import asks. Both work on row vectors held
 * by reference, so the caller's rows must outlive the wizard, and list row i always stands for
 * element i. The mapping wizard writes each tick into the rows at once, while the contacts wizard
 * leaves ticks in its controls until Collect copies them back. Run returns whether the user
 * finished, but the rows can have changed even when it returns false.
 */
#include "exchange/ui/CsvImportWizard.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/StringTable.h"
#include "widgets/CommandImages.h"
#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::exchange {
namespace {

wxBitmap WizardPicture() {
    wxBitmap picture;
    picture.CopyFromIcon(widgets::AppIcon(96));
    return picture;
}

// None gives an empty cell, so an unmapped column shows nothing in the second list column.
wxString TargetText(exchange::CsvTarget target) {
    return target == exchange::CsvTarget::None ? wxString()
                                               : wxString(std::string(TargetName(target)));
}

wxListCtrl* CheckList(wxWindow* parent, int id) {
    auto* list = new wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    // Check boxes have to be switched on before the CheckItem and IsItemChecked calls that both
    // wizards make.
    list->EnableCheckBoxes();
    return list;
}

}  // namespace

// ---------------------------------------------------------------- "Select field"

CDlgImportCSVSelField::CDlgImportCSVSelField(wxWindow* parent, const std::string& column)
    : widgets::CCSDialog(parent, "Select field") {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(
        this, kText,
        widgets::Shown(FormatString(
            "Select the field with which you would like %s to map while import", {column})));
    text->Wrap(ConvertDialogToPixels(wxSize(180, 0)).x);
    sizer->Add(text, 0, wxALL, 10);
    m_fields = new wxChoice(this, kFields);
    // The entries go in by the order of ChoosableTargets, so a position in the choice is also a
    // position in that list. Target and Choose both convert through it; sorting or filtering the
    // entries here alone would make them return the wrong field.
    for (const auto target : exchange::ChoosableTargets()) {
        m_fields->Append(TargetText(target));
    }
    sizer->Add(m_fields, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* ok = widgets::MakePictureButton(this, wxID_OK, "OK", widgets::kPictureOk);
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(widgets::MakePictureButton(this, wxID_CANCEL, "Cancel", widgets::kPictureCancel));
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(sizer);
    ok->SetDefault();
    Centre();
}

exchange::CsvTarget CDlgImportCSVSelField::Target() const {
    const int chosen = m_fields->GetSelection();
    const auto& targets = exchange::ChoosableTargets();
    return chosen == wxNOT_FOUND ? exchange::CsvTarget::None
                                 : targets.at(static_cast<std::size_t>(chosen));
}

// Selects the entry for a target, or clears the selection when the target is not among the
// choosable ones. Target then gives None until the user picks something.
void CDlgImportCSVSelField::Choose(exchange::CsvTarget target) {
    const auto& targets = exchange::ChoosableTargets();
    const auto it = std::find(targets.begin(), targets.end(), target);
    m_fields->SetSelection(it == targets.end() ? wxNOT_FOUND
                                               : static_cast<int>(it - targets.begin()));
}

// ---------------------------------------------------------------- the mapping page

CCsvMappingWizard::CCsvMappingWizard(wxWindow* parent, std::vector<exchange::MappingRow>& rows)
    : wxWizard(parent, wxID_ANY, "CSV Import", WizardPicture()), m_rows(rows) {
    m_page = new wxWizardPageSimple(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(m_page, wxID_ANY, "&Map the fields you wish to import"), 0,
               wxBOTTOM, 6);
    m_list = CheckList(m_page, kList);
    const int width = m_page->ConvertDialogToPixels(wxSize(100, 0)).x;
    m_list->AppendColumn("Text Field", wxLIST_FORMAT_LEFT, width);
    m_list->AppendColumn("Address Book Field", wxLIST_FORMAT_LEFT, width);
    // The item must be inserted before ShowRow, which fills in the second column and the tick of
    // an existing item.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_list->InsertItem(static_cast<long>(i), widgets::Shown(m_rows[i].column));
        ShowRow(i);
    }
    // Selecting the first row lets "Change Mapping ..." work at once, since it does nothing
    // without a selected row.
    if (!m_rows.empty()) {
        m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    m_list->SetMinSize(m_page->ConvertDialogToPixels(wxSize(210, 120)));
    sizer->Add(m_list, 1, wxEXPAND);
    auto* change = new wxButton(m_page, kChange, "Change Mapping ...");
    sizer->Add(change, 0, wxALIGN_RIGHT | wxTOP, 6);
    m_page->SetSizer(sizer);
    // Adding the page to the page area sizer makes the wizard size itself to fit the page.
    GetPageAreaSizer()->Add(m_page);
    change->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeMapping(); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { ChangeMapping(); });
    // Ticks go straight into the caller's rows, so there is no collecting step after the wizard
    // ends, and cancelling does not undo them.
    m_list->Bind(wxEVT_LIST_ITEM_CHECKED, [this](wxListEvent& event) {
        m_rows.at(static_cast<std::size_t>(event.GetIndex())).checked = true;
    });
    m_list->Bind(wxEVT_LIST_ITEM_UNCHECKED, [this](wxListEvent& event) {
        m_rows.at(static_cast<std::size_t>(event.GetIndex())).checked = false;
    });
}

bool CCsvMappingWizard::Run() {
    return RunWizard(m_page);
}

// Copies one row's target and tick from m_rows to the list. The row is the source, so change it
// first and call this afterwards.
void CCsvMappingWizard::ShowRow(std::size_t row) {
    const auto item = static_cast<long>(row);
    m_list->SetItem(item, 1, TargetText(m_rows[row].target));
    m_list->CheckItem(item, m_rows[row].checked);
}

void CCsvMappingWizard::Tick(std::size_t row, bool checked) {
    // The row is set before the list is redrawn, so a check event raised by CheckItem writes back
    // the value the row already has.
    m_rows.at(row).checked = checked;
    ShowRow(row);
}

// Lets the user choose another field for the selected row; the button and a double click or Enter
// in the list both come here. The row changes only if the dialog ends with OK and a field is
// chosen, so OK with an empty choice leaves it as it was.
void CCsvMappingWizard::ChangeMapping() {
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected < 0) {
        return;
    }
    auto& row = m_rows.at(static_cast<std::size_t>(selected));
    CDlgImportCSVSelField dialog(this, row.column);
    dialog.Choose(row.target);
    if (dialog.ShowModal() == wxID_OK && dialog.Target() != exchange::CsvTarget::None) {
        // The qualifier is needed: inside this class the plain name would find this method, not
        // the function that changes the row.
        exchange::ChangeMapping(row, dialog.Target());
        ShowRow(static_cast<std::size_t>(selected));
    }
}

// ---------------------------------------------------------------- the contacts page

CCsvContactsWizard::CCsvContactsWizard(wxWindow* parent, std::vector<exchange::ContactRow>& rows,
                                       bool& merge)
    : wxWizard(parent, wxID_ANY, "CSV Import: Duplicate Contacts", WizardPicture()),
      m_rows(rows),
      m_mergeFlag(merge) {
    m_page = new wxWizardPageSimple(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(m_page, wxID_ANY,
                                  "The following contacts can be imported from the selected CSV "
                                  "file, Please select which one do you want to import.");
    text->Wrap(m_page->ConvertDialogToPixels(wxSize(210, 0)).x);
    sizer->Add(text, 0, wxBOTTOM, 6);
    m_list = CheckList(m_page, kList);
    m_list->AppendColumn("Imported Contacts", wxLIST_FORMAT_LEFT,
                         m_page->ConvertDialogToPixels(wxSize(200, 0)).x);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_list->InsertItem(static_cast<long>(i), widgets::Utf8(m_rows[i].name.Utf8()));
        m_list->CheckItem(static_cast<long>(i), m_rows[i].checked);
    }
    m_list->SetMinSize(m_page->ConvertDialogToPixels(wxSize(210, 120)));
    sizer->Add(m_list, 1, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_merge = new wxCheckBox(m_page, kMerge, "&Merge duplicates");
    m_merge->SetValue(merge);
    row->Add(m_merge, 1, wxALIGN_CENTRE_VERTICAL);
    auto* invert = new wxButton(m_page, kInvert, "Invert Selection");
    row->Add(invert);
    sizer->Add(row, 0, wxEXPAND | wxTOP, 6);
    m_page->SetSizer(sizer);
    GetPageAreaSizer()->Add(m_page);
    invert->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { InvertSelection(); });
    // The choices are copied back as the wizard finishes, and Skip lets other handlers see the
    // event too.
    Bind(wxEVT_WIZARD_FINISHED, [this](wxWizardEvent& event) {
        Collect();
        event.Skip();
    });
}

// Collects after cancelling as well, so the rows and the merge flag match the controls whatever
// the result. The controls can still be read here because the wizard object outlives RunWizard.
bool CCsvContactsWizard::Run() {
    const bool finished = RunWizard(m_page);
    Collect();
    return finished;
}

// Flips the ticks in the list only; m_rows follows at the next Collect. With ticks on, off, on the
// result is off, on, off.
void CCsvContactsWizard::InvertSelection() {
    for (long i = 0; i < m_list->GetItemCount(); ++i) {
        m_list->CheckItem(i, !m_list->IsItemChecked(i));
    }
}

// Relies on the constructor having inserted one item for each row in the same order, and on
// nothing sorting or removing items since.
void CCsvContactsWizard::Collect() {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i].checked = m_list->IsItemChecked(static_cast<long>(i));
    }
    m_mergeFlag = m_merge->GetValue();
}

// ---------------------------------------------------------------- the pages as asked

bool CWxCsvImportPages::ChooseMapping(std::vector<exchange::MappingRow>& rows) {
    CCsvMappingWizard wizard(m_parent, rows);
    return wizard.Run();
}

bool CWxCsvImportPages::ChooseContacts(std::vector<exchange::ContactRow>& rows, bool& merge) {
    CCsvContactsWizard wizard(m_parent, rows, merge);
    return wizard.Run();
}

}  // namespace orbly::exchange
