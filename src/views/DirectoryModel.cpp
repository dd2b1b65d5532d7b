/*
 * Serves the directory to a wxDataViewCtrl as a tree of rows with one column of picture and text.
 * The rows live in m_rows; a view item is nothing but a row's Item cast to a pointer, so the
 * view's queries turn it back with FromView and test that the row is still there before reading
 * it. Changes go into m_rows first and are then reported to the view. While Reload runs, m_loading
 * holds back the reports of insertions and bold changes, and one Cleared at the end stands for
 * them all.
 */
#include "views/DirectoryModel.h"

#include <wx/dcmemory.h>
#include <wx/utils.h>

#include "core/ItemKind.h"
#include "platform/TextEncoding.h"

namespace orbly::views {
namespace {

constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;

wxBitmap Picture(const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(kImageWidth, kImageHeight, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(192, 192, 192)));
    dc.Clear();
    draw(dc);
    // The bitmap has to leave the device context before the mask is made from it: a bitmap still
    // selected into a context must not be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    // This grey becomes the transparent colour, so a drawing must not use it. The bitmap takes
    // over the mask and deletes it.
    bitmap.SetMask(new wxMask(bitmap, wxColour(192, 192, 192)));
    return bitmap;
}

// The figure is 9 pixels wide from x, and its body fills rows 8 to 14, the last of the 15. With x
// above 7 the right edge is cut off, as 7 + 9 = 16.
void Person(wxDC& dc, int x, const wxColour& colour) {
    dc.SetPen(wxPen(colour.ChangeLightness(60)));
    dc.SetBrush(wxBrush(colour));
    dc.DrawCircle(x + 4, 4, 3);
    dc.DrawRoundedRectangle(x, 8, 9, 7, 2);
}

// A letter (or "#") in white on a rounded square.
wxBitmap Badge(const wxString& text, const wxColour& colour) {
    return Picture([&](wxDC& dc) {
        dc.SetPen(wxPen(colour));
        dc.SetBrush(wxBrush(colour));
        dc.DrawRoundedRectangle(0, 0, kImageWidth, kImageHeight, 3);
        dc.SetFont(wxFont(wxFontInfo(9).Bold().Family(wxFONTFAMILY_SWISS)));
        dc.SetTextForeground(*wxWHITE);
        const wxSize size = dc.GetTextExtent(text);
        dc.DrawText(text, (kImageWidth - size.x) / 2, (kImageHeight - size.y) / 2);
    });
}

}  // namespace

std::vector<wxBitmapBundle> DirectoryPictures() {
    std::vector<wxBitmapBundle> pictures;
    // The order gives the image numbers their meaning: A to Z take 0 to 25, the contact 26, the
    // group 27 and Other 28. Moving an entry changes the picture of the rows inserted with its
    // number.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        pictures.emplace_back(Badge(wxString(letter), wxColour(29, 78, 137)));
    }
    pictures.emplace_back(Picture([](wxDC& dc) { Person(dc, 3, wxColour(230, 160, 60)); }));
    pictures.emplace_back(Picture([](wxDC& dc) {  // a group
        // The rear figure is drawn first, so the front one covers columns 6 to 8, where the bodies
        // overlap.
        Person(dc, 6, wxColour(90, 150, 220));
        Person(dc, 0, wxColour(230, 160, 60));
    }));
    pictures.emplace_back(Badge("#", wxColour(90, 90, 90)));  // the Other section
    return pictures;
}

CDirectoryModel::CDirectoryModel() : m_pictures(DirectoryPictures()) {}

IDirectoryTree::Item CDirectoryModel::InsertItem(Item parent, std::size_t index,
                                                 const std::string& text, int image,
                                                 std::uint32_t data) {
    const Item item = m_rows.InsertItem(parent, index, text, image, data);
    // The row is already in m_rows here, since the view may ask about it as soon as it hears of
    // it.
    if (!m_loading) {
        ItemAdded(ToView(parent), ToView(item));
    }
    return item;
}

void CDirectoryModel::SetBold(Item item, bool bold) {
    m_rows.SetBold(item, bold);
    if (!m_loading) {
        ItemChanged(ToView(item));
    }
}

void CDirectoryModel::SetBusy(bool busy) {
    if (busy) {
        wxBeginBusyCursor();
    } else {
        wxEndBusyCursor();
    }
}

void CDirectoryModel::Reload(const std::function<void(IDirectoryTree&)>& fill) {
    m_loading = true;
    m_rows.Clear();
    fill(*this);
    m_loading = false;
    // Sent only when the rows are complete, because the view responds by dropping its items and
    // reading the tree again from the top.
    Cleared();
}

void CDirectoryModel::Remove(Item item) {
    // Read while the row is still in place; ItemDeleted needs the parent as well.
    const Item parent = m_rows.Parent(item);
    m_rows.Remove(item);
    ItemDeleted(ToView(parent), ToView(item));
}

// Only the sign of step counts: negative goes back one row, anything else forward one. With three
// rows under the parent, going forward from index 2 wants 3, which is not below 3, so the result
// is 0.
IDirectoryTree::Item CDirectoryModel::Sibling(Item item, int step) const {
    if (!Live(item)) {
        return 0;
    }
    const Item parent = m_rows.Parent(item);
    const std::size_t index = m_rows.IndexOf(item);
    // The index is unsigned, so 0 - 1 would wrap round instead of going below zero.
    if (step < 0 && index == 0) {
        return 0;
    }
    const std::size_t wanted = step < 0 ? index - 1 : index + 1;
    return wanted < m_rows.ChildCount(parent) ? m_rows.ChildAt(parent, wanted) : 0;
}

wxString CDirectoryModel::ShownText(Item item) const {
    // A letter section's picture shows its letter; the letter is its text too, for a screen
    // reader and for typing to it.
    if (const std::uint32_t data = m_rows.ItemData(item);
        m_rows.Parent(item) == kRoot && data < kOtherSection) {
        // Datum 0 gives "A" and datum 2 gives "C".
        return wxString(static_cast<char>('A' + data));
    }
    return wxString::FromUTF8(text::ToUtf8(m_rows.ItemText(item)));
}

std::uint32_t CDirectoryModel::DataOf(const wxDataViewItem& item) const {
    const Item row = FromView(item);
    return Live(row) ? m_rows.ItemData(row) : 0;
}

void CDirectoryModel::GetValue(wxVariant& value, const wxDataViewItem& item, unsigned int) const {
    const Item row = FromView(item);
    if (!Live(row)) {
        // A row that is gone still gets a value of the column's type, only empty.
        value << wxDataViewIconText();
        return;
    }
    // A negative image number becomes a huge one in this cast, so the one bound test below catches
    // it too and the row shows without a picture.
    const auto image = static_cast<std::size_t>(m_rows.NodeOf(row).image);
    value << wxDataViewIconText(ShownText(row),
                                image < m_pictures.size() ? m_pictures[image] : wxBitmapBundle());
}

bool CDirectoryModel::GetAttr(const wxDataViewItem& item, unsigned int,
                              wxDataViewItemAttr& attr) const {
    const Item row = FromView(item);
    if (!Live(row) || !m_rows.NodeOf(row).bold) {
        // False tells the view to draw the row in its default style.
        return false;
    }
    attr.SetBold(true);
    return true;
}

// Asks Holds and not Live, so a row marked as removed still gives its parent.
wxDataViewItem CDirectoryModel::GetParent(const wxDataViewItem& item) const {
    const Item row = FromView(item);
    return m_rows.Holds(row) ? ToView(m_rows.Parent(row)) : wxDataViewItem();
}

bool CDirectoryModel::IsContainer(const wxDataViewItem& item) const {
    const Item row = FromView(item);
    if (row == kRoot) {
        return true;
    }
    // The sections hold contacts; a group holds rows only while a search shows the members it
    // found below it (otherwise the form shows its members).
    return m_rows.Holds(row) && m_rows.Parent(row) == kRoot &&
           (m_rows.ItemData(row) <= kOtherSection || m_rows.ChildCount(row) != 0);
}

unsigned int CDirectoryModel::GetChildren(const wxDataViewItem& parent,
                                          wxDataViewItemArray& children) const {
    const Item row = FromView(parent);
    // The root is let through without the Live test, as it stands for the top level and is not a
    // row itself.
    if (row != kRoot && !Live(row)) {
        return 0;
    }
    const std::size_t count = m_rows.ChildCount(row);
    children.reserve(children.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        children.push_back(ToView(m_rows.ChildAt(row, i)));
    }
    return static_cast<unsigned int>(count);
}

}  // namespace orbly::views
