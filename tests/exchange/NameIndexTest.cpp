#include "exchange/NameIndex.h"

#include <gtest/gtest.h>

#include "core/TextCompare.h"
#include "support/ScriptedUi.h"

namespace orbly::exchange {
namespace {

// The namesakes an import asks about come in the book's walk order, also after the import has
// added more of them, whichever buckets their identifiers fall in.
TEST(NameIndex, NamesakesFollowTheWalkOrderAsContactsAreAdded) {
    CSettings settings("/dev/null");
    test::ScriptedUi ui;
    ui.entryExistsAnswers.assign(1000, true);  // "Yes": add the namesake
    COBDoc doc(settings, ui);
    for (const std::uint32_t id : {101u, 400u, 117u, 9000u}) {
        CData c;
        c.SetName(id == 400 ? "Bob" : "ann lee");
        doc.Contacts().SetAt(id, std::move(c));
    }
    CNameIndex index(doc);
    for (int i = 0; i < 40; ++i) {
        CData c;
        c.SetName(i % 3 == 0 ? "Bob" : "Ann Lee");
        ASSERT_NE(AddIndexed(doc, index, std::move(c)), 0u);
    }
    for (const char* name : {"ANN LEE", "bob", "Nobody"}) {
        SCOPED_TRACE(name);
        std::vector<std::uint32_t> walked;
        const std::string key = FoldCaseKey(name);
        doc.Contacts().Walk([&](std::uint32_t id, const CData& c) {
            if (FoldCaseKey(c.GetName().Bytes()) == key) {
                walked.push_back(id);
            }
        });
        EXPECT_EQ(index.Find(name), walked);
    }
}

}  // namespace
}  // namespace orbly::exchange
