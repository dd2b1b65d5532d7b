/*
 * Checks undo and redo by comparing the serialised book byte for byte, which also catches a
 * contact put back in the wrong place. Fill builds a book and switches the history on; a test then
 * changes the document directly and calls CommitStep, which records everything changed since the
 * last step as one step. UndoStep and RedoStep walk between those states, and the modified flag
 * must agree with the saved one. Further tests cover the limits on step count and memory, and a
 * long random sequence.
 */
#include "core/BookHistory.h"

#include <functional>
#include <random>

#include "core/Archive.h"
#include "core/BookFixture.h"
#include "core/MergeContacts.h"
#include "platform/ByteStream.h"
#include "support/TempDir.h"

namespace orbly::test {
namespace {

class BookHistoryTest : public BookTest {
protected:
    // A book of 200 contacts (about a dozen in each bucket of the table), three groups and the
    // two lists, as if just opened.
    void Fill() {
        settings.arrPrefixes = {"Dr.", "Mr."};
        settings.arrPostfixes = {"Jr."};
        for (int i = 0; i < 200; ++i) {
            CData c;
            c.SetName("Person " + std::to_string(i));
            c.GetPhoneArr() = {"555 01" + std::to_string(i), "555 02" + std::to_string(i)};
            if (i % 3 == 0) {
                c.GetEmailArr() = {"p" + std::to_string(i) + "@example.org"};
            }
            c.SetNotes(i % 7 == 0 ? "line one\r\nline two" : "");
            ids.push_back(doc.AddEntry(std::move(c), false));
        }
        // Every ninth contact, from the second (Friends), the fifth (Work) and the eighth (Club).
        for (const char* name : {"Friends", "Work", "Club"}) {
            const std::uint32_t group = AddGroup(name);
            // groups grows at the end of each round, so the start moves from 1 to 4 to 7. With a
            // stride of 9 the three groups share no contact, and ids[5], for example, is in none
            // of them.
            for (std::size_t i = 1 + 3 * groups.size(); i < ids.size(); i += 9) {
                doc.GetGroup(group)->arrMembers.push_back(ids[i]);
            }
            groups.push_back(group);
        }
        // The history starts only after the book is filled, so filling cannot be undone. Clearing
        // the flag makes this the saved state that undo has to find again.
        doc.EnableHistory(limit, budget);
        doc.SetModifiedFlag(false);
    }

    // The flush is needed before the sink is read, since the archive holds back output in its
    // buffer.
    std::string Bytes() {
        platform::MemorySink sink;
        CArchive ar(sink);
        doc.Serialize(ar);
        ar.Flush();
        return sink.Bytes();
    }

    // A contact from the middle of the walk, so that putting it back in the right place matters.
    std::uint32_t Middle() const { return doc.Contacts().Ids()[doc.Contacts().Count() / 2]; }

    // Fill passes these two to the history, so a test that wants other values sets them before
    // calling it.
    std::size_t limit = 1000;
    std::size_t budget = CBookHistory::kDefaultBudget;
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> groups;
};

TEST_F(BookHistoryTest, EachKindOfChangeUndoesToTheBytesBeforeAndRedoesToTheBytesAfter) {
    struct Case {
        const char* name;  // the step's expected name
        std::function<void()> change;
        // Left empty, the step gets its name from what changed; import and merge have to say what
        // they were.
        StepLabel label = {};
    };
    const Case cases[] = {
        {"Add Zoe Quinn", [this] { Add("Zoe Quinn", {"555 9999"}); }},
        // Names stored in Windows-1252 are named in UTF-8, as the menu shows them.
        {"Add Zo\xC3\xAB Bj\xC3\xB6rk", [this] { Add("Zo\xEB Bj\xF6rk", {"555 9998"}); }},
        {"New Group \xC3\x89quipe", [this] { AddGroup("\xC9quipe"); }},
        {"Edit Person 0",
         [this] {
             CData* c = doc.GetEntry(ids[0]);
             c->SetNotes("changed");
             CData::SetEntry(c->GetPhoneArr(), "555 020");  // the second number comes first
         }},
        {"Delete Person 100",
         [this] {
             // Person 100 is already in Friends (1 + 9 * 11), so this makes the contact a member
             // twice. Undo has to restore both places in the list as well as the record.
             const std::uint32_t id = ids[100];
             doc.GetGroup(groups[0])->arrMembers.push_back(id);
             ui.answers = {MsgResult::Yes};
             ASSERT_TRUE(doc.DeleteEntry(id));
         }},
        {"Add Person 5 to Friends",
         [this] { ASSERT_TRUE(doc.AddToGroup(ids[5], groups[0], false, false)); }},
        {"Remove Members from Work",
         [this] {
             // A copy, because RemoveMembers changes the list that the ids are taken from.
             const auto members = doc.GetGroup(groups[1])->arrMembers;
             doc.RemoveMembers(groups[1], {members[1], members[3]});
         }},
        {"New Group Family", [this] { AddGroup("Family"); }},
        {"Rename Group Neighbours", [this] { doc.GetGroup(groups[2])->strName = "Neighbours"; }},
        {"Delete Group Work", [this] { doc.DeleteGroup(groups[1]); }},
        {"Prefixes and Postfixes",
         [this] {
             settings.arrPrefixes.push_back("Mrs.");
             settings.arrPostfixes.clear();
         }},
        {"Import of 212 contacts",
         [this] {
             // 210 new contacts and the two existing ones changed below make the 212 in the step's
             // name.
             for (int i = 0; i < 210; ++i) {
                 Add("Imported " + std::to_string(i));
             }
             doc.GetEntry(ids[1])->GetEmailArr().push_back("merged@example.org");
             doc.GetEntry(ids[2])->SetNotes("merged note");
         },
         {StepKind::Import, {}}},
        {"Merge into Person Three",
         [this] {
             ASSERT_TRUE(ApplyMerge(doc, {ids[3], {ids[9], ids[150]}, "Person Three"}));
         },
         {StepKind::Merge, "Person Three"}},
        {"Delete 2 contacts",
         [this] {
             // Two removals before a single commit form one step, so one undo brings both contacts
             // back.
             doc.RemoveEntry(Middle());
             doc.RemoveEntry(ids[0]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh book. ids and groups must be emptied too, because Fill
        // picks members from ids and derives its starting offset from the size of groups.
        doc.DeleteContents();
        ids.clear();
        groups.clear();
        Fill();
        const std::string before = Bytes();

        c.change();
        ASSERT_TRUE(doc.CommitStep(c.label));
        const std::string after = Bytes();
        // Without a real difference, the comparisons after undo and redo would prove nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(doc.History().UndoName(), c.name);

        ASSERT_TRUE(doc.UndoStep().has_value());
        EXPECT_EQ(Bytes(), before);
        // Undo has come back to the state in which Fill cleared the flag.
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.History().RedoName(), c.name);

        ASSERT_TRUE(doc.RedoStep().has_value());
        EXPECT_EQ(Bytes(), after);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_FALSE(doc.CommitStep()) << "nothing changed since";
    }
}

TEST_F(BookHistoryTest, TheModifiedFlagFollowsTheSavedState) {
    TempDir dir;
    Fill();
    EXPECT_FALSE(doc.History().CanUndo());

    Add("Ann Lee");
    doc.CommitStep();
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("book.adr")));
    const std::string saved = ReadFile(dir.File("book.adr"));
    const std::uint32_t bob = Add("Bob Lee");  // not committed: undo records it, then takes it back
    EXPECT_TRUE(doc.IsModified());

    // UndoStep returns the id of the contact concerned, here the one just taken away.
    EXPECT_EQ(doc.UndoStep(), bob);
    EXPECT_FALSE(doc.IsModified()) << "back at the saved state";
    // The file and the serialised document are the same bytes, so the saved file can serve as the
    // reference.
    EXPECT_EQ(Bytes(), saved);

    doc.UndoStep();  // before Ann Lee: unlike the file
    EXPECT_TRUE(doc.IsModified());
    doc.RedoStep();
    EXPECT_FALSE(doc.IsModified());

    // A new change after an undo ends the redo; the saved state stays reachable by undo.
    Add("Cy Lee");
    // The redo above had returned to the saved state, so Cy Lee is one step beyond it and a single
    // undo gets back.
    doc.CommitStep();
    EXPECT_FALSE(doc.History().CanRedo());
    doc.UndoStep();
    EXPECT_FALSE(doc.IsModified());

    // Opening a book forgets the history.
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("book.adr")));
    EXPECT_FALSE(doc.History().CanUndo());
    EXPECT_FALSE(doc.History().CanRedo());
}

TEST_F(BookHistoryTest, TheOldestStepsGoBeyondTheLimit) {
    limit = 3;
    Fill();
    const std::string start = Bytes();
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        Add(name);
        doc.CommitStep();
    }
    // Five steps were committed and the limit is three, so the steps for A and B have been
    // dropped.
    EXPECT_EQ(doc.History().StepCount(), 3u);
    int undone = 0;
    while (doc.UndoStep()) {
        ++undone;
    }
    EXPECT_EQ(undone, 3);
    // Undo takes away E, D and C only: 200 contacts from Fill and two more remain.
    EXPECT_EQ(doc.Contacts().Count(), 202u) << "A and B stay";
    EXPECT_NE(Bytes(), start);
    EXPECT_TRUE(doc.IsModified()) << "the saved state is no longer reachable";
}

// Steps that each change the whole book fill the memory budget: the oldest go, and the ones
// kept still undo exactly.
TEST_F(BookHistoryTest, TheOldestStepsGoBeyondTheMemoryBudget) {
    budget = 1u << 20;  // about three of these steps
    Fill();
    // states[k] is the book after k steps, with the filled book at 0.
    std::vector<std::string> states = {Bytes()};
    for (int step = 0; step < 20; ++step) {
        doc.Contacts().Walk([step](std::uint32_t, CData& c) {
            c.SetNotes("step " + std::to_string(step) + std::string(400, '.'));
        });
        doc.SetModifiedFlag();
        doc.CommitStep();
        states.push_back(Bytes());
        // The budget must hold after every commit, not just at the end.
        EXPECT_LE(doc.History().StepBytes(), budget);
    }
    const std::size_t kept = doc.History().StepCount();
    EXPECT_GE(kept, 1u);
    EXPECT_LT(kept, 20u);
    for (std::size_t undone = 1; undone <= kept; ++undone) {
        ASSERT_TRUE(doc.UndoStep());
        // After 20 steps there are 21 states, so the first undo must give states[19] and the next
        // states[18].
        EXPECT_EQ(Bytes(), states[states.size() - 1 - undone]) << undone;
    }
    // Once the kept steps are used up, undo does nothing and returns an empty value.
    EXPECT_FALSE(doc.UndoStep());
}

TEST_F(BookHistoryTest, ARandomThousandChangesUndoToTheOriginalBytes) {
    Fill();
    const std::string original = Bytes();
    // The fixed seed makes a failing sequence repeatable.
    std::mt19937 random(19981218);
    // Both ends of the distribution are included, hence n - 1. n must not be 0, since the
    // subtraction would wrap around.
    const auto pick = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const auto anyContact = [&] {
        const auto all = doc.Contacts().Ids();
        return all[pick(all.size())];
    };
    // Returns 0 when no groups are left, which the callers below test before using the id.
    const auto anyGroup = [&]() -> std::uint32_t {
        const auto all = doc.Groups().Ids();
        return all.empty() ? 0 : all[pick(all.size())];
    };
    int made = 0;
    // Counts committed steps only. The target equals the history's limit of 1000, so no step is
    // dropped for number and the original book stays within reach of undo.
    while (made < 1000) {
        switch (pick(10)) {
            case 0:
            case 1:
                Add("Added " + std::to_string(made), {std::to_string(made)});
                break;
            case 2:
                doc.RemoveEntry(anyContact());
                break;
            case 3: {
                CData* c = doc.GetEntry(anyContact());
                c->GetEmailArr().push_back("e" + std::to_string(made) + "@x.org");
                // Moves the last number to the front, or gives a contact without numbers its first
                // one.
                CData::SetEntry(c->GetPhoneArr(),
                                c->GetPhoneArr().empty() ? "1" : c->GetPhoneArr().back());
                break;
            }
            case 4:
                if (const auto g = anyGroup()) {
                    doc.AddToGroup(anyContact(), g, false, false);
                }
                break;
            case 5:
                if (const auto g = anyGroup(); g && !doc.GetGroup(g)->arrMembers.empty()) {
                    doc.RemoveMembers(g, {doc.GetGroup(g)->arrMembers.front()});
                }
                break;
            case 6:
                if (pick(2) == 0) {
                    doc.AddGroup("Group " + std::to_string(made));
                } else if (const auto g = anyGroup()) {
                    doc.DeleteGroup(g);
                }
                break;
            case 7:
                settings.arrPrefixes.push_back("T" + std::to_string(made));
                break;
            case 8: {
                const std::uint32_t keep = anyContact();
                const std::uint32_t other = anyContact();
                // Both draws may hit the same contact. Nothing is merged then, CommitStep finds no
                // change and the loop draws again.
                if (keep != other) {
                    ApplyMerge(doc, {keep, {other}, ""});
                }
                break;
            }
            case 9:
                // Undo and redo in the middle of the sequence; a change after an undo ends the
                // redo.
                doc.UndoStep();
                if (pick(2) == 0) {
                    doc.RedoStep();
                }
                // Goes on with the while loop and skips the commit, so undo and redo do not count
                // as changes made.
                continue;
        }
        if (doc.CommitStep()) {
            ++made;
        }
    }
    // The loop can only end on a commit, which leaves nothing to redo. This is therefore the
    // newest state, the one that redoing every step must reach.
    const std::string last = Bytes();
    while (doc.UndoStep()) {
    }
    EXPECT_EQ(Bytes(), original);
    // All the way back is also the state Fill marked as unmodified.
    EXPECT_FALSE(doc.IsModified());
    while (doc.RedoStep()) {
    }
    EXPECT_EQ(Bytes(), last);
}

}  // namespace
}  // namespace orbly::test
