// The contact form's commands run as a window runs them, without one: a context built from what
// the form would show, scripted answers, and the book checked afterwards.
#include "core/EditCommands.h"

#include <gtest/gtest.h>

#include "BookFixture.h"
#include "core/Assistants.h"
#include "core/CommandIds.h"
#include "core/DirectoryMenus.h"
#include "core/ValueCommands.h"

namespace orbly {
namespace {

class EditCommandsTest : public test::BookTest {
protected:
    // What the form shows for a contact, as the window reads it back.
    void Show(CommandContext& context, std::uint32_t id) {
        context.selection = id;
        context.fields = {};
        context.groupMode = false;
        context.selectedMembers.clear();
        if (const CData* contact = doc.GetEntry(id)) {
            context.fields = FieldsOf(doc, *contact);
        }
    }
    // A group's member list with some members selected.
    void ShowGroup(CommandContext& context, std::uint32_t group,
                   std::vector<std::uint32_t> selected) {
        Show(context, group);
        context.groupMode = true;
        context.selectedMembers = std::move(selected);
    }
    CommandContext Showing(std::uint32_t id) {
        CommandContext context{doc, settings, ui};
        Show(context, id);
        return context;
    }
};

TEST_F(EditCommandsTest, UpdateAsksOnlyWhenExistingInformationChanges) {
    settings.nOrganizeBy = 2;  // shown as "Berg, Anna"
    const auto anna = Add("Anna Berg", {"111"});
    doc.SetModifiedFlag(false);

    // Filling in a kind the contact has none of asks nothing, and keeps the stored name.
    auto context = Showing(anna);
    context.fields.email = "anna@example.org";
    const EditOutcome filled = UpdateContact(context);
    EXPECT_EQ(filled.change, EditChange::Updated);
    EXPECT_EQ(ui.updateQuestions, 0);
    EXPECT_EQ(doc.GetEntry(anna)->GetName(), "Anna Berg");
    EXPECT_EQ(doc.GetEntry(anna)->GetEmail(), "anna@example.org");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ui.sounds.size(), 1u);  // the update sound

    // Changing a stored value asks; "No" changes nothing.
    Show(context, anna);
    context.fields.voice = "222";
    ui.updateAnswers = {false};
    EXPECT_EQ(UpdateContact(context).change, EditChange::None);
    EXPECT_EQ(doc.GetEntry(anna)->GetPhoneArr(), (CStringList{"111"}));

    // "Yes" puts the new number in front of the old one.
    ui.updateAnswers = {true};
    EXPECT_EQ(UpdateContact(context).change, EditChange::Updated);
    EXPECT_EQ(doc.GetEntry(anna)->GetPhoneArr(), (CStringList{"222", "111"}));

    // With the confirmation off nothing is asked.
    settings.bConfirmUpdate = 0;
    Show(context, anna);
    context.fields.voice = "333";
    EXPECT_EQ(UpdateContact(context).change, EditChange::Updated);
    EXPECT_EQ(ui.updateQuestions, 2);
}

TEST_F(EditCommandsTest, UpdateOnASectionAddsAndWithoutSelectionDoesNothing) {
    CommandContext context{doc, settings, ui};
    context.fields.name = "New Person";
    context.fields.voice = "555";
    EXPECT_EQ(UpdateContact(context).change, EditChange::None);  // nothing selected
    EXPECT_EQ(doc.Contacts().Count(), 0u);

    context.selection = kOtherSection;
    const EditOutcome added = UpdateContact(context);
    ASSERT_EQ(added.change, EditChange::Added);
    EXPECT_EQ(doc.GetEntry(added.id)->GetName(), "New Person");
    EXPECT_EQ(doc.GetEntry(added.id)->GetPhone(), "555");

    context.fields.name.clear();  // no name: nothing is added
    EXPECT_EQ(AddContact(context).change, EditChange::None);
}

TEST_F(EditCommandsTest, NamesAreStoredWithoutSurroundingBlanks) {
    // A name of blanks only is no name: neither added nor stored over a contact's name.
    CommandContext context{doc, settings, ui};
    context.selection = kOtherSection;
    for (const char* blanks : {" ", "  \t ", "\r\n"}) {
        context.fields.name = blanks;
        EXPECT_EQ(UpdateContact(context).change, EditChange::None) << '"' << blanks << '"';
    }
    EXPECT_EQ(doc.Contacts().Count(), 0u);

    context.fields.name = "  Ann Lee \t";
    const EditOutcome added = AddContact(context);
    ASSERT_EQ(added.change, EditChange::Added);
    EXPECT_EQ(doc.GetEntry(added.id)->GetName(), "Ann Lee");
    EXPECT_EQ(added.name, "Ann Lee");

    auto shown = Showing(added.id);
    shown.fields.name = "   ";
    EXPECT_EQ(UpdateContact(shown).change, EditChange::None);
    shown.fields.name = " Ann Lee-Smith ";
    ui.updateAnswers = {true};  // a changed name is changed information
    EXPECT_EQ(UpdateContact(shown).change, EditChange::Updated);
    EXPECT_EQ(doc.GetEntry(added.id)->GetName(), "Ann Lee-Smith");
}

TEST_F(EditCommandsTest, DeleteTakesTheContactTheSelectedMembersOrTheGroup) {
    const auto ann = Add("Ann");
    const auto bob = Add("Bob");
    const auto cy = Add("Cy");
    const auto group = AddGroup("Club");
    for (const auto id : {ann, bob, cy}) {
        doc.AddToGroup(id, group, false, false);
    }

    // Selected members: asked once, only they leave, the group stays.
    CommandContext context{doc, settings, ui};
    ShowGroup(context, group, {ann, cy});
    ui.answers = {MsgResult::No};
    EXPECT_EQ(DeleteSelection(context).outcome, DeleteOutcome::Declined);
    EXPECT_EQ(doc.GetGroup(group)->arrMembers.size(), 3u);
    ui.answers = {MsgResult::Yes};
    const DeleteResult members = DeleteSelection(context);
    EXPECT_EQ(members.outcome, DeleteOutcome::MembersRemoved);
    EXPECT_FALSE(RemovesDirectoryItem(members.outcome));
    EXPECT_EQ(doc.GetGroup(group)->arrMembers, (std::vector<std::uint32_t>{bob}));
    EXPECT_EQ(ui.status.back(), "Deleted 2 entries from Club");

    // A contact: the document asks, the contact leaves its groups too.
    Show(context, bob);
    ui.answers = {MsgResult::Yes};
    const DeleteResult contact = DeleteSelection(context);
    EXPECT_EQ(contact.outcome, DeleteOutcome::ContactDeleted);
    EXPECT_EQ(contact.shownName, "Bob");
    EXPECT_TRUE(RemovesDirectoryItem(contact.outcome));
    EXPECT_TRUE(doc.GetGroup(group)->arrMembers.empty());

    // No member selected: the whole group, after its own question.
    ShowGroup(context, group, {});
    ui.answers = {MsgResult::Yes};
    EXPECT_EQ(DeleteSelection(context).outcome, DeleteOutcome::GroupDeleted);
    EXPECT_EQ(doc.GetGroup(group), nullptr);
    EXPECT_EQ(ui.shown.back().text, "Are you sure you want to delete Club group");

    // A section: nothing to delete, nothing asked.
    Show(context, 3);
    EXPECT_EQ(DeleteSelection(context).outcome, DeleteOutcome::NothingToDelete);
    EXPECT_TRUE(ui.answers.empty());
}

TEST_F(EditCommandsTest, AnotherValueIsAskedForAndAShownValueRemoved) {
    const auto ann = Add("Ann", {"111"});
    auto context = Showing(ann);

    ui.singleItemAnswers = {std::nullopt};  // cancelled
    EXPECT_FALSE(AddAnotherValue(context, FieldType::Voice));
    ui.singleItemAnswers = {std::string()};
    EXPECT_FALSE(AddAnotherValue(context, FieldType::Voice));
    EXPECT_EQ(ui.shown.back().text, "Cannot create a multiple entry with an empty string");
    ui.singleItemAnswers = {std::string("222")};
    EXPECT_TRUE(AddAnotherValue(context, FieldType::Voice));
    EXPECT_EQ(doc.GetEntry(ann)->GetPhoneArr(), (CStringList{"222", "111"}));
    EXPECT_EQ(ui.singleItemCaptions.back(), StringId::AddVoiceCaption);

    Show(context, ann);
    EXPECT_TRUE(RemoveShownValue(context, FieldType::Voice));
    EXPECT_EQ(doc.GetEntry(ann)->GetPhoneArr(), (CStringList{"111"}));

    // Nothing to add to with a group selected.
    ShowGroup(context, AddGroup("G"), {});
    ui.singleItemAnswers = {std::string("333")};
    EXPECT_FALSE(AddAnotherValue(context, FieldType::Fax));
    EXPECT_EQ(ui.shown.back().text, "Could not add multiple entry in this field");
}

TEST_F(EditCommandsTest, ValueCommandsHandTheChosenValueToTheAssistant) {
    CData many;
    many.SetName("Many");
    many.GetPhoneArr() = {"111", "222", ""};
    many.GetEmailArr() = {"a@x", "b@x"};
    const auto id = doc.AddEntry(std::move(many), false);
    const auto group = AddGroup("G");

    struct Case {
        const char* what;
        bool groupMode;
        int command;
        int expectedRun;  // 0: nothing runs
        std::string expectedValue;
        int expectedPost;
        const char* expectedMessage;
    };
    const Case cases[] = {
        {"the first value is the form's", false, 1034, 0, "", cmd::ID_DIAL, nullptr},
        {"the second number", false, 1035, cmd::ID_DIAL, "222", 0, nullptr},
        {"an empty value", false, 1036, 0, "", 0, nullptr},
        {"a number it lacks", false, 1040, 0, "", 0, "No voice number exists for this entry"},
        {"an address it lacks: silent", false, 1140, 0, "", 0, nullptr},
        {"a member's first address", true, 1134, cmd::ID_SEND_MAIL, "a@x", 0, nullptr},
        {"a member's second address", true, 1135, cmd::ID_SEND_MAIL, "b@x", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.shown.clear();
        ui.posted.clear();
        CommandContext context = Showing(id);
        if (c.groupMode) {
            ShowGroup(context, group, {id});
        }
        context.fields.voice = "shown";
        int ran = 0;
        std::string value;
        RunValueCommand(context, c.command, [&](int command, const CommandArgs& args) {
            ran = command;
            CommandContext assistant = Showing(id);
            assistant.fields.voice = "shown";
            assistant.value = args.value;
            value = ValueForCommand(assistant, InfoFor(*AssistantForCommand(command)).field);
        });
        EXPECT_EQ(ran, c.expectedRun);
        EXPECT_EQ(value, c.expectedValue);
        EXPECT_EQ(ui.posted,
                  c.expectedPost ? std::vector<int>{c.expectedPost} : std::vector<int>{});
        EXPECT_EQ(ui.shown.empty() ? std::string() : ui.shown[0].text,
                  c.expectedMessage ? c.expectedMessage : "");
    }
    // Without a chosen value an assistant takes what the form shows.
    auto context = Showing(id);
    context.fields.voice = "typed";
    EXPECT_EQ(ValueForCommand(context, FieldType::Voice), "typed");
    // The form's text was never touched by a value command.
    EXPECT_EQ(doc.GetEntry(id)->GetPhone(), "111");
}

TEST_F(EditCommandsTest, EachModeRunsItsAssistantOnADoubleClick) {
    const auto ann = Add("Ann");
    for (const AssistantInfo& info : Assistants()) {
        SCOPED_TRACE(info.tabLabel);
        const auto chosen = AssistantForModeCommand(info.modeCommand);
        ASSERT_TRUE(chosen.has_value());
        settings.nActiveView = static_cast<int>(*chosen);
        EXPECT_EQ(DirectoryDoubleClick(settings, ann), info.command);
        EXPECT_EQ(AssistantForCommand(info.command), info.assistant);
        // Its value commands reach it, the first and the fiftieth.
        EXPECT_EQ(RouteValueCommand(info.firstValueCommand)->assistant, info.assistant);
        EXPECT_EQ(RouteValueCommand(info.firstValueCommand + kValuesPerKind - 1)->index, 49u);
    }
    EXPECT_FALSE(AssistantForModeCommand(cmd::ID_DIAL).has_value());
    EXPECT_FALSE(RouteValueCommand(kGotoMemberCommand).has_value());
}

}  // namespace
}  // namespace orbly
