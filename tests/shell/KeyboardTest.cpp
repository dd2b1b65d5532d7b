// The main window driven by real key presses (through the X server's test extension), as a
// user types: Enter, Tab and Ctrl+Z in the contact form.
#include <wx/uiaction.h>

#include "core/CommandIds.h"
#include "shell/ShellFixture.h"
#include "ui/AutoCompleteCombo.h"
#include "views/FormTemplate.h"

namespace orbly::test {
namespace {

class KeyboardTest : public ShellTest {
protected:
    void SetUp() override {
        NotFirstRun();
        ASSERT_TRUE(Start({SampleInProgramDir()}));
        Frame().Raise();
        Pump();
    }
    static views::COBFormView& Form() { return *Frame().FormView(); }
    static void Keys(const char* text) {
        wxUIActionSimulator sim;
        sim.Text(text);
        Pump(10);
    }
    static void Key(int key, int modifiers = wxMOD_NONE) {
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        Pump(10);
    }
};

TEST_F(KeyboardTest, EnterInTheNameFieldJumpsToTheCompletedContact) {
    // With a section selected, a typed name that begins like a shown one jumps to that contact
    // on Enter: nothing is added, and the display form is never stored as a name.
    struct Case {
        int organize;
        std::uint32_t section;
        const char* typed;
        const char* completed;
        std::uint32_t contact;
    };
    for (const Case& c : {Case{cmd::ID_ORGANIZE_LAST, 1, "Bia", "Bianchi, Luca", 421},
                          Case{cmd::ID_ORGANIZE_ORIGINAL, 10, "Kai", "Kaito Yamamoto", 629}}) {
        Frame().ExecuteCommand(c.organize);
        Pump();
        ASSERT_TRUE(Tree().SelectItemData(c.section));
        const std::size_t before = App().Doc().Contacts().Count();
        Form().NameField()->SetFocus();
        Pump();
        Keys(c.typed);
        EXPECT_EQ(Form().NameField()->GetValue(), c.completed);
        Key(WXK_RETURN);
        EXPECT_EQ(App().Doc().Contacts().Count(), before) << c.typed;
        EXPECT_EQ(Frame().GetCurItemData(), c.contact) << c.typed;
        EXPECT_FALSE(App().Doc().IsModified());
    }
}

}  // namespace
}  // namespace orbly::test
