/*
 * Pins down the walking order of the id table and what replacing and removing do to it.
 */
#include "core/IdTable.h"

#include <gtest/gtest.h>

namespace orbly {
namespace {

TEST(IdTable, WalksBucketsInOrderNewestFirst) {
    // The bucket numbers fit id / 16 modulo 17: 373 / 16 is 23, which leaves 6, the same as 101 /
    // 16.
    CIdTable<int> table;
    // 101 and 373 share bucket 6; 117 is bucket 7; 16 is bucket 1; 289 is bucket 1 too.
    for (const std::uint32_t id : {101u, 117u, 373u, 16u, 289u}) {
        table.SetAt(id, static_cast<int>(id));
    }
    EXPECT_EQ(table.Ids(), (std::vector<std::uint32_t>{289, 16, 373, 101, 117}));
    std::vector<int> walked;
    table.Walk([&](std::uint32_t, int v) { walked.push_back(v); });
    EXPECT_EQ(walked, (std::vector<int>{289, 16, 373, 101, 117}));
}

TEST(IdTable, ReplacingKeepsThePlaceAndRemovingForgets) {
    CIdTable<int> table;
    table.SetAt(101, 1);
    table.SetAt(373, 2);
    // 101 already sits behind the newer 373 in their bucket; a new value must not move it to the
    // front.
    table.SetAt(101, 3);
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_EQ(table.Ids(), (std::vector<std::uint32_t>{373, 101}));
    EXPECT_EQ(*table.Lookup(101), 3);
    EXPECT_TRUE(table.RemoveKey(373));
    EXPECT_FALSE(table.RemoveKey(373));
    EXPECT_EQ(table.Lookup(373), nullptr);
    EXPECT_EQ(table.Ids(), (std::vector<std::uint32_t>{101}));
    table.RemoveAll();
    EXPECT_TRUE(table.Empty());
    EXPECT_TRUE(table.Ids().empty());
}

}  // namespace
}  // namespace orbly
