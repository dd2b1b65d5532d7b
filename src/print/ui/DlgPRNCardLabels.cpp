/*
 * Lets the user edit the captions of the card layout, one text field per caption. The constructor
 * fills each field from the settings and keeps it in m_edits; Store writes the fields back by
 * position and saves the settings. Nothing reaches the settings before Store, so the caller shows
 * the dialog and calls Store after wxID_OK; a cancelled dialog changes nothing.
 */
#include "print/ui/DlgPRNCardLabels.h"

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

CDlgPRNCardLabels::CDlgPRNCardLabels(wxWindow* parent, CSettings& settings)
    : widgets::CCSDialog(parent, "Field Captions"), m_settings(settings) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_ANY,
                                  "You can customize the field captions. Enter appropriate "
                                  "captions in the edit boxes below");
    // The width is in dialog units, so the line breaks follow the dialog's font. Wrapping comes
    // before SetSizerAndFit, which measures the wrapped text.
    text->Wrap(ConvertDialogToPixels(wxSize(180, 0)).x);
    sizer->Add(text, 0, wxALL, 10);
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    // The order must match targets in Store, where a field is known only by its position: the
    // third pair is the fax caption, and m_edits[2] goes back to strCaptionFax.
    const std::pair<const char*, const std::string*> captions[] = {
        {"&Name", &settings.strCaptionName},  {"&Phone", &settings.strCaptionVoice},
        {"&Fax:", &settings.strCaptionFax},   {"&Email", &settings.strCaptionEmail},
        {"URL", &settings.strCaptionUrl},     {"&Address", &settings.strCaptionAddress},
        {"N&otes", &settings.strCaptionNotes}};
    for (const auto& [label, value] : captions) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTRE_VERTICAL);
        auto* edit = new wxTextCtrl(this, wxID_ANY, widgets::Shown(*value));
        grid->Add(edit, 1, wxEXPAND);
        m_edits.push_back(edit);
    }
    sizer->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(widgets::MakePictureButton(this, wxID_OK, "OK", widgets::kPictureOk), 0, wxRIGHT,
                 8);
    buttons->Add(widgets::MakePictureButton(this, wxID_CANCEL, "Cancel", widgets::kPictureCancel));
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(sizer);
    Centre();
}

void CDlgPRNCardLabels::Store() {
    std::string* targets[] = {&m_settings.strCaptionName, &m_settings.strCaptionVoice,
                              &m_settings.strCaptionFax,  &m_settings.strCaptionEmail,
                              &m_settings.strCaptionUrl,  &m_settings.strCaptionAddress,
                              &m_settings.strCaptionNotes};
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        *targets[i] = widgets::Typed(m_edits[i]->GetValue());
    }
    m_settings.Save();
}

}  // namespace orbly::print
