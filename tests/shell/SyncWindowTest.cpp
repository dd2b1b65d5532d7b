// File | Address Book | Synchronize through the real window and a real Radicale server.
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "core/CommandIds.h"
#include "shell/DialogAnswers.h"
#include "shell/ShellFixture.h"
#include "support/RadicaleServer.h"
#include "sync/CardDav.h"
#include "sync/SyncSession.h"
#include "sync/SyncState.h"
#include "views/DlgSyncAccount.h"

namespace orbly::test {
namespace {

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
    // Answers the account dialog; the keyring is left out (a test session has none).
    ExpectDoing<views::CDlgSyncAccount> Account(const std::string& password,
                                                bool automatic = false) {
        return ExpectDoing<views::CDlgSyncAccount>([=, this](views::CDlgSyncAccount& d) {
            static_cast<wxTextCtrl*>(d.FindWindow(views::CDlgSyncAccount::kServer))
                ->SetValue(server.url);
            static_cast<wxTextCtrl*>(d.FindWindow(views::CDlgSyncAccount::kUser))->SetValue("ann");
            static_cast<wxTextCtrl*>(d.FindWindow(views::CDlgSyncAccount::kPassword))
                ->SetValue(password);
            static_cast<wxCheckBox*>(d.FindWindow(views::CDlgSyncAccount::kRemember))
                ->SetValue(false);
            static_cast<wxCheckBox*>(d.FindWindow(views::CDlgSyncAccount::kAutomatic))
                ->SetValue(automatic);
            return wxID_OK;
        });
    }
    std::size_t CardsOnServer() {
        sync::CHttpClient http({server.url, "ann", kPassword, false});
        return sync::CCardDav(http).List("/ann/book/").size();
    }

    TempDir serverDir;
    RadicaleServer server{serverDir, "ann", kPassword};
    std::string book;
};

TEST_F(SyncWindowTest, ARefusedLoginChangesNothingAndTheRightOneSendsTheBook) {
    const std::string before = ReadFile(book);
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_SYNCHRONIZE), Account("wrong"),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(ReadFile(book), before);
    EXPECT_EQ(CardsOnServer(), 0u);

    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_SYNCHRONIZE), Account(kPassword, true),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(CardsOnServer(), App().Doc().Contacts().Count());
    EXPECT_TRUE(sync::SyncsAutomatically(book));
    // Saved with no password in a keyring: the automatic sync asks nothing.
    {
        wxTestingModalHook noDialog(__FILE__, __LINE__, nullptr);
        ASSERT_TRUE(Frame().ExecuteCommand(cmd::ID_FILE_SAVE));
        wxYield();
        noDialog.CheckUnmetExpectations();
    }
    EXPECT_EQ(sync::LoadSyncState(sync::SyncStatePath(book)).cards.size(), CardsOnServer());
    EXPECT_EQ(ReadFile(sync::SyncStatePath(book)).find(kPassword), std::string::npos);
}

}  // namespace
}  // namespace orbly::test
