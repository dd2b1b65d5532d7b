/*
 * Inserts items in sorted order into a directory tree, and implements the tree that is held in
 * memory. CMemoryTree keeps its nodes in one vector and links them by index; an Item is that index
 * plus one, which leaves 0 free for the root. Removal unlinks and marks nodes but does not erase
 * them, so indexes and Items hold until Clear().
 */
#include "core/DirectoryTree.h"

#include "core/TextCompare.h"

namespace orbly {

IDirectoryTree::Item InsertSorted(IDirectoryTree& tree, IDirectoryTree::Item parent,
                                  const std::string& text, int image, std::uint32_t data) {
    // Binary search for the first sibling whose text sorts after the new one.
    std::size_t low = 0;
    std::size_t high = tree.ChildCount(parent);
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        // Needs siblings that are already in this order. Equal texts move the lower bound past
        // them, so a new "Ann" lands after an existing one.
        if (CompareForSorting(tree.ItemText(tree.ChildAt(parent, mid)), text) <= 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return tree.InsertItem(parent, low, text, image, data);
}

std::size_t CMemoryTree::ChildCount(Item parent) const {
    return Children(parent).size();
}

IDirectoryTree::Item CMemoryTree::ChildAt(Item parent, std::size_t index) const {
    return Children(parent)[index] + 1;
}

IDirectoryTree::Item CMemoryTree::InsertItem(Item parent, std::size_t index,
                                             const std::string& text, int image,
                                             std::uint32_t data) {
    m_nodes.push_back(Node{text, image, data, false, false, parent, index, {}});
    const std::size_t added = m_nodes.size() - 1;
    // Taken only after push_back, which may move the nodes and would leave an earlier reference to
    // a children list dangling.
    auto& siblings = parent == kRoot ? m_top : m_nodes[parent - 1].children;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), added);
    Renumber(siblings, index);
    return added + 1;
}

void CMemoryTree::Renumber(const std::vector<std::size_t>& siblings, std::size_t first) {
    for (std::size_t i = first; i < siblings.size(); ++i) {
        m_nodes[siblings[i]].position = i;
    }
}

// Searches in order of insertion, not tree order, and skips removed nodes.
IDirectoryTree::Item CMemoryTree::Find(std::uint32_t data) const {
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i].data == data && !m_nodes[i].removed) {
            return i + 1;
        }
    }
    return 0;
}

// Only the item itself is unlinked from its parent's list; everything below it is marked as
// removed so that Find() passes over it.
void CMemoryTree::Remove(Item item) {
    auto& siblings = Parent(item) == kRoot ? m_top : m_nodes[Parent(item) - 1].children;
    const std::size_t index = IndexOf(item);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(index));
    Renumber(siblings, index);
    std::vector<std::size_t> pending{item - 1};
    while (!pending.empty()) {
        Node& node = m_nodes[pending.back()];
        pending.pop_back();
        node.removed = true;
        pending.insert(pending.end(), node.children.begin(), node.children.end());
    }
}

// Numbering starts again at 1, so an Item kept from before would name a different node.
void CMemoryTree::Clear() {
    m_nodes.clear();
    m_top.clear();
}

}  // namespace orbly
