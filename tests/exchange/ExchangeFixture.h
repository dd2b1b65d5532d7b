// A book with a scripted user and a temporary folder, for the exchange tests.
#pragma once

#include <gtest/gtest.h>

#include "core/OBDoc.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::test {

// Every test gets a new fixture, so books, messages and files never carry over from one test to
// the next.
class ExchangeTest : public testing::Test {
protected:
    // Puts the contact straight into the store under a newly issued identifier and returns that
    // identifier, so nothing is asked even for a name already present.
    std::uint32_t Add(const std::string& name, CStringList voice = {}, CStringList postal = {},
                      const std::string& notes = "") {
        CData c;
        c.SetName(name);
        c.GetPhoneArr() = std::move(voice);
        c.GetAddressArr() = std::move(postal);
        c.SetNotes(notes);
        const auto id = doc.GetUniqueID(RecordKind::Contact);
        doc.Contacts().SetAt(*id, std::move(c));
        return *id;
    }
    std::string Data(const std::string& name) const {
        return ReadFile(std::string(ORBLY_TEST_DATA) + "/exchange/" + name);
    }

    TempDir dir;
    // The order of these members matters: settings takes its file path from dir, and doc is built
    // on settings and ui, so each must be declared after what it uses.
    CSettings settings{dir.File("ob.opt")};
    ScriptedUi ui;
    COBDoc doc{settings, ui};
};

}  // namespace orbly::test
