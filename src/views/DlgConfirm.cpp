/*
 * Asks two modal questions built by the same helper, each ending with wxID_OK for Yes or
 * wxID_CANCEL for No. The check box starts from the setting and is read back into it by the
 * destructor, so it counts whichever button was pressed, and the CSettings object must outlive the
 * dialog. The drag question answers itself when its setting is off, and saves the settings on
 * closing; the update question does neither.
 */
#include "views/DlgConfirm.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "core/Settings.h"
#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::views {
namespace {

// Text, check box, line, Yes and No; both buttons end the dialog (OK and Cancel).
wxCheckBox* BuildQuestion(wxDialog& dialog, int textId, const wxString& text, int alwaysId,
                          const wxString& always, bool checked, int yesId, int noId) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* question = new wxStaticText(&dialog, textId, text, wxDefaultPosition, wxDefaultSize,
                                      wxALIGN_CENTRE_HORIZONTAL);
    // The width is 220 dialog units and not pixels, so the line length follows the dialog's font.
    // Wrapping comes before SetSizerAndFit, which takes its height from the wrapped text.
    question->Wrap(dialog.ConvertDialogToPixels(wxSize(220, 0)).x);
    column->Add(question, 0, wxEXPAND | wxALL, 10);
    auto* box = new wxCheckBox(&dialog, alwaysId, always);
    box->SetValue(checked);
    column->Add(box, 0, wxLEFT | wxRIGHT, 10);
    column->Add(new wxStaticLine(&dialog), 0, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* yes = widgets::MakePictureButton(&dialog, yesId, "&Yes", widgets::kPictureOk);
    wxButton* no = widgets::MakePictureButton(&dialog, noId, "&No", widgets::kPictureCancel);
    buttons->Add(yes, 0, wxRIGHT, 8);
    buttons->Add(no);
    column->Add(buttons, 0, wxALIGN_CENTRE | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    dialog.SetSizerAndFit(column);
    // Escape then acts as the No button and gives wxID_CANCEL.
    dialog.SetEscapeId(noId);
    yes->SetDefault();
    yes->Bind(wxEVT_BUTTON, [&dialog](wxCommandEvent&) { dialog.EndModal(wxID_OK); });
    no->Bind(wxEVT_BUTTON, [&dialog](wxCommandEvent&) { dialog.EndModal(wxID_CANCEL); });
    dialog.Centre();
    return box;
}

}  // namespace

CDlgConfirmDragToGroup::CDlgConfirmDragToGroup(wxWindow* parent, CSettings& settings,
                                               const std::string& contactName,
                                               const std::string& groupName)
    : widgets::CCSDialog(parent, widgets::Text(StringId::ConfirmDragCaption)),
      m_settings(settings) {
    m_always = BuildQuestion(
        *this, kText,
        widgets::Shown(FormatString(StringId::ConfirmDragText, {contactName, groupName})),
        kAlwaysAsk, widgets::Text(StringId::ConfirmDragAlways), settings.bConfirmDragging != 0,
        kYes, kNo);
}

int CDlgConfirmDragToGroup::ShowModal() {
    // With the confirmation switched off the answer is yes without asking.
    if (m_settings.bConfirmDragging == 0) {
        // The dialog is built but never appears. Its box was created unticked, so the destructor
        // writes back the same 0.
        return wxID_OK;
    }
    return widgets::CCSDialog::ShowModal();
}

// The box is a child window, destroyed by the base class after this body has run, so its state can
// still be read here.
CDlgConfirmDragToGroup::~CDlgConfirmDragToGroup() {
    // Unticking the box turns the question off for good.
    m_settings.bConfirmDragging = m_always->GetValue() ? 1 : 0;
    m_settings.Save();
}

CDlgConfirmUpdate::CDlgConfirmUpdate(wxWindow* parent, CSettings& settings)
    : widgets::CCSDialog(parent, widgets::Text(StringId::ConfirmUpdateCaption)),
      m_settings(settings) {
    m_always = BuildQuestion(*this, wxID_ANY, widgets::Text(StringId::ConfirmUpdateText),
                             kAlwaysAsk, widgets::Text(StringId::ConfirmUpdateAlways),
                             settings.bConfirmUpdate != 0, kYes, kNo);
}

// Runs when the dialog object goes away, not when a button is pressed; until then the setting
// keeps its old value.
CDlgConfirmUpdate::~CDlgConfirmUpdate() {
    // Taken at once; written with the next save of the options.
    m_settings.bConfirmUpdate = m_always->GetValue() ? 1 : 0;
}

}  // namespace orbly::views
