// The Synchronize command below the windows: what it asks, when it asks nothing, where its
// password comes from, and what a refused login leaves, against a real CardDAV server.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "core/OBDoc.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "support/DavServer.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"
#include "sync/AccountSettings.h"
#include "sync/CardDav.h"
#include "sync/SyncCommand.h"

namespace orbly::test {
namespace {

constexpr const char* kPassword = "Command-Sync-Pass-41kx";

// The windows' side, answered from a script.
class ScriptedSyncWindows final : public sync::ISyncWindows {
public:
    bool EditAccount() override {
        ++accountPages;
        return false;
    }
    std::optional<sync::TypedPassword> AskPassword(const sync::Account& account) override {
        asked.push_back(account.user + "@" + account.url);
        if (passwords.empty()) {
            return std::nullopt;
        }
        auto typed = passwords.front();
        passwords.pop_front();
        return typed;
    }
    std::optional<std::string> ChooseAddressBook(const std::vector<sync::AddressBookInfo>& books,
                                                 const std::string&) override {
        return books.front().href;
    }
    sync::MassDeletionAnswer ConfirmMassDeletion(const std::string&, sync::SyncSide) override {
        return sync::MassDeletionAnswer::None;
    }
    void ShowBookChanged() override { ++shownAgain; }

    int accountPages = 0;
    std::deque<std::optional<sync::TypedPassword>> passwords;
    std::vector<std::string> asked;
    int shownAgain = 0;
};

class SyncCommandTest : public testing::Test {
protected:
    SyncCommandTest() {
        env.Set("HOME", dir.File(""));
        env.Set("ORBLY_CONFIG_DIR", dir.File("config"));
        env.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.File("no-bus"));  // no keyring
        sync::CHttpClient http({server.url, "ann", kPassword, false});
        sync::CCardDav(http).CreateAddressBook("/ann/book/", "Book");
        std::filesystem::copy_file(ORBLY_SAMPLE_BOOK, dir.File("book.adr"));
    }
    sync::SyncEnd Run(sync::SyncStart start) {
        return sync::RunSyncCommand(doc, ui, passwords, windows, start).end;
    }
    void Open() { ASSERT_TRUE(doc.OnOpenDocument(dir.File("book.adr"))); }

    TempDir dir;
    ScopedEnv env;
    TempDir serverDir;
    DavServer server{serverDir, "ann", kPassword};
    CSettings settings;
    ScriptedUi ui;
    COBDoc doc{settings, ui};
    sync::CSyncPasswords passwords;
    ScriptedSyncWindows windows;
};

// Before the server is reached: an untitled book, a book without an account and an account
// without a password. An automatic sync (the book opened or saved) asks nothing.
TEST_F(SyncCommandTest, WhatIsAskedBeforeTheServer) {
    Run(sync::SyncStart::Asked);  // untitled
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, LoadString(StringId::SyncSaveFirst));

    Open();
    ui.shown.clear();
    Run(sync::SyncStart::Automatic);
    EXPECT_EQ(windows.accountPages, 0);
    Run(sync::SyncStart::Asked);
    EXPECT_EQ(windows.accountPages, 1);  // the Synchronize page, cancelled

    sync::SaveAccountSettings(dir.File("book.adr"), {server.url, "ann", "", true});
    Run(sync::SyncStart::Automatic);
    EXPECT_TRUE(windows.asked.empty());
    Run(sync::SyncStart::Asked);
    EXPECT_EQ(windows.asked.size(), 1u);  // the password prompt, cancelled
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(ui.progress.empty());  // nothing went to the server
}

// A refused password is forgotten and what the sync began is taken back; the right one syncs,
// reports, and is kept for the session, so the next sync asks nothing.
TEST_F(SyncCommandTest, ARefusedPasswordIsAskedAgainAndTheRightOneKept) {
    Open();
    sync::SaveAccountSettings(dir.File("book.adr"), {server.url, "ann", "", false});
    const std::string before = ReadFile(dir.File("book.adr"));

    windows.passwords = {sync::TypedPassword{"wrong", false}};
    Run(sync::SyncStart::Asked);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(passwords.Known(server.url, "ann"), std::nullopt);
    EXPECT_EQ(ReadFile(dir.File("book.adr")), before);
    EXPECT_FALSE(doc.IsModified());

    windows.passwords = {sync::TypedPassword{kPassword, false}};
    ui.shown.clear();
    Run(sync::SyncStart::Asked);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::Information) << ui.shown[0].text;
    EXPECT_EQ(windows.asked.size(), 2u);
    EXPECT_EQ(passwords.Known(server.url, "ann"), kPassword);

    Run(sync::SyncStart::Automatic);  // reports on the status bar, asks nothing
    EXPECT_EQ(windows.asked.size(), 2u);
    EXPECT_FALSE(ui.status.empty());
    EXPECT_GE(windows.shownAgain, 2);
}

}  // namespace
}  // namespace orbly::test
