/*
 * Builds a modal form from the stored particulars, lets the user edit them and pick a template,
 * and writes them back on OK. The constructor lays out the controls and binds the events; the
 * template list is filled later, when the dialog initialises. The map from shown name to path
 * links the two halves: FillTemplates fills it and OnOk looks the selection up in it. The caller
 * reads the results after ShowModal returns wxID_OK, while the dialog still exists.
 */
#include "assist/ui/DlgUserInfo.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "assist/ui/DlgDefineTags.h"
#include "core/DocumentUi.h"
#include "core/ProgramFiles.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "platform/Paths.h"
#include "widgets/FormText.h"
#include "widgets/GroupBox.h"
#include "widgets/WxText.h"

namespace orbly::assist {

CDlgUserInfo::CDlgUserInfo(wxWindow* parent, IDocumentUi& ui, CSettings& settings,
                           std::vector<std::string> templateFolders, bool severalRecipients)
    : widgets::CCSDialog(parent, "Enter your information"),
      m_ui(ui),
      m_settings(settings),
      m_folders(std::move(templateFolders)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* intro = new wxStaticText(
        this, wxID_ANY,
        "Enter your information in this dialog. This information will be used as the letter "
        "pad in the letter you will type after you will press OK button.");
    intro->Wrap(ConvertDialogToPixels(wxSize(250, 0)).x);
    column->Add(intro, 0, wxEXPAND | wxALL, 10);

    auto* particulars = widgets::NewGroupSizer(this, "Your Particulars", wxVERTICAL);
    wxWindow* box = particulars->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    // Adds one label and edit pair as a grid row, both as children of the static box that frames
    // them. A multiline label sits at the top of its row with a 4 pixel top border, which brings
    // it nearer the first line of text; a single-line label is centred.
    const auto field = [box, grid](int id, const char* label, const std::string& value,
                                   bool multiline) {
        const int placement =
            multiline ? static_cast<int>(wxTOP) : static_cast<int>(wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(box, wxID_ANY, label), 0, placement, multiline ? 4 : 0);
        auto* edit = new wxTextCtrl(box, id, widgets::Shown(value), wxDefaultPosition,
                                    multiline ? box->FromDIP(wxSize(300, 48)) : wxDefaultSize,
                                    multiline ? wxTE_MULTILINE : 0);
        grid->Add(edit, 1, wxEXPAND);
        return edit;
    };
    m_name = field(kName, "&Name", settings.strUserName, false);
    m_voice = field(kVoice, "&Voice Numbers", settings.strUserVoice, true);
    m_fax = field(kFax, "&Fax Numbers", settings.strUserFax, true);
    m_emails = field(kEmails, "&Emails", settings.strUserEmail, true);
    m_urls = field(kUrls, "&Web URLs", settings.strUserUrl, true);
    m_address = field(kAddress, "&Address", settings.strUserAddress, true);
    particulars->Add(grid, 1, wxEXPAND | wxALL, 6);
    column->Add(particulars, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* templates = widgets::NewGroupSizer(this, "Template", wxHORIZONTAL);
    wxWindow* tbox = templates->GetStaticBox();
    templates->Add(new wxStaticText(tbox, wxID_ANY, "Using &Template"), 0,
                   wxALIGN_CENTRE_VERTICAL | wxALL, 6);
    m_template = new wxChoice(tbox, kTemplate);
    templates->Add(m_template, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 6);
    auto* defineTags = new wxButton(tbox, kDefineTags, "Define Tags");
    templates->Add(defineTags, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 6);
    column->Add(templates, 0, wxEXPAND | wxALL, 10);
    // For a single recipient the pointer stays null, which FilePerLetter reads as false.
    if (severalRecipients) {
        m_filePerLetter = new wxCheckBox(this, kFilePerLetter, "One &file for each letter");
        column->Add(m_filePerLetter, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_ok = new wxButton(this, kOk, "OK");
    m_cancel = new wxButton(this, kCancel, "Cancel");
    buttons->Add(m_ok, 0, wxRIGHT, 8);
    buttons->Add(m_cancel);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
    // The buttons have their own ids rather than wxID_OK and wxID_CANCEL, so Escape has to be
    // pointed at Cancel and both clicks need the handlers bound below.
    SetEscapeId(kCancel);
    m_ok->SetDefault();
    Centre();

    m_ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    m_cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_ok->Enable(!m_name->IsEmpty()); });
    defineTags->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        CDlgDefineTags tags(this, m_ui, m_settings);
        tags.ShowModal();
    });
    // ChangeValue sends no text event, so the OK button's state is set here explicitly instead of
    // relying on the handler above. Skip lets the default initialisation run as well.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        if (m_name->IsEmpty()) {
            const std::string login = platform::LoginName();
            m_name->ChangeValue(widgets::Shown(login.empty() ? "Guest" : login));
        }
        m_ok->Enable(!m_name->IsEmpty());
        FillTemplates();
        event.Skip();
    });
}

void CDlgUserInfo::FillTemplates() {
    m_templates.clear();
    for (std::size_t i = 0; i < m_folders.size(); ++i) {
        const std::string folder = m_folders[i].ends_with('/') ? m_folders[i] : m_folders[i] + "/";
        // The shipped folder must be there; the user's own may not exist yet.
        const bool own = i > 0;
        std::vector<std::string> found;
        // A failed listing ends the loop but keeps what earlier folders gave; if the first folder
        // fails, the map is empty and the message below is shown.
        if (!DirLongNames(m_ui, found, folder, "*.rtf", true, own)) {
            break;
        }
        for (const std::string& name : found) {
            // Later folders overwrite earlier ones: with "Formal" in both, the list shows it once
            // and the path leads to the second folder.
            m_templates[name] = folder + name + ".rtf";
        }
    }
    // The map yields the names in byte order, and the choice is not a sorting one, so an index
    // into this vector is also the index of the entry in the control.
    std::vector<std::string> names;
    for (const auto& entry : m_templates) {
        names.push_back(entry.first);
    }
    for (const std::string& name : names) {
        m_template->Append(widgets::Shown(name));
    }
    if (names.empty()) {
        m_ui.MessageBox(std::string(LoadString(StringId::UserInfoNoTemplates)), MsgIcon::Error,
                        MsgButtons::Ok);
        // OnOk takes the disabled state to mean that the template path stays empty.
        m_template->Disable();
        return;
    }
    // Picks the first name that begins with the last template used, or entry 0 when none does. An
    // exact match wins because it sorts before longer names: with "Letter", "Memo" and "Memo 2", a
    // stored "Memo" gives index 1. If "Memo" has since gone, "Memo 2" is taken.
    int chosen = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].starts_with(m_settings.strLastTemplate)) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    m_template->SetSelection(chosen);
}

void CDlgUserInfo::OnOk() {
    const std::string name = widgets::Typed(m_name->GetValue());
    const std::string voice = widgets::TypedLines(m_voice->GetValue());
    const std::string fax = widgets::TypedLines(m_fax->GetValue());
    const std::string emails = widgets::TypedLines(m_emails->GetValue());
    const std::string urls = widgets::TypedLines(m_urls->GetValue());
    const std::string address = widgets::TypedLines(m_address->GetValue());
    m_templatePath.clear();
    if (m_template->IsEnabled() && m_template->GetSelection() != wxNOT_FOUND) {
        const std::string chosen = widgets::Typed(m_template->GetStringSelection());
        // Saved ahead of the question below, so the template is remembered even if the user then
        // answers No.
        m_settings.strLastTemplate = chosen;
        m_settings.Save();
        // The text read back must equal the key FillTemplates stored, since at() throws for an
        // unknown name.
        m_templatePath = m_templates.at(chosen);
    }
    // Fax and web addresses may be blank without a question. If one of the other four is empty,
    // say the emails, the user is asked, and any answer but Yes closes the dialog as cancelled
    // with the particulars unsaved.
    if ((name.empty() || address.empty() || voice.empty() || emails.empty()) &&
        m_ui.MessageBox(std::string(LoadString(StringId::UserInfoIncomplete)), MsgIcon::Question,
                        MsgButtons::YesNo) != MsgResult::Yes) {
        EndModal(wxID_CANCEL);
        return;
    }
    m_settings.strUserName = name;
    m_settings.strUserVoice = voice;
    m_settings.strUserFax = fax;
    m_settings.strUserEmail = emails;
    m_settings.strUserUrl = urls;
    m_settings.strUserAddress = address;
    m_settings.Save();
    EndModal(wxID_OK);
}

// Uses the control pointers unchecked, so it must run after the constructor has created them.
void CDlgUserInfo::CreateTooltips() {
    m_ok->SetToolTip("Close this dialog and accept any changes you have made");
    m_cancel->SetToolTip("Close this dialog and discard any changes you have made");
    m_name->SetToolTip(widgets::Text(StringId::UserInfoNameTip));
    m_address->SetToolTip(widgets::Text(StringId::UserInfoAddressTip));
    m_voice->SetToolTip(widgets::Text(StringId::UserInfoVoiceTip));
    m_emails->SetToolTip(widgets::Text(StringId::UserInfoEmailTip));
}

bool CDlgUserInfo::FilePerLetter() const {
    return m_filePerLetter != nullptr && m_filePerLetter->GetValue();
}

}  // namespace orbly::assist
