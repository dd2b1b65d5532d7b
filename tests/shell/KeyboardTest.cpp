// The main window driven by real key presses (through the X server's test extension), as a
// user types: Enter, Tab and Ctrl+Z in the contact form, and Tab in the option pages.
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <map>
#include <vector>

#include "core/CommandIds.h"
#include "core/OBDoc.h"
#include "core/ProgramFacts.h"
#include "core/StringTable.h"
#include "dialer/Phonebook.h"
#include "dialer/ui/Dialer.h"
#include "options/ui/ConfigSheet.h"
#include "options/ui/WizConfigGeneral.h"
#include "shell/ShellFixture.h"
#include "support/FakeModem.h"
#include "support/WindowWatcher.h"
#include "views/DirectoryPane.h"
#include "views/DlgFind.h"
#include "views/DlgSingleItemEdit.h"
#include "views/FormTemplate.h"
#include "widgets/AutoCompleteCombo.h"

namespace orbly::test {
namespace {

class KeyboardTest : public ShellTest {
protected:
    void SetUp() override {
        NotFirstRun();
        ASSERT_TRUE(Start({SampleInProgramDir()}));
        Frame().Raise();
        Pump();
    }
    static views::COBFormView& Form() { return *Frame().FormView(); }
    static void Keys(const char* text) {
        wxUIActionSimulator sim;
        sim.Text(text);
        Pump(10);
    }
    static wxString FieldText(int id) {
        if (auto* combo = dynamic_cast<widgets::CAutoCompleteCombo*>(Form().Control(id))) {
            return combo->GetValue();
        }
        return static_cast<wxTextCtrl*>(Form().Control(id))->GetValue();
    }
    static void Key(int key, int modifiers = wxMOD_NONE) {
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        Pump(10);
    }
};

TEST_F(KeyboardTest, EnterInTheNameFieldJumpsToTheCompletedContact) {
    // With a section selected, a typed name that begins like a shown one jumps to that contact
    // on Enter: nothing is added, and the display form is never stored as a name.
    struct Case {
        int organize;
        std::uint32_t section;
        const char* typed;
        const char* completed;
        std::uint32_t contact;
    };
    for (const Case& c : {Case{cmd::ID_ORGANIZE_LAST, 1, "Bia", "Bianchi, Luca", 421},
                          Case{cmd::ID_ORGANIZE_ORIGINAL, 10, "Kai", "Kaito Yamamoto", 629}}) {
        Frame().ExecuteCommand(c.organize);
        Pump();
        ASSERT_TRUE(Tree().SelectItemData(c.section));
        const std::size_t before = App().Doc().Contacts().Count();
        Form().NameField()->SetFocus();
        Pump();
        Keys(c.typed);
        EXPECT_EQ(Form().NameField()->GetValue(), c.completed);
        Key(WXK_RETURN);
        EXPECT_EQ(App().Doc().Contacts().Count(), before) << c.typed;
        EXPECT_EQ(Frame().GetCurItemData(), c.contact) << c.typed;
        EXPECT_FALSE(App().Doc().IsModified());
    }
}

TEST_F(KeyboardTest, ATextFieldKeepsItsEditingKeysAndTheDirectoryRunsThem) {
    // In a field, Ctrl+A selects the field's text (no "Add another fax number" question), and
    // Ctrl+O, Ctrl+E and Ctrl+U are the field's too: no dialog opens, the book stays as it was.
    ASSERT_TRUE(Tree().SelectItemData(421));  // Luca Bianchi
    auto* voice = Form().ValueField(FieldType::Voice);
    voice->GetTextCtrl()->SetFocus();
    voice->GetTextCtrl()->SetInsertionPointEnd();
    Pump();
    const wxString stored = voice->GetValue();
    ASSERT_FALSE(stored.empty());
    const auto editingKeys = [&] {
        Key('A', wxMOD_CONTROL);
        long from = 0;
        long to = 0;
        voice->GetTextCtrl()->GetSelection(&from, &to);
        EXPECT_EQ(to - from, static_cast<long>(stored.length())) << "Ctrl+A selects all";
        for (const int letter : {'O', 'E', 'U'}) {
            Key(letter, wxMOD_CONTROL);
            Key(letter, wxMOD_CONTROL | wxMOD_SHIFT);
        }
    };
    // Any dialog that opened would be one too many.
    wxTEST_DIALOG(editingKeys(), wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
    EXPECT_FALSE(App().Doc().IsModified());

    // Keys that are no field's editing keys run their command from a field: Ctrl+S saves.
    App().Doc().SetModifiedFlag(true);
    Key('S', wxMOD_CONTROL);
    EXPECT_FALSE(App().Doc().IsModified());

    // Outside a text field the same Ctrl+A asks for another fax number.
    Tree().SetFocus();
    Pump();
    wxTEST_DIALOG(Key('A', wxMOD_CONTROL),
                  wxExpectDismissableModal<views::CDlgSingleItemEdit>(wxID_CANCEL));
}

TEST_F(KeyboardTest, EscapeClosesFindAndEditGroups) {
    for (const int command : {cmd::ID_FIND, cmd::ID_EDIT_GROUPS}) {
        // Escape is pressed once the dialog is up; a dialog still open 5 s later is closed by
        // the test, which then fails.
        bool closedByEscape = true;
        wxTimer escape;
        escape.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
        wxTimer guard;
        guard.Bind(wxEVT_TIMER, [&closedByEscape](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows) {
                if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                    closedByEscape = false;
                    dialog->EndModal(wxID_CANCEL);
                }
            }
        });
        escape.StartOnce(700);
        guard.StartOnce(5000);
        Frame().ExecuteCommand(command);
        EXPECT_TRUE(closedByEscape) << command;
    }
}

TEST_F(KeyboardTest, ShiftF10AndTheMenuKeyOpenTheSelectedItemsMenu) {
    ASSERT_TRUE(Tree().SelectItemData(421));
    Tree().SetFocus();
    Pump();
    for (const auto& [key, modifiers] :
         {std::pair<int, int>{WXK_F10, wxMOD_SHIFT}, std::pair<int, int>{WXK_MENU, wxMOD_NONE}}) {
        int opened = 0;
        const auto count = [&opened](wxMenuEvent& event) {
            ++opened;
            event.Skip();
        };
        Tree().Bind(wxEVT_MENU_OPEN, count);
        // The menu is closed again with Escape once it is up.
        wxTimer escape;
        escape.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
        escape.StartOnce(700);
        Key(key, modifiers);
        for (int i = 0; i < 40 && escape.IsRunning(); ++i) {
            Pump(1);
            wxMilliSleep(25);
        }
        Pump();
        Tree().Unbind(wxEVT_MENU_OPEN, count);
        EXPECT_EQ(opened, 1) << key;
        EXPECT_EQ(Frame().GetCurItemData(), 421u);
    }
}

TEST_F(KeyboardTest, CtrlEnterWithABlankNameSaysWhyNothingWasAdded) {
    Frame().ExecuteCommand(cmd::ID_NEW_CONTACT);
    Pump();
    Form().NameField()->SetFocus();
    Keys("   ");
    const std::size_t before = App().Doc().Contacts().Count();
    Key(WXK_RETURN, wxMOD_CONTROL);
    EXPECT_EQ(App().Doc().Contacts().Count(), before);
    EXPECT_EQ(Frame().GetStatusBar()->GetStatusText(0),
              wxString::FromUTF8(LoadString(StringId::NameRequiredStatus).data()));
}

TEST_F(KeyboardTest, EscapeHangsUpTheDialingWindowWhileTheNumberRings) {
    // The modem dials and never answers; the window says so, and Escape hangs up.
    CFakeModem modem({ModemRule{"ATD*", "", std::chrono::milliseconds(0)}});
    WriteFile(dialer::PhonebookPath(),
              "[OB]\nDevice=" + modem.Device() + "\nInit=ATZ\nInit=ATE0V1\n");
    ASSERT_TRUE(Tree().SelectItemData(101));  // Dr. Anna Berg
    Pump();
    wxString status;
    bool escaped = false;
    CWindowWatcher watcher([&] {
        auto* dialing = ShownWindow<dialer::CDialer>();
        if (dialing == nullptr || !dialing->IsModal()) {
            return false;
        }
        status = dialing->FindWindow(dialer::CDialer::kStatus)->GetLabel();
        if (status != "Waiting For Answer" || escaped) {
            return false;
        }
        escaped = true;
        wxUIActionSimulator().Char(WXK_ESCAPE);
        return true;
    });
    // A window that Escape did not close is closed after 10 s, and the test fails.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        if (auto* dialing = ShownWindow<dialer::CDialer>(); dialing && dialing->IsModal()) {
            dialing->EndModal(wxID_CANCEL);
        }
    });
    guard.StartOnce(10000);
    Frame().ExecuteCommand(cmd::ID_DIAL);
    EXPECT_TRUE(escaped) << "last status: " << status;
    EXPECT_TRUE(guard.IsRunning()) << "Escape did not hang up";
    EXPECT_TRUE(modem.WaitForCloses(1, std::chrono::seconds(3)));
}

TEST_F(KeyboardTest, TypingInTheSearchFieldNarrowsTheDirectory) {
    views::CDirectoryPane& pane = *Frame().DirectoryPane();
    const auto rows = [] {
        // Each top-level row's datum, with the data of the rows below it.
        std::map<std::uint32_t, std::vector<std::uint32_t>> shown;
        const auto& model = Tree().Directory();
        for (std::size_t i = 0; i < model.ChildCount(IDirectoryTree::kRoot); ++i) {
            const auto top = model.ChildAt(IDirectoryTree::kRoot, i);
            auto& below = shown[model.ItemData(top)];
            for (std::size_t j = 0; j < model.ChildCount(top); ++j) {
                below.push_back(model.ItemData(model.ChildAt(top, j)));
            }
        }
        return shown;
    };
    const auto status = [] { return Frame().GetStatusBar()->GetStatusText(0).utf8_string(); };
    const auto whole = rows();
    std::uint32_t doctors = 0;
    App().Doc().Groups().Walk([&doctors](std::uint32_t id, const CGroup& group) {
        if (group.strName == "Doctors") {
            doctors = id;
        }
    });
    ASSERT_NE(doctors, 0u);

    // Ctrl+F from the directory goes to the search field; each letter narrows the directory.
    Tree().SetFocus();
    Pump();
    Key('F', wxMOD_CONTROL);
    EXPECT_EQ(wxWindow::FindFocus(), &pane.SearchField());
    Keys("b");
    Keys("erg 0142");  // Dr. Anna Berg's number, typed in pieces of words
    EXPECT_EQ(rows(),
              (std::map<std::uint32_t, std::vector<std::uint32_t>>{{3, {101}}, {doctors, {101}}}));
    EXPECT_EQ(status(), "1 of 36 contacts");

    // A word without a match empties the directory; Backspace gives the match back.
    Keys("x");
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(status(), "0 of 36 contacts");
    Key(WXK_BACK);

    // Down goes into the contacts found, the first one selected.
    Key(WXK_DOWN);
    EXPECT_EQ(Frame().GetCurItemData(), 101u);
    EXPECT_TRUE(Tree().HasFocus() || Tree().IsDescendant(wxWindow::FindFocus()));

    // Escape in the field empties it and gives back the whole directory.
    Key('F', wxMOD_CONTROL);
    Key(WXK_ESCAPE);
    EXPECT_TRUE(pane.SearchField().IsEmpty());
    EXPECT_EQ(rows(), whole);
    EXPECT_EQ(status(), "Ready");

    // Ctrl+F pressed in the field itself opens Find.
    Key('F', wxMOD_CONTROL);
    wxTEST_DIALOG(Key('F', wxMOD_CONTROL), wxExpectDismissableModal<views::CDlgFind>(wxID_CANCEL));
}

TEST_F(KeyboardTest, TabGoesThroughTheFieldsInOrder) {
    // Tab moves from field to field, past the buttons and the address chooser, so that what is
    // typed after each Tab lands in the next field; Shift+Tab goes back.
    Frame().ExecuteCommand(cmd::ID_NEW_CONTACT);
    Pump();
    const int order[] = {views::form::kName,  views::form::kVoice, views::form::kFax,
                         views::form::kEmail, views::form::kWeb,   views::form::kAddressText,
                         views::form::kNotes};
    Form().NameField()->SetFocus();
    Pump();
    Keys("Zora Quint");
    for (std::size_t i = 1; i < std::size(order); ++i) {
        Key(WXK_TAB);
        Keys("x");
    }
    for (const int field : order) {
        EXPECT_TRUE(FieldText(field).EndsWith("x") || field == views::form::kName) << field;
    }
    EXPECT_EQ(FieldText(views::form::kName), "Zora Quint");
    Key(WXK_TAB, wxMOD_SHIFT);
    Keys("y");
    EXPECT_TRUE(FieldText(views::form::kAddressText).Contains("y"));
}

TEST_F(KeyboardTest, TabReachesTheControlsInsideAnOptionPagesOutline) {
    // The controls of an option page sit inside its group outline; Tab goes from one to the
    // next there, so typing after each Tab fills the next field.
    const CRegistryProgramFacts facts;
    const options::AutostartLink noLink{[] { return false; }, [] {}, [] {}};
    auto* sheet = new options::CConfigSheet(&Frame(), options::ConfigSheet::General,
                                            App().Settings(), facts, App().Ui(), noLink,
                                            options::SyncPageLink{App().Doc().GetPathName(), {}});
    sheet->StartOn(options::ConfigPage::Sync);
    sheet->Start();
    sheet->Show();
    Pump();
    auto* page = sheet->Find<options::CWizConfigSync>();
    ASSERT_EQ(sheet->ActivePage(), page);
    sheet->FindWindow(options::CWizConfigSync::kServer)->SetFocus();
    Pump();
    Keys("https://dav.example.org/");
    Key(WXK_TAB);
    Keys("ann");
    Key(WXK_TAB);
    Keys("pw");
    const options::SyncPageValues values = page->Values();
    EXPECT_EQ(values.settings.url, "https://dav.example.org/");
    EXPECT_EQ(values.settings.user, "ann");
    EXPECT_EQ(values.password, "pw");

    sheet->Move(-1);  // General: from the first tick box to the next
    Pump();
    sheet->FindWindow(options::CWizConfigGeneral::kAutoSave)->SetFocus();
    Pump();
    Key(WXK_TAB);
    ASSERT_NE(wxWindow::FindFocus(), nullptr);
    EXPECT_EQ(wxWindow::FindFocus()->GetId(), options::CWizConfigGeneral::kAutostart);
    sheet->Destroy();
    Pump();
}

TEST_F(KeyboardTest, CtrlZTakesBackTypingInAFieldAWordAtATime) {
    ASSERT_TRUE(Tree().SelectItemData(421));  // Luca Bianchi
    const wxString stored = FieldText(views::form::kNotes);
    auto* notes = static_cast<wxTextCtrl*>(Form().Control(views::form::kNotes));
    notes->SetFocus();
    notes->SetInsertionPointEnd();
    Pump();
    EXPECT_FALSE(Frame().GetCommandState(cmd::ID_EDIT_UNDO).enabled);  // nothing typed yet
    Keys(" call back");
    EXPECT_EQ(FieldText(views::form::kNotes), stored + " call back");
    EXPECT_TRUE(Frame().GetCommandState(cmd::ID_EDIT_UNDO).enabled);
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(FieldText(views::form::kNotes), stored + " call ");
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(FieldText(views::form::kNotes), stored);

    // In the name field too; loading another contact forgets what was typed.
    Form().NameField()->SetFocus();
    Form().NameField()->SetInsertionPointEnd();
    Pump();
    Keys("x");
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(FieldText(views::form::kName), "Luca Bianchi");
    Keys("y");
    ASSERT_TRUE(Tree().SelectItemData(309));
    Form().NameField()->SetFocus();
    Pump();
    EXPECT_FALSE(Frame().GetCommandState(cmd::ID_EDIT_UNDO).enabled);
}

}  // namespace
}  // namespace orbly::test
