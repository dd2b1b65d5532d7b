/*
 * Lists contacts without an address and lets the user type one for each, or tick those to print
 * without it. Row i of m_list stands for m_contacts[i], and the two are kept in step throughout.
 * Choose opens the address field for a row; SaveAddress stores the text in the contact, reports it
 * through m_saved and takes the row out of both. After Continue the caller asks LeftOut for the
 * contacts that are still listed and not ticked.
 */
#include "print/ui/DlgPrintEmptyRecipients.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/OBDoc.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "widgets/FormText.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::print {

CDlgPrintEmptyRecipients::CDlgPrintEmptyRecipients(wxWindow* parent, COBDoc& doc,
                                                   std::vector<std::uint32_t> contacts,
                                                   std::function<void(std::uint32_t)> saved,
                                                   bool checkAllFirst)
    : widgets::CCSDialog(parent, "Missing Addresses"),
      m_doc(doc),
      m_contacts(std::move(contacts)),
      m_saved(std::move(saved)),
      m_checkAllNext(checkAllFirst) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                "&Following contacts have no address in your address book..."),
               0, wxLEFT | wxRIGHT | wxTOP, 10);
    m_list =
        new wxCheckListBox(this, kList, wxDefaultPosition, ConvertDialogToPixels(wxSize(200, 80)));
    // An id without a contact still gets a row, with an empty name; skipping it would shift the
    // later rows against m_contacts.
    for (const std::uint32_t id : m_contacts) {
        const CData* contact = m_doc.GetEntry(id);
        m_list->Append(widgets::Shown(contact != nullptr
                                          ? m_doc.Directory().GetDisplayName(contact->GetName())
                                          : std::string()));
    }
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 10);
    auto* hint = new wxStaticText(this, wxID_ANY,
                                  "Please Check (click the box in the left of the contacts' names) "
                                  "Contact(s) to print without address");
    hint->Wrap(ConvertDialogToPixels(wxSize(200, 0)).x);
    sizer->Add(hint, 0, wxLEFT | wxRIGHT, 10);
    sizer->Add(
        new wxStaticText(this, wxID_ANY, "Select a Contact above and enter its &address below"), 0,
        wxLEFT | wxRIGHT | wxTOP, 10);
    m_address = new wxTextCtrl(this, kAddress, wxEmptyString, wxDefaultPosition,
                               ConvertDialogToPixels(wxSize(200, 40)), wxTE_MULTILINE);
    m_address->Disable();
    sizer->Add(m_address, 0, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* save = new wxButton(this, kSave, "  &Save Address");
    save->Disable();
    m_saveButton = save;
    auto* all = new wxButton(this, kSelectAll, "S&elect All");
    auto* go = new wxButton(this, kContinue, "Continue");
    auto* cancel = new wxButton(this, kCancel, "Cancel");
    for (wxButton* b : {save, all, go, cancel}) {
        buttons->Add(b, 0, wxRIGHT, 6);
    }
    sizer->Add(buttons, 0, wxALL, 10);
    SetSizerAndFit(sizer);
    go->SetDefault();
    // Cancel has an id of its own, not wxID_CANCEL, so Esc has to be pointed at it. Esc then runs
    // the button's handler, which ends the dialog with wxID_CANCEL.
    SetEscapeId(kCancel);
    if (!m_contacts.empty()) {
        Choose(0);  // the first contact's address can be typed at once
    }

    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { Choose(event.GetSelection()); });
    // Save follows the text: Clear in Choose and SaveAddress also sends this event, which disables
    // the button again.
    m_address->Bind(wxEVT_TEXT,
                    [this](wxCommandEvent&) { m_saveButton->Enable(!m_address->IsEmpty()); });
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        SaveAddress(widgets::TypedLines(m_address->GetValue()));
    });
    all->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleAll(); });
    go->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    Centre();
}

void CDlgPrintEmptyRecipients::Choose(int row) {
    m_list->SetSelection(row);
    m_address->Enable(row != wxNOT_FOUND);
    m_address->Clear();
}

// Does nothing without a chosen row or without text. The address goes in front of the contact's
// other addresses, and the document is marked as modified before m_saved is told.
void CDlgPrintEmptyRecipients::SaveAddress(const std::string& typed) {
    const int row = m_list->GetSelection();
    if (row == wxNOT_FOUND || typed.empty()) {
        return;
    }
    const std::uint32_t id = m_contacts.at(static_cast<std::size_t>(row));
    if (CData* contact = m_doc.GetEntry(id)) {
        CStringList& addresses = contact->GetAddressArr();
        addresses.insert(addresses.begin(), typed);
        m_doc.SetModifiedFlag();
        m_saved(id);
    }
    // Both erasures use the same row number, taken before either list changed.
    m_contacts.erase(m_contacts.begin() + row);
    m_list->Delete(static_cast<unsigned>(row));
    if (!m_contacts.empty()) {
        // The row above is selected next: after row 2 it is row 1, after row 0 the new row 0. The
        // address field stays disabled until Choose runs again.
        m_list->SetSelection(std::max(0, row - 1));
    }
    m_address->Clear();
    m_address->Disable();
}

void CDlgPrintEmptyRecipients::ToggleAll() {
    // Checks all, the next time unchecks all, and so on (the print controller keeps the turn
    // for the whole run).
    for (unsigned i = 0; i < m_list->GetCount(); ++i) {
        m_list->Check(i, m_checkAllNext);
    }
    m_checkAllNext = !m_checkAllNext;
}

// Contacts given an address are no longer in m_contacts, so they can't appear here. With A, B and
// C listed, B's address saved and A ticked, the result is C alone.
std::vector<std::uint32_t> CDlgPrintEmptyRecipients::LeftOut() const {
    std::vector<std::uint32_t> left;
    for (std::size_t i = 0; i < m_contacts.size(); ++i) {
        if (!m_list->IsChecked(static_cast<unsigned>(i))) {
            left.push_back(m_contacts[i]);
        }
    }
    return left;
}

}  // namespace orbly::print
