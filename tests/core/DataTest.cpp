/*
 * Checks the contact record, which keeps a list for each kind of value and treats the first
 * element as the primary one. Setting and searching reorder these lists, merging appends to them,
 * and the comparisons differ in whether they look at every value or just the primary ones.
 * `Serialize` both writes and reads, depending on whether the archive was made from a sink or a
 * source; the tests close the writing archive before they take the sink's bytes.
 */
#include "core/Data.h"

#include <gtest/gtest.h>

#include "core/Archive.h"

namespace orbly {
namespace {

using List = CStringList;
using namespace std::string_literals;

// An empty value removes the front element, a stored value moves to the front, and an unknown one
// is inserted there. So "b" turns {a, b, c} into {b, a, c}, and nothing is listed twice.
TEST(Data, SetEntryMakesThePrimaryValue) {
    struct Case {
        List before;
        std::string value;
        List after;
    };
    const Case cases[] = {
        {{}, "", {}},
        {{"a", "b"}, "", {"b"}},
        {{"a", "b", "c"}, "b", {"b", "a", "c"}},
        {{"a", "b"}, "x", {"x", "a", "b"}},
        {{"a", "b"}, "a", {"a", "b"}},
        {{"a", "b"}, "A", {"A", "a", "b"}},  // exact comparison
        {{}, "x", {"x"}},
    };
    for (const auto& c : cases) {
        // `SetEntry` changes the list in place, so each case works on a copy.
        List list = c.before;
        CData::SetEntry(list, c.value);
        EXPECT_EQ(list, c.after) << "value " << c.value;
    }
}

TEST(Data, SetDataAndGetDataUseThePrimaryValues) {
    CData c;
    c.GetPhoneArr() = {"1", "2"};
    c.SetData("Ann", "2", "f", "e", "addr", "n", "u");
    EXPECT_EQ(c.GetPhoneArr(), (List{"2", "1"}));
    StoredText name, voice, fax, email, address, notes, url;
    // Notes come before the web address here, as in `SetData`. All seven values differ, so two
    // swapped arguments would show up.
    c.GetData(name, voice, fax, email, address, notes, url);
    EXPECT_EQ((List{name, voice, fax, email, address, notes, url}),
              (List{"Ann", "2", "f", "e", "addr", "n", "u"}));
}

TEST(Data, JoinedAndPrimaryValues) {
    CData c;
    EXPECT_EQ(c.GetPhones(), "");
    EXPECT_EQ(c.GetPhone(), "");
    c.GetPhoneArr() = {"1", "2"};
    c.GetURLArr() = {"w"};
    EXPECT_EQ(c.GetPhones(), "1, 2");
    EXPECT_EQ(c.GetPhone(), "1");
    EXPECT_EQ(c.GetURLs(), "w");
}

TEST(Data, ComparisonsLookAtDifferentThings) {
    CData a;
    a.SetName("Ann");
    a.GetPhoneArr() = {"1"};
    CData b = a;
    b.GetPhoneArr() = {"1", "2"};
    EXPECT_TRUE(a == b);  // every value of a is in b
    EXPECT_FALSE(b == a);
    EXPECT_TRUE(a.CompareDisplayEntries(b));  // only the primary values count
    // The same two values in another order: the primary one is now "2" instead of "1", so the
    // displayed entries differ.
    b.GetPhoneArr() = {"2", "1"};
    EXPECT_FALSE(a.CompareDisplayEntries(b));
    b = a;
    b.SetNotes("x");
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a.CompareDisplayEntries(b));
}

TEST(Data, SearchMovesTheFirstMatchToTheFront) {
    CData c;
    c.GetAddressArr() = {"1 High Road", "12 Main Street", "9 main st"};
    EXPECT_TRUE(c.SearchAddress("main"));
    // The third address matches too, but only the first match moves, and the rest keep their
    // order.
    EXPECT_EQ(c.GetAddressArr(), (List{"12 Main Street", "1 High Road", "9 main st"}));
    EXPECT_FALSE(c.SearchPhone("5"));
    EXPECT_FALSE(c.SearchAddress("nowhere"));
    EXPECT_EQ(c.GetAddress(), "12 Main Street");
}

TEST(Data, MergeFieldIgnoresSpacesLineBreaksAndCase) {
    List target = {"+1 555 0100", "12 Main St\r\nSpringfield"};
    // Without spaces, line breaks and case, both addresses read "12mainstspringfield", so nothing
    // is added and the result is false.
    EXPECT_FALSE(CData::MergeField({"+15550100", "12 MAIN ST springfield"}, target));
    // The second value equals the first once its trailing space is ignored. It is also compared
    // with what this call has just added, so the number is stored once.
    EXPECT_TRUE(CData::MergeField({"+1 555 0199", "+1 555 0199 "}, target));
    EXPECT_EQ(target, (List{"+1 555 0100", "12 Main St\r\nSpringfield", "+1 555 0199"}));
}

TEST(Data, MergeAppendsValuesAndDifferentNotes) {
    CData a;
    a.SetName("Ann");
    a.SetNotes("A");
    a.GetEmailArr() = {"a@x"};
    CData b;
    b.SetName("Someone else");
    b.SetNotes("a");
    // False means that nothing was added. The other contact's different name does not count, as a
    // merge leaves the name alone.
    EXPECT_FALSE(a.Merge(b));  // notes differ only in case
    EXPECT_EQ(a.GetNotes(), "A");
    b.SetNotes("B");
    b.GetEmailArr() = {"A@X", "b@x"};
    EXPECT_TRUE(a.Merge(b));
    EXPECT_EQ(a.GetNotes(), "A\r\nB");  // on a line of its own, never glued on
    EXPECT_EQ(a.GetEmailArr(), (List{"a@x", "b@x"}));
    EXPECT_EQ(a.GetName(), "Ann");
}

TEST(Data, MaxRowsRequired) {
    CData c;
    c.GetFaxArr() = {"1", "2", "3"};
    // The second flag turns on fax. The result stays at 1 for an empty list, and even with no flag
    // set.
    EXPECT_EQ(c.GetMaxRowsRequired(true, false, false, false, false), 1);
    EXPECT_EQ(c.GetMaxRowsRequired(true, true, false, false, false), 3);
    EXPECT_EQ(c.GetMaxRowsRequired(false, false, false, false, false), 1);
}

TEST(Data, SerializeWritesNotesBetweenPostalAndWeb) {
    CData c;
    c.SetName("N");
    c.GetPhoneArr() = {"v1", "v2"};
    c.GetAddressArr() = {"p"};
    c.SetNotes("x");
    c.GetURLArr() = {"w"};
    platform::MemorySink sink;
    CArchive out(sink);
    c.Serialize(out);
    out.Close();
    // A list is a four-byte count, low byte first, and each string follows a one-byte length. The
    // `s` suffix applies to the whole joined literal and is needed for its zero bytes: a
    // conversion from `const char*` would stop at the first one.
    const std::string expected =
        "\x01N"                         // name
        "\x02\x00\x00\x00\x02v1\x02v2"  // voice
        "\x00\x00\x00\x00"              // fax
        "\x00\x00\x00\x00"              // email
        "\x01\x00\x00\x00\x01p"         // postal
        "\x01x"                         // notes
        "\x01\x00\x00\x00\x01w"s;       // web
    EXPECT_EQ(sink.Bytes(), expected);

    platform::MemorySource source(sink.Bytes());
    CArchive in(source);
    CData back;
    back.Serialize(in);
    // Compared both ways, because == only asks whether the left side's values are found on the
    // right. The phone lists are then compared directly, which also covers their order.
    EXPECT_TRUE(back == c && c == back);
    EXPECT_EQ(back.GetPhoneArr(), c.GetPhoneArr());
}

TEST(Data, EmptyListsLoadEmpty) {
    CData c;
    c.SetName("Only a name");
    platform::MemorySink sink;
    CArchive out(sink);
    c.Serialize(out);
    out.Close();
    platform::MemorySource source(sink.Bytes());
    CArchive in(source);
    CData back;
    back.Serialize(in);
    for (const auto& value :
         {back.GetPhone(), back.GetFax(), back.GetEmail(), back.GetURL(), back.GetAddress()}) {
        EXPECT_EQ(value, "");
    }
    // The getters return "" for an empty list, but a list holding one empty string would look the
    // same, so the lists themselves are checked.
    EXPECT_TRUE(back.GetPhoneArr().empty() && back.GetAddressArr().empty());
}

}  // namespace
}  // namespace orbly
