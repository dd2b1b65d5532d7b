#include "views/OBTreeView.h"

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <algorithm>

#include "core/CommandIds.h"
#include "core/DirectoryMenus.h"
#include "core/HelpTopics.h"
#include "core/OBDoc.h"
#include "exchange/ClipboardFormats.h"
#include "exchange/ui/ClipboardData.h"
#include "views/DlgEditGroups.h"
#include "views/MenuModelWx.h"
#include "widgets/WxIds.h"
#include "widgets/WxText.h"

namespace orbly::views {
namespace {

// Contacts dragged from the directory, and visiting card files, dropped on it.
class CTreeDropTarget final : public wxDropTarget {
public:
    CTreeDropTarget(COBTreeView& tree, COBDoc& doc, IDocumentUi& ui)
        : m_tree(tree), m_doc(doc), m_ui(ui) {
        auto* data = new wxDataObjectComposite;
        m_own = new wxCustomDataObject(exchange::OwnClipboardFormat());
        m_files = new wxFileDataObject;
        data->Add(m_own, true);
        data->Add(m_files);
        SetDataObject(data);
    }

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override {
        const wxDataFormat format = GetMatchingPair();
        if (format == wxDF_FILENAME) {
            m_ui.ShowStatusMessage(std::string(LoadString(StringId::ImportByDrop)), false);
            return wxDragCopy;
        }
        if (format != exchange::OwnClipboardFormat()) {
            return wxDragNone;
        }
        int flags = 0;
        const wxTreeItemId item = m_tree.HitTest(wxPoint(x, y), flags);
        Highlight(wxTreeItemId());
        if (!item.IsOk()) {
            return wxDragNone;
        }
        m_tree.EnsureVisible(item);
        const std::uint32_t data = CDirectoryTreeCtrl::DataOf(m_tree, item);
        if (IsGroupId(data)) {
            m_tree.SelectItem(item);
            Highlight(item);
            m_tree.Expand(item);
            return wxDragMove;
        }
        if (IsContactId(data)) {
            // Keep the tree scrolling while the user drags down past a section.
            const wxTreeItemId next = m_tree.GetNextSibling(m_tree.GetItemParent(item));
            if (next.IsOk()) {
                m_tree.EnsureVisible(next);
            }
        }
        return wxDragNone;
    }

    void OnLeave() override { Highlight(wxTreeItemId()); }

    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult result) override {
        wxBusyCursor wait;
        if (!GetData()) {
            return wxDragNone;
        }
        const wxDataFormat format =
            static_cast<wxDataObjectComposite*>(GetDataObject())->GetReceivedFormat();
        if (format == wxDF_FILENAME) {
            m_tree.DropFiles(m_files->GetFilenames());
            return wxDragCopy;
        }
        const auto contact = exchange::ReadOwnFormat(m_own->GetData(), m_own->GetSize());
        int flags = 0;
        const wxTreeItemId item = m_tree.HitTest(wxPoint(x, y), flags);
        Highlight(wxTreeItemId());
        if (contact && item.IsOk()) {
            m_tree.DropContactOnItem(*contact, item);
        }
        return result;
    }

private:
    void Highlight(const wxTreeItemId& item) {
        if (m_highlighted.IsOk()) {
            m_tree.SetItemDropHighlight(m_highlighted, false);
        }
        m_highlighted = item;
        if (item.IsOk()) {
            m_tree.SetItemDropHighlight(item, true);
        }
    }

    COBTreeView& m_tree;
    COBDoc& m_doc;
    IDocumentUi& m_ui;
    wxCustomDataObject* m_own;  // owned by the composite
    wxFileDataObject* m_files;  // owned by the composite
    wxTreeItemId m_highlighted;
};

}  // namespace

COBTreeView::COBTreeView(wxWindow* parent, COBDoc& doc, CViewList& views, IDocumentUi& ui)
    : wxTreeCtrl(
          parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
          wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_NONE),
      m_doc(doc),
      m_views(views),
      m_ui(ui),
      m_directory(*this) {
    AssignImageList(CreateDirectoryImages());
    AddRoot("");
    m_singleExpand = m_doc.Settings().bExpandAddressBook == 0;
    Bind(wxEVT_TREE_SEL_CHANGED, &COBTreeView::OnSelchanged, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &COBTreeView::OnActivated, this);
    Bind(wxEVT_TREE_BEGIN_DRAG, &COBTreeView::OnBeginDrag, this);
    Bind(wxEVT_TREE_ITEM_RIGHT_CLICK,
         [this](wxTreeEvent& event) { TrackContextMenu(event.GetItem(), wxDefaultPosition); });
    // Shift+F10 and the Menu key: the menu of the selected item, below its text.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        if (event.GetPosition() != wxDefaultPosition || !GetSelection().IsOk()) {
            event.Skip();
            return;
        }
        TrackSelectedItemMenu();
    });
    Bind(wxEVT_TREE_KEY_DOWN, [this](wxTreeEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE) {
            m_ui.PostCommand(cmd::ID_DELETE_CONTACT);
        } else if (event.GetKeyCode() == WXK_MENU) {
            TrackSelectedItemMenu();
        } else {
            event.Skip();
        }
    });
    Bind(wxEVT_MOTION, &COBTreeView::OnMotion, this);
    // The tree control asks for the tip of the item under the mouse, after the motion handler
    // above has read it.
    Bind(wxEVT_TREE_ITEM_GETTOOLTIP, [this](wxTreeEvent& event) {
        if (event.GetItem() != m_tipItem) {
            m_tipItem = event.GetItem();
            m_tipText = widgets::Shown(
                m_doc.Directory().GetTipText(CDirectoryTreeCtrl::DataOf(*this, m_tipItem)));
        }
        event.SetToolTip(m_tipText);
    });
    SetDropTarget(new CTreeDropTarget(*this, doc, ui));
    m_views.Attach(*this);
}

COBTreeView::~COBTreeView() {
    m_views.Detach(*this);
}

void COBTreeView::OnInitialUpdate() {
    Refresh();
    m_initialised = true;
    SelectFirstTopLevel();
}

void COBTreeView::OnUpdate(COBView* /*sender*/, long hint) {
    if (hint == kHintRebuild) {
        Refresh();
        SelectFirstTopLevel();
        return;
    }
    if (hint == 0) {
        SelectFirstTopLevel();
        return;
    }
    const auto id = static_cast<std::uint32_t>(hint);
    if (IsContactId(id) && m_doc.GetEntry(id) != nullptr) {
        if (const auto item = m_doc.Directory().GetHandleFromItemData(m_directory, id); item != 0) {
            SelectItem(m_directory.IdOf(item));
        }
    }
}

void COBTreeView::Refresh() {
    const std::uint32_t before = GetCurSelItemData();
    ++m_refreshCount;
    Hide();
    m_rebuilding = true;
    DeleteChildren(GetRootItem());
    m_doc.Directory().LoadTreeData(m_directory);
    Show();
    ExpandAddressBook();
    m_rebuilding = false;

    const auto item = m_doc.Directory().ItemToReselect(m_directory, before);
    if (item != 0) {
        SelectItem(m_directory.IdOf(item));
        EnsureVisible(m_directory.IdOf(item));
    } else if (const wxTreeItemId selected = GetSelection(); selected.IsOk()) {
        Unselect();
    }
}

void COBTreeView::ExpandAddressBook() {
    const std::uint32_t before = GetCurSelItemData();
    if (m_initialised) {
        Hide();
    }
    const bool expand = m_doc.Settings().bExpandAddressBook != 0;
    m_singleExpand = !expand;
    if (const wxTreeItemId first = FirstTopLevel(); first.IsOk()) {
        ExpandTree(first, expand ? ExpandAction::Expand : ExpandAction::Collapse);
    }
    if (m_initialised) {
        m_views.UpdateAllViews(this, 0);
        Show();
    }
    if (before != 0) {
        m_views.UpdateAllViews(nullptr, static_cast<long>(before));
    }
}

void COBTreeView::ExpandTree(const wxTreeItemId& start, ExpandAction action) {
    // Every item below the hidden root, each one acted on after the items that follow it.
    std::vector<wxTreeItemId> items;
    std::vector<wxTreeItemId> pending{start};
    for (wxTreeItemId sibling = GetNextSibling(start); sibling.IsOk();
         sibling = GetNextSibling(sibling)) {
        pending.push_back(sibling);
    }
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        items.push_back(item);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
             child = GetNextChild(item, cookie)) {
            pending.push_back(child);
        }
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!ItemHasChildren(*it)) {
            continue;
        }
        if (action == ExpandAction::Expand) {
            Expand(*it);
        } else {
            Collapse(*it);
        }
    }
}

int COBTreeView::WidthToShowNames() const {
    // Measuring every name of a large book would take long: the longest few by characters.
    std::vector<wxString> names;
    wxTreeItemIdValue sections;
    for (wxTreeItemId section = GetFirstChild(GetRootItem(), sections); section.IsOk();
         section = GetNextChild(GetRootItem(), sections)) {
        names.push_back(GetItemText(section));
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = GetFirstChild(section, cookie); item.IsOk();
             item = GetNextChild(section, cookie)) {
            names.push_back(GetItemText(item));
        }
    }
    constexpr std::size_t kMeasured = 20;
    const auto longest =
        names.begin() + static_cast<std::ptrdiff_t>(std::min(kMeasured, names.size()));
    std::partial_sort(names.begin(), longest, names.end(),
                      [](const wxString& a, const wxString& b) { return a.length() > b.length(); });
    wxClientDC dc(const_cast<COBTreeView*>(this));
    dc.SetFont(GetFont().Bold());
    int widest = 0;
    for (auto it = names.begin(); it != longest; ++it) {
        widest = std::max(widest, dc.GetTextExtent(*it).x);
    }
    // Two levels of indent, the expander, the picture and a margin.
    return widest + 2 * static_cast<int>(GetIndent()) + 16 + 24;
}

std::uint32_t COBTreeView::GetCurSelItemData() const {
    return CDirectoryTreeCtrl::DataOf(*this, GetSelection());
}

std::string COBTreeView::GetAppTitle() const {
    return " " + m_doc.GetTitle();
}

void COBTreeView::SetModifiedFlag() {
    m_doc.SetModifiedFlag(true);
}

wxTreeItemId COBTreeView::FindItemData(std::uint32_t data) const {
    std::vector<wxTreeItemId> pending{GetRootItem()};
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        if (item != GetRootItem() && CDirectoryTreeCtrl::DataOf(*this, item) == data) {
            return item;
        }
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
             child = GetNextChild(item, cookie)) {
            pending.push_back(child);
        }
    }
    return {};
}

bool COBTreeView::SelectItemData(std::uint32_t data) {
    const wxTreeItemId item = FindItemData(data);
    if (item.IsOk()) {
        SelectItem(item);
    }
    return item.IsOk();
}

wxTreeItemId COBTreeView::FirstTopLevel() const {
    wxTreeItemIdValue cookie;
    return GetFirstChild(GetRootItem(), cookie);
}

void COBTreeView::SelectFirstTopLevel() {
    if (const wxTreeItemId first = FirstTopLevel(); first.IsOk()) {
        SelectItem(first);
        ScrollTo(first);
    }
}

void COBTreeView::OnSelchanged(wxTreeEvent& event) {
    if (m_rebuilding) {
        return;
    }
    const wxTreeItemId item = event.GetItem();
    // Single-expand mode: opening a section closes the one that was open.
    if (m_singleExpand && item.IsOk() && GetItemParent(item) == GetRootItem() &&
        ItemHasChildren(item)) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId other = GetFirstChild(GetRootItem(), cookie); other.IsOk();
             other = GetNextChild(GetRootItem(), cookie)) {
            if (other != item && IsExpanded(other)) {
                Collapse(other);
            }
        }
        Expand(item);
    }
    const std::uint32_t data = CDirectoryTreeCtrl::DataOf(*this, item);
    m_views.UpdateAllViews(this, static_cast<long>(data));
    // The message area above the form shows the selected contact's card, or nothing.
    m_ui.ShowStatusMessage(m_doc.Directory().SelectedCardText(data), true);
}

// ---------------------------------------------------------------- commands

void COBTreeView::OnCommandEditGroups() {
    CGroupEditorWindow editor(wxGetTopLevelParent(this));
    if (m_doc.EditGroups(editor, GetCurSelItemData())) {
        Refresh();
    }
}

void COBTreeView::OnCommandNewGroup() {
    CGroupEditorWindow editor(wxGetTopLevelParent(this));
    const bool changed = m_doc.CreateNewGroup(editor, m_newGroupContact);
    m_newGroupContact = 0;  // only the menu item that named the contact starts with it
    if (changed) {
        Refresh();
    }
}

void COBTreeView::RegisterCommands(CCommandTable& commands) {
    commands.Add(cmd::ID_EDIT_GROUPS, [this](int) { OnCommandEditGroups(); });
    commands.Add(cmd::ID_NEW_GROUP, [this](int) { OnCommandNewGroup(); });
    // A group chosen in the contact menu's "Add ... to" sub-menu: its identifier is the command.
    commands.Add(
        static_cast<int>(kFirstGroupId), static_cast<int>(kLastGroupId),
        [this](int id) {
            m_doc.AddToGroup(m_addToContact, static_cast<std::uint32_t>(id), true, false);
        },
        [this](int id) {
            return CommandState{
                m_addToContact != 0 && m_doc.GetGroup(static_cast<std::uint32_t>(id)) != nullptr,
                false};
        });
}

void COBTreeView::OnCommandDelete() {
    const wxTreeItemId item = GetSelection();
    if (!item.IsOk() || IsSectionOrNothing(CDirectoryTreeCtrl::DataOf(*this, item))) {
        return;
    }
    wxTreeItemId next = GetNextSibling(item);
    if (!next.IsOk()) {
        next = GetPrevSibling(item);
    }
    if (!next.IsOk()) {
        next = GetItemParent(item);
    }
    Delete(item);
    if (next.IsOk() && next != GetRootItem()) {
        SelectItem(next);  // reported to the other views as the new selection
    } else {
        m_views.UpdateAllViews(this, 0);
    }
}

void COBTreeView::InsertContact(std::uint32_t id) {
    const CData* contact = m_doc.GetEntry(id);
    if (contact == nullptr) {
        return;
    }
    if (const auto item = m_doc.Directory().AddItemToTree(m_directory, id, *contact); item != 0) {
        SelectItem(m_directory.IdOf(item));
        EnsureVisible(m_directory.IdOf(item));
    }
}

void COBTreeView::DeleteItemWithData(std::uint32_t data) {
    if (const wxTreeItemId item = FindItemData(data); item.IsOk()) {
        m_rebuilding = true;  // the selection moving away is not news to the other views
        Delete(item);
        m_rebuilding = false;
    }
}

void COBTreeView::OnActivated(wxTreeEvent& event) {
    const std::uint32_t data = CDirectoryTreeCtrl::DataOf(*this, event.GetItem());
    const auto command = DirectoryDoubleClick(m_doc.Settings(), data);
    if (!command) {
        event.Skip();  // a section opens or closes
        return;
    }
    m_ui.SendCommand(*command);
}

void COBTreeView::TrackSelectedItemMenu() {
    const wxTreeItemId item = GetSelection();
    wxRect rect;
    if (item.IsOk() && GetBoundingRect(item, rect, true)) {
        TrackContextMenu(item, wxPoint(rect.GetLeft() + rect.GetHeight(), rect.GetBottom()));
    }
}

void COBTreeView::TrackContextMenu(const wxTreeItemId& item, const wxPoint& at) {
    if (!item.IsOk()) {
        return;
    }
    SelectItem(item);
    const std::uint32_t data = CDirectoryTreeCtrl::DataOf(*this, item);
    MenuModel model;
    if (IsContactId(data)) {
        model = BuildContactMenu(m_doc, data, m_addToContact);
    } else if (IsGroupId(data)) {
        model = BuildGroupMenu(m_doc, data);
    }
    if (model.empty()) {
        return;
    }
    const auto menu = BuildWxMenu(model);
    // The main window knows which commands run now; the others show greyed.
    menu->UpdateUI(wxGetTopLevelParent(this));
    const int chosen = GetPopupMenuSelectionFromUser(*menu, at);
    if (chosen == wxID_NONE) {
        return;
    }
    const int command = widgets::FromWxId(chosen);
    // Only "Add ... to a new group" starts the new group with this contact.
    m_newGroupContact = command == cmd::ID_NEW_GROUP && IsContactId(data) ? data : 0;
    m_ui.SendCommand(command);
}

// ---------------------------------------------------------------- clipboard and dragging

void COBTreeView::EditCopy() {
    const std::uint32_t data = GetCurSelItemData();
    const CData* contact = IsContactId(data) ? m_doc.GetEntry(data) : nullptr;
    if (contact == nullptr) {
        return;
    }
    wxClipboardLocker lock;
    if (!!lock) {
        wxTheClipboard->SetData(exchange::MakeDataObject(
            exchange::ContactOffer(*contact, data, exchange::CopyFlags::AllFields)));
    }
}

bool COBTreeView::UpdateEditCopy() const {
    return IsContactId(GetCurSelItemData());
}

void COBTreeView::EditPaste() {
    const std::uint32_t group = GetCurSelItemData();
    if (m_doc.GetGroup(group) == nullptr) {
        return;
    }
    if (const auto contact = exchange::ReadOwnFormatFromClipboard()) {
        m_doc.AddToGroup(*contact, group, true, false);
    }
    m_views.UpdateAllViews(this, static_cast<long>(group));
}

bool COBTreeView::UpdateEditPaste() const {
    return IsGroupId(GetCurSelItemData());
}

void COBTreeView::DropContactOnItem(std::uint32_t contact, const wxTreeItemId& target) {
    const std::uint32_t data = CDirectoryTreeCtrl::DataOf(*this, target);
    if (IsGroupId(data)) {
        m_doc.AddToGroup(contact, data, true, m_doc.Settings().bConfirmDragging != 0);
        m_doc.CommitStep();
    }
    m_views.UpdateAllViews(this, static_cast<long>(data));
}

void COBTreeView::DropFiles(const wxArrayString& files) {
    exchange::ImportDroppedCards(m_doc, m_views, files);
}

void COBTreeView::OnBeginDrag(wxTreeEvent& event) {
    const std::uint32_t data = CDirectoryTreeCtrl::DataOf(*this, event.GetItem());
    const exchange::CopyFlags flags =
        exchange::CopyFlagsForKeys(wxGetKeyState(WXK_CONTROL), wxGetKeyState(WXK_SHIFT));
    exchange::ClipboardOffer offer;
    if (const CData* contact = IsContactId(data) ? m_doc.GetEntry(data) : nullptr) {
        offer = exchange::ContactOffer(*contact, data, flags);
    } else if (m_doc.GetGroup(data) != nullptr) {
        offer = exchange::GroupOffer(m_doc, data, flags);
    } else {
        return;  // sections are not dragged
    }
    // The same renderings go on the clipboard, so a drag can also be pasted.
    {
        wxClipboardLocker lock;
        if (!!lock) {
            wxTheClipboard->SetData(exchange::MakeDataObject(offer));
        }
    }
    std::unique_ptr<wxDataObjectComposite> dragged(exchange::MakeDataObject(offer));
    wxDropSource source(*dragged, this);
    source.DoDragDrop(wxDrag_AllowMove);
}

void COBTreeView::OnMotion(wxMouseEvent& event) {
    event.Skip();
    int flags = 0;
    const wxTreeItemId item = HitTest(event.GetPosition(), flags);
    if (item == m_tipItem) {
        return;
    }
    m_tipItem = item;
    if (item.IsOk()) {
        m_tipText =
            widgets::Shown(m_doc.Directory().GetTipText(CDirectoryTreeCtrl::DataOf(*this, item)));
    }
}

}  // namespace orbly::views
