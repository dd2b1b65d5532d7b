// The typing history of a field: which changes make one step, and what Undo gives back.
#include "core/TextUndo.h"

#include <gtest/gtest.h>

namespace orbly {
namespace {

// Types `keys` into `text` at its end one key at a time ('<' is Backspace), recording each
// change as the field reports it.
std::wstring Type(CTextUndo& undo, std::wstring text, const std::wstring& keys) {
    for (const wchar_t key : keys) {
        std::wstring after = text;
        if (key == L'<') {
            if (!after.empty()) {
                after.pop_back();
            }
        } else {
            after.push_back(key);
        }
        undo.Record(text, after);
        text = after;
    }
    return text;
}

TEST(TextUndoTest, UndoTakesBackAWordOrARunOfDeletionsAtATime) {
    struct Case {
        const wchar_t* keys;
        std::vector<std::wstring> undone;  // the text after each Undo, until none is left
    };
    const Case cases[] = {
        {L"Ann", {L""}},
        {L"Ann Lee", {L"Ann ", L""}},
        {L"Ann Lee<<<Kim", {L"Ann ", L"Ann Lee", L"Ann ", L""}},
        {L"ab<<", {L"ab", L""}},
    };
    for (const Case& c : cases) {
        CTextUndo undo;
        std::wstring text = Type(undo, L"", c.keys);
        std::vector<std::wstring> undone;
        while (undo.CanUndo()) {
            text = undo.Undo(text);
            undone.push_back(text);
        }
        EXPECT_EQ(undone, c.undone) << c.keys;
    }
}

TEST(TextUndoTest, PastesAndJumpsAreStepsOfTheirOwnAndLoadingForgets) {
    CTextUndo undo;
    undo.Record(L"555", L"555 0199 12");  // a paste
    undo.Record(L"555 0199 12", L"555 0199 123");
    undo.Record(L"555 0199 123", L"X555 0199 123");  // typed elsewhere
    EXPECT_EQ(undo.Undo(L"X555 0199 123"), L"555 0199 123");
    EXPECT_EQ(undo.Undo(L"555 0199 123"), L"555 0199 12");
    EXPECT_EQ(undo.Undo(L"555 0199 12"), L"555");
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_EQ(undo.Undo(L"555"), L"555");

    undo.Record(L"a", L"ab");
    undo.Clear();
    EXPECT_FALSE(undo.CanUndo());

    // The history is bounded: the oldest steps go.
    for (std::size_t i = 0; i < CTextUndo::kMaxSteps + 10; ++i) {
        undo.Record(std::to_wstring(i) + L"-", std::to_wstring(i + 1) + L"-");
    }
    std::size_t steps = 0;
    for (std::wstring text; undo.CanUndo(); ++steps) {
        text = undo.Undo(text);
    }
    EXPECT_EQ(steps, CTextUndo::kMaxSteps);
}

}  // namespace
}  // namespace orbly
