// Everyday editing through the real window: the form's commands, the directory's delete, copy,
// paste and drop, with dialogs answered through wxWidgets' test hooks.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include "core/CommandIds.h"
#include "core/ContactForm.h"
#include "shell/DialogAnswers.h"
#include "shell/ShellFixture.h"
#include "support/ScriptedUi.h"
#include "views/DlgConfirm.h"
#include "views/DlgSingleItemEdit.h"
#include "views/FormTemplate.h"
#include "widgets/AutoCompleteCombo.h"

namespace orbly::test {
namespace {

using ExpectSingleItem = ExpectValue<views::CDlgSingleItemEdit>;

// Fails the test when the code opens any modal dialog.
#define EXPECT_NO_DIALOG(code)                                    \
    {                                                             \
        wxTestingModalHook noDialog(__FILE__, __LINE__, nullptr); \
        code;                                                     \
        noDialog.CheckUnmetExpectations();                        \
    }

// Each test starts the program on a fresh start with the sample book, works the one running frame
// through the static helpers below, and checks the document's entries as well as what the form
// shows. The numbers passed to SelectItemData are ids from that book, so the expected values
// depend on its contents.
class EditingTest : public ShellTest {
protected:
    void SetUp() override {
        NotFirstRun();
        book = SampleInProgramDir();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use
        // Frame() and Doc() without checking that the start worked.
        ASSERT_TRUE(Start({book}));
    }

    static views::COBFormView& Form() { return *Frame().FormView(); }
    static COBDoc& Doc() { return App().Doc(); }
    static bool Run(int command) { return Frame().ExecuteCommand(command); }
    // Puts text in a field without storing it: the contact changes only when a command such as
    // ID_UPDATE_CONTACT runs afterwards. Fields with a list are CAutoCompleteCombo; anything else
    // passed here has to be a wxTextCtrl, because the second cast is unchecked.
    static void Type(int control, const wxString& text) {
        if (auto* combo = dynamic_cast<widgets::CAutoCompleteCombo*>(Form().Control(control))) {
            combo->ChangeValue(text);
        } else {
            static_cast<wxTextCtrl*>(Form().Control(control))->ChangeValue(text);
        }
    }
    // Chooses an entry of a combo field's list as the user does.
    static void Choose(int control, const wxString& text) {
        auto* combo = static_cast<widgets::CAutoCompleteCombo*>(Form().Control(control));
        const int index = combo->FindString(text);
        // The assertion returns from this helper only. The calling test goes on, with the failure
        // recorded and no event sent.
        ASSERT_NE(index, wxNOT_FOUND) << text;
        combo->SetSelection(index);
        // Setting the selection from code sends no event, so the one a user's choice would cause
        // is built by hand. ProcessEvent runs the handlers before it returns, so callers can check
        // the result at once.
        wxCommandEvent event(wxEVT_COMBOBOX, control);
        event.SetInt(index);
        event.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(event);
    }
    static wxString ShownText(int control) {
        if (auto* combo = dynamic_cast<widgets::CAutoCompleteCombo*>(Form().Control(control))) {
            return combo->GetValue();
        }
        return static_cast<wxTextCtrl*>(Form().Control(control))->GetValue();
    }

    // Path of the opened book, kept so that a test can read the saved file back.
    std::string book;
};

TEST_F(EditingTest, EnterAddsATypedValueInFrontAndChoosingStoresAtOnce) {
    ASSERT_TRUE(Tree().SelectItemData(101));  // Dr. Anna Berg: +1 555 0142, +1 555 0199
    Type(views::form::kVoice, "333");
    wxTEST_DIALOG(Run(cmd::ID_UPDATE_CONTACT),
                  wxExpectDismissableModal<views::CDlgConfirmUpdate>(wxID_OK));
    // A typed value that is new to the list goes in front and the older ones keep their order, so
    // two numbers become three.
    EXPECT_EQ(Doc().GetEntry(101)->GetPhoneArr(),
              (CStringList{"333", "+1 555 0142", "+1 555 0199"}));
    EXPECT_EQ(ShownText(views::form::kVoice), "333");

    // Clears the mark left by the update above; otherwise IsModified() below would hold even if
    // the choice had stored nothing.
    Doc().SetModifiedFlag(false);
    EXPECT_NO_DIALOG(Choose(views::form::kVoice, "+1 555 0199"));
    // Choosing moves the value to the front rather than adding it again: the third of 333, 0142,
    // 0199 becomes the first, and the count stays three. No update command is needed.
    EXPECT_EQ(Doc().GetEntry(101)->GetPhoneArr(),
              (CStringList{"+1 555 0199", "333", "+1 555 0142"}));
    EXPECT_TRUE(Doc().IsModified());

    // Removing the shown value shows the next one.
    ASSERT_TRUE(Run(cmd::ID_REMOVE_VOICE));
    EXPECT_EQ(ShownText(views::form::kVoice), "333");
    // Only the shown number, 0199, is gone; 333 and 0142 remain.
    EXPECT_EQ(Doc().GetEntry(101)->GetPhoneArr().size(), 2u);
}

TEST_F(EditingTest, FillingAnEmptyFieldAsksNothingWhileChangingAValueAsks) {
    ASSERT_TRUE(Tree().SelectItemData(117));  // no fax
    Type(views::form::kFax, "+44 20 7946 0000");
    EXPECT_NO_DIALOG(Run(cmd::ID_UPDATE_CONTACT));
    EXPECT_EQ(Doc().GetEntry(117)->GetFax(), "+44 20 7946 0000");

    // Unticking "always ask" in the question stops the questions.
    Type(views::form::kFax, "+44 20 7946 1111");
    class Untick : public wxExpectModalBase<views::CDlgConfirmUpdate> {
    protected:
        // The hook calls this in place of showing the dialog, and the returned code becomes the
        // result of ShowModal. The box therefore has to be unticked before returning OK.
        int OnInvoked(views::CDlgConfirmUpdate* dialog) const override {
            static_cast<wxCheckBox*>(dialog->FindWindow(views::CDlgConfirmUpdate::kAlwaysAsk))
                ->SetValue(false);
            return wxID_OK;
        }
    };
    wxTEST_DIALOG(Run(cmd::ID_UPDATE_CONTACT), Untick());
    EXPECT_EQ(App().Settings().bConfirmUpdate, 0);
    Type(views::form::kFax, "+44 20 7946 2222");
    EXPECT_NO_DIALOG(Run(cmd::ID_UPDATE_CONTACT));
    EXPECT_EQ(Doc().GetEntry(117)->GetFax(), "+44 20 7946 2222");
}

TEST_F(EditingTest, EnterOnASectionAddsAndTheNameListFollowsRenames) {
    ASSERT_TRUE(Tree().SelectItemData(25));  // Z
    Type(views::form::kName, "Zed Newman");
    Type(views::form::kVoice, "555 1234");
    EXPECT_NO_DIALOG(Run(cmd::ID_UPDATE_CONTACT));
    // The id is given out when the contact is added, so it is read from the selection, which has
    // moved from the section to the new contact.
    const std::uint32_t added = Frame().GetCurItemData();
    ASSERT_TRUE(IsContactId(added));
    EXPECT_EQ(Doc().GetEntry(added)->GetName(), "Zed Newman");
    EXPECT_EQ(Doc().GetEntry(added)->GetPhoneArr(), CStringList{"555 1234"});
    EXPECT_NE(Form().NameField()->FindString("Zed Newman"), wxNOT_FOUND);

    // Changing a stored name would otherwise ask for confirmation, and this test expects no dialog
    // here.
    App().Settings().bConfirmUpdate = 0;
    Type(views::form::kName, "Zed Newmark");
    Run(cmd::ID_UPDATE_CONTACT);
    EXPECT_EQ(Doc().GetEntry(added)->GetName(), "Zed Newmark");
    EXPECT_NE(Form().NameField()->FindString("Zed Newmark"), wxNOT_FOUND);
    // The rename has to replace the list entry; a leftover old name would offer a contact that no
    // longer exists under it.
    EXPECT_EQ(Form().NameField()->FindString("Zed Newman"), wxNOT_FOUND);
    EXPECT_EQ(Frame().GetCurItemData(), added);  // filed again and still selected
}

TEST_F(EditingTest, AReorderedNameIsNotStoredOnUpdate) {
    Run(cmd::ID_ORGANIZE_LAST);
    App().Settings().bConfirmUpdate = 0;
    ASSERT_TRUE(Tree().SelectItemData(101));
    // Makes sure the form really shows the name in another order. If it showed the stored form,
    // the check after the update would pass without testing anything.
    ASSERT_NE(ShownText(views::form::kName), "Dr. Anna Berg");
    Type(views::form::kNotes, "Moved to Tuesdays only.");
    Run(cmd::ID_UPDATE_CONTACT);
    // The update stores the changed notes but must not take the reordered display name for an
    // edit.
    EXPECT_EQ(Doc().GetEntry(101)->GetName(), "Dr. Anna Berg");
    EXPECT_EQ(Doc().GetEntry(101)->GetNotes(), "Moved to Tuesdays only.");
}

TEST_F(EditingTest, AnotherValueThroughItsDialog) {
    ASSERT_TRUE(Tree().SelectItemData(133));  // José Álvarez, one voice number
    EXPECT_TRUE(Frame().GetCommandState(cmd::ID_ADD_FAX).enabled);
    wxTEST_DIALOG(Run(cmd::ID_ADD_VOICE), ExpectSingleItem("+34 600 000 000"));
    // The value from the dialog goes in front of the existing number, as a typed one does.
    EXPECT_EQ(Doc().GetEntry(133)->GetPhoneArr(),
              (CStringList{"+34 600 000 000", "+34 91 555 2381"}));
    // A group or a section: greyed.
    Tree().SelectItemData(10001);
    EXPECT_FALSE(Frame().GetCommandState(cmd::ID_ADD_VOICE).enabled);
}

TEST_F(EditingTest, DeletingTwoOfFiveMembersKeepsTheGroup) {
    ASSERT_TRUE(Tree().SelectItemData(10033));  // Book Club, five members
    wxListCtrl* members = Form().MemberList();
    ASSERT_EQ(members->GetItemCount(), 5);
    members->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    members->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // The same command deletes members or a whole group, depending on the list's selection. With
    // rows 0 and 1 selected, two of the five members go, three stay, and the group itself remains
    // in the tree.
    wxTEST_DIALOG(Run(cmd::ID_DELETE_CONTACT), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(Doc().GetGroup(10033)->arrMembers.size(), 3u);
    EXPECT_EQ(members->GetItemCount(), 3);
    EXPECT_EQ(Frame().GetStatusBar()->GetStatusText(0), "Deleted 2 entries from Book Club");
    EXPECT_TRUE(Tree().FindItemData(10033).IsOk());
}

TEST_F(EditingTest, DeletingAGroupWithNoMemberSelected) {
    ASSERT_TRUE(Tree().SelectItemData(10001));  // Family
    // No member row is selected here, so the command applies to the group itself, which leaves
    // both the document and the tree.
    wxTEST_DIALOG(Run(cmd::ID_DELETE_CONTACT), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(Doc().GetGroup(10001), nullptr);
    EXPECT_FALSE(Tree().FindItemData(10001).IsOk());
}

TEST_F(EditingTest, DeletingAContactShowsTheNextOne) {
    ASSERT_TRUE(Tree().SelectItemData(613));  // Ahmed El-Sayed, before Aisha Khan
    wxTEST_DIALOG(Run(cmd::ID_DELETE_CONTACT), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(Doc().GetEntry(613), nullptr);
    EXPECT_FALSE(Tree().FindItemData(613).IsOk());
    EXPECT_EQ(Frame().GetCurItemData(), 437u);  // Aisha Khan
    EXPECT_EQ(ShownText(views::form::kName), "Aisha Khan");
    // Answering No keeps it.
    wxTEST_DIALOG(Run(cmd::ID_DELETE_CONTACT), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_NE(Doc().GetEntry(437), nullptr);
}

TEST_F(EditingTest, TheAddressHintShowsOnlyWhileTheChooserHasTheFocus) {
    ASSERT_TRUE(Tree().SelectItemData(661));  // no postal address
    wxWindow* chooser = Form().Control(views::form::kAddressChooser);
    // The focus events go straight to the chooser's handlers, so the result does not depend on the
    // window really getting the focus.
    wxFocusEvent gained(wxEVT_SET_FOCUS, chooser->GetId());
    gained.SetEventObject(chooser);
    chooser->GetEventHandler()->ProcessEvent(gained);
    EXPECT_EQ(ShownText(views::form::kAddressText).utf8_string(), AddressHint());
    App().Settings().bConfirmUpdate = 0;
    Type(views::form::kNotes, "Call before noon.");
    Run(cmd::ID_UPDATE_CONTACT);
    // The hint is still in the address field while the update runs, so this checks that it is not
    // stored as an address.
    EXPECT_TRUE(Doc().GetEntry(661)->GetAddressArr().empty());
    wxFocusEvent lost(wxEVT_KILL_FOCUS, chooser->GetId());
    lost.SetEventObject(chooser);
    chooser->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(ShownText(views::form::kAddressText), "");
}

TEST_F(EditingTest, ALowerCaseNameIsFoundUnderItsCapital) {
    // "mary o'brien" chosen in the name field: the directory selects it under M.
    Form().NameField()->SetNotify(true);
    Choose(views::form::kName, "mary o'brien");
    EXPECT_EQ(Frame().GetCurItemData(), 181u);
    const views::CDirectoryModel& rows = Tree().Directory();
    // The tree's selection is a view item; FromView turns it into the directory's own row, whose
    // parent is the letter section.
    const auto section = rows.Parent(views::CDirectoryModel::FromView(Tree().GetSelection()));
    // Sections carry the position of their letter as item data, counted from zero: M is 12, as Z
    // is 25 above.
    EXPECT_EQ(rows.ItemData(section), 12u);
    Tree().Refresh();
    EXPECT_EQ(Frame().GetCurItemData(), 181u);
}

TEST_F(EditingTest, TypingCompletesFromTheFieldsList) {
    ASSERT_TRUE(Tree().SelectItemData(101));
    // In the name field, with a contact shown, a completed name looks that contact up.
    widgets::CAutoCompleteCombo* name = Form().NameField();
    name->ChangeValue("chen");
    // Completion is tested as at the end of typing, with the caret behind the last letter. The
    // lower-case "chen" still finds "Chen Wei".
    name->SetInsertionPointEnd();
    name->Complete();
    EXPECT_EQ(name->GetValue(), "Chen Wei");
    EXPECT_EQ(Frame().GetCurItemData(), 309u);
    // After New the same completion does not jump.
    Run(cmd::ID_NEW_CONTACT);
    name->ChangeValue("aish");
    name->SetInsertionPointEnd();
    name->Complete();
    EXPECT_EQ(name->GetValue(), "Aisha Khan");
    // New leaves no contact selected, and completing an existing name must keep it so; otherwise
    // the entry being typed would give way to the stored contact.
    EXPECT_FALSE(IsContactId(Frame().GetCurItemData()));
}

TEST_F(EditingTest, ContactsGoIntoGroupsByPasteAndByDrop) {
    // Copy a contact, paste it onto a group.
    ASSERT_TRUE(Tree().SelectItemData(421));  // Luca Bianchi
    Tree().EditCopy();
    ASSERT_TRUE(Tree().SelectItemData(10049));  // Suppliers
    EXPECT_TRUE(Tree().UpdateEditPaste());
    Tree().EditPaste();
    const auto& members = Doc().GetGroup(10049)->arrMembers;
    EXPECT_NE(std::find(members.begin(), members.end(), 421u), members.end());

    // Dropped on a contact: refused. On a group: added after the confirmation.
    const std::size_t before = Doc().GetGroup(10017)->arrMembers.size();
    EXPECT_NO_DIALOG(Tree().DropContactOnItem(613, Tree().FindItemData(437)));
    EXPECT_EQ(Doc().GetGroup(10017)->arrMembers.size(), before);
    wxTEST_DIALOG(Tree().DropContactOnItem(613, Tree().FindItemData(10017)),
                  wxExpectDismissableModal<views::CDlgConfirmDragToGroup>(wxID_OK));
    // A dropped contact is appended, so it is the last member.
    EXPECT_EQ(Doc().GetGroup(10017)->arrMembers.back(), 613u);
    // Already a member: told so, nothing added.
    wxTEST_DIALOG(Tree().DropContactOnItem(613, Tree().FindItemData(10017)),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    // Still one more than before: the second drop of 613 added no duplicate.
    EXPECT_EQ(Doc().GetGroup(10017)->arrMembers.size(), before + 1);
}

TEST_F(EditingTest, WhatWasTypedSurvivesSaveAndReopen) {
    App().Settings().bConfirmUpdate = 0;
    // Item 0 is a section, not a contact, so the form's values make a new entry.
    ASSERT_TRUE(Tree().SelectItemData(0));
    Type(views::form::kName, "Wanda Typed");
    Type(views::form::kVoice, "111");
    Type(views::form::kAddressText, "1 First Street\nSpringfield");
    Type(views::form::kNotes, "Typed in the form.");
    // OnCommandAdd returns zero when nothing was added, and the id read next would then not be the
    // new contact's.
    ASSERT_NE(Form().OnCommandAdd(), 0u);
    const std::uint32_t id = Frame().GetCurItemData();
    Type(views::form::kVoice, "222");
    Run(cmd::ID_UPDATE_CONTACT);
    ASSERT_TRUE(Run(cmd::ID_FILE_SAVE));

    // A second document with its own settings and scripted answers reads the file from disk, so
    // the values checked below must have been saved and cannot come from the running program's
    // memory.
    ScriptedUi ui;
    CSettings settings;
    COBDoc reopened(settings, ui);
    ASSERT_TRUE(reopened.OnOpenDocument(book));
    const CData* wanda = reopened.GetEntry(id);
    ASSERT_NE(wanda, nullptr);
    EXPECT_EQ(wanda->GetName(), "Wanda Typed");
    // "111" was stored by the add and "222" by the later update, which put it in front.
    EXPECT_EQ(wanda->GetPhoneArr(), (CStringList{"222", "111"}));
    // Both lines form one address, not two list entries, and the typed line feed is stored as a
    // carriage return and line feed.
    EXPECT_EQ(wanda->GetAddressArr(), CStringList{"1 First Street\r\nSpringfield"});
    EXPECT_EQ(wanda->GetNotes(), "Typed in the form.");
}

}  // namespace
}  // namespace orbly::test
