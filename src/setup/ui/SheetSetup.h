// The setup wizard: seven pages that collect the licence's acceptance, the user's name, the
// destination folder and the menu folder, with a side panel showing each page's prompt; and the
// one-page finish wizard.
#pragma once

#include <wx/wizard.h>

#include <string>
#include <vector>

#include "setup/Installer.h"
#include "setup/SetupScript.h"
#include "setup/SetupTexts.h"
#include "setup/SetupUi.h"

class wxCheckBox;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

namespace orbly::setup {

class CPromptPanel;
class CSheetSetup;

// What the wizard collected.
struct WizardValues {
    std::string name;
    std::string company;
    std::string destination;    // absolute, trailing '/'
    std::string folderName;     // as typed
    std::string programFolder;  // the applications folder's subfolder, no trailing '/'
};

// A page of the setup wizard: told when it is shown and asked when it is left.
class CSetupPage : public wxWizardPageSimple {
public:
    CSetupPage(CSheetSetup& sheet, int prompt);
    int PromptIndex() const { return m_prompt; }
    virtual void OnShown() {}
    // False keeps the page.
    virtual bool OnLeaving(bool /*forward*/) { return true; }

protected:
    // The page's column of controls.
    wxBoxSizer* Column() const { return m_column; }
    wxStaticText* AddText(const wxString& text);
    CSheetSetup& m_sheet;

private:
    int m_prompt;
    wxBoxSizer* m_column;
};

class CPgWelcome1 final : public CSetupPage {
public:
    explicit CPgWelcome1(CSheetSetup& sheet);
};

// A page that shows a text file of the setup folder; a missing file ends the wizard.
class CPgTextFile : public CSetupPage {
public:
    CPgTextFile(CSheetSetup& sheet, int prompt, int editId, std::string file, SetupText missing);
    void OnShown() override;

private:
    wxTextCtrl* m_edit;
    std::string m_file;
    SetupText m_missing;
    bool m_loaded = false;
};

class CPgLiscence2 final : public CPgTextFile {
public:
    static constexpr int kEdit = 1000;
    explicit CPgLiscence2(CSheetSetup& sheet);
    void OnShown() override;
    bool OnLeaving(bool forward) override;

private:
    wxString m_savedNext;
    wxString m_savedCancel;
};

class CPgReadme3 final : public CPgTextFile {
public:
    static constexpr int kEdit = 1001;
    explicit CPgReadme3(CSheetSetup& sheet);
};

class CPgUserInfo4 final : public CSetupPage {
public:
    static constexpr int kName = 1002;
    static constexpr int kCompany = 1003;
    explicit CPgUserInfo4(CSheetSetup& sheet);
    bool OnLeaving(bool forward) override;

private:
    wxTextCtrl* m_name;
    wxTextCtrl* m_company;
};

class CPgDestination5 final : public CSetupPage {
public:
    static constexpr int kBrowse = 1005;
    static constexpr int kFolder = 1006;
    explicit CPgDestination5(CSheetSetup& sheet);
    bool OnLeaving(bool forward) override;
    void Browse();

private:
    wxStaticText* m_folder;
};

class CPgSelectFolder6 final : public CSetupPage {
public:
    static constexpr int kName = 1007;
    static constexpr int kList = 1008;
    explicit CPgSelectFolder6(CSheetSetup& sheet);
    void OnShown() override;
    bool OnLeaving(bool forward) override;

private:
    wxTextCtrl* m_name;
    wxListBox* m_list;
};

class CPgStartCopying7 final : public CSetupPage {
public:
    static constexpr int kSummary = 1009;
    explicit CPgStartCopying7(CSheetSetup& sheet);
    void OnShown() override;

private:
    wxTextCtrl* m_summary;
};

class CSheetSetup final : public wxWizard {
public:
    enum class End { Cancel, Finish, Forced };

    CSheetSetup(wxWindow* owner, const SetupScript& script, const SetupFolders& folders,
                ISetupUi& ui);

    // Runs the wizard modally from the welcome page.
    End Run();
    // Ends the wizard with neither Cancel nor Finish (a file it needs is missing).
    void ForceEnd();

    WizardValues& Values() { return m_values; }
    const SetupScript& Script() const { return m_script; }
    const SetupFolders& Folders() const { return m_folders; }
    ISetupUi& Ui() { return m_ui; }
    CPromptPanel& Panel() { return *m_panel; }
    CSetupPage* Page(std::size_t index) const { return m_pages.at(index); }
    std::size_t PageCount() const { return m_pages.size(); }

private:
    const SetupScript& m_script;
    const SetupFolders& m_folders;
    ISetupUi& m_ui;
    WizardValues m_values;
    std::vector<CSetupPage*> m_pages;
    CPromptPanel* m_panel = nullptr;
    bool m_forced = false;
    bool m_panelPlaced = false;

    void PlacePanel();
};

// The finish wizard: "Setup Complete" with the two choices; Finish starts the program and opens
// the read-me as they are ticked.
class CPgFinish8 final : public wxWizardPageSimple {
public:
    static constexpr int kReadme = 1010;
    static constexpr int kLaunch = 1011;
    explicit CPgFinish8(wxWizard* wizard);
    bool Launch() const;
    bool Readme() const;

private:
    wxCheckBox* m_launch;
    wxCheckBox* m_readme;
};

// Runs the finish wizard; starts and opens what the user ticked, inside `destination`.
void RunFinishWizard(wxWindow* owner, const SetupScript& script, const std::string& destination);

}  // namespace orbly::setup
