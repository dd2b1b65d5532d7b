// Merging a contact both sides changed against the card they last agreed on: each side's change
// is kept, and only the same value changed differently on both sides is a conflict.
#include <gtest/gtest.h>

#include "sync/ThreeWayMerge.h"

namespace orbly::test {
namespace {

// Runs the merge first on bare string lists and then on whole contacts. The list cases are rows of
// a table, each giving base, local and remote with the merged list and conflict flag they must
// produce. The contact test starts both sides as copies of one base, edits them apart, and merges
// twice, the second time after one more local edit that makes the names clash.
CStringList List(std::initializer_list<const char*> values) {
    CStringList list;
    for (const char* value : values) {
        list.emplace_back(value);
    }
    return list;
}

TEST(ThreeWayMergeTest, EachSidesChangeAgainstTheBaseIsKept) {
    // The expected order counts too: with base 111, local 111, 222 and remote 555, the replacement
    // takes the place of 111 and the local addition follows, giving 555, 222. Values differing
    // only in case count as the same, and the local spelling a@x stays. On a conflict both values
    // are kept, local first.
    const struct {
        const char* what;
        CStringList base, local, remote, merged;
        bool conflict;
    } cases[] = {
        {"replaced there", List({"111"}), List({"111"}), List({"555"}), List({"555"}), false},
        {"replaced there, added here", List({"111"}), List({"111", "222"}), List({"555"}),
         List({"555", "222"}), false},
        {"removed here, unchanged there", List({"111", "222"}), List({"222"}), List({"111", "222"}),
         List({"222"}), false},
        {"removed here, added there", List({"111", "222"}), List({"222"}),
         List({"111", "222", "333"}), List({"222", "333"}), false},
        {"removed on both sides", List({"111", "222"}), List({"222"}), List({"222"}), List({"222"}),
         false},
        {"the same value added on both sides", List({}), List({"a@x"}), List({"A@x"}),
         List({"a@x"}), false},
        {"replaced differently on both sides", List({"111"}), List({"222"}), List({"333"}),
         List({"222", "333"}), true},
        {"replaced alike on both sides", List({"111"}), List({"222"}), List({"222"}), List({"222"}),
         false},
    };
    for (const auto& c : cases) {
        const sync::ListMerge merged = sync::MergeList(c.base, c.local, c.remote);
        EXPECT_EQ(merged.values, c.merged) << c.what;
        EXPECT_EQ(merged.conflict, c.conflict) << c.what;
    }
}

TEST(ThreeWayMergeTest, AContactMergesNameNotesLineByLineAndGroups) {
    CData base;
    base.SetName("Ola Nordmann");
    base.GetPhoneArr() = List({"+47 171 1111111"});
    base.SetNotes("Acme, Sales\r\nEngineer\r\nLikes tea");
    // Copied only once the base is filled, so the edits that follow are the sole differences from
    // it.
    CData local = base;
    local.GetEmailArr() = List({"ola@example.org"});
    local.SetNotes("Acme, Sales\r\nEngineer\r\nLikes tea\r\nMet in Oslo");
    CData remote = base;
    remote.SetName("Ola Nordmann Jr");
    remote.GetPhoneArr() = List({"+47 171 5555555"});
    remote.SetNotes("Acme, Sales\r\nManager\r\nLikes tea");
    const std::vector<std::string> baseGroups{"Family", "Work"}, localGroups{"Work"},
        remoteGroups{"Family", "Oslo", "Work"};

    const sync::ContactMerge merged =
        sync::MergeContact({base, baseGroups}, {local, localGroups}, {remote, remoteGroups});
    EXPECT_EQ(merged.contact.GetName(), "Ola Nordmann Jr");
    EXPECT_EQ(merged.contact.GetPhoneArr(), List({"+47 171 5555555"}));
    EXPECT_EQ(merged.contact.GetEmailArr(), List({"ola@example.org"}));
    EXPECT_EQ(merged.contact.GetNotes(), "Acme, Sales\r\nManager\r\nLikes tea\r\nMet in Oslo");
    // Family goes because the local side dropped it, and Oslo comes from the remote side.
    EXPECT_EQ(merged.categories, (std::vector<std::string>{"Oslo", "Work"}));
    // Both sides changed the notes, but on different lines: remote the second, local a new fourth.
    EXPECT_FALSE(merged.conflict);

    // The name changed differently on both sides: the local one stays, and it is a conflict.
    local.SetName("Ola N.");
    const sync::ContactMerge clash =
        sync::MergeContact({base, baseGroups}, {local, localGroups}, {remote, remoteGroups});
    EXPECT_EQ(clash.contact.GetName(), "Ola N.");
    EXPECT_TRUE(clash.conflict);
}

}  // namespace
}  // namespace orbly::test
