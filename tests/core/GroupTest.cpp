/*
 * Reads a group from fixed bytes and writes it back, so that both directions keep to one stored
 * layout.
 */
#include "core/Group.h"

#include <gtest/gtest.h>

#include "core/Archive.h"

namespace orbly {
namespace {

TEST(Group, SerializeLayoutKeepsDuplicateMembers) {
    // The length 24 is needed because the text holds zero bytes, at which a plain C string would
    // end: 4 for the id, 1 + 3 for the name, 4 for the count, 12 for the members.
    const std::string bytes(
        "\x11\x27\x00\x00"  // 10001
        "\x03"
        "Fam"                //
        "\x03\x00\x00\x00"   // three members
        "\x65\x00\x00\x00"   // 101
        "\x75\x00\x00\x00"   // 117
        "\x65\x00\x00\x00",  // 101 again
        24);
    platform::MemorySource source(bytes);
    CArchive in(source);
    CGroup group;
    group.Serialize(in);
    EXPECT_EQ(group.nID, 10001u);
    EXPECT_EQ(group.strName, "Fam");
    EXPECT_EQ(group.arrMembers, (std::vector<std::uint32_t>{101, 117, 101}));

    platform::MemorySink sink;
    CArchive out(sink);
    group.Serialize(out);
    out.Close();
    EXPECT_EQ(sink.Bytes(), bytes);
}

}  // namespace
}  // namespace orbly
