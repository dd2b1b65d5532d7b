/*
 * Edits two lists side by side, each with an edit above it, with one Add and one Delete button
 * serving both sides. Add takes whatever stands in either edit; Delete works on the list that
 * m_postfixFocusedLast points to, which the focus and selection handlers keep up to date. The list
 * boxes hold the working state while the dialog is open, and the member vectors are filled from
 * them again only when TransferDataFromWindow runs. Cancel skips that step, so the vectors then
 * still hold what the caller passed in.
 */
#include "options/ui/DlgPrefixPostfix.h"

#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "core/TextCompare.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::options {
namespace {

constexpr int kTemplate = 1006;
constexpr HelpPair kHelp[] = {
    {1561, ControlHelpContext(kTemplate, 1561)}, {2, ControlHelpContext(kTemplate, 2)},
    {1558, ControlHelpContext(kTemplate, 1558)}, {1560, ControlHelpContext(kTemplate, 1560)},
    {1562, ControlHelpContext(kTemplate, 1562)}, {1563, ControlHelpContext(kTemplate, 1563)},
    {1564, ControlHelpContext(kTemplate, 1564)}, {1565, ControlHelpContext(kTemplate, 1565)},
};

// Compares without regard to case, so "dr." counts as present when the list holds "Dr.". The items
// are turned back with Typed first, so both sides of the comparison are in the same form.
bool ListHas(const wxListBox& list, const std::string& text) {
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        if (EqualsNoCase(widgets::Typed(list.GetString(i)), text)) {
            return true;
        }
    }
    return false;
}

// Reads the items in the order the box shows them; as both boxes are created with wxLB_SORT, that
// is the sorted order, not the order of entry.
std::vector<std::string> ListItems(const wxListBox& list) {
    std::vector<std::string> items;
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        items.push_back(widgets::Typed(list.GetString(i)));
    }
    return items;
}

}  // namespace

CDlgPrefixPostfix::CDlgPrefixPostfix(wxWindow* parent, std::vector<std::string> prefixes,
                                     std::vector<std::string> postfixes)
    : widgets::CCSDialog(parent, widgets::Text(StringId::PrefixCaption)),
      m_prefixes(std::move(prefixes)),
      m_postfixes(std::move(postfixes)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    const wxSize listSize = ConvertDialogToPixels(wxSize(78, 68));
    // Builds one side. The edit and list pointers come in by reference, so the call fills the
    // members that the handlers below and OnAdd and OnDelete use.
    auto makeSide = [&](const wxString& title, int editId, int listId, wxTextCtrl*& edit,
                        wxListBox*& list, const std::vector<std::string>& items) {
        auto* box = widgets::NewGroupSizer(this, title, wxVERTICAL);
        edit = new wxTextCtrl(box->GetStaticBox(), editId, wxEmptyString, wxDefaultPosition,
                              wxSize(listSize.x, -1));
        list = new wxListBox(box->GetStaticBox(), listId, wxDefaultPosition, listSize, 0, nullptr,
                             wxLB_SORT | wxLB_SINGLE);
        for (const auto& item : items) {
            list->Append(widgets::Shown(item));
        }
        box->Add(edit, 0, wxEXPAND | wxALL, 4);
        box->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
        lists->Add(box, 1, wxEXPAND | wxALL, 4);
    };
    makeSide("P&refix list", kPrefixEdit, kPrefixList, m_prefixEdit, m_prefixList, m_prefixes);
    makeSide("P&ostfix list", kPostfixEdit, kPostfixList, m_postfixEdit, m_postfixList,
             m_postfixes);
    column->Add(lists, 1, wxEXPAND | wxALL, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* add = widgets::MakePictureButton(this, kAdd, "&Add", widgets::kPictureAdd);
    wxButton* remove =
        widgets::MakePictureButton(this, kDelete, "&Delete", widgets::kPictureDelete);
    wxButton* ok = widgets::MakePictureButton(this, kOk, "OK", widgets::kPictureOk);
    wxButton* cancel = widgets::MakePictureButton(this, kCancel, "Cancel", widgets::kPictureCancel);
    for (wxButton* button : {add, remove, ok, cancel}) {
        buttons->Add(button, 0, wxRIGHT, 6);
    }
    column->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 8);
    SetSizerAndFit(column);
    // The buttons have ids of their own, not wxID_OK and wxID_CANCEL, so Esc has to be tied to
    // Cancel by hand.
    SetEscapeId(kCancel);
    // Both edits start empty and nothing is selected yet, so there is nothing to add or delete;
    // the handlers below enable the buttons.
    add->Disable();
    remove->Disable();

    m_prefixEdit->Bind(wxEVT_TEXT,
                       [this, add](wxCommandEvent&) { add->Enable(!m_prefixEdit->IsEmpty()); });
    m_postfixEdit->Bind(wxEVT_TEXT, [this, add](wxCommandEvent&) {
        add->Enable(!m_postfixEdit->IsEmpty());
        m_prefixList->SetSelection(wxNOT_FOUND);
    });
    m_postfixList->Bind(wxEVT_LISTBOX, [this, remove](wxCommandEvent&) {
        m_postfixFocusedLast = true;
        remove->Enable(m_postfixList->GetSelection() != wxNOT_FOUND);
    });
    m_prefixList->Bind(wxEVT_LISTBOX, [this, remove](wxCommandEvent&) {
        m_postfixFocusedLast = false;
        remove->Enable(m_prefixList->GetSelection() != wxNOT_FOUND);
        // At this point only the prefix list keeps a selection, matching the flag set above.
        // SetSelection sends no wxEVT_LISTBOX, so the other list's handler does not run and turn
        // the flag back.
        m_postfixList->SetSelection(wxNOT_FOUND);
    });
    // Clicking Delete moves the focus to the button, so the list that had it last must be
    // remembered. Skip lets the control's own focus handling go on.
    m_postfixList->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        m_postfixFocusedLast = true;
        event.Skip();
    });
    m_prefixList->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        m_postfixFocusedLast = false;
        event.Skip();
    });
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); });
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    Centre();
}

std::span<const HelpPair> CDlgPrefixPostfix::GetHelpIDs() const {
    return kHelp;
}

void CDlgPrefixPostfix::CreateTooltips() {
    const std::pair<int, StringId> tips[] = {
        {kOk, StringId::PrefixTipOk},
        {kCancel, StringId::PrefixTipCancel},
        {kPrefixEdit, StringId::PrefixTipPrefixEdit},
        {kPrefixList, StringId::PrefixTipPrefixList},
        {kPostfixEdit, StringId::PrefixTipPostfixEdit},
        {kPostfixList, StringId::PrefixTipPostfixList},
        {kAdd, StringId::PrefixTipAdd},
        {kDelete, StringId::PrefixTipDelete},
    };
    for (const auto& [id, tip] : tips) {
        // The result of FindWindow is used unchecked, so each id in the table must belong to a
        // control the constructor has created.
        FindWindow(id)->SetToolTip(widgets::Text(tip));
    }
}

// One click serves both edits, the postfix first, so with both filled the focus ends in the prefix
// edit. A duplicate gives a warning and is not added, but its edit is cleared all the same: with
// "Jr." in the list, typing "jr." leaves the list as it is and the edit empty.
void CDlgPrefixPostfix::OnAdd() {
    const std::string postfix = widgets::Typed(m_postfixEdit->GetValue());
    const std::string prefix = widgets::Typed(m_prefixEdit->GetValue());
    const wxString caption = widgets::Text(StringId::AppTitle);
    if (!postfix.empty()) {
        if (ListHas(*m_postfixList, postfix)) {
            wxMessageBox(widgets::Text(StringId::PostfixExists), caption, wxOK | wxICON_WARNING,
                         this);
        } else {
            m_postfixList->Append(widgets::Shown(postfix));
        }
        m_postfixEdit->SetFocus();
    }
    if (!prefix.empty()) {
        if (ListHas(*m_prefixList, prefix)) {
            wxMessageBox(widgets::Text(StringId::PrefixExists), caption, wxOK | wxICON_WARNING,
                         this);
        } else {
            m_prefixList->Append(widgets::Shown(prefix));
        }
        m_prefixEdit->SetFocus();
    }
    // ChangeValue sends no wxEVT_TEXT, so the handlers that switch Add on and off do not run; that
    // is why Add is disabled by hand below.
    m_postfixEdit->ChangeValue(wxEmptyString);
    m_prefixEdit->ChangeValue(wxEmptyString);
    FindWindow(kAdd)->Disable();
}

// Before either list has had the focus the flag is false and the prefix list is meant. With no
// selection in the chosen list nothing happens.
void CDlgPrefixPostfix::OnDelete() {
    wxListBox* list = m_postfixFocusedLast ? m_postfixList : m_prefixList;
    const int selected = list->GetSelection();
    if (selected == wxNOT_FOUND) {
        return;
    }
    list->Delete(static_cast<unsigned>(selected));
    // The selected item is gone, so Delete stays off until an item is selected again.
    FindWindow(kDelete)->Disable();
}

// There is nothing to validate, so this cannot refuse. The old vectors are replaced whole, which
// also carries over the deletions.
bool CDlgPrefixPostfix::TransferDataFromWindow() {
    m_prefixes = ListItems(*m_prefixList);
    m_postfixes = ListItems(*m_postfixList);
    return true;
}

// The OK button's id is not wxID_OK, so wxDialog does not transfer the data by itself. The lists
// must be read before EndModal, as the caller takes them from Prefixes and Postfixes once
// ShowModal returns wxID_OK.
void CDlgPrefixPostfix::OnOk() {
    TransferDataFromWindow();
    EndModal(wxID_OK);
}

}  // namespace orbly::options
