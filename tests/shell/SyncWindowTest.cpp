// File | Address Book | Synchronize and General Options' Synchronize page, through the real
// window and a real Radicale server.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "core/CommandIds.h"
#include "options/ui/ConfigSheet.h"
#include "shell/DialogAnswers.h"
#include "shell/ShellFixture.h"
#include "support/DavServer.h"
#include "sync/CardDav.h"
#include "sync/SyncSession.h"
#include "sync/SyncState.h"
#include "sync/ui/DlgSyncLogin.h"

namespace orbly::test {
namespace {

using options::CConfigSheet;
using options::CWizConfigSync;

constexpr const char* kPassword = "Window-Sync-Pass-4k2";

class SyncWindowTest : public ShellTest {
protected:
    void SetUp() override {
        NotFirstRun();
        sync::CHttpClient http({server.url, "ann", kPassword, false});
        sync::CCardDav(http).CreateAddressBook("/ann/book/", "Book");
        book = SampleInProgramDir();
        ASSERT_TRUE(Start({book}));
    }
    template <class Control>
    static Control* Field(const wxWindow& window, int id) {
        return static_cast<Control*>(window.FindWindow(id));
    }
    // Fills in the Synchronize page; the sheet must have opened on it.
    static void FillPage(CConfigSheet& sheet, const std::string& url, const std::string& password,
                         bool automatic) {
        auto* page = sheet.Find<CWizConfigSync>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(sheet.ActivePage(), page);
        Field<wxTextCtrl>(*page, CWizConfigSync::kServer)->SetValue(url);
        Field<wxTextCtrl>(*page, CWizConfigSync::kUser)->SetValue("ann");
        Field<wxTextCtrl>(*page, CWizConfigSync::kPassword)->SetValue(password);
        Field<wxCheckBox>(*page, CWizConfigSync::kAutomatic)->SetValue(automatic);
    }
    // Answers the password prompt; the keyring is left out (a test session has none).
    static ExpectDoing<sync::CDlgSyncLogin> Login(const std::string& password) {
        return ExpectDoing<sync::CDlgSyncLogin>([=](sync::CDlgSyncLogin& d) {
            Field<wxTextCtrl>(d, sync::CDlgSyncLogin::kPassword)->SetValue(password);
            Field<wxCheckBox>(d, sync::CDlgSyncLogin::kRemember)->SetValue(false);
            return wxID_OK;
        });
    }
    std::size_t CardsOn(const std::string& collection) {
        sync::CHttpClient http({server.url, "ann", kPassword, false});
        return sync::CCardDav(http).List(collection).size();
    }

    TempDir serverDir;
    DavServer server{serverDir, "ann", kPassword};
    std::string book;
};

TEST_F(SyncWindowTest, TheFirstSyncSetsTheAccountAndARefusedPasswordIsAskedForAgain) {
    const std::string before = ReadFile(book);
    // No account yet: the Synchronize page comes first, here with a wrong password.
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_SYNCHRONIZE),
                  ExpectDoing<CConfigSheet>([this](CConfigSheet& sheet) {
                      FillPage(sheet, server.url, "wrong", true);
                      return wxID_OK;
                  }),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(ReadFile(book), before);
    EXPECT_EQ(CardsOn("/ann/book/"), 0u);
    EXPECT_TRUE(sync::SyncsAutomatically(book));

    // The account is kept; the refused password is not, so it is asked for.
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_SYNCHRONIZE), Login(kPassword),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(CardsOn("/ann/book/"), App().Doc().Contacts().Count());
    // The password typed in this session serves the automatic sync after a save, which asks
    // nothing and reports in the status bar.
    App().Doc().SetModifiedFlag(true);
    {
        wxTestingModalHook noDialog(__FILE__, __LINE__, nullptr);
        ASSERT_TRUE(Frame().ExecuteCommand(cmd::ID_FILE_SAVE));
        wxYield();
        noDialog.CheckUnmetExpectations();
    }
    EXPECT_EQ(sync::LoadSyncState(sync::SyncStatePath(book)).cards.size(), CardsOn("/ann/book/"));
    for (const std::string& file : {book, sync::SyncStatePath(book)}) {
        EXPECT_EQ(ReadFile(file).find(kPassword), std::string::npos) << file;
    }
}

// Every contact deleted here: the question says how many of the server's cards would go and by
// which rule, and keeping the server's cards brings the contacts back into the book.
TEST_F(SyncWindowTest, AnEmptiedBookAsksAndTheServersCardsComeBack) {
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_SYNCHRONIZE),
                  ExpectDoing<CConfigSheet>([this](CConfigSheet& sheet) {
                      FillPage(sheet, server.url, kPassword, false);
                      return wxID_OK;
                  }),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    COBDoc& doc = App().Doc();
    const std::string contacts = std::to_string(doc.Contacts().Count());
    ASSERT_EQ(std::to_string(CardsOn("/ann/book/")), contacts);
    for (const std::uint32_t id : doc.Contacts().Ids()) {
        doc.RemoveEntry(id);
    }
    doc.SetModifiedFlag(true);

    wxTEST_DIALOG(
        Frame().ExecuteCommand(cmd::ID_SYNCHRONIZE),
        ExpectDoing<wxMessageDialog>([&contacts](wxMessageDialog& ask) {
            const std::string text = ask.GetMessage().utf8_string();
            EXPECT_NE(text.find("would delete " + contacts + " of the " + contacts +
                                " cards of the address book on the server"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("more than half of them and at least 10"), std::string::npos)
                << text;
            return wxID_NO;  // Keep the Server's Cards
        }));
    wxTEST_DIALOG(wxYield(), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(std::to_string(doc.Contacts().Count()), contacts);
    EXPECT_EQ(std::to_string(CardsOn("/ann/book/")), contacts);
}

TEST_F(SyncWindowTest, ThePageFindsTheAddressBooksAndTheSyncUsesTheOneChosen) {
    {
        sync::CHttpClient http({server.url, "ann", kPassword, false});
        sync::CCardDav(http).CreateAddressBook("/ann/work/", "Work");
    }
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_SYNC_SETTINGS),
                  ExpectDoing<CConfigSheet>([this](CConfigSheet& sheet) {
                      EXPECT_EQ(sheet.GetTitle(), "General Options");
                      FillPage(sheet, server.url, kPassword, false);
                      auto* page = sheet.Find<CWizConfigSync>();
                      auto* books = Field<wxChoice>(*page, CWizConfigSync::kBook);
                      EXPECT_EQ(books->GetCount(), 1u);  // found at the first sync
                      page->FindBooks();
                      while (page->Searching()) {  // the server answers on a thread of its own
                          wxYield();
                          wxMilliSleep(5);
                      }
                      std::vector<std::string> offered;
                      for (unsigned i = 0; i < books->GetCount(); ++i) {
                          offered.push_back(books->GetString(i).utf8_string());
                      }
                      EXPECT_EQ(offered, (std::vector<std::string>{
                                             "(found at the first synchronization)",
                                             "Book  (/ann/book/)", "Work  (/ann/work/)"}));
                      books->SetSelection(2);
                      return wxID_OK;
                  }));
    const sync::SyncStateData state = sync::LoadSyncState(sync::SyncStatePath(book));
    EXPECT_EQ(state.accountUrl, server.url);
    EXPECT_EQ(state.user, "ann");
    EXPECT_EQ(state.server, "/ann/work/");
    EXPECT_FALSE(state.automatic);
    EXPECT_EQ(ReadFile(sync::SyncStatePath(book)).find(kPassword), std::string::npos);

    // Two address books, but the one chosen is used without asking.
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_SYNCHRONIZE),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(CardsOn("/ann/work/"), App().Doc().Contacts().Count());
    EXPECT_EQ(CardsOn("/ann/book/"), 0u);

    // An address that may not be used keeps the page open with the keyboard on it.
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_SYNC_SETTINGS),
                  ExpectDoing<CConfigSheet>([](CConfigSheet& sheet) {
                      FillPage(sheet, "http://example.org/dav/", "", false);
                      EXPECT_FALSE(sheet.LeaveActivePage());
                      return wxID_CANCEL;
                  }),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(sync::LoadSyncState(sync::SyncStatePath(book)).server, "/ann/work/");
}

}  // namespace
}  // namespace orbly::test
