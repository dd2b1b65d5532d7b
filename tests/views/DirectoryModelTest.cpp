#include "views/DirectoryModel.h"

#include <gtest/gtest.h>

#include "core/OBDoc.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::views {
namespace {

class DirectoryModelTest : public testing::Test {
protected:
    DirectoryModelTest() {
        EXPECT_TRUE(doc.OnOpenDocument(ORBLY_SAMPLE_BOOK));
        model = new CDirectoryModel;
    }
    ~DirectoryModelTest() override { model->DecRef(); }

    // The tree's items, level by level, as "depth data text" lines.
    template <class Tree>
    static std::string Shape(const Tree& t, IDirectoryTree::Item parent = IDirectoryTree::kRoot,
                             int depth = 0) {
        std::string out;
        for (std::size_t i = 0; i < t.ChildCount(parent); ++i) {
            const auto item = t.ChildAt(parent, i);
            out += std::to_string(depth) + ' ' + std::to_string(t.ItemData(item)) + ' ' +
                   t.ItemText(item) + '\n';
            out += Shape(t, item, depth + 1);
        }
        return out;
    }

    void Load() {
        model->Reload([this](IDirectoryTree& tree) { doc.Directory().LoadTreeData(tree); });
    }

    test::TempDir dir;
    CSettings settings{dir.File("ob.opt")};
    test::ScriptedUi ui;
    COBDoc doc{settings, ui};
    CDirectoryModel* model = nullptr;  // reference counted, as the view holds it
};

TEST_F(DirectoryModelTest, HoldsWhatTheBuilderMakesAndHandsItToTheView) {
    settings.nOrganizeBy = 2;
    Load();
    CMemoryTree memory;
    doc.Directory().LoadTreeData(memory);
    EXPECT_EQ(Shape(*model), Shape(memory));

    // The view walks the same rows: 27 sections and the groups at the top, contacts below.
    wxDataViewItemArray top;
    EXPECT_EQ(model->GetChildren(wxDataViewItem(), top), memory.ChildCount(IDirectoryTree::kRoot));
    std::size_t contacts = 0;
    for (const wxDataViewItem& item : top) {
        const std::uint32_t data = model->DataOf(item);
        EXPECT_EQ(model->IsContainer(item), data <= kOtherSection) << data;
        EXPECT_FALSE(model->GetParent(item).IsOk());
        wxDataViewItemArray below;
        contacts += model->GetChildren(item, below);
        for (const wxDataViewItem& child : below) {
            EXPECT_EQ(model->GetParent(child), item);
            EXPECT_FALSE(model->IsContainer(child));
        }
    }
    EXPECT_EQ(contacts, doc.Contacts().Count());

    // Texts are shown converted from the stored bytes; the weight and picture come along.
    const wxDataViewItem marchand = CDirectoryModel::ToView(model->Find(517));
    ASSERT_TRUE(marchand.IsOk());
    wxVariant value;
    model->GetValue(value, marchand, 0);
    wxDataViewIconText shown;
    shown << value;
    EXPECT_EQ(shown.GetText(), wxString::FromUTF8("Marchand, \xC3\x89lodie"));
    EXPECT_TRUE(shown.GetBitmapBundle().IsOk());
    wxDataViewItemAttr attr;
    EXPECT_TRUE(model->GetAttr(marchand, 0, attr));
    EXPECT_TRUE(attr.GetBold());
    EXPECT_EQ(model->Picture(CDirectoryModel::FromView(marchand)), kImageContact);
    EXPECT_EQ(DirectoryPictures().size(), 29u);
}

TEST_F(DirectoryModelTest, ARemovedRowLeavesItsSiblingsAndStillNamesItsParent) {
    Load();
    // The middle row of the largest section.
    auto section = model->ChildAt(IDirectoryTree::kRoot, 0);
    for (std::size_t i = 0; i <= kOtherSection; ++i) {
        const auto candidate = model->ChildAt(IDirectoryTree::kRoot, i);
        if (model->ChildCount(candidate) > model->ChildCount(section)) {
            section = candidate;
        }
    }
    ASSERT_GE(model->ChildCount(section), 3u);
    const auto row = model->ChildAt(section, model->ChildCount(section) / 2);
    const std::uint32_t data = model->ItemData(row);
    const auto before = model->Sibling(row, -1);
    const auto after = model->Sibling(row, 1);
    const std::size_t count = model->ChildCount(section);
    model->Remove(row);
    EXPECT_EQ(model->ChildCount(section), count - 1);
    EXPECT_EQ(model->Find(data), 0u);
    EXPECT_EQ(model->DataOf(CDirectoryModel::ToView(row)), 0u);
    // The view finds the removed row's place through its parent after the removal.
    EXPECT_EQ(model->GetParent(CDirectoryModel::ToView(row)), CDirectoryModel::ToView(section));
    EXPECT_EQ(model->Sibling(before, 1), after);
    // The first and last rows have no sibling beyond them.
    EXPECT_EQ(model->Sibling(model->ChildAt(section, 0), -1), 0u);
    EXPECT_EQ(model->Sibling(model->ChildAt(section, model->ChildCount(section) - 1), 1), 0u);
}

}  // namespace
}  // namespace orbly::views
