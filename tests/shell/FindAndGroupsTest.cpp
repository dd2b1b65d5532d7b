// Find, the prefix and postfix lists and the group editor, driven through their controls.
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <map>
#include <set>

#include "app/HelpWindow.h"
#include "core/CommandIds.h"
#include "options/ui/DlgPrefixPostfix.h"
#include "shell/DialogAnswers.h"
#include "shell/ShellFixture.h"
#include "support/ScriptedUi.h"
#include "views/DlgEditGroups.h"
#include "views/DlgEntryExists.h"
#include "views/DlgFind.h"
#include "views/DlgSingleItemEdit.h"

namespace orbly::test {
namespace {

using ExpectNewGroup = ExpectValue<views::CDlgNewGroup>;
using ExpectRename = ExpectValue<views::CDlgSingleItemEdit>;

class FindAndGroupsTest : public ShellTest {
protected:
    void SetUp() override {
        NotFirstRun();
        book = SampleInProgramDir();
        ASSERT_TRUE(Start({book}));
    }
    static COBDoc& Doc() { return App().Doc(); }
    static wxString ChosenGroupName(views::CDlgEditGroups& editor) {
        auto* groups = static_cast<wxChoice*>(editor.FindWindow(views::CDlgEditGroups::kGroups));
        return groups->GetStringSelection();
    }
    std::string book;
};

TEST_F(FindAndGroupsTest, FindingAnAddressShowsTheValueThatMatched) {
    CStringList& addresses = Doc().GetEntry(101)->GetAddressArr();  // Dr. Anna Berg
    std::swap(addresses[0], addresses[1]);  // "12 Main Street" is the second address now
    Doc().SetModifiedFlag(false);
    views::CDlgFind find(&Frame(), *Frame().FormView(), App().Settings());
    find.ChooseField(FindField::Address);
    find.SetSearchText("main street");
    find.FindNext();
    EXPECT_EQ(Frame().GetCurItemData(), 101u);
    EXPECT_EQ(Doc().GetEntry(101)->GetAddress().Bytes().rfind("Berg Family Practice", 0), 0u);
    EXPECT_NE(Frame().FormView()->Values().address.find("12 Main Street"), std::string::npos);
    EXPECT_FALSE(Doc().IsModified());  // moving a value to the front is not a change
}

TEST_F(FindAndGroupsTest, FindNextGoesThroughSameNamesAndStartsOverAfterTheLast) {
    // A second "Chen Wei": both are found, one after the other.
    CData twin;
    twin.SetName("Chen Wei");
    std::uint32_t second = 0;
    wxTEST_DIALOG(second = Doc().AddEntry(std::move(twin), false),
                  wxExpectDismissableModal<views::CDlgEntryExists>(wxID_YES));
    ASSERT_NE(second, 0u);
    App().Views().UpdateAllViews(nullptr, kHintRebuild);
    views::CDlgFind find(&Frame(), *Frame().FormView(), App().Settings());
    find.ChooseField(FindField::Name);
    find.SetSearchText("CHEN wei");
    find.FindNext();
    const std::uint32_t first = Frame().GetCurItemData();
    find.FindNext();
    const std::uint32_t then = Frame().GetCurItemData();
    EXPECT_EQ(std::set<std::uint32_t>({first, then}), std::set<std::uint32_t>({309u, second}));
    wxTEST_DIALOG(find.FindNext(), wxExpectModal<wxMessageDialog>(wxID_OK));
    find.FindNext();  // from the start again
    EXPECT_EQ(Frame().GetCurItemData(), first);

    // A new text starts at the beginning: "o" is first found in the alphabetically first name.
    find.SetSearchText("o");
    find.FindNext();
    EXPECT_EQ(Frame().GetCurItemData(), Frame().FormView()->Search().Index().front());
}

TEST_F(FindAndGroupsTest, HelpOnADialogControlOpensItsTopic) {
    views::CDlgFind find(&Frame(), *Frame().FormView(), App().Settings());
    wxWindow* nameButton = find.FindWindow(1619);
    wxHelpEvent help(wxEVT_HELP, nameButton->GetId());
    help.SetEventObject(nameButton);
    nameButton->GetEventHandler()->ProcessEvent(help);
    Pump();
    EXPECT_EQ(App().Help().CurrentPage(), "dialogs.html#find");
}

TEST_F(FindAndGroupsTest, PostfixesAreUniqueIgnoringCase) {
    options::CDlgPrefixPostfix dialog(&Frame(), {"Dr."}, {"Jr."});
    auto* postfix =
        static_cast<wxTextCtrl*>(dialog.FindWindow(options::CDlgPrefixPostfix::kPostfixEdit));
    auto* list =
        static_cast<wxListBox*>(dialog.FindWindow(options::CDlgPrefixPostfix::kPostfixList));
    postfix->SetValue("Jr");
    dialog.OnAdd();
    EXPECT_EQ(list->GetCount(), 2u);
    postfix->SetValue("jr.");
    wxTEST_DIALOG(dialog.OnAdd(), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(list->GetCount(), 2u);
    // Delete acts on the list that had the focus last.
    list->SetSelection(list->FindString("Jr."));
    wxCommandEvent chose(wxEVT_LISTBOX, list->GetId());
    chose.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(chose);
    dialog.OnDelete();
    EXPECT_EQ(list->GetCount(), 1u);
    EXPECT_EQ(list->GetString(0), "Jr");
}

TEST_F(FindAndGroupsTest, TheEditorChoosesGroupsAndRefusesWhatItCannotDo) {
    views::CDlgEditGroups fromContact(&Frame(), Doc(), 101);
    EXPECT_EQ(ChosenGroupName(fromContact), "Book Club");  // the first alphabetically
    views::CDlgEditGroups editor(&Frame(), Doc(), 10017);
    EXPECT_EQ(ChosenGroupName(editor), "Doctors");
    EXPECT_EQ(editor.InGroup()->GetCount(), 4u);

    // ">" with nothing selected.
    wxTEST_DIALOG(editor.OnBtnAdd(), wxExpectModal<wxMessageDialog>(wxID_OK));
    // A name another group has.
    wxTEST_DIALOG(editor.OnBtnCreateGroup(), ExpectNewGroup("Family"),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_FALSE(editor.Changed());

    // Adding a member twice adds it once, silently.
    editor.AllContacts()->SetSelection(editor.AllContacts()->FindString("Dr. Anna Berg"));
    EXPECT_EQ(editor.InGroup()->GetCount(), 4u);
    editor.AllContacts()->SetSelection(editor.AllContacts()->FindString("Chen Wei"));
    editor.OnBtnAdd();
    EXPECT_EQ(editor.InGroup()->GetCount(), 5u);

    // Remove all, then "<<" on the empty group asks nothing.
    wxTEST_DIALOG(editor.OnBtnRemoveAll(), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_TRUE(Doc().GetGroup(10017)->arrMembers.empty());
    wxTEST_DIALOG(editor.OnBtnRemoveAll(), wxExpectModal<wxMessageDialog>(wxID_OK));
    // Add all.
    wxTEST_DIALOG(editor.OnBtnAddAll(), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(Doc().GetGroup(10017)->arrMembers.size(), Doc().Contacts().Count());
    EXPECT_TRUE(editor.Changed());

    // Deleting a group chooses the one before it; deleting the first leaves none chosen.
    wxTEST_DIALOG(editor.OnBtnDeleteGroup(), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(Doc().GetGroup(10017), nullptr);
    EXPECT_EQ(ChosenGroupName(editor), "Book Club");
    wxTEST_DIALOG(editor.OnBtnDeleteGroup(), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(editor.ChosenGroup(), 0u);
    EXPECT_EQ(editor.InGroup()->GetCount(), 0u);
}

TEST_F(FindAndGroupsTest, ANewGroupStartsWithTheRememberedContactAndSurvivesReopening) {
    {
        views::CDlgEditGroups editor(&Frame(), Doc(), 0);
        editor.CreateNewGroup(421);  // Luca Bianchi, from "Add ... to a new group"
        wxTEST_DIALOG(editor.OnBtnCreateGroup(), ExpectNewGroup("Cyclists"));
        ASSERT_EQ(editor.InGroup()->GetCount(), 1u);
        EXPECT_EQ(editor.InGroup()->GetString(0), "Luca Bianchi");
        // The next group of the same session starts empty.
        wxTEST_DIALOG(editor.OnBtnCreateGroup(), ExpectNewGroup("Runners"));
        EXPECT_EQ(editor.InGroup()->GetCount(), 0u);
        // Renaming to another group's name is refused like creating.
        wxTEST_DIALOG(editor.OnBtnRenameGroup(), ExpectRename("Cyclists"),
                      wxExpectModal<wxMessageDialog>(wxID_OK));
        EXPECT_EQ(ChosenGroupName(editor), "Runners");
    }
    ASSERT_TRUE(Frame().ExecuteCommand(cmd::ID_FILE_SAVE));
    ScriptedUi ui;
    CSettings settings;
    COBDoc reopened(settings, ui);
    ASSERT_TRUE(reopened.OnOpenDocument(book));
    std::map<std::string, std::vector<std::uint32_t>> groups;
    reopened.Groups().Walk(
        [&](std::uint32_t, const CGroup& g) { groups[g.strName.Utf8()] = g.arrMembers; });
    EXPECT_EQ(groups["Cyclists"], std::vector<std::uint32_t>{421});
    EXPECT_TRUE(groups.count("Runners"));
}

}  // namespace
}  // namespace orbly::test
