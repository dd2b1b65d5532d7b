// Writing a letter from the main window: the sender dialog, the letter in the letters folder,
// and the word processor it is opened in.
#include <wx/button.h>
#include <wx/choice.h>

#include "assist/ui/DlgUserInfo.h"
#include "shell/ShellFixture.h"
#include "support/RecordingHandler.h"
#include "support/WindowWatcher.h"

namespace orbly::test {
namespace {

TEST_F(ShellTest, WriteLetterFillsATemplateAndOpensTheWordProcessor) {
    const RecordingHandler writer(dir.Path(), "writer");
    MakeDefaultApplication(env, dir, "application/rtf", writer.path, "%f");
    env.Set("XDG_DATA_DIRS", dir.File("system") + ":/usr/local/share:/usr/share");
    std::filesystem::create_directories(program + "Tmplates");
    std::filesystem::copy_file(std::string(ORBLY_BIN_DIR) + "/Tmplates/Formal Letter.rtf",
                               program + "Tmplates/Formal Letter.rtf");
    NotFirstRun();
    ASSERT_TRUE(Start({SampleInProgramDir()}));

    // A group, or a contact without a postal address, gets no letter.
    ASSERT_TRUE(Tree().SelectItemData(101));  // Dr. Anna Berg, with an address
    Pump();
    EXPECT_TRUE(Frame().GetCommandState(cmd::ID_WRITE_LETTER).enabled);
    Frame().ExecuteCommand(cmd::ID_NEW_CONTACT);
    EXPECT_FALSE(Frame().GetCommandState(cmd::ID_WRITE_LETTER).enabled);
    ASSERT_TRUE(Tree().SelectItemData(101));
    Pump();

    std::string chosen;
    CWindowWatcher sender([&chosen] {
        auto* dialog = ShownWindow<assist::CDlgUserInfo>();
        if (dialog == nullptr || !dialog->IsModal()) {
            return false;
        }
        chosen = static_cast<wxChoice*>(dialog->FindWindow(assist::CDlgUserInfo::kTemplate))
                     ->GetStringSelection()
                     .utf8_string();
        for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{
                 {assist::CDlgUserInfo::kName, "Sam Sender"},
                 {assist::CDlgUserInfo::kAddress, "1 High Street\nTown"},
                 {assist::CDlgUserInfo::kVoice, "555 0100"},
                 {assist::CDlgUserInfo::kEmails, "sam@example.org"}}) {
            static_cast<wxTextCtrl*>(dialog->FindWindow(id))->SetValue(text);
        }
        Click(dialog->FindWindow(assist::CDlgUserInfo::kOk));
        return true;
    });
    EXPECT_TRUE(Frame().ExecuteCommand(cmd::ID_WRITE_LETTER));
    EXPECT_TRUE(sender.Done());
    EXPECT_EQ(chosen, "Formal Letter");

    // The word processor got the letter's path, and the letter holds the values.
    const auto received = writer.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(std::filesystem::path(received[0]).parent_path(), program + "Letters");
    EXPECT_TRUE(received[0].find("Letter Dr. Anna Berg") != std::string::npos) << received[0];
    const std::string letter = ReadFile(received[0]);
    EXPECT_NE(letter.find("Sam Sender"), std::string::npos);
    EXPECT_NE(letter.find("Berg Family Practice\\line 12 Main Street"), std::string::npos);
    EXPECT_EQ(letter.find("%TAG_"), std::string::npos);
    // The particulars and the template are kept for the next letter.
    EXPECT_EQ(SavedOptions().strUserName, "Sam Sender");
    EXPECT_EQ(SavedOptions().strUserAddress, "1 High Street\r\nTown");
    EXPECT_EQ(SavedOptions().strLastTemplate, "Formal Letter");

    // A group: one document, a page for each member with a postal address, in the group's order.
    std::uint32_t family = 0;
    App().Doc().Groups().Walk([&family](std::uint32_t id, const CGroup& g) {
        if (g.strName == "Family") {
            family = id;
        }
    });
    ASSERT_NE(family, 0u);
    ASSERT_TRUE(Tree().SelectItemData(family));
    Pump();
    EXPECT_TRUE(Frame().GetCommandState(cmd::ID_WRITE_LETTER).enabled);
    CWindowWatcher again([] {
        auto* dialog = ShownWindow<assist::CDlgUserInfo>();
        if (dialog == nullptr || !dialog->IsModal()) {
            return false;
        }
        Click(dialog->FindWindow(assist::CDlgUserInfo::kOk));
        return true;
    });
    EXPECT_TRUE(Frame().ExecuteCommand(cmd::ID_WRITE_LETTER));
    EXPECT_TRUE(again.Done());
    // The handler keeps the arguments of its last start.
    std::vector<std::string> group = writer.Received();
    for (int i = 0; i < 250 && (group.empty() || group[0] == received[0]); ++i) {
        wxMilliSleep(20);
        group = writer.Received();
    }
    ASSERT_EQ(group.size(), 1u);
    EXPECT_NE(group[0].find("Letter Family"), std::string::npos) << group[0];
    const std::string letters = ReadFile(group[0]);
    std::size_t pages = 0, at = 0, addressed = 0;
    for (; (at = letters.find("\\page\r\n", at)) != std::string::npos; at += 6) {
        ++pages;
    }
    for (const GroupMemberEntry& member : App().Doc().Directory().GroupMemberEntries(family)) {
        const CData& c = *App().Doc().GetEntry(member.id);
        if (!c.GetAddress().empty()) {
            ++addressed;
            EXPECT_NE(letters.find(StoredText(member.displayName).Utf8()), std::string::npos)
                << member.displayName;
        }
    }
    EXPECT_GE(addressed, 2u);
    EXPECT_EQ(pages, addressed - 1);
}

}  // namespace
}  // namespace orbly::test
