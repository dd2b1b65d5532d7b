/*
 * Checks that a directory loaded into a real wxTreeCtrl has the same structure as one loaded into
 * an in-memory tree. The fixture opens the sample book and prepares a tree with images and a
 * hidden root; the test then wraps that tree in the control under test. The same directory loader
 * fills both trees, which are flattened to text and compared. A single contact is then looked up
 * by its datum to check what the native item shows.
 */
#include "views/DirectoryTreeCtrl.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/imaglist.h>

#include "core/OBDoc.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::views {
namespace {

class DirectoryTreeCtrlTest : public testing::Test {
protected:
    DirectoryTreeCtrlTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "Directory", wxDefaultPosition, wxSize(320, 700));
        tree = new wxTreeCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT);
        // AssignImageList hands the list over to the tree, which deletes it; SetImageList would
        // leave that to the caller.
        tree->AssignImageList(CreateDirectoryImages());
        tree->AddRoot("");
        EXPECT_TRUE(doc.OnOpenDocument(ORBLY_SAMPLE_BOOK));
    }
    ~DirectoryTreeCtrlTest() override { frame->Destroy(); }

    // The tree's items, level by level, as "depth data text bold" lines.
    template <class Tree>
    static std::string Shape(const Tree& t, IDirectoryTree::Item parent = IDirectoryTree::kRoot,
                             int depth = 0) {
        std::string out;
        for (std::size_t i = 0; i < t.ChildCount(parent); ++i) {
            const auto item = t.ChildAt(parent, i);
            out += std::to_string(depth) + ' ' + std::to_string(t.ItemData(item)) + ' ' +
                   t.ItemText(item) + '\n';
            // An item's line is followed at once by those of its subtree, so a difference in order
            // or nesting changes the string as surely as a missing item.
            out += Shape(t, item, depth + 1);
        }
        return out;
    }

    static wxTreeItemId Find(const CDirectoryTreeCtrl& control, std::uint32_t data,
                             IDirectoryTree::Item parent = IDirectoryTree::kRoot) {
        for (std::size_t i = 0; i < control.ChildCount(parent); ++i) {
            const auto item = control.ChildAt(parent, i);
            if (control.ItemData(item) == data) {
                return control.IdOf(item);
            }
            // An invalid id means the datum is not in this subtree, and the loop moves on to the
            // next sibling. With duplicates the first in depth-first order wins.
            if (const wxTreeItemId below = Find(control, data, item); below.IsOk()) {
                return below;
            }
        }
        return {};
    }

    // Declaration order matters: settings needs the folder's path, and doc needs settings and ui.
    // All are ready before the constructor body opens the book.
    test::TempDir dir;
    CSettings settings{dir.File("ob.opt")};
    test::ScriptedUi ui;
    COBDoc doc{settings, ui};
    wxFrame* frame = nullptr;
    wxTreeCtrl* tree = nullptr;
};

TEST_F(DirectoryTreeCtrlTest, HoldsWhatTheBuilderMakes) {
    settings.nOrganizeBy = 2;
    CDirectoryTreeCtrl control(*tree);
    doc.Directory().LoadTreeData(control);
    CMemoryTree memory;
    doc.Directory().LoadTreeData(memory);
    EXPECT_EQ(Shape(control), Shape(memory));
    // One item per top-level section plus one per contact; the hidden root is not part of the
    // count.
    EXPECT_EQ(tree->GetCount(), memory.ChildCount(IDirectoryTree::kRoot) + doc.Contacts().Count());
    EXPECT_EQ(tree->GetImageList()->GetImageCount(), 29);

    // Texts are shown converted from the stored bytes; the datum and boldness come along.
    const wxTreeItemId marchand = Find(control, 517);
    // Stops here if the contact was not found, since the calls below need a valid item.
    ASSERT_TRUE(marchand.IsOk());
    EXPECT_EQ(tree->GetItemText(marchand), wxString::FromUTF8("Marchand, \xC3\x89lodie"));
    EXPECT_TRUE(tree->IsBold(marchand));
    EXPECT_EQ(CDirectoryTreeCtrl::DataOf(*tree, marchand), 517u);
    EXPECT_EQ(tree->GetItemImage(marchand), kImageContact);
}

}  // namespace
}  // namespace orbly::views
