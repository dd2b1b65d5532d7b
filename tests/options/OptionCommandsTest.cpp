/*
 * Checks how menu commands act on the option settings. The first tests call the lookup and toggle
 * functions directly on a CSettings backed by a file in a temporary folder. The sounds command is
 * then run through a command table with a scripted user, and the settings file is loaded again to
 * see what was saved. A question is due only when sounds are being turned off while a confirmation
 * is off as well.
 */
#include "options/OptionCommands.h"

#include <gtest/gtest.h>

#include "core/CommandIds.h"
#include "core/DirectoryMenus.h"
#include "core/OBDoc.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::options {
namespace {

class OptionCommands : public testing::Test {
protected:
    // Declared before the settings, whose file path is built from it; members are constructed in
    // this order.
    test::TempDir dir;
    CSettings settings{dir.File("ob.opt")};
};

TEST_F(OptionCommands, TogglesFlipTheirSetting) {
    // The address is compared, not the value: the caller gets the very field to flip. A command
    // that toggles no setting gives nullptr.
    EXPECT_EQ(ToggledSetting(settings, cmd::ID_AUTOSAVE), &settings.bAutoSave);
    EXPECT_EQ(ToggledSetting(settings, cmd::ID_CONFIRM_DRAGGING), &settings.bConfirmDragging);
    EXPECT_EQ(ToggledSetting(settings, cmd::ID_DIAL), nullptr);
    int flag = 7;  // anything but 0 becomes 0
    ToggleFlag(flag);
    EXPECT_EQ(flag, 0);
    ToggleFlag(flag);
    EXPECT_EQ(flag, 1);
}

TEST_F(OptionCommands, SoundsOffAsksAboutConfirmationsThatAreOff) {
    struct Case {
        int confirmUpdate, confirmDragging;
        const char* detail;  // nullptr: no question
    };
    // Each detail starts with a line break, so it stands on a line of its own below the opening
    // sentence.
    const Case cases[] = {
        {1, 1, nullptr},
        {0, 0, "\nConfirmation dialog for updation and dragging are turned off"},
        {0, 1, "\nConfirmation dialog for updation is turned off"},
        {1, 0, "\nConfirmation dialog for dragging is turned off"},
    };
    for (const auto& c : cases) {
        // Back to 0 for each case, since the call flips the flag and only the way to "off" can
        // ask.
        settings.bSoundsOff = 0;
        settings.bConfirmUpdate = c.confirmUpdate;
        settings.bConfirmDragging = c.confirmDragging;
        const auto question = ToggleSounds(settings);
        EXPECT_EQ(settings.bSoundsOff, 1);
        if (c.detail == nullptr) {
            EXPECT_FALSE(question.has_value());
            continue;
        }
        ASSERT_TRUE(question.has_value());
        // With position 0, rfind can match only at the very start, which makes this a test for a
        // prefix.
        EXPECT_EQ(question->rfind("You have requested to turn all sounds off.", 0), 0u);
        EXPECT_NE(question->find(c.detail), std::string::npos);
    }
    // The last case left the dragging confirmation off, so the silence comes from the direction of
    // the switch and not from the confirmations.
    EXPECT_FALSE(ToggleSounds(settings).has_value());  // turning them on asks nothing
    EXPECT_EQ(settings.bSoundsOff, 0);
}

// A host as the main window is one, without the window: the book, the settings, a scripted user.
class TestHost final : public ICommandHost {
public:
    explicit TestHost(CSettings& options) : settings(options) {}
    CommandContext Context(const CommandArgs& args) override {
        CommandContext context{doc, settings, ui};
        context.value = args.value;
        return context;
    }
    void ShowChange(long hint) override { hints.push_back(hint); }

    CSettings& settings;
    test::ScriptedUi ui;
    // Built from the settings and the ui, so it has to stay below both.
    COBDoc doc{settings, ui};
    std::vector<long> hints;
};

TEST_F(OptionCommands, TheSoundsCommandOffersTheConfirmationsBackAndSaves) {
    struct Case {
        MsgResult answer;
        int confirmAfter;
    };
    // The second number serves twice: as the value of both confirmations afterwards and as the
    // count of sheets shown, 0 for No and 1 for Yes.
    for (const Case c : {Case{MsgResult::No, 0}, Case{MsgResult::Yes, 1}}) {
        settings.bSoundsOff = 0;
        settings.bConfirmUpdate = 0;
        settings.bConfirmDragging = 0;
        TestHost host(settings);
        CCommandTable commands;
        // "Yes" opens the confirmations sheet; here the user ticks both and presses OK.
        int sheetsShown = 0;
        // The callback changes the settings in memory and does not save, so finding 1 in the file
        // for "Yes" shows that the command saves after the sheet closes.
        RegisterSoundsCommand(commands, host, [&] {
            ++sheetsShown;
            settings.bConfirmUpdate = 1;
            settings.bConfirmDragging = 1;
        });
        EXPECT_FALSE(commands.State(cmd::ID_SOUNDS_OFF).checked);
        // The answer must be in place before Execute, which asks the question while it runs.
        host.ui.answers = {c.answer};
        ASSERT_TRUE(commands.Execute(cmd::ID_SOUNDS_OFF));
        ASSERT_EQ(host.ui.shown.size(), 1u);
        EXPECT_EQ(host.ui.shown[0].icon, MsgIcon::Question);
        EXPECT_TRUE(commands.State(cmd::ID_SOUNDS_OFF).checked);
        // A second object on the same path sees only what reached the disk.
        CSettings saved{dir.File("ob.opt")};
        saved.Load();
        EXPECT_EQ(saved.bSoundsOff, 1);
        EXPECT_EQ(saved.bConfirmUpdate, c.confirmAfter);
        EXPECT_EQ(saved.bConfirmDragging, c.confirmAfter);
        EXPECT_EQ(sheetsShown, c.confirmAfter);
    }
}

TEST_F(OptionCommands, OrganisationTabsAndEnabling) {
    EXPECT_EQ(OrganizeByFor(cmd::ID_ORGANIZE_LAST), 2);
    EXPECT_EQ(OrganizeByFor(cmd::ID_DIAL), std::nullopt);
    EXPECT_EQ(TabAlignmentFor(cmd::ID_TABS_LEFT), 64u);
    EXPECT_EQ(TabAlignmentFor(cmd::ID_TABS_BOTTOM), 16u);

    settings.nOrganizeBy = 0;
    EXPECT_FALSE(PrefixPostfixEnabled(settings));
    settings.nOrganizeBy = 2;
    EXPECT_TRUE(PrefixPostfixEnabled(settings));
}

}  // namespace
}  // namespace orbly::options
