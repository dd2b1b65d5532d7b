/*
 * Shows the setup program's questions and its folder chooser as modal wx dialogs, each call
 * waiting until the user has answered. Message turns the buttons and the icon into one wx style
 * and maps the dialog's result back to an Answer. BrowseFolder gives the chosen path as UTF-8, or
 * nothing.
 */
#include "setup/ui/WxSetupUi.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

#include "setup/SetupTexts.h"

namespace orbly::setup {

Answer CWxSetupUi::Message(const std::string& text, Icon icon, Buttons buttons) {
    long style = 0;
    switch (buttons) {
        case Buttons::Ok:
            style = wxOK;
            break;
        case Buttons::YesNo:
            style = wxYES_NO;
            break;
        case Buttons::OkCancel:
        case Buttons::RetryCancel:
            // Retry is shown as a relabelled OK button, so both pairs share this style; the result
            // switch below turns wxID_OK back into Retry.
            style = wxOK | wxCANCEL;
            break;
    }
    switch (icon) {
        case Icon::Error:
            style |= wxICON_ERROR;
            break;
        case Icon::Question:
            style |= wxICON_QUESTION;
            break;
        case Icon::Information:
            style |= wxICON_INFORMATION;
            break;
        case Icon::None:
            break;
    }
    // Over the window the user is working in (the wizard, not the background behind it).
    wxWindow* owner = wxGetActiveWindow();
    // With no active window the application's top window becomes the owner; if there is none
    // either, the dialog opens without an owner.
    if (owner == nullptr && wxTheApp != nullptr) {
        owner = wxTheApp->GetTopWindow();
    }
    wxMessageDialog dialog(owner, wxString::FromUTF8(text),
                           wxString::FromUTF8(std::string(Text(SetupText::Caption))), style);
    if (buttons == Buttons::RetryCancel) {
        dialog.SetOKCancelLabels(wxString::FromUTF8(std::string(Text(SetupText::RetryButton))),
                                 wxID_CANCEL);
    }
    switch (dialog.ShowModal()) {
        case wxID_YES:
            return Answer::Yes;
        case wxID_NO:
            return Answer::No;
        case wxID_OK:
            return buttons == Buttons::RetryCancel ? Answer::Retry : Answer::Ok;
        default:
            return Answer::Cancel;
    }
}

std::optional<std::string> CWxSetupUi::BrowseFolder(const std::string& title) {
    wxDirDialog dialog(nullptr, wxString::FromUTF8(title), wxEmptyString,
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    // An empty path counts as a cancel, so a returned folder is never an empty string.
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) {
        return std::nullopt;
    }
    return dialog.GetPath().utf8_string();
}

}  // namespace orbly::setup
