/*
 * Checks how several contacts become one. The fixture fills a book, a MergePlan names the contact
 * to keep, the ones to fold in and the resulting name, and the merge code previews, checks or
 * applies that plan. A good plan must combine the values and repair the group lists, while a bad
 * plan must leave the book as it was. The last test drives the same merge through the undo history
 * and the status bar.
 */
#include "core/MergeContacts.h"

#include "core/BookFixture.h"

namespace orbly::test {
namespace {

class MergeContactsTest : public BookTest {
protected:
    std::uint32_t Contact(const std::string& name, CStringList phones, CStringList emails,
                          const std::string& notes = "", CStringList addresses = {}) {
        CData c;
        c.SetName(name);
        c.GetPhoneArr() = std::move(phones);
        c.GetEmailArr() = std::move(emails);
        c.GetAddressArr() = std::move(addresses);
        c.SetNotes(notes);
        // Assigning replaces the list, so every call starts with exactly one scripted answer,
        // whether or not the previous contact used its own.
        ui.entryExistsAnswers = {true};
        return doc.AddEntry(std::move(c), false);
    }
};

TEST_F(MergeContactsTest, TheKeptContactTakesEveryValueOnceAndTheOthersGo) {
    const auto ann = Contact("Ann Lee", {"+44 20 7946 0000", "555 1234"}, {"ann@x.org"},
                             "Met at the fair", {"1 High St\r\nLeeds"});
    const auto lee =
        Contact("Lee, Ann", {"020-7946-0000", "555 9876"}, {"ANN@X.ORG", "ann.lee@work.org"},
                "met at the fair", {"1 High St\r\n Leeds"});
    const auto annie = Contact("Annie", {"555 9876"}, {"annie@home.org"}, "Likes tea");
    const auto bob = Contact("Bob", {}, {});
    const auto friends = AddGroup("Friends");
    const auto work = AddGroup("Work");
    const auto club = AddGroup("Club");
    // Three of the four members end up as one contact, so this list must shrink to bob and lee;
    // the other two groups hold no contact that goes and must keep their order.
    doc.GetGroup(friends)->arrMembers = {bob, lee, ann, annie};
    doc.GetGroup(work)->arrMembers = {lee, bob};
    doc.GetGroup(club)->arrMembers = {bob};

    const MergePlan plan{lee, {ann, annie}, "Ann Lee"};
    // Taken before the merge, because ann and annie are no longer in the book afterwards.
    const CData preview = MergedContact(doc, plan);
    ASSERT_TRUE(ApplyMerge(doc, plan));

    const CData* merged = doc.GetEntry(lee);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetName(), "Ann Lee");
    // The kept contact's values first, then the others' new ones; "+44 20 7946 0000" is the
    // kept "020-7946-0000", the address differs only in a blank, the email only in case.
    EXPECT_EQ(merged->GetPhoneArr(), (CStringList{"020-7946-0000", "555 9876", "555 1234"}));
    EXPECT_EQ(merged->GetEmailArr(),
              (CStringList{"ANN@X.ORG", "ann.lee@work.org", "annie@home.org"}));
    EXPECT_EQ(merged->GetAddressArr(), (CStringList{"1 High St\r\n Leeds"}));
    // Ann's note differs from the kept one only in case and is dropped; Annie's is new and follows
    // on its own line.
    EXPECT_EQ(merged->GetNotes(), "met at the fair\r\nLikes tea");
    EXPECT_EQ(preview.GetPhoneArr(), merged->GetPhoneArr());

    EXPECT_EQ(doc.GetEntry(ann), nullptr);
    EXPECT_EQ(doc.GetEntry(annie), nullptr);
    EXPECT_EQ(doc.Contacts().Count(), 2u);
    using Ids = std::vector<std::uint32_t>;
    EXPECT_EQ(doc.GetGroup(friends)->arrMembers, (Ids{bob, lee})) << "once, where the first stood";
    EXPECT_EQ(doc.GetGroup(work)->arrMembers, (Ids{lee, bob}));
    EXPECT_EQ(doc.GetGroup(club)->arrMembers, (Ids{bob}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MergeContactsTest, APlanThatDoesNotFitTheBookChangesNothing) {
    const auto ann = Contact("Ann", {"1"}, {});
    const auto bob = Contact("Bob", {"2"}, {});
    // Adding the contacts may have marked the book as modified, so the flag is cleared to let the
    // last check speak for the refused merges alone.
    doc.SetModifiedFlag(false);
    const struct {
        MergePlan plan;
        const char* problem;
    } cases[] = {
        {{ann, {}, ""}, "no contacts to merge"},
        {{ann, {999}, ""}, "999 is not in the book"},
        {{12345, {bob}, ""}, "12345 is not in the book"},
        {{ann, {bob, bob}, ""}, "named twice"},
        {{ann, {ann}, ""}, "named twice"},
    };
    // The problem is only part of the message, hence the search. In the last case the kept contact
    // is also listed to be folded in, which counts as naming it twice.
    for (const auto& c : cases) {
        EXPECT_NE(CheckMergePlan(doc, c.plan).find(c.problem), std::string::npos)
            << CheckMergePlan(doc, c.plan);
        EXPECT_FALSE(ApplyMerge(doc, c.plan));
    }
    EXPECT_EQ(doc.Contacts().Count(), 2u);
    EXPECT_FALSE(doc.IsModified());
}

// The merge the Find Duplicates window makes: one step to undo, named after the kept contact,
// and the status bar says what became of whom; undoing brings every contact back.
TEST_F(MergeContactsTest, AMergeAsTheUserMakesItIsOneStep) {
    doc.EnableHistory();
    const auto ann = Contact("Ann Lee", {"555 1234"}, {});
    const auto lee = Contact("Lee, Ann", {"555 9876"}, {});
    doc.CommitStep();
    // The history was closed after the two additions, so undoing takes back the merge alone and
    // the count returns to 2, not 0. The empty name in the plan leaves the kept contact's own name
    // in place.
    ASSERT_TRUE(MergeAsStep(doc, {ann, {lee}, ""}));
    EXPECT_EQ(doc.History().UndoName(), "Merge into Ann Lee");
    ASSERT_FALSE(ui.status.empty());
    EXPECT_NE(ui.status.back().find("Ann Lee"), std::string::npos) << ui.status.back();
    EXPECT_EQ(doc.Contacts().Count(), 1u);
    doc.UndoStep();
    EXPECT_EQ(doc.Contacts().Count(), 2u);
    EXPECT_FALSE(MergeAsStep(doc, {ann, {999}, ""}));
}

}  // namespace
}  // namespace orbly::test
