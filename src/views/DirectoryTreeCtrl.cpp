/*
 * Lets the directory builder work on a wxTreeCtrl through IDirectoryTree, and draws the pictures
 * for its rows. An Item is the control's own item ID cast to a number, with kRoot standing for the
 * root item, so no second list of rows is kept beside the control. InsertItem hangs a CItemData
 * with the datum and the stored text on each row; ItemText and ItemData read that back and not the
 * control's label, which holds a converted copy.
 */
#include "views/DirectoryTreeCtrl.h"

#include <functional>

#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/utils.h>

#include "platform/TextEncoding.h"

namespace orbly::views {
namespace {

// Each item keeps its datum and its text as stored, so sorting compares the stored bytes.
class CItemData final : public wxTreeItemData {
public:
    CItemData(std::uint32_t data, std::string text) : m_data(data), m_text(std::move(text)) {}
    std::uint32_t Data() const { return m_data; }
    const std::string& Text() const { return m_text; }

private:
    std::uint32_t m_data;
    std::string m_text;
};

// The cast relies on the rows having got their data from InsertItem, which attaches a CItemData.
// An invalid ID gives null, and so does an item without data.
const CItemData* DataItem(const wxTreeCtrl& tree, const wxTreeItemId& id) {
    return id.IsOk() ? static_cast<const CItemData*>(tree.GetItemData(id)) : nullptr;
}

constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;

wxBitmap Picture(const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(kImageWidth, kImageHeight, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(192, 192, 192)));
    dc.Clear();
    draw(dc);
    // The context must let go of the bitmap before the mask can be made from it.
    dc.SelectObject(wxNullBitmap);
    // Turns the grey laid down by Clear transparent; the bitmap owns the mask from here on.
    bitmap.SetMask(new wxMask(bitmap, wxColour(192, 192, 192)));
    return bitmap;
}

void Person(wxDC& dc, int x, const wxColour& colour) {
    dc.SetPen(wxPen(colour.ChangeLightness(60)));
    dc.SetBrush(wxBrush(colour));
    // The head is centred on x + 4, the middle column of the 9-pixel body below it.
    dc.DrawCircle(x + 4, 4, 3);
    dc.DrawRoundedRectangle(x, 8, 9, 7, 2);
}

}  // namespace

// The root needs its own case because kRoot is a fixed value and not the control's ID for that
// item.
wxTreeItemId CDirectoryTreeCtrl::IdOf(Item item) const {
    return item == kRoot ? m_tree.GetRootItem() : wxTreeItemId(reinterpret_cast<void*>(item));
}

IDirectoryTree::Item CDirectoryTreeCtrl::ItemOf(const wxTreeItemId& id) {
    return reinterpret_cast<Item>(id.GetID());
}

std::uint32_t CDirectoryTreeCtrl::DataOf(const wxTreeCtrl& tree, const wxTreeItemId& id) {
    const CItemData* data = DataItem(tree, id);
    return data != nullptr ? data->Data() : 0;
}

std::size_t CDirectoryTreeCtrl::ChildCount(Item parent) const {
    // False counts the direct children only, not the rows further down.
    return m_tree.GetChildrenCount(IdOf(parent), false);
}

IDirectoryTree::Item CDirectoryTreeCtrl::ChildAt(Item parent, std::size_t index) const {
    wxTreeItemIdValue cookie;
    wxTreeItemId child = m_tree.GetFirstChild(IdOf(parent), cookie);
    // The control gives no access by index, so this walks from the first child: index 3 takes
    // three steps, and a loop over all children by index grows with the square of their number.
    // Past the end the child is invalid, and ItemOf turns its null ID into 0.
    for (std::size_t i = 0; i < index && child.IsOk(); ++i) {
        child = m_tree.GetNextChild(IdOf(parent), cookie);
    }
    return ItemOf(child);
}

std::string CDirectoryTreeCtrl::ItemText(Item item) const {
    const CItemData* data = DataItem(m_tree, IdOf(item));
    return data != nullptr ? data->Text() : std::string();
}

std::uint32_t CDirectoryTreeCtrl::ItemData(Item item) const {
    return DataOf(m_tree, IdOf(item));
}

IDirectoryTree::Item CDirectoryTreeCtrl::InsertItem(Item parent, std::size_t index,
                                                    const std::string& text, int image,
                                                    std::uint32_t data) {
    const wxString shown = wxString::FromUTF8(text::ToUtf8(text));
    // The same picture serves the plain and the selected state. The control takes over the
    // CItemData and deletes it with the row.
    const wxTreeItemId id =
        m_tree.InsertItem(IdOf(parent), index, shown, image, image, new CItemData(data, text));
    return ItemOf(id);
}

void CDirectoryTreeCtrl::SetBold(Item item, bool bold) {
    m_tree.SetItemBold(IdOf(item), bold);
}

void CDirectoryTreeCtrl::SetBusy(bool busy) {
    // wxWidgets counts busy cursors, so each call with true needs a later one with false.
    if (busy) {
        wxBeginBusyCursor();
    } else {
        wxEndBusyCursor();
    }
}

wxImageList* CreateDirectoryImages() {
    // True keeps the masks, without which the grey background would show; 29 is the initial room.
    // The caller receives the list: a control given it by AssignImageList deletes it, one given it
    // by SetImageList does not.
    auto* images = new wxImageList(kImageWidth, kImageHeight, true, 29);
    const wxFont font(wxFontInfo(9).Bold().Family(wxFONTFAMILY_SWISS));
    // Add appends, so the order here fixes the image numbers: letters 0 to 25, contact 26, group
    // 27, Other 28.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        images->Add(Picture([&](wxDC& dc) {
            dc.SetPen(wxPen(wxColour(29, 78, 137)));
            dc.SetBrush(wxBrush(wxColour(29, 78, 137)));
            dc.DrawRoundedRectangle(0, 0, kImageWidth, kImageHeight, 3);
            dc.SetFont(font);
            dc.SetTextForeground(*wxWHITE);
            const wxString text(letter);
            // The letter is centred by its measured size: one 10 pixels wide starts at (16 - 10) /
            // 2 = 3.
            const wxSize size = dc.GetTextExtent(text);
            dc.DrawText(text, (kImageWidth - size.x) / 2, (kImageHeight - size.y) / 2);
        }));
    }
    images->Add(Picture([](wxDC& dc) { Person(dc, 3, wxColour(230, 160, 60)); }));  // contact
    images->Add(Picture([](wxDC& dc) {                                              // group
        Person(dc, 6, wxColour(90, 150, 220));
        Person(dc, 0, wxColour(230, 160, 60));
    }));
    images->Add(Picture([&](wxDC& dc) {  // the Other section
        dc.SetPen(wxPen(wxColour(90, 90, 90)));
        dc.SetBrush(wxBrush(wxColour(90, 90, 90)));
        dc.DrawRoundedRectangle(0, 0, kImageWidth, kImageHeight, 3);
        dc.SetFont(font);
        dc.SetTextForeground(*wxWHITE);
        const wxSize size = dc.GetTextExtent("#");
        dc.DrawText("#", (kImageWidth - size.x) / 2, (kImageHeight - size.y) / 2);
    }));
    return images;
}

}  // namespace orbly::views
