#include "core/BookSearch.h"

#include <gtest/gtest.h>

#include "core/BookFixture.h"

namespace orbly {
namespace {

class BookSearchTest : public test::BookTest {};

TEST_F(BookSearchTest, SearchesInAlphabeticalOrderAndStartsOverAfterTheLast) {
    const auto zoe = Add("zoe", {"555 100"});
    const auto adam = Add("Adam", {"555 200", "999"});
    const auto gone = Add("Bea", {"555 300"});
    CBookSearch search;
    search.PrepareSearchIndex(doc);
    EXPECT_EQ(search.Index(), (std::vector<std::uint32_t>{adam, gone, zoe}));
    ui.answers.push_back(MsgResult::Yes);
    doc.DeleteEntry(gone);  // deleted since the index was built: skipped
    EXPECT_EQ(search.FindNext(doc, FindField::Phone, "555"), adam);
    EXPECT_EQ(search.FindNext(doc, FindField::Phone, "555"), zoe);
    EXPECT_EQ(search.FindNext(doc, FindField::Phone, "555"), std::nullopt);
    EXPECT_EQ(search.FindNext(doc, FindField::Phone, "555"), adam);  // from the start again

    // A list match moves the value to the front.
    search.StartSearch();
    EXPECT_EQ(search.FindNext(doc, FindField::Phone, "99"), adam);
    EXPECT_EQ(doc.GetEntry(adam)->GetPhoneArr(), (CStringList{"999", "555 200"}));
    // Going on from there with another field: the name search continues behind Adam.
    EXPECT_EQ(search.FindNext(doc, FindField::Name, "ZO"), zoe);
}

}  // namespace
}  // namespace orbly
