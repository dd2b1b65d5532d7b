/*
 * Lists the book's contacts, or one group's members, with the chosen fields, and sends the
 * selected rows to the clipboard, a drag or a file. A change of a field box or of the group goes
 * through LoadListData, which refills m_entries and m_listed together with the list control.
 * Copying and dragging use the cells as listed, while saving passes contact identifiers to the
 * export functions. The field boxes start from the settings and are written back only by
 * KeepFields.
 */
#include "exchange/ui/DlgExportOther.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dnd.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <memory>

#include "core/OBDoc.h"
#include "core/Settings.h"
#include "exchange/ui/ClipboardData.h"
#include "widgets/ContactListCtrl.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::exchange {
namespace {

struct FieldBox {
    int id;
    const char* label;
    const char* tip;
};
// The order matters: the constructor pairs entry i with element i of its stored values and adds
// the boxes to m_fieldBoxes in this order. An empty tip means no tooltip.
constexpr FieldBox kFieldBoxes[] = {
    {CDlgExportOther::kVoice, "&Voice", ""},
    {CDlgExportOther::kFax, "&Fax", "Check this to include fax number in the exported data"},
    {CDlgExportOther::kEmail, "&Email", "Check this to include Email address in the exported data"},
    {CDlgExportOther::kUrl, "&URL", "Check this to include Web site address in the exported data"},
    {CDlgExportOther::kAddress, "&Address",
     "Check this to include postal address in the exported data"},
    {CDlgExportOther::kNotes, "N&otes", "Check this to include notes in the exported data"},
};

wxButton* Button(wxWindow* parent, int id, const wxString& label, const wxString& tip) {
    auto* button = new wxButton(parent, id, label);
    if (!tip.empty()) {
        button->SetToolTip(tip);
    }
    return button;
}

}  // namespace

CDlgExportOther::CDlgExportOther(wxWindow* parent, COBDoc& doc, CSettings& settings,
                                 std::optional<std::uint32_t> preset)
    : widgets::CCSDialog(parent, "Export selected contacts to other applications",
                         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_doc(doc),
      m_settings(settings) {
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_ANY,
                                  "Select the entries and drag them to Microsoft Excel spread "
                                  "sheet or ANY word processing software.");
    text->Wrap(ConvertDialogToPixels(wxSize(260, 0)).x);
    left->Add(text, 0, wxBOTTOM, 6);
    m_list = new wxListCtrl(this, kList, wxDefaultPosition, ConvertDialogToPixels(wxSize(260, 140)),
                            wxLC_REPORT | wxBORDER_SUNKEN);
    m_list->SetToolTip("Shows a list of the contacts in the Address Book");
    left->Add(m_list, 1, wxEXPAND);
    top->Add(left, 1, wxEXPAND | wxALL, 10);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* fields = widgets::NewGroupSizer(this, "D&rag the following entries", wxVERTICAL);
    const exchange::CsvFields stored = exchange::ExportFieldsFromSettings(settings);
    // Must follow the order of kFieldBoxes: index 2, for example, is the Email box and
    // stored.email. A swap would compile and tick the wrong boxes.
    const bool values[] = {stored.voice, stored.fax,    stored.email,
                           stored.web,   stored.postal, stored.notes};
    for (std::size_t i = 0; i < std::size(kFieldBoxes); ++i) {
        auto* box = new wxCheckBox(fields->GetStaticBox(), kFieldBoxes[i].id, kFieldBoxes[i].label);
        box->SetValue(values[i]);
        if (*kFieldBoxes[i].tip != '\0') {
            box->SetToolTip(kFieldBoxes[i].tip);
        }
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { LoadListData(); });
        fields->Add(box, 0, wxALL, 3);
        m_fieldBoxes.push_back(box);
    }
    right->Add(fields, 0, wxEXPAND);
    m_groupFlag = new wxCheckBox(this, kGroupFlag, "Export a &group");
    right->Add(m_groupFlag, 0, wxTOP, 8);
    m_groups = new wxChoice(this, kGroups);
    // Name and identifier are added in step, so position i in the choice belongs to m_groupIds[i].
    // ShownGroup and ShowGroup depend on this.
    m_doc.Groups().Walk([this](std::uint32_t id, const CGroup& group) {
        m_groups->Append(widgets::Shown(group.strName));
        m_groupIds.push_back(id);
    });
    if (!m_groupIds.empty()) {
        m_groups->SetSelection(0);
    }
    // Without groups the box cannot be ticked. The choice starts disabled because the box starts
    // clear, and the box's handler enables it later.
    m_groupFlag->Enable(!m_groupIds.empty());
    m_groups->Disable();
    right->Add(m_groups, 0, wxEXPAND | wxTOP, 3);
    right->AddSpacer(10);
    for (wxButton* button :
         {Button(this, kSelectAll, "&Select All", "Select all of the contacts in the Address Book"),
          Button(this, kSaveCsv, "Save in CSV forma&t", ""),
          Button(this, kCopy, "&Copy", "Copy the selected contacts onto the clipboard"),
          Button(this, kSaveOwn, "Save i&n Orbly format",
                 "Export the selected entries in Orbly Address Book format"),
          Button(this, kSaveVcard, "Save as v&Card", "Export the selected entries as vCards"),
          Button(this, kClose, "Close", "Click to close this dialog")}) {
        right->Add(button, 0, wxEXPAND | wxTOP, 4);
    }
    top->Add(right, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    // Escape closes without keeping the fields, as the frame's close box does.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // EndModal may be called only while the dialog is modal. Other keys are skipped so that
        // they still reach the list and the boxes.
        if (event.GetKeyCode() == WXK_ESCAPE && IsModal()) {
            EndModal(wxID_CANCEL);
        } else {
            event.Skip();
        }
    });

    m_groupFlag->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_groups->Enable(m_groupFlag->GetValue());
        LoadListData();
    });
    m_groups->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { LoadListData(); });
    // Button clicks are command events and travel up to the parent, so the dialog can catch them
    // by identifier without keeping pointers to the buttons.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(); }, kSelectAll);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveCsv(); }, kSaveCsv);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Copy(); }, kCopy);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveOwnFormat(); }, kSaveOwn);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveVcard(); }, kSaveVcard);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            // The fields are kept before the dialog ends; this button is the only control here
            // that stores them.
            KeepFields();
            EndModal(kClose);
        },
        kClose);
    m_list->Bind(wxEVT_LIST_BEGIN_DRAG, [this](wxListEvent&) { BeginDrag(); });
    // Ctrl+C and Ctrl+A in the list, as in other lists.
    m_list->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.ControlDown() && event.GetKeyCode() == 'C') {
            Copy();
        } else if (event.ControlDown() && event.GetKeyCode() == 'A') {
            SelectAll();
        } else {
            event.Skip();
        }
    });

    // The list must be filled before the preset is handled, since the search below looks in
    // m_entries.
    LoadListData();
    if (preset) {
        // The preset may name a contact or a group. It is looked for among the listed contacts
        // first, then among the groups, and an identifier found in neither changes nothing.
        const auto row = std::find_if(m_entries.begin(), m_entries.end(),
                                      [&](const auto& entry) { return entry.id == *preset; });
        const auto group = std::find(m_groupIds.begin(), m_groupIds.end(), *preset);
        if (row != m_entries.end()) {
            Select({*preset});
            m_list->EnsureVisible(static_cast<long>(row - m_entries.begin()));
        } else if (group != m_groupIds.end()) {
            ShowGroup(*preset);
        }
    }
    Centre();
}

exchange::CsvFields CDlgExportOther::Fields() const {
    return widgets::FieldsOfBoxes(m_fieldBoxes);
}

// Gives 0, meaning the whole book, when the group box is clear or no group is chosen.
std::uint32_t CDlgExportOther::ShownGroup() const {
    const int chosen = m_groups->GetSelection();
    if (!m_groupFlag->GetValue() || chosen == wxNOT_FOUND) {
        return 0;
    }
    return m_groupIds.at(static_cast<std::size_t>(chosen));
}

// Refills the list for the current group and fields. The selected identifiers are read first,
// while m_listed still matches the rows on screen, and are passed on so that the selection can
// survive rows moving or vanishing.
void CDlgExportOther::LoadListData() {
    const std::vector<std::uint32_t> selected = SelectedIds();
    const exchange::CsvFields fields = Fields();
    m_entries = exchange::ExportListEntries(m_doc, ShownGroup(), fields);
    m_listed = widgets::FillContactList(*m_list, m_entries, fields,
                                        ConvertDialogToPixels(wxSize(125, 0)).x, selected);
}

// Turns row numbers into identifiers through m_listed, so row 2 gives m_listed[2]. If the list and
// m_listed ever differed in length, at() would throw rather than read past the end.
std::vector<std::uint32_t> CDlgExportOther::SelectedIds() const {
    std::vector<std::uint32_t> ids;
    for (const long row : widgets::SelectedRows(*m_list)) {
        ids.push_back(m_listed.at(static_cast<std::size_t>(row)));
    }
    return ids;
}

void CDlgExportOther::Select(const std::vector<std::uint32_t>& ids) {
    widgets::SelectRowsOf(*m_list, m_listed, ids);
}

void CDlgExportOther::SetField(int boxId, bool on) {
    widgets::SetFieldBox(m_fieldBoxes, boxId, on);
    // A box set from code sends no wxEVT_CHECKBOX, so the refill has to be asked for here.
    LoadListData();
}

// An identifier that is not in m_groupIds clears the group box and shows the whole book. Setting
// these controls from code sends no events, so the list is refilled once, at the end.
void CDlgExportOther::ShowGroup(std::uint32_t group) {
    const auto it = std::find(m_groupIds.begin(), m_groupIds.end(), group);
    m_groupFlag->SetValue(it != m_groupIds.end());
    m_groups->Enable(it != m_groupIds.end());
    if (it != m_groupIds.end()) {
        m_groups->SetSelection(static_cast<int>(it - m_groupIds.begin()));
    }
    LoadListData();
}

void CDlgExportOther::SelectAll() {
    widgets::SelectAllRows(*m_list);
}

// Takes the cells from m_entries, so the offer carries the fields that are ticked at the moment.
exchange::ClipboardOffer CDlgExportOther::SelectedOffer() const {
    std::vector<std::vector<std::string>> rows;
    for (const long row : widgets::SelectedRows(*m_list)) {
        rows.push_back(m_entries.at(static_cast<std::size_t>(row)).cells);
    }
    return exchange::ExportDialogOffer(rows);
}

void CDlgExportOther::Copy() {
    wxClipboardLocker lock;
    if (!!lock) {
        // The clipboard takes ownership of the data object, so it is not deleted here. It is
        // created only once the clipboard is open; otherwise nobody would own it.
        wxTheClipboard->SetData(MakeDataObject(SelectedOffer()));
    }
}

void CDlgExportOther::BeginDrag() {
    // A drop source does not own its data, unlike the clipboard, so the pointer keeps the object
    // alive until DoDragDrop returns and then frees it. The drag's result is not used: a move
    // removes nothing from the book.
    std::unique_ptr<wxDataObjectComposite> dragged(MakeDataObject(SelectedOffer()));
    wxDropSource source(*dragged, m_list);
    source.DoDragDrop(wxDrag_AllowMove);
}

void CDlgExportOther::SaveCsv() {
    exchange::CsvFields fields = Fields();
    // There is no box for the name, so it is switched on here. Only this local copy changes, not
    // the list or the settings.
    fields.name = true;
    exchange::SaveSelectedCsv(m_doc, m_doc.Ui(), SelectedIds(), fields);
}

void CDlgExportOther::SaveOwnFormat() {
    exchange::SaveSelectedOwnFormat(m_doc, m_doc.Ui(), SelectedIds());
}

void CDlgExportOther::SaveVcard() {
    // With nothing selected no vCard export is started, whereas the two saves above pass on an
    // empty selection.
    if (const auto ids = SelectedIds(); !ids.empty()) {
        exchange::SaveSelectedVcard(m_doc, m_doc.Ui(), ids);
    }
}

void CDlgExportOther::KeepFields() {
    exchange::StoreExportFields(m_settings, Fields());
    m_settings.Save();
}

}  // namespace orbly::exchange
