// The directory of the main window as a tree of items, each carrying one 32-bit datum:
// 0-25 the letter sections A-Z, 26 the " Other" section, a contact or a group identifier.
// The wx tree control, the tests and orbly-cli all implement this interface and are filled by
// the same code (CBookDirectory::LoadTreeData).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ItemKind.h"

namespace orbly {

// Image indexes of the directory's image list.
inline constexpr int kImageContact = 26;
inline constexpr int kImageGroup = 27;
inline constexpr int kImageOther = 28;

class IDirectoryTree {
public:
    using Item = std::uintptr_t;  // 0 is "no item"; as a parent it means the top level
    static constexpr Item kRoot = 0;

    virtual ~IDirectoryTree() = default;

    virtual std::size_t ChildCount(Item parent) const = 0;
    virtual Item ChildAt(Item parent, std::size_t index) const = 0;
    virtual std::string ItemText(Item item) const = 0;
    virtual std::uint32_t ItemData(Item item) const = 0;

    // Inserts a child at `index` (ChildCount(parent) appends).
    virtual Item InsertItem(Item parent, std::size_t index, const std::string& text, int image,
                            std::uint32_t data) = 0;
    virtual void SetBold(Item item, bool bold) = 0;

    // Shows the wait cursor while the tree is filled.
    virtual void SetBusy(bool /*busy*/) {}
};

// Inserts a child in alphabetical order of the item texts, ignoring letter case, after any
// equal texts: the order the tree control's sorted insertion gives.
IDirectoryTree::Item InsertSorted(IDirectoryTree& tree, IDirectoryTree::Item parent,
                                  const std::string& text, int image, std::uint32_t data);

// A tree held in memory: what orbly-cli prints, what tests inspect and what the window's
// directory view shows. An item stays valid until Clear(), also once removed, so a view told
// of a removal can still ask for its parent.
class CMemoryTree final : public IDirectoryTree {
public:
    struct Node {
        std::string text;
        int image = 0;
        std::uint32_t data = 0;
        bool bold = false;
        bool removed = false;
        Item parent = kRoot;
        std::size_t position = 0;           // among the parent's children
        std::vector<std::size_t> children;  // indexes into m_nodes
    };

    std::size_t ChildCount(Item parent) const override;
    Item ChildAt(Item parent, std::size_t index) const override;
    std::string ItemText(Item item) const override { return NodeOf(item).text; }
    std::uint32_t ItemData(Item item) const override { return NodeOf(item).data; }
    Item InsertItem(Item parent, std::size_t index, const std::string& text, int image,
                    std::uint32_t data) override;
    void SetBold(Item item, bool bold) override { m_nodes[item - 1].bold = bold; }

    const Node& NodeOf(Item item) const { return m_nodes[item - 1]; }
    // Whether `item` names a node of the tree (removed or not).
    bool Holds(Item item) const { return item != kRoot && item <= m_nodes.size(); }
    // Finds the item carrying `data` anywhere in the tree; 0 when there is none.
    Item Find(std::uint32_t data) const;
    Item Parent(Item item) const { return NodeOf(item).parent; }
    // The item's place among its parent's children.
    std::size_t IndexOf(Item item) const { return NodeOf(item).position; }
    // Takes the item (and what is below it) out of the tree.
    void Remove(Item item);
    void Clear();

    // One line per item in tree order: two spaces per level, the datum, a tab, the text, and a
    // tab and "bold" for bold items. `toDisplay` converts stored texts for output.
    template <class Convert>
    std::string Listing(Convert toDisplay) const;

private:
    const std::vector<std::size_t>& Children(Item parent) const {
        return parent == kRoot ? m_top : m_nodes[parent - 1].children;
    }
    template <class Convert>
    void ListChildren(std::string& out, const std::vector<std::size_t>& children, int depth,
                      Convert& toDisplay) const;
    // Numbers the children from `first` on after an insertion or removal.
    void Renumber(const std::vector<std::size_t>& siblings, std::size_t first);

    std::vector<Node> m_nodes;
    std::vector<std::size_t> m_top;
};

template <class Convert>
std::string CMemoryTree::Listing(Convert toDisplay) const {
    std::string out;
    ListChildren(out, m_top, 0, toDisplay);
    return out;
}

template <class Convert>
void CMemoryTree::ListChildren(std::string& out, const std::vector<std::size_t>& children,
                               int depth, Convert& toDisplay) const {
    for (const std::size_t index : children) {
        const Node& node = m_nodes[index];
        out += std::string(2 * static_cast<std::size_t>(depth), ' ') + std::to_string(node.data) +
               '\t' + toDisplay(node.text) + (node.bold ? "\tbold" : "") + '\n';
        ListChildren(out, node.children, depth + 1, toDisplay);
    }
}

}  // namespace orbly
