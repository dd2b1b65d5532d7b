// The directory's rows as the window's tree view reads them: the document's directory builder
// fills it through IDirectoryTree, exactly as it fills the tests' and orbly-cli's trees, and the
// view asks for a row's text, picture and weight only when it draws that row.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/dataview.h>

#include <functional>
#include <vector>

#include "core/DirectoryTree.h"

namespace orbly::views {

class CDirectoryModel final : public wxDataViewModel, public IDirectoryTree {
public:
    CDirectoryModel();

    // IDirectoryTree: an insertion or a change of weight is told to the view at once, except
    // while Reload fills the model.
    std::size_t ChildCount(Item parent) const override { return m_rows.ChildCount(parent); }
    Item ChildAt(Item parent, std::size_t index) const override {
        return m_rows.ChildAt(parent, index);
    }
    std::string ItemText(Item item) const override { return m_rows.ItemText(item); }
    std::uint32_t ItemData(Item item) const override { return m_rows.ItemData(item); }
    Item InsertItem(Item parent, std::size_t index, const std::string& text, int image,
                    std::uint32_t data) override;
    void SetBold(Item item, bool bold) override;
    void SetBusy(bool busy) override;

    // Empties the model, lets `fill` fill it and tells the view once.
    void Reload(const std::function<void(IDirectoryTree&)>& fill);
    // Takes a row out and tells the view.
    void Remove(Item item);

    Item Parent(Item item) const { return m_rows.Parent(item); }
    // The row carrying `data`; 0 when there is none.
    Item Find(std::uint32_t data) const { return m_rows.Find(data); }
    // The row before or after `item` under the same parent; 0 at either end.
    Item Sibling(Item item, int step) const;
    bool IsBold(Item item) const { return m_rows.NodeOf(item).bold; }
    int Picture(Item item) const { return m_rows.NodeOf(item).image; }
    // The row's text as the view shows it (converted from the stored bytes).
    wxString ShownText(Item item) const;

    static wxDataViewItem ToView(Item item) {
        return wxDataViewItem(reinterpret_cast<void*>(item));
    }
    static Item FromView(const wxDataViewItem& item) {
        return reinterpret_cast<Item>(item.GetID());
    }
    // The datum of a view item; 0 for none.
    std::uint32_t DataOf(const wxDataViewItem& item) const;

    // wxDataViewModel
    unsigned int GetColumnCount() const override { return 1; }
    wxString GetColumnType(unsigned int) const override { return "wxDataViewIconText"; }
    void GetValue(wxVariant& value, const wxDataViewItem& item, unsigned int) const override;
    bool SetValue(const wxVariant&, const wxDataViewItem&, unsigned int) override { return false; }
    bool GetAttr(const wxDataViewItem& item, unsigned int, wxDataViewItemAttr& attr) const override;
    wxDataViewItem GetParent(const wxDataViewItem& item) const override;
    bool IsContainer(const wxDataViewItem& item) const override;
    bool HasContainerColumns(const wxDataViewItem&) const override { return true; }
    unsigned int GetChildren(const wxDataViewItem& parent,
                             wxDataViewItemArray& children) const override;

private:
    // Whether the view's item names a row of the model as it is now.
    bool Live(Item item) const { return m_rows.Holds(item) && !m_rows.NodeOf(item).removed; }

    CMemoryTree m_rows;
    std::vector<wxBitmapBundle> m_pictures;  // by image index
    bool m_loading = false;
};

// The directory's 29 pictures, 16 by 15: the letters A-Z, a contact, a group, the Other section.
std::vector<wxBitmapBundle> DirectoryPictures();

}  // namespace orbly::views
