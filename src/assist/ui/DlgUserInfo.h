// "Enter your information" (dialog 1028): the sender's particulars and the letter template, asked
// before each letter. OK stores the particulars (and the template chosen) in the settings.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "widgets/CSDialog.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

namespace orbly {
class CSettings;
class IDocumentUi;
}  // namespace orbly

namespace orbly::assist {

class CDlgUserInfo final : public widgets::CCSDialog {
public:
    static constexpr int kCancel = 1652;
    static constexpr int kOk = 1653;
    static constexpr int kTemplate = 1654;
    static constexpr int kAddress = 1655;
    static constexpr int kEmails = 1656;
    static constexpr int kName = 1657;
    static constexpr int kVoice = 1658;
    static constexpr int kFax = 1660;
    static constexpr int kUrls = 1661;
    static constexpr int kDefineTags = 1821;
    static constexpr int kFilePerLetter = 1822;

    // `severalRecipients`: letters to a group, which offers one file per letter.
    CDlgUserInfo(wxWindow* parent, IDocumentUi& ui, CSettings& settings,
                 std::vector<std::string> templateFolders, bool severalRecipients = false);

    // After OK: the chosen template's full path, "" for the built-in layout.
    const std::string& TemplatePath() const { return m_templatePath; }
    // After OK: each letter in a file of its own rather than all in one document.
    bool FilePerLetter() const;

private:
    void CreateTooltips() override;
    void FillTemplates();
    void OnOk();

    IDocumentUi& m_ui;
    CSettings& m_settings;
    // The template folders, shipped first; a template of the user's replaces a shipped one of
    // the same name.
    std::vector<std::string> m_folders;
    std::map<std::string, std::string> m_templates;  // shown name -> file
    std::string m_templatePath;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_voice = nullptr;
    wxTextCtrl* m_fax = nullptr;
    wxTextCtrl* m_emails = nullptr;
    wxTextCtrl* m_urls = nullptr;
    wxTextCtrl* m_address = nullptr;
    wxChoice* m_template = nullptr;
    wxCheckBox* m_filePerLetter = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
};

}  // namespace orbly::assist
