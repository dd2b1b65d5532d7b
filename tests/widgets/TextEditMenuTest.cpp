// A text field's context menu: its editing items act on the field, Undo through the field's
// typing history, and each item is offered only when it can act.
#include "widgets/TextEditMenu.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "widgets/FieldUndo.h"

namespace orbly::widgets {
namespace {

TEST(TextEditMenuTest, ItemsActOnTheFieldAndAreOfferedWhenTheyCan) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Field");
    auto* text = new wxTextCtrl(frame, wxID_ANY);
    CFieldUndo undo(*text, *text);
    text->ChangeValue("Ann Lee");
    undo.Forget();

    const auto offered = [&](int id) {
        wxMenu menu;
        AppendTextEditItems(menu, *text, *text);
        return menu.IsEnabled(id);
    };
    text->SetSelection(0, 0);
    EXPECT_FALSE(offered(wxID_UNDO));
    EXPECT_FALSE(offered(wxID_CUT));
    EXPECT_FALSE(offered(wxID_CLEAR));
    EXPECT_TRUE(offered(wxID_SELECTALL));

    EXPECT_TRUE(RunTextEditItem(wxID_SELECTALL, *text, *text));
    EXPECT_TRUE(offered(wxID_COPY));
    text->SetSelection(3, 7);
    EXPECT_TRUE(RunTextEditItem(wxID_CLEAR, *text, *text));
    EXPECT_EQ(text->GetValue(), "Ann");
    EXPECT_TRUE(offered(wxID_UNDO));
    EXPECT_TRUE(RunTextEditItem(wxID_UNDO, *text, *text));
    EXPECT_EQ(text->GetValue(), "Ann Lee");
    EXPECT_FALSE(RunTextEditItem(wxID_ABOUT, *text, *text));
    frame->Destroy();
}

}  // namespace
}  // namespace orbly::widgets
