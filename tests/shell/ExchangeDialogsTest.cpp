// Import and export as a user does them: the dialogs, the CSV wizard and the file dialogs
// answered through the toolkit's test hooks, and the files read back by other programs.
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

#include "core/CommandIds.h"
#include "exchange/ExportCommand.h"
#include "exchange/ui/CsvImportWizard.h"
#include "exchange/ui/DlgExportOther.h"
#include "exchange/ui/DlgImportExport.h"
#include "platform/File.h"
#include "platform/TextEncoding.h"
#include "shell/DialogAnswers.h"
#include "shell/ShellFixture.h"
#include "support/ProgramOutput.h"
#include "support/ScriptedUi.h"
#include "views/DlgQrCode.h"

namespace orbly::test {
namespace {

using ExpectImport = ExpectDoing<exchange::CDlgImport>;
using ExpectExport = ExpectDoing<exchange::CDlgExport>;
using ExpectMapping = ExpectDoing<exchange::CCsvMappingWizard>;
using ExpectField = ExpectDoing<exchange::CDlgImportCSVSelField>;
using ExpectContacts = ExpectDoing<exchange::CCsvContactsWizard>;
using ExpectMessage = ExpectDoing<wxMessageDialog>;

long RowOf(wxListCtrl& list, const wxString& text) {
    return list.FindItem(-1, text);
}

class ExchangeDialogsTest : public ShellTest {
protected:
    void SetUp() override {
        NotFirstRun();
        book = SampleInProgramDir();
        ASSERT_TRUE(Start({book}));
        Doc().SetModifiedFlag(false);
    }
    static COBDoc& Doc() { return App().Doc(); }
    std::vector<std::uint32_t> Named(const std::string& name) const {
        return Doc().ContactsNamedNoCase(name);
    }
    // Import | CSV with the project's copy of Thunderbird's own export.
    std::string ThunderbirdCsv() const {
        return std::string(ORBLY_TEST_DATA) + "/exchange/thunderbird_export.csv";
    }
    std::string book;
};

TEST_F(ExchangeDialogsTest, ARealCsvExportGoesThroughTheWizardAsTheReportSays) {
    const std::size_t before = Doc().Contacts().Count();
    wxString report;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_IMPORT), ExpectImport([](exchange::CDlgImport& d) {
                      d.SetChoice(1);  // "Comma Separated File (CSV Format)"
                      return wxID_OK;
                  }),
                  wxExpectModal<wxFileDialog>(ThunderbirdCsv()),
                  ExpectMapping([](exchange::CCsvMappingWizard& w) {
                      wxListCtrl& list = w.List();
                      // "Custom 1" has no proposal: Change Mapping sends it to the phones and
                      // ticks it.
                      const long job = RowOf(list, "Custom 1");
                      EXPECT_FALSE(list.IsItemChecked(job));
                      list.SetItemState(job, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                      w.ChangeMapping();
                      EXPECT_TRUE(list.IsItemChecked(job));
                      EXPECT_EQ(list.GetItemText(job, 1), "Phone");
                      // The primary email column is proposed, and unticked here.
                      const long email = RowOf(list, "Primary Email");
                      EXPECT_EQ(list.GetItemText(email, 1), "Email");
                      w.Tick(static_cast<std::size_t>(email), false);
                      return wxID_OK;
                  }),
                  ExpectField([](exchange::CDlgImportCSVSelField& d) {
                      d.Choose(exchange::CsvTarget::Phone);
                      return wxID_OK;
                  }),
                  ExpectContacts([](exchange::CCsvContactsWizard& w) {
                      EXPECT_EQ(w.List().GetItemCount(), 2);
                      EXPECT_TRUE(w.Merge().GetValue());
                      w.List().CheckItem(RowOf(w.List(), "contact number one"), false);
                      return wxID_OK;
                  }),
                  ExpectMessage([&report](wxMessageDialog& box) {
                      report = box.GetMessage();
                      return wxID_OK;
                  }));
    EXPECT_EQ(report,
              "This import adds 1 contacts, merges 0 into stored contacts of the same name and "
              "leaves out 0.\nLeft out, because an Orbly contact has no place for them: Custom 2 "
              "(1 value), Custom 3 (1 value), Custom 4 (1 value), Primary Email (2 values).\n\n"
              "Import them now?");
    EXPECT_EQ(Doc().Contacts().Count(), before + 1);
    EXPECT_TRUE(Named("contact number one").empty());
    const auto two = Named("contact number two");
    ASSERT_EQ(two.size(), 1u);
    const CData* contact = Doc().GetEntry(two[0]);
    EXPECT_EQ(contact->GetPhoneArr(), CStringList{"custom, 1"});
    EXPECT_EQ(contact->GetNotes().Utf8(),
              "here's some unicode text\xE2\x80\xA6\r\nJob Title: \"worker\"");
    EXPECT_TRUE(contact->GetEmailArr().empty());
    // The directory shows it.
    EXPECT_TRUE(Tree().FindItemData(two[0]).IsOk());
}

TEST_F(ExchangeDialogsTest, CancellingTheWizardChangesNothing) {
    const std::size_t before = Doc().Contacts().Count();
    const auto chooseCsv = ExpectImport([](exchange::CDlgImport& d) {
        d.SetChoice(1);
        return wxID_OK;
    });
    // Cancel on the mapping page, then on the contacts page.
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_IMPORT), chooseCsv,
                  wxExpectModal<wxFileDialog>(ThunderbirdCsv()),
                  ExpectMapping([](exchange::CCsvMappingWizard&) { return wxID_CANCEL; }));
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_IMPORT), chooseCsv,
                  wxExpectModal<wxFileDialog>(ThunderbirdCsv()),
                  ExpectMapping([](exchange::CCsvMappingWizard&) { return wxID_OK; }),
                  ExpectContacts([](exchange::CCsvContactsWizard&) { return wxID_CANCEL; }));
    EXPECT_EQ(Doc().Contacts().Count(), before);
    EXPECT_FALSE(Doc().IsModified());
}

// vCard and Orbly-book imports say what they will do before anything changes, as CSV does;
// Cancel (or Escape) there changes nothing.
TEST_F(ExchangeDialogsTest, VcardAndBookImportsReportFirst) {
    const std::string cards = dir.File("cards.vcf");
    platform::WriteWholeFile(cards,
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Vera Card\r\nTEL;TYPE=work:555\r\n"
                             "BDAY:1990-01-01\r\nEND:VCARD\r\n");
    const auto importFrom = [this](int choice, const std::string& file, int answer) {
        wxString report;
        wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_IMPORT),
                      ExpectImport([choice](exchange::CDlgImport& d) {
                          d.SetChoice(choice);
                          return wxID_OK;
                      }),
                      wxExpectModal<wxFileDialog>(file),
                      ExpectMessage([&report, answer](wxMessageDialog& box) {
                          report = box.GetMessage();
                          return answer;
                      }));
        return report;
    };
    const std::size_t before = Doc().Contacts().Count();
    EXPECT_EQ(
        importFrom(4, cards, wxID_CANCEL),
        "This import adds 1 contacts, merges 0 into stored contacts of the same name and "
        "leaves out 0.\nLeft out, because an Orbly contact has no place for them: BDAY (1 value)."
        "\n\nImport them now?");
    EXPECT_EQ(Doc().Contacts().Count(), before);
    importFrom(4, cards, wxID_OK);
    ASSERT_EQ(Named("Vera Card").size(), 1u);
    EXPECT_EQ(Doc().GetEntry(Named("Vera Card")[0])->GetPhoneArr(), CStringList{"555 Work"});
    // Again: merged into the contact of that name, no question per card.
    EXPECT_NE(importFrom(4, cards, wxID_OK).Find("merges 1"), wxNOT_FOUND);
    EXPECT_EQ(Named("Vera Card").size(), 1u);

    // The book merged into itself adds nothing: every name is there.
    ASSERT_TRUE(Doc().OnSaveDocument(book));
    const std::size_t now = Doc().Contacts().Count();
    const wxString own = importFrom(0, book, wxID_CANCEL);
    EXPECT_TRUE(own.StartsWith("This import adds 0 contacts")) << own;
    EXPECT_NE(own.Find("because the address book has contacts of the same names"), wxNOT_FOUND);
    EXPECT_EQ(Doc().Contacts().Count(), now);
}

TEST_F(ExchangeDialogsTest, EveryExportChoiceWritesAFileAnotherProgramReads) {
    const auto exportAs = [this](int choice, const std::string& typed) {
        wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_EXPORT),
                      ExpectExport([choice](exchange::CDlgExport& d) {
                          d.SetChoice(choice);
                          return wxID_OK;
                      }),
                      wxExpectModal<wxFileDialog>(dir.File(typed)),
                      wxExpectModal<wxMessageDialog>(wxID_OK));  // "Successfully exported..."
    };
    exportAs(0, "listing");
    exportAs(1, "copy");
    exportAs(3, "book");
    exportAs(4, "cards");
    const std::size_t contacts = Doc().Contacts().Count();

    // The text listing: a header, then one line per contact.
    const std::string listing = platform::ReadWholeFile(dir.File("listing.txt"));
    EXPECT_EQ(listing.rfind("Name\tPhone\tEmail\tFax\tAddress\tNotes\n", 0), 0u);
    // The copy is the book's file itself.
    EXPECT_EQ(platform::ReadWholeFile(dir.File("copy.adr")), platform::ReadWholeFile(book));
    // Python's csv module finds a header and a row of as many cells for every contact.
    EXPECT_EQ(ProgramOutput({"/usr/bin/python3", "-c",
                             "import csv,sys; rows=list(csv.reader(open(sys.argv[1], newline='', "
                             "encoding='utf-8'))); "
                             "print(len(rows)-1, len(set(map(len, rows))))",
                             dir.File("book.csv")}),
              std::to_string(contacts) + " 1\n");
    // vobject reads every card, each with a name.
    EXPECT_EQ(ProgramOutput({"/usr/bin/python3", "-c",
                             "import sys,vobject; cards=list(vobject.readComponents("
                             "open(sys.argv[1], encoding='utf-8').read())); "
                             "print(len(cards), all(c.fn.value for c in cards))",
                             dir.File("cards.vcf")}),
              std::to_string(contacts) + " True\n");

    // "MS Word, Excel format" only tells where the drag and drop is.
    wxString told;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_EXPORT), ExpectExport([](exchange::CDlgExport& d) {
                      d.SetChoice(2);
                      return wxID_OK;
                  }),
                  ExpectMessage([&told](wxMessageDialog& box) {
                      told = box.GetMessage();
                      return wxID_OK;
                  }));
    EXPECT_TRUE(told.StartsWith("You can export the selected items from Orbly Address Book"));
}

TEST_F(ExchangeDialogsTest, AnUnwritableTargetSaysSoAndNothingElse) {
    platform::WriteWholeFile(dir.File("file"), "");
    wxString told;
    int messages = 0;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_EXPORT), ExpectExport([](exchange::CDlgExport& d) {
                      d.SetChoice(3);
                      return wxID_OK;
                  }),
                  wxExpectModal<wxFileDialog>(dir.File("file") + "/out.csv"),
                  ExpectMessage([&](wxMessageDialog& box) {
                      told = box.GetMessage();
                      ++messages;
                      return wxID_OK;
                  }));
    EXPECT_EQ(told,
              "Could not open the file for writing, Make sure the target is not write protected "
              "and enough space is available");
    EXPECT_EQ(messages, 1);
}

TEST_F(ExchangeDialogsTest, ExportSelectedListsChoosesAndSaves) {
    // From the directory's menu with a group selected: the group's members are listed.
    const std::uint32_t group = Doc().Groups().Ids().front();
    exchange::CDlgExportOther fromGroup(&Frame(), Doc(), App().Settings(), group);
    auto* groupFlag =
        static_cast<wxCheckBox*>(fromGroup.FindWindow(exchange::CDlgExportOther::kGroupFlag));
    EXPECT_TRUE(groupFlag->GetValue());
    EXPECT_EQ(static_cast<std::size_t>(fromGroup.List().GetItemCount()),
              Doc().Directory().GroupMemberEntries(group).size());

    // With a contact preset, it is selected; the selection survives a change of columns.
    exchange::CDlgExportOther dialog(&Frame(), Doc(), App().Settings(), 101u);
    EXPECT_EQ(dialog.SelectedIds(), std::vector<std::uint32_t>{101u});
    const int columns = dialog.List().GetColumnCount();
    dialog.SetField(exchange::CDlgExportOther::kNotes, false);
    EXPECT_EQ(dialog.List().GetColumnCount(), columns - 1);
    EXPECT_EQ(dialog.SelectedIds(), std::vector<std::uint32_t>{101u});

    // "Save i&n Orbly format" over an existing file asks first; "No" keeps the file.
    platform::WriteWholeFile(dir.File("other.adr"), "a whole book");
    wxTEST_DIALOG(dialog.SaveOwnFormat(), wxExpectModal<wxFileDialog>(dir.File("other.adr")),
                  wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(platform::ReadWholeFile(dir.File("other.adr")), "a whole book");
    // Two contacts into a new file that opens as a book of those two.
    dialog.Select({101u, Doc().Contacts().Ids().back()});
    wxTEST_DIALOG(dialog.SaveOwnFormat(), wxExpectModal<wxFileDialog>(dir.File("two")),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    CSettings settings{dir.File("two.opt")};
    ScriptedUi ui;
    COBDoc two{settings, ui};
    ASSERT_TRUE(two.OnOpenDocument(dir.File("two.adr")));
    EXPECT_EQ(two.Contacts().Count(), 2u);
    EXPECT_EQ(two.Groups().Count(), 0u);

    // Close keeps the field boxes in the options.
    dialog.KeepFields();
    EXPECT_EQ(SavedOptions().bExportNotes, 0);
}

TEST_F(ExchangeDialogsTest, ShowAsQrCodeSavesAndCopiesACodeADecoderReads) {
    ASSERT_TRUE(Frame().TreeView()->SelectItemData(133));  // José Álvarez
    const std::string png = dir.File("jose.png");
    std::string shown;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_SHOW_QR_CODE),
                  ExpectDoing<views::CDlgQrCode>([&](views::CDlgQrCode& dialog) {
                      shown = dialog.GetTitle().utf8_string();
                      dialog.Copy();
                      // Save as PNG through its file dialog, as a user saves.
                      wxWindow* save = dialog.FindWindow(views::CDlgQrCode::kSave);
                      wxCommandEvent click(wxEVT_BUTTON, views::CDlgQrCode::kSave);
                      click.SetEventObject(save);
                      wxTEST_DIALOG(save->GetEventHandler()->ProcessEvent(click),
                                    wxExpectModal<wxFileDialog>(png));
                      return wxID_CLOSE;
                  }));
    EXPECT_EQ(shown, "Jos\xC3\xA9 \xC3\x81lvarez as QR Code");
    const ProgramRun decoded = RunProgram({"zbarimg", "--quiet", "--raw", png});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.output;
    EXPECT_NE(decoded.output.find("FN:Jos\xC3\xA9 \xC3\x81lvarez\r\n"), std::string::npos)
        << decoded.output;
    EXPECT_NE(decoded.output.find("NOTE:Cumplea\xC3\xB1os: 14 de mayo."), std::string::npos);
    // The same picture went to the clipboard.
    wxClipboardLocker lock;
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));

    // With a group selected there is no contact to show.
    Frame().TreeView()->SelectItemData(Doc().Groups().Ids().front());
    EXPECT_FALSE(Frame().GetCommandState(cmd::ID_SHOW_QR_CODE).enabled);
}

}  // namespace
}  // namespace orbly::test
