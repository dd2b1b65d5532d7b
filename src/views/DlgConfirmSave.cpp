/*
 * Shows three wrapped paragraphs above two buttons and ends with wxID_OK for saving now or
 * wxID_CANCEL for disabling autosave; it changes no setting itself, so acting on the answer is up
 * to the caller.
 */
#include "views/DlgConfirmSave.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "widgets/WxText.h"

namespace orbly::views {

using widgets::Text;

CDlgConfirmSave::CDlgConfirmSave(wxWindow* parent)
    : widgets::CCSDialog(parent, Text(StringId::AutoSaveCaption)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int wrap = ConvertDialogToPixels(wxSize(220, 0)).x;
    for (const StringId id :
         {StringId::AutoSaveText1, StringId::AutoSaveText2, StringId::AutoSaveText3}) {
        auto* text = new wxStaticText(this, wxID_ANY, Text(id));
        text->Wrap(wrap);
        column->Add(text, 0, wxALL, 8);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* saveNow = new wxButton(this, kSaveNow, Text(StringId::AutoSaveSaveNow));
    auto* disable = new wxButton(this, kDisableAutoSave, Text(StringId::AutoSaveDisable));
    buttons->Add(saveNow, 0, wxRIGHT, 8);
    buttons->Add(disable);
    column->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 8);
    SetSizerAndFit(column);
    saveNow->SetDefault();
    SetAffirmativeId(kSaveNow);
    // Escape counts as the disable button, so dismissing the dialog that way gives the same
    // wxID_CANCEL as pressing it.
    SetEscapeId(kDisableAutoSave);
    saveNow->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    disable->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    Centre();
}

// Finds the buttons by their IDs, so it must run after the constructor has made them.
void CDlgConfirmSave::CreateTooltips() {
    FindWindow(kSaveNow)->SetToolTip(Text(StringId::AutoSaveSaveNowTip));
    FindWindow(kDisableAutoSave)->SetToolTip(Text(StringId::AutoSaveDisableTip));
}

}  // namespace orbly::views
