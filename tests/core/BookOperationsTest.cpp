/*
 * Exercises the document's editing operations on contacts and groups, judging each by its return
 * value, by the modified flag and by what the `ui` object recorded. The tests queue answers in
 * `ui` before the call that asks for them, and afterwards read back the questions, status texts
 * and sounds. The modified flag is cleared after the set-up wherever a test wants to see one
 * operation change it or leave it alone. Group editing runs through a scripted editor, so no real
 * dialog takes part.
 */
#include <gtest/gtest.h>
#include <functional>

#include "core/BookFixture.h"
#include "core/EventSounds.h"

namespace orbly {
namespace {

class BookOperations : public test::BookTest {};

// A group editor that does what the test tells it.
class FakeEditor final : public IGroupEditor {
public:
    using Run_t = std::function<bool(COBDoc&, std::uint32_t, std::optional<std::uint32_t>)>;
    explicit FakeEditor(Run_t run) : m_run(std::move(run)) {}
    bool Run(COBDoc& doc, std::uint32_t group, std::optional<std::uint32_t> member) override {
        return m_run(doc, group, member);
    }

private:
    // The callbacks below capture test locals by reference, so an editor must not outlive the test
    // body that made it.
    Run_t m_run;
};

TEST_F(BookOperations, AddingAskedOncePerStoredNameIgnoringCase) {
    // Set here and not left to the fixture, because the sound checks below mean something only
    // while sounds are on.
    settings.bSoundsOff = 0;
    CData first;
    first.SetName("John Smith");
    const std::uint32_t id = doc.AddEntry(std::move(first), true);
    ASSERT_TRUE(IsContactId(id));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ui.sounds, (std::vector<std::string>{GetSoundFileName(EventSound::Added)}));

    // Same name in other letter case: asked once; "&No" leaves the book as it was.
    doc.SetModifiedFlag(false);
    CData again;
    again.SetName("JOHN smith");
    ui.entryExistsAnswers = {false};
    // `std::move` only casts, so a refused add can leave the argument whole. The test depends on
    // this: the same object is offered again below, this time with the answer yes.
    EXPECT_EQ(doc.AddEntry(std::move(again), true), 0u);
    EXPECT_EQ(again.GetName(), "JOHN smith");  // still the caller's
    EXPECT_EQ(ui.entryExistsShown, (std::vector<std::string>{"John Smith"}));
    EXPECT_EQ(doc.Contacts().Count(), 1u);
    EXPECT_FALSE(doc.IsModified());

    // "&Yes" adds it; with two stored, the next one asks twice.
    ui.entryExistsAnswers = {true};
    EXPECT_NE(doc.AddEntry(std::move(again), false), 0u);
    CData third;
    third.SetName("john smith");
    // The list still holds questions from the earlier adds; without clearing it, the size check
    // would count those too.
    ui.entryExistsShown.clear();
    ui.entryExistsAnswers = {true, true};
    EXPECT_NE(doc.AddEntry(std::move(third), false), 0u);
    EXPECT_EQ(ui.entryExistsShown.size(), 2u);
    EXPECT_EQ(doc.Contacts().Count(), 3u);
    // The refused add passed true as well, so a sound takes both the flag and an entry that was
    // really stored.
    EXPECT_EQ(ui.sounds.size(), 1u);  // only the first asked for a sound
}

TEST_F(BookOperations, SoundsShutOffPlayNothing) {
    settings.bSoundsOff = 1;
    CData c;
    c.SetName("Quiet");
    // The same flag played a sound in the test above; here the setting overrides it.
    ASSERT_NE(doc.AddEntry(std::move(c), true), 0u);
    const auto group = AddGroup("G");
    ASSERT_TRUE(doc.AddToGroup(doc.Contacts().Ids()[0], group, false, false));
    EXPECT_TRUE(ui.sounds.empty());
}

TEST_F(BookOperations, DeletingAContactTakesItOutOfEveryGroup) {
    const auto ann = Add("Ann");
    const auto bob = Add("Bob");
    const auto g1 = AddGroup("One");
    const auto g2 = AddGroup("Two");
    doc.GetGroup(g1)->arrMembers = {bob, ann};
    // Ann stands in this group twice on purpose: taking out just the first occurrence would leave
    // {bob, ann} and fail the check below.
    doc.GetGroup(g2)->arrMembers = {ann, bob, ann};

    ui.answers = {MsgResult::No};
    EXPECT_FALSE(doc.DeleteEntry(ann));
    EXPECT_NE(doc.GetEntry(ann), nullptr);

    doc.SetModifiedFlag(false);
    ui.answers = {MsgResult::Yes};
    EXPECT_TRUE(doc.DeleteEntry(ann));
    EXPECT_EQ(ui.shown.back().text, "Are you sure you want to delete Ann");
    EXPECT_EQ(ui.shown.back().icon, MsgIcon::Question);
    EXPECT_EQ(ui.status.back(), "Deleted Ann from the Address Book");
    EXPECT_EQ(doc.GetEntry(ann), nullptr);
    EXPECT_EQ(doc.GetGroup(g1)->arrMembers, (std::vector<std::uint32_t>{bob}));
    EXPECT_EQ(doc.GetGroup(g2)->arrMembers, (std::vector<std::uint32_t>{bob}));
    EXPECT_TRUE(doc.IsModified());
    // An id that is no longer stored gives false, the same result as a refusal, so the return
    // value does not tell the two apart.
    EXPECT_FALSE(doc.DeleteEntry(ann));
}

TEST_F(BookOperations, GroupNamesAreCaseSensitive) {
    const auto friends = AddGroup("Friends");
    EXPECT_EQ(ui.status.back(), "Created a new group named Friends");
    EXPECT_TRUE(IsGroupId(friends));
    // An exact duplicate gives nullopt without any message, unlike a contact with a stored name,
    // where the user is asked. "friends" differs in case and so counts as a new name.
    EXPECT_EQ(doc.AddGroup("Friends"), std::nullopt);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_NE(doc.AddGroup("friends"), std::nullopt);
    EXPECT_EQ(doc.Groups().Count(), 2u);

    doc.SetModifiedFlag(false);
    doc.DeleteGroup(friends);
    EXPECT_EQ(ui.status.back(), "Deleted Friends from the Address Book");
    EXPECT_EQ(doc.GetGroup(friends), nullptr);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(BookOperations, AddToGroupTellsAndConfirms) {
    settings.bSoundsOff = 0;
    const auto ann = Add("Ann");
    const auto group = AddGroup("Club");
    // Neither an unknown group nor an unknown contact reaches the question: the list checked below
    // holds just "Ann/Club".
    EXPECT_FALSE(doc.AddToGroup(ann, 12345, true, true));
    EXPECT_FALSE(doc.AddToGroup(999, group, true, true));

    ui.dragAnswers = {false};
    EXPECT_FALSE(doc.AddToGroup(ann, group, true, true));
    EXPECT_EQ(ui.dragQuestions, (std::vector<std::string>{"Ann/Club"}));
    EXPECT_TRUE(doc.GetGroup(group)->arrMembers.empty());

    ui.dragAnswers = {true};
    EXPECT_TRUE(doc.AddToGroup(ann, group, true, true));
    EXPECT_EQ(ui.status.back(), "Added Ann into Club");
    // Exactly one sound, so neither the set-up nor the attempt that was answered with no played
    // anything.
    EXPECT_EQ(ui.sounds, (std::vector<std::string>{GetSoundFileName(EventSound::Group)}));

    EXPECT_FALSE(doc.AddToGroup(ann, group, false, true));  // silent
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(doc.AddToGroup(ann, group, true, true));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Ann is already in Club"}));
    EXPECT_EQ(doc.GetGroup(group)->arrMembers, (std::vector<std::uint32_t>{ann}));
}

TEST_F(BookOperations, GroupEditorHoldsSoundsOffAndReportsChanges) {
    const auto ann = Add("Ann");
    const auto group = AddGroup("Club");
    settings.bSoundsOff = 0;
    FakeEditor editor([&](COBDoc&, std::uint32_t select, std::optional<std::uint32_t> member) {
        // Looked at from inside the editor: `EditGroups` keeps sounds off while it runs and puts
        // back the earlier value, 0, before it returns.
        EXPECT_EQ(settings.bSoundsOff, 1);
        EXPECT_EQ(select, group);
        EXPECT_FALSE(member.has_value());
        return false;
    });
    EXPECT_FALSE(doc.EditGroups(editor, group));
    EXPECT_EQ(settings.bSoundsOff, 0);
    EXPECT_TRUE(doc.IsModified());  // already modified before: stays so

    doc.SetModifiedFlag(false);
    FakeEditor creator([&](COBDoc& d, std::uint32_t, std::optional<std::uint32_t> member) {
        EXPECT_EQ(member, ann);
        // No group is called "New" yet, so `AddGroup` returns a value and `*id` may be read. On a
        // duplicate name it would be nullopt.
        const auto id = d.AddGroup("New");
        return d.AddToGroup(*member, *id, false, false);
    });
    EXPECT_TRUE(doc.CreateNewGroup(creator, ann));
    EXPECT_TRUE(doc.IsModified());
}

TEST(EventSounds, FilesInTheProgramDirectory) {
    ::setenv("ORBLY_PROGRAM_DIR", "/opt/orbly", 1);
    EXPECT_EQ(GetSoundFileName(0), "/opt/orbly/Added.wav");
    EXPECT_EQ(GetSoundFileName(1), "/opt/orbly/Updated.wav");
    EXPECT_EQ(GetSoundFileName(2), "/opt/orbly/Group.wav");
    // Only 0 to 2 name a sound; the next number gives an empty string and not a path to the
    // directory.
    EXPECT_EQ(GetSoundFileName(3), "");
    ::unsetenv("ORBLY_PROGRAM_DIR");
}

}  // namespace
}  // namespace orbly
