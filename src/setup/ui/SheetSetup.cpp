/*
 * Builds the setup wizard and the finish wizard, and turns what the user enters into the values an
 * installation needs. The sheet chains its pages and passes wx's page events on to them: before a
 * change it asks the page being left through OnLeaving, which can refuse, and after a change it
 * sets title and prompt and calls OnShown on the new page. The pages share the sheet's
 * WizardValues, so the summary page reads what earlier pages stored. A page that cannot load its
 * text calls ForceEnd, which makes Run return Forced instead of Cancel.
 */
#include "setup/ui/SheetSetup.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "platform/Launcher.h"
#include "setup/SetupPaths.h"
#include "setup/WizardRules.h"
#include "setup/ui/PromptPanel.h"
#include "widgets/GroupBox.h"

namespace orbly::setup {
namespace {

// Passes the length along, so the text need not end in a null character.
wxString Utf8(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

void Tell(ISetupUi& ui, SetupText id, Icon icon = Icon::None) {
    ui.Message(std::string(Text(id)), icon, Buttons::Ok);
}

// The sizer of `root`'s tree that holds `child` as an item.
wxSizer* ContainingSizer(wxSizer* root, wxSizer* child) {
    // Items that hold a window or a spacer have no sizer, and the recursion passes their null
    // straight in; this test ends the search for them.
    if (root == nullptr) {
        return nullptr;
    }
    for (wxSizerItem* item : root->GetChildren()) {
        if (item->GetSizer() == child) {
            return root;
        }
        if (wxSizer* found = ContainingSizer(item->GetSizer(), child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- pages

CSetupPage::CSetupPage(CSheetSetup& sheet, int prompt)
    : wxWizardPageSimple(&sheet), m_sheet(sheet), m_prompt(prompt) {
    // The title goes in first, so whatever a derived constructor adds to the column stands below
    // it. The prompt number picks this title and, later, the side panel's text.
    m_column = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_column);
    // The page's title heads it, in bold.
    auto* title = new wxStaticText(this, wxID_ANY, Utf8(SetupPageTitle(prompt)));
    title->SetFont(title->GetFont().Bold().Larger());
    m_column->Add(title, 0, wxBOTTOM, 10);
}

// Wraps at 440 device-independent pixels, the width the text boxes ask for. A static text does not
// wrap by itself, so one long sentence would otherwise widen the whole wizard.
wxStaticText* CSetupPage::AddText(const wxString& text) {
    auto* label = new wxStaticText(this, wxID_ANY, text);
    label->Wrap(FromDIP(440));
    m_column->Add(label, 0, wxBOTTOM, 8);
    return label;
}

CPgWelcome1::CPgWelcome1(CSheetSetup& sheet) : CSetupPage(sheet, 0) {
    Column()->Add(new wxStaticBitmap(
                      this, 130, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
                  0, wxBOTTOM, 8);
    AddText(
        "Welcome to Software Brenwick Setup program. This program will install Orbly into "
        "your computer.");
    AddText(
        "It is recommended that you exit ALL windows programs before running this setup "
        "program.");
    AddText(
        "Press Alt + TAB key now to switch to other programs and close them all and then "
        "click \"Next\" button to continue. If you do not want to install Orbly on your "
        "system now, Click \"Cancel\".");
    AddText("WARNING: This program is protected by copyright law and international treaties.");
    AddText(
        "Unauthorized reproduction or distribution of this program, or any portion of it, "
        "may result in severe civil and criminal penalties, and will be prosecuted to the "
        "maximum extent possible under law.");
}

// Creates the text box but leaves it out of the column. The derived constructor runs later, finds
// the box by its id and adds it at the right place among its own texts; a new derived page must do
// the same or the box is never laid out.
CPgTextFile::CPgTextFile(CSheetSetup& sheet, int prompt, int editId, std::string file,
                         SetupText missing)
    : CSetupPage(sheet, prompt), m_file(std::move(file)), m_missing(missing) {
    m_edit = new wxTextCtrl(this, editId, wxEmptyString, wxDefaultPosition,
                            FromDIP(wxSize(440, 190)), wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
}

// Reads the file on the first visit only; m_loaded is set after a successful read, so coming back
// with Back or Next keeps the text already shown. When the read gives nothing, the user is told
// first and ForceEnd then ends the wizard.
void CPgTextFile::OnShown() {
    if (m_loaded) {
        return;
    }
    const auto text = ReadTextForPage(FindFileNoCase(m_sheet.Folders().setupDirectory, m_file));
    if (!text) {
        Tell(m_sheet.Ui(), m_missing, Icon::Error);
        m_sheet.ForceEnd();
        return;
    }
    m_edit->ChangeValue(Utf8(*text));
    m_loaded = true;
}

CPgLiscence2::CPgLiscence2(CSheetSetup& sheet)
    : CPgTextFile(sheet, 1, kEdit, "License.txt", SetupText::LicenseMissing) {
    Column()->Add(new wxStaticBitmap(
                      this, 130, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
                  0, wxBOTTOM, 4);
    AddText(
        "Please read the following license agreement. Press the PAGE DOWN key to see the "
        "rest of the agreement.");
    // Placed between the instruction and the question, and given the spare height by its
    // proportion of 1.
    Column()->Add(FindWindow(kEdit), 1, wxEXPAND | wxBOTTOM, 8);
    AddText("To continue to install Orbly you MUST accept this Agreement. Do you ACCEPT?");
}

// The buttons belong to the sheet and serve all pages, so their labels are saved at each visit and
// put back in OnLeaving. The swap comes before the base call, which may open a message box if the
// licence cannot be read.
void CPgLiscence2::OnShown() {
    wxWindow* next = m_sheet.FindWindow(wxID_FORWARD);
    wxWindow* cancel = m_sheet.FindWindow(wxID_CANCEL);
    m_savedNext = next->GetLabel();
    m_savedCancel = cancel->GetLabel();
    next->SetLabel("&Yes");
    cancel->SetLabel("&No");
    CPgTextFile::OnShown();
}

// Restores the labels whichever way the user goes; otherwise the next page would still offer Yes
// and No. Nothing is checked, because pressing Yes is itself the acceptance.
bool CPgLiscence2::OnLeaving(bool) {
    m_sheet.FindWindow(wxID_FORWARD)->SetLabel(m_savedNext);
    m_sheet.FindWindow(wxID_CANCEL)->SetLabel(m_savedCancel);
    return true;
}

CPgReadme3::CPgReadme3(CSheetSetup& sheet)
    : CPgTextFile(sheet, 2, kEdit, "Readme.txt", SetupText::ReadmeMissing) {
    AddText("Please read the following carefully");
    Column()->Add(FindWindow(kEdit), 1, wxEXPAND);
}

CPgUserInfo4::CPgUserInfo4(CSheetSetup& sheet) : CSetupPage(sheet, 3) {
    Column()->Add(new wxStaticBitmap(
                      this, 130, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
                  0, wxBOTTOM, 4);
    AddText(
        "Please type your name and the name of your company. They are shown in the summary "
        "before the files are copied.");
    AddText("Please type in your &name exactly as it appeared on your order");
    m_name = new wxTextCtrl(this, kName);
    Column()->Add(m_name, 0, wxEXPAND | wxBOTTOM, 12);
    AddText("&Company");
    m_company = new wxTextCtrl(this, kCompany);
    Column()->Add(m_company, 0, wxEXPAND);
}

// Stores both fields before checking, so the values follow the controls even when the page is
// kept. Only going forward needs a name: with an empty name Next is refused and Back still works.
// The company may stay empty.
bool CPgUserInfo4::OnLeaving(bool forward) {
    m_sheet.Values().name = m_name->GetValue().utf8_string();
    m_sheet.Values().company = m_company->GetValue().utf8_string();
    if (forward && m_sheet.Values().name.empty()) {
        Tell(m_sheet.Ui(), SetupText::EnterName);
        return false;
    }
    return true;
}

CPgDestination5::CPgDestination5(CSheetSetup& sheet) : CSetupPage(sheet, 4) {
    AddText("Setup will install Orbly in the following folder. ");
    AddText("To install Orbly in this folder please click \"Next\" button. ");
    AddText(
        "To install in a different folder, click \"Browse\" button and browse for the "
        "program folder you want to create for Orbly. ");
    AddText(
        "You can choose not to install Orbly by clicking cancel button to exit setup "
        "program now.");
    auto* group = widgets::NewGroupSizer(this, "Destination Folder", wxHORIZONTAL);
    // Set while the sheet is being built, so a destination is there even if the user never presses
    // Browse.
    m_sheet.Values().destination = ResolveDestination(sheet.Script().defaultDestination);
    // Both controls are children of the static box, as wx recommends for controls laid out inside
    // one. Shortening in the middle keeps the start and the last folder of a long path visible.
    m_folder = new wxStaticText(group->GetStaticBox(), kFolder, Utf8(m_sheet.Values().destination),
                                wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_MIDDLE);
    auto* browse = new wxButton(group->GetStaticBox(), kBrowse, "&Browse");
    group->Add(m_folder, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 6);
    group->Add(browse, 0, wxALL, 6);
    Column()->Add(group, 0, wxEXPAND | wxTOP, 8);
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
}

// A cancelled or empty choice leaves the old destination in place. Otherwise the label shows the
// result of DestinationFromBrowse, which is what will be installed to, and not the folder as it
// was picked.
void CPgDestination5::Browse() {
    const auto folder = m_sheet.Ui().BrowseFolder(std::string(Text(SetupText::BrowseTitle)));
    if (!folder || folder->empty()) {
        return;
    }
    m_sheet.Values().destination = DestinationFromBrowse(*folder);
    m_folder->SetLabel(Utf8(m_sheet.Values().destination));
}

// Going back is allowed with a destination that would be refused, so the user is not held on this
// page; Next names the refused folder and stays.
bool CPgDestination5::OnLeaving(bool forward) {
    // A folder of its own, with its full path, that the install log can hold.
    if (forward && !IsAcceptableDestination(m_sheet.Values().destination)) {
        m_sheet.Ui().Message(
            SetupFormat(SetupText::DestinationRefused, {m_sheet.Values().destination}), Icon::Error,
            Buttons::Ok);
        return false;
    }
    return true;
}

CPgSelectFolder6::CPgSelectFolder6(CSheetSetup& sheet) : CSetupPage(sheet, 5) {
    AddText(
        "Setup will add program icons to the program folder listed below. You may type a "
        "new folder name or choose a folder from the existing folders list. Click Next to "
        "continue.");
    AddText("&Program Folder");
    m_sheet.Values().folderName = sheet.Script().defaultFolder;
    m_name = new wxTextCtrl(this, kName, Utf8(m_sheet.Values().folderName));
    Column()->Add(m_name, 0, wxEXPAND | wxBOTTOM, 8);
    AddText("&Existing Folders");
    m_list = new wxListBox(this, kList, wxDefaultPosition, FromDIP(wxSize(-1, 120)), 0, nullptr,
                           wxLB_SORT | wxLB_SINGLE | wxVSCROLL);
    Column()->Add(m_list, 1, wxEXPAND);
    // Picking a folder only fills in the name field; the value is taken from that field in
    // OnLeaving, so typed and picked names pass the same check.
    m_list->Bind(wxEVT_LISTBOX,
                 [this](wxCommandEvent& event) { m_name->ChangeValue(event.GetString()); });
}

// Reads the folders again at each visit; without Clear() a second visit would list them twice. The
// name field returns to the stored name, at first the script's default.
void CPgSelectFolder6::OnShown() {
    m_list->Clear();
    for (const std::string& folder : ExistingProgramFolders(m_sheet.Folders().programsDirectory)) {
        m_list->Append(Utf8(folder));
    }
    m_name->ChangeValue(Utf8(m_sheet.Values().folderName));
}

// The direction is ignored: a name must pass for Back as well as for Next. The stored folder name
// is therefore the script's default or one that passed the check.
bool CPgSelectFolder6::OnLeaving(bool) {
    const std::string name = m_name->GetValue().utf8_string();
    // One folder of the applications menu, by its plain name.
    if (!IsPlainName(name)) {
        Tell(m_sheet.Ui(), SetupText::EnterFolderName);
        return false;
    }
    m_sheet.Values().folderName = name;
    // Joined without a separator, so the directory must end in '/': "/x/applications/" and "Orbly"
    // give "/x/applications/Orbly", with no slash at the end.
    m_sheet.Values().programFolder = m_sheet.Folders().programsDirectory + name;
    return true;
}

CPgStartCopying7::CPgStartCopying7(CSheetSetup& sheet) : CSetupPage(sheet, 6) {
    AddText("Setup program has enough information to start copying the files now. ");
    AddText(
        "If you want to review or change any settings, click \"Back\" button now. If you "
        "are satisfied with the current settings, click \"Finish\" to begin copying files "
        "now.");
    AddText("Current Settings");
    m_summary =
        new wxTextCtrl(this, kSummary, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(440, 130)),
                       wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL | wxVSCROLL);
    Column()->Add(m_summary, 1, wxEXPAND);
}

// Built anew at each visit, since the user can go back and change a setting.
void CPgStartCopying7::OnShown() {
    const WizardValues& values = m_sheet.Values();
    m_summary->ChangeValue(
        Utf8(SummaryText(values.destination, values.name, values.company, values.folderName)));
}

// ---------------------------------------------------------------- the sheet

CSheetSetup::CSheetSetup(wxWindow* owner, const SetupScript& script, const SetupFolders& folders,
                         ISetupUi& ui)
    : wxWizard(owner, wxID_ANY, Utf8(SetupPageTitle(0))),
      m_script(script),
      m_folders(folders),
      m_ui(ui) {
    // The pages are built here, in this order, and their constructors already use the sheet's
    // script and values, so those members must be ready before this line. The order also matches
    // the prompt numbers 0 to 6. As child windows the pages are freed by wx; the vector only
    // points to them.
    m_pages = {new CPgWelcome1(*this),     new CPgLiscence2(*this),    new CPgReadme3(*this),
               new CPgUserInfo4(*this),    new CPgDestination5(*this), new CPgSelectFolder6(*this),
               new CPgStartCopying7(*this)};
    // Links neighbours in both directions: seven pages make six links. The first page has nothing
    // before it and the last nothing after it, which is how wx knows when to offer Finish.
    for (std::size_t i = 1; i < m_pages.size(); ++i) {
        wxWizardPageSimple::Chain(m_pages[i - 1], m_pages[i]);
    }
    for (CSetupPage* page : m_pages) {
        // With each page in the area's sizer, wx sizes the wizard for the largest of them and not
        // just for the first.
        GetPageAreaSizer()->Add(page);
    }
    m_panel = new CPromptPanel(this, Utf8(script.fontName), script.fontSize, script.fontWeight);
    // Over the background window, which the desktop may have raised while it was maximised.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown()) {
            CallAfter([this] { Raise(); });
        }
        event.Skip();
    });
    Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& event) {
        // For this event GetPage() is the page being left, and the direction is true when going
        // forward. A veto keeps that page on screen.
        auto* page = dynamic_cast<CSetupPage*>(event.GetPage());
        if (page != nullptr && !page->OnLeaving(event.GetDirection())) {
            event.Veto();
        }
    });
    Bind(wxEVT_WIZARD_PAGE_CHANGED, [this](wxWizardEvent& event) {
        PlacePanel();
        if (auto* page = dynamic_cast<CSetupPage*>(event.GetPage())) {
            SetTitle(Utf8(SetupPageTitle(page->PromptIndex())));
            const auto index = static_cast<std::size_t>(page->PromptIndex());
            // A script may hold fewer prompts than there are pages: with five prompts, the page of
            // index 5 gets an empty panel instead of a read past the end.
            m_panel->SetPrompt(
                Utf8(index < m_script.prompts.size() ? m_script.prompts[index] : std::string()));
            // Called last, so the title and prompt already belong to the new page if it opens a
            // message. It comes after both Next and Back, so OnShown must bear repeated calls.
            page->OnShown();
        }
    });
}

void CSheetSetup::PlacePanel() {
    // The wizard lays out its page area when it starts; the side panel then goes beside it, and
    // the window grows by the panel's width.
    if (m_panelPlaced) {
        return;
    }
    m_panelPlaced = true;
    // wx makes the row around the page area itself, so it is searched for from the wizard's top
    // sizer. After the panel is added the window is fitted again and, being wider, centred again.
    if (wxSizer* row = ContainingSizer(GetSizer(), GetPageAreaSizer())) {
        row->Add(m_panel, 0, wxEXPAND | wxLEFT, 10);
        GetSizer()->SetSizeHints(this);
        CentreOnParent();
    }
}

// RunWizard returns true only for Finish. An end through ForceEnd gives false just as Cancel does,
// so m_forced has to be looked at first.
CSheetSetup::End CSheetSetup::Run() {
    const bool finished = RunWizard(m_pages.front());
    if (m_forced) {
        return End::Forced;
    }
    return finished ? End::Finish : End::Cancel;
}

// Called while a page change is still being handled, so the end is put off until the event loop
// runs again. By then the wizard may no longer be modal, and EndModal is only valid while it is.
void CSheetSetup::ForceEnd() {
    m_forced = true;
    CallAfter([this] {
        if (IsModal()) {
            EndModal(wxID_ABORT);
        }
    });
}

// ---------------------------------------------------------------- the finish wizard

CPgFinish8::CPgFinish8(wxWizard* wizard) : wxWizardPageSimple(wizard) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    const auto text = [this, column](const char* words) {
        auto* label = new wxStaticText(this, wxID_ANY, words);
        label->Wrap(FromDIP(420));
        column->Add(label, 0, wxBOTTOM, 10);
    };
    text("Setup has finished installing Orbly on your computer. ");
    text(
        "Setup program can launch the Read Me file and Orbly now. Choose the option you want "
        "to run now.");
    m_readme = new wxCheckBox(this, kReadme, "Yes, I want to view Read Me file now");
    m_launch = new wxCheckBox(this, kLaunch, "Yes, I want to launch Orbly now.");
    m_launch->SetValue(true);
    column->Add(m_readme, 0, wxBOTTOM, 6);
    column->Add(m_launch, 0, wxBOTTOM, 12);
    text("Click \"Finish\" button to quit the setup program now.");
    SetSizer(column);
}

bool CPgFinish8::Launch() const {
    return m_launch->GetValue();
}

bool CPgFinish8::Readme() const {
    return m_readme->GetValue();
}

// The page is owned by the wizard on the stack and outlives RunWizard, so its boxes can still be
// read after the window has closed. Cancel starts and opens nothing.
void RunFinishWizard(wxWindow* owner, const SetupScript& script, const std::string& destination) {
    wxWizard wizard(owner, wxID_ANY, wxEmptyString);
    auto* page = new CPgFinish8(&wizard);
    wizard.GetPageAreaSizer()->Add(page);
    if (!wizard.RunWizard(page)) {
        return;
    }
    if (page->Launch()) {
        // If RelativePath gives nothing, the ticked choice is passed over without a message. The
        // destination ends in '/', so "/x/Orbly/" and "bin/app" make "/x/Orbly/bin/app".
        if (const auto program = RelativePath(script.runAppEnd)) {
            platform::StartProgram({destination + *program}, destination);
        }
    }
    if (page->Readme()) {
        if (const auto readme = RelativePath(script.readMeEnd)) {
            platform::OpenWithDefaultApplication(destination + *readme);
            // Blocks for two seconds before returning; window events are not handled meanwhile.
            wxMilliSleep(2000);
        }
    }
}

}  // namespace orbly::setup
