// A document with a scripted user, for tests of the book's operations.
#pragma once

#include <gtest/gtest.h>

#include "core/OBDoc.h"
#include "support/ScriptedUi.h"

namespace orbly::test {

class BookTest : public testing::Test {
protected:
    // A refused contact is reported as a failure but does not stop the test; the caller then gets
    // 0.
    std::uint32_t Add(const std::string& name, CStringList voice = {}) {
        CData c;
        c.SetName(name);
        c.GetPhoneArr() = std::move(voice);
        const std::uint32_t id = doc.AddEntry(std::move(c), false);
        EXPECT_NE(id, 0u) << name;
        return id;
    }
    std::uint32_t AddGroup(const std::string& name) {
        const auto id = doc.AddGroup(name);
        EXPECT_TRUE(id.has_value()) << name;
        return id.value_or(0);
    }

    // Must stay above doc, which keeps using settings and ui after construction: members are built
    // in this order and destroyed in reverse.
    CSettings settings;
    ScriptedUi ui;
    COBDoc doc{settings, ui};
};

}  // namespace orbly::test
