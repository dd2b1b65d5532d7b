#include "views/OBTreeView.h"

#include "core/OBDoc.h"

namespace orbly::views {

COBTreeView::COBTreeView(wxWindow* parent, COBDoc& doc, CViewList& views)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE |
                     wxBORDER_NONE),
      m_doc(doc),
      m_views(views),
      m_directory(*this),
      m_autosave(this, kAutosaveTimer) {
    AssignImageList(CreateDirectoryImages());
    AddRoot("");
    m_singleExpand = m_doc.Settings().bExpandAddressBook == 0;
    Bind(wxEVT_TREE_SEL_CHANGED, &COBTreeView::OnSelchanged, this);
    Bind(wxEVT_TIMER, &COBTreeView::OnTimer, this, kAutosaveTimer);
    m_views.Attach(*this);
}

COBTreeView::~COBTreeView() {
    m_autosave.Stop();
    m_views.Detach(*this);
}

void COBTreeView::OnInitialUpdate() {
    Refresh();
    m_initialised = true;
    ConstructAutosaveMechanism();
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
        if (const auto item = m_doc.GetHandleFromItemData(m_directory, id); item != 0) {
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
    m_doc.LoadTreeData(m_directory);
    Show();
    ExpandAddressBook();
    m_rebuilding = false;

    const auto item = m_doc.ItemToReselect(m_directory, before);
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

std::uint32_t COBTreeView::GetCurSelItemData() const {
    return CDirectoryTreeCtrl::DataOf(*this, GetSelection());
}

std::string COBTreeView::GetAppTitle() const {
    return " " + m_doc.GetTitle();
}

void COBTreeView::ConstructAutosaveMechanism() {
    const bool wanted = m_doc.Settings().bAutoSave != 0;
    if (wanted && !m_autosaveRunning) {
        m_autosave.Start(kAutosavePeriodMs);
        m_autosaveRunning = true;
    } else if (!wanted && m_autosaveRunning) {
        m_autosave.Stop();
        m_autosaveRunning = false;
    }
}

void COBTreeView::SetModifiedFlag() {
    m_doc.SetModifiedFlag(true);
}

bool COBTreeView::SelectItemData(std::uint32_t data) {
    std::vector<wxTreeItemId> pending{GetRootItem()};
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        if (item != GetRootItem() && CDirectoryTreeCtrl::DataOf(*this, item) == data) {
            SelectItem(item);
            return true;
        }
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
             child = GetNextChild(item, cookie)) {
            pending.push_back(child);
        }
    }
    return false;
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
    m_views.UpdateAllViews(this, static_cast<long>(CDirectoryTreeCtrl::DataOf(*this, item)));
}

void COBTreeView::OnTimer(wxTimerEvent& /*event*/) {
    // A failed save (read-only book, full disk) has already told the user; the timer waits
    // until the next save succeeds or autosave is switched on again instead of repeating it.
    if (!m_doc.SaveModified() && m_doc.IsModified()) {
        m_autosave.Stop();
        m_autosaveRunning = false;
    }
}

}  // namespace orbly::views
