// Undo and redo of the book's changes, and Find Duplicates, through the real window.
#include <wx/checklst.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "app/HistoryController.h"
#include "core/Archive.h"
#include "core/CommandIds.h"
#include "platform/ByteStream.h"
#include "shell/DialogAnswers.h"
#include "shell/ShellFixture.h"
#include "support/TempDir.h"
#include "views/DlgDuplicates.h"
#include "widgets/WxIds.h"

namespace orbly::test {
namespace {

// Each test begins with the sample book open in a running window and drives it by commands. States
// are compared as the bytes a save would write, which catches differences that a lookup of single
// contacts would miss.
class UndoAndDuplicatesTest : public ShellTest {
protected:
    void SetUp() override {
        NotFirstRun();
        book = SampleInProgramDir();
        // A failed assertion in SetUp() makes the framework skip the test body, so the tests can
        // rely on an open window.
        ASSERT_TRUE(Start({book}));
    }

    static COBDoc& Doc() { return App().Doc(); }
    // Gives false when the command is disabled, which the tests use to check that there is nothing
    // to undo.
    static bool Run(int command) { return Frame().ExecuteCommand(command); }
    // The Edit menu's text for a command, as it shows when the menu opens.
    static wxString MenuText(int command) {
        // No menu is really opened here, so the texts are brought up to date by hand before they
        // are read.
        Frame().History().UpdateTexts();
        return Frame().GetMenuBar()->FindItem(widgets::ToWxId(command))->GetItemLabel();
    }
    static wxString ToolTip(int command) {
        wxToolBar* toolbar = Frame().Toolbar(cmd::ID_TOOLBAR_EDIT);
        Frame().History().UpdateTexts();
        return toolbar->GetToolShortHelp(widgets::ToWxId(command));
    }
    // What a save would write now.
    static std::string Bytes() {
        platform::MemorySink sink;
        CArchive ar(sink);
        Doc().Serialize(ar);
        // The archive may still hold written values back, so it is flushed before the sink's bytes
        // are taken.
        ar.Flush();
        return sink.Bytes();
    }

    std::string book;
};

TEST_F(UndoAndDuplicatesTest, ADeleteUndoneAndRedoneThroughTheEditMenu) {
    EXPECT_EQ(MenuText(cmd::ID_EDIT_UNDO), "&Undo\tCtrl+Z");
    EXPECT_FALSE(Run(cmd::ID_EDIT_UNDO)) << "nothing to undo: disabled";
    const std::string before = Bytes();

    // The delete command works on the tree's selection, so the contact is selected first.
    ASSERT_TRUE(Tree().SelectItemData(613));
    wxTEST_DIALOG(Run(cmd::ID_DELETE_CONTACT), wxExpectModal<wxMessageDialog>(wxID_YES));
    ASSERT_EQ(Doc().GetEntry(613), nullptr);
    EXPECT_EQ(MenuText(cmd::ID_EDIT_UNDO), "&Undo Delete Ahmed El-Sayed\tCtrl+Z");
    EXPECT_EQ(ToolTip(cmd::ID_EDIT_UNDO), "Undo Delete Ahmed El-Sayed");
    const std::string afterDelete = Bytes();

    ASSERT_TRUE(Run(cmd::ID_EDIT_UNDO));
    EXPECT_NE(Doc().GetEntry(613), nullptr);
    EXPECT_TRUE(Tree().FindItemData(613).IsOk()) << "the directory shows it again";
    // Undo also moves the window to the contact it brought back.
    EXPECT_EQ(Frame().GetCurItemData(), 613u);
    EXPECT_FALSE(Doc().IsModified()) << "back at the book as opened";
    // Equal bytes show that the contact's data and its place in the directory came back, not just
    // an entry with the same number.
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(MenuText(cmd::ID_EDIT_REDO), "&Redo Delete Ahmed El-Sayed\tCtrl+Y");

    ASSERT_TRUE(Run(cmd::ID_EDIT_REDO));
    EXPECT_EQ(Doc().GetEntry(613), nullptr);
    EXPECT_FALSE(Tree().FindItemData(613).IsOk());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Bytes(), afterDelete);

    // Saved, then undone: the book differs from its file again.
    ASSERT_TRUE(Run(cmd::ID_FILE_SAVE));
    ASSERT_TRUE(Run(cmd::ID_EDIT_UNDO));
    EXPECT_TRUE(Doc().IsModified());
    // The unmodified state follows the last save, not the book as opened: the save was made with
    // the contact deleted, so undo leaves that state and redo returns to it.
    ASSERT_TRUE(Run(cmd::ID_EDIT_REDO));
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(UndoAndDuplicatesTest, AMergeInTheDuplicatesDialogIsOneStep) {
    const std::string before = Bytes();
    // The lambda works inside the modal dialog, and its return value is what the dialog ends with.
    wxTEST_DIALOG(
        Run(cmd::ID_FIND_DUPLICATES),
        ExpectDoing<views::CDlgDuplicates>([](views::CDlgDuplicates& dialog) {
            auto* sets = static_cast<wxListCtrl*>(dialog.FindWindow(views::CDlgDuplicates::kSets));
            EXPECT_EQ(sets->GetItemCount(), 1);
            EXPECT_EQ(sets->GetItemText(0, 1), "same name in another form");
            auto* members =
                static_cast<wxCheckListBox*>(dialog.FindWindow(views::CDlgDuplicates::kMembers));
            EXPECT_EQ(members->GetString(0), "Robert Fairbanks Sr.");
            // Sr. and III are different people of one name: only the user ticks both.
            EXPECT_TRUE(members->IsChecked(0));
            EXPECT_FALSE(members->IsChecked(1));
            // One ticked name of the two is not enough to merge, so the button is disabled until
            // the second is ticked.
            EXPECT_FALSE(dialog.FindWindow(views::CDlgDuplicates::kMerge)->IsEnabled());
            members->Check(1, true);
            // Keep the second name.
            members->SetSelection(1);
            // Check() and SetSelection() called from code send no events, so the dialog would not
            // learn of the choice; the event a click would cause is sent by hand, with row 1 as
            // its value.
            wxCommandEvent select(wxEVT_LISTBOX, views::CDlgDuplicates::kMembers);
            select.SetInt(1);
            members->GetEventHandler()->ProcessEvent(select);
            const wxString preview =
                static_cast<wxTextCtrl*>(dialog.FindWindow(views::CDlgDuplicates::kPreview))
                    ->GetValue();
            // The preview begins with the name to be kept, so it shows that the dialog took row 1
            // and not the first row.
            EXPECT_TRUE(preview.StartsWith("Robert Fairbanks III\n")) << preview;
            wxCommandEvent merge(wxEVT_BUTTON, views::CDlgDuplicates::kMerge);
            dialog.FindWindow(views::CDlgDuplicates::kMerge)
                ->GetEventHandler()
                ->ProcessEvent(merge);
            EXPECT_EQ(sets->GetItemCount(), 0) << "nothing left to merge";
            // The merge was already carried out by the button, so cancelling only closes the
            // dialog and takes nothing back.
            return wxID_CANCEL;
        }));
    // Contact 341 was the row chosen to be kept, so 325 is the one that goes and the window moves
    // to 341.
    EXPECT_EQ(Doc().GetEntry(325), nullptr);
    ASSERT_NE(Doc().GetEntry(341), nullptr);
    EXPECT_EQ(Frame().GetCurItemData(), 341u);
    EXPECT_EQ(MenuText(cmd::ID_EDIT_UNDO), "&Undo Merge into Robert Fairbanks III\tCtrl+Z");

    // A single undo must bring back the removed contact and the kept one's former data together,
    // which the byte comparison below confirms.
    ASSERT_TRUE(Run(cmd::ID_EDIT_UNDO));
    EXPECT_NE(Doc().GetEntry(325), nullptr);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Bytes(), before);
}

}  // namespace
}  // namespace orbly::test
