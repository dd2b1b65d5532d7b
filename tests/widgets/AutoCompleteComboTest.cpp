/*
 * Exercises a combo box that keeps its entries sorted without regard to case and completes typed
 * text from them. The fixture puts the combo in a frame and records the index passed to each
 * onChoose call. Tests fill the list, imitate typing, then look at the text, the selection and the
 * recorded indexes. Client pointers serve as plain number tags that tell apart entries whose names
 * differ only in case.
 */
#include "widgets/AutoCompleteCombo.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <vector>

namespace orbly::widgets {
namespace {

class AutoCompleteComboTest : public testing::Test {
protected:
    AutoCompleteComboTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "Combo");
        combo = new CAutoCompleteCombo(frame, wxID_ANY, wxDefaultPosition, wxSize(200, -1));
        combo->onChoose = [this](int index) { chosen.push_back(index); };
    }
    // The combo is a child of the frame and goes with it, so it is not deleted separately.
    ~AutoCompleteComboTest() override { frame->Destroy(); }

    std::vector<wxString> Entries() const {
        std::vector<wxString> texts;
        for (unsigned i = 0; i < combo->GetCount(); ++i) {
            texts.push_back(combo->GetString(i));
        }
        return texts;
    }
    void TypeAndComplete(const wxString& typed) {
        // ChangeValue sends no text event, so completion runs only through the explicit call
        // below. The caret is put at the end, where typing would have left it.
        combo->ChangeValue(typed);
        combo->SetInsertionPointEnd();
        combo->Complete();
    }

    wxFrame* frame;
    CAutoCompleteCombo* combo;
    std::vector<int> chosen;
};

TEST_F(AutoCompleteComboTest, KeepsItsListInOrderIgnoringCase) {
    combo->SetEntries({{"zoe"},
                       {"Ann", reinterpret_cast<void*>(1)},
                       {"bo"},
                       {"ann", reinterpret_cast<void*>(2)}});
    // Equal names keep the order they were given in.
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Ann", "ann", "bo", "zoe"}));
    // The pointer must move with its name during sorting: index 1 is "ann", which was given last.
    EXPECT_EQ(combo->GetClientData(1), reinterpret_cast<void*>(2));
    EXPECT_EQ(combo->AddSorted("ANN", reinterpret_cast<void*>(3)), 2);  // after its equals
    // "bj" sorts before "bo", so the name lands right after the three forms of Ann, at index 3.
    EXPECT_EQ(combo->AddSorted(wxString::FromUTF8("Björn")), 3);
    EXPECT_EQ(combo->AddSorted("Zz"), 6);
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Ann", "ann", "ANN", wxString::FromUTF8("Björn"),
                                                "bo", "zoe", "Zz"}));
    combo->SetEntries({});
    EXPECT_EQ(combo->GetCount(), 0u);
}

TEST_F(AutoCompleteComboTest, CompletesWithTheFirstEntryThatBeginsWithTheTypedText) {
    std::vector<CAutoCompleteCombo::Entry> many;
    for (int i = 0; i < 3000; ++i) {
        // Zero padding makes alphabetical order equal numeric order, which the index expected
        // below relies on.
        many.push_back({wxString::Format("Person %04d", i)});
    }
    many.push_back({"Chen Wei"});
    many.push_back({"chen li"});
    combo->SetEntries(std::move(many));

    TypeAndComplete("CHE");
    EXPECT_EQ(combo->GetValue(), "chen li");  // "chen li" sorts before "Chen Wei"
    long from = 0, to = 0;
    combo->GetSelection(&from, &to);
    EXPECT_EQ(from, 3);  // the untyped rest is selected
    EXPECT_EQ(to, 7);
    EXPECT_TRUE(chosen.empty());  // the notify switch is off

    combo->SetNotify(true);
    TypeAndComplete("person 2999");
    EXPECT_EQ(combo->GetValue(), "Person 2999");
    // The two Chen entries take indexes 0 and 1, so "Person 0000" is at 2 and "Person 2999" at
    // 2999 + 2 = 3001.
    EXPECT_EQ(chosen, (std::vector<int>{3001}));

    TypeAndComplete("Persona");  // nothing begins so: the text stays as typed
    EXPECT_EQ(combo->GetValue(), "Persona");
    // Still the one call from before: a failed completion must not notify.
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace orbly::widgets
