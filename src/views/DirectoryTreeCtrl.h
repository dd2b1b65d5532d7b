// The directory in a wxTreeCtrl: the tree control side of IDirectoryTree, so the document's
// directory builder fills the window's tree exactly as it fills the tests' and orbly-cli's.
#pragma once

#include <wx/treectrl.h>

#include "core/DirectoryTree.h"

class wxImageList;

namespace orbly::views {

class CDirectoryTreeCtrl final : public IDirectoryTree {
public:
    // The control must have a (hidden) root item; the builder's top level is below it.
    explicit CDirectoryTreeCtrl(wxTreeCtrl& tree) : m_tree(tree) {}

    std::size_t ChildCount(Item parent) const override;
    Item ChildAt(Item parent, std::size_t index) const override;
    std::string ItemText(Item item) const override;
    std::uint32_t ItemData(Item item) const override;
    Item InsertItem(Item parent, std::size_t index, const std::string& text, int image,
                    std::uint32_t data) override;
    void SetBold(Item item, bool bold) override;
    void SetBusy(bool busy) override;

    wxTreeItemId IdOf(Item item) const;
    static Item ItemOf(const wxTreeItemId& id);
    // The item datum of a control item; 0 for none.
    static std::uint32_t DataOf(const wxTreeCtrl& tree, const wxTreeItemId& id);

private:
    wxTreeCtrl& m_tree;
};

// The directory's 29 pictures, 16 by 15: the letters A-Z, a contact, a group, the Other section.
wxImageList* CreateDirectoryImages();

}  // namespace orbly::views
