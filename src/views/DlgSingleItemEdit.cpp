/*
 * Asks for one line of text in a modal dialog. Both constructors end in Build, which creates the
 * controls and ties the OK button to the edit's content. The result is copied into m_value only on
 * acceptance, so after Cancel GetValue still returns what SetValue put there, or an empty string.
 */
#include "views/DlgSingleItemEdit.h"

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::views {

CDlgSingleItemEdit::CDlgSingleItemEdit(wxWindow* parent, const wxString& caption,
                                       const wxString& prompt, const wxString& label)
    : widgets::CCSDialog(parent, caption) {
    Build(prompt, label);
}

CDlgSingleItemEdit::CDlgSingleItemEdit(wxWindow* parent, StringId caption, StringId prompt,
                                       StringId label)
    : widgets::CCSDialog(parent, widgets::Text(caption)) {
    Build(widgets::Text(prompt), widgets::Text(label));
}

void CDlgSingleItemEdit::Build(const wxString& prompt, const wxString& label) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, kPrompt, prompt), 0, wxALL, 10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, kLabel, label), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    // Without wxTE_PROCESS_ENTER the edit would not send the wxEVT_TEXT_ENTER event bound below.
    m_edit =
        new wxTextCtrl(this, kEdit, wxEmptyString, wxDefaultPosition,
                       wxSize(ConvertDialogToPixels(wxSize(130, 0)).x, -1), wxTE_PROCESS_ENTER);
    row->Add(m_edit, 1);
    column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    column->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* ok = widgets::MakePictureButton(this, kOk, "OK", widgets::kPictureOk);
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(widgets::MakePictureButton(this, kCancel, "Cancel", widgets::kPictureCancel));
    column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
    SetEscapeId(kCancel);
    // The edit starts empty and no text event has come yet, so the button is disabled by hand.
    ok->Disable();

    m_edit->Bind(wxEVT_TEXT, [this, ok](wxCommandEvent&) { ok->Enable(!m_edit->IsEmpty()); });
    // Enter reaches Accept without going through the OK button, so the test for empty text is
    // repeated here.
    m_edit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        if (!m_edit->IsEmpty()) {
            Accept();
        }
    });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Accept(); });
    FindWindow(kCancel)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    Centre();
}

void CDlgSingleItemEdit::SetValue(const wxString& value) {
    m_value = value;
    // ChangeValue sends no wxEVT_TEXT, so the handler that enables OK does not run and the next
    // line does its work.
    m_edit->ChangeValue(value);
    FindWindow(kOk)->Enable(!value.empty());
}

void CDlgSingleItemEdit::Accept() {
    m_value = m_edit->GetValue();
    EndModal(wxID_OK);
}

}  // namespace orbly::views
