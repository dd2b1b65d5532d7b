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
#include "core/TextCompare.h"
#include "exchange/ClipboardFormats.h"
#include "exchange/ui/ClipboardData.h"
#include "views/DlgEditGroups.h"
#include "views/DlgQrCode.h"
#include "views/MenuModelWx.h"
#include "widgets/GtkIntegration.h"
#include "widgets/NativeTreeView.h"
#include "widgets/StatusBar.h"
#include "widgets/WxIds.h"
#include "widgets/WxText.h"

namespace orbly::views {
namespace {

using Item = IDirectoryTree::Item;

// Contacts dragged from the directory, and visiting card files, dropped on it.
class CTreeDropTarget final : public wxDropTarget {
public:
    CTreeDropTarget(COBTreeView& tree, IDocumentUi& ui) : m_tree(tree), m_ui(ui) {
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
        const wxDataViewItem item = m_tree.ItemAt(wxPoint(x, y));
        if (!item.IsOk()) {
            return wxDragNone;
        }
        const std::uint32_t data = m_tree.DataOf(item);
        if (IsGroupId(data)) {
            m_tree.SelectAndShow(item);
            return wxDragCopy;  // the contact joins the group and stays where it is
        }
        if (IsContactId(data)) {
            // Keep the tree scrolling while the user drags down past a section.
            const CDirectoryModel& rows = m_tree.Directory();
            const Item row = CDirectoryModel::FromView(item);
            if (const Item next = rows.Sibling(rows.Parent(row), 1); next != 0) {
                m_tree.EnsureVisible(CDirectoryModel::ToView(next));
            }
        }
        return wxDragNone;
    }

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
        const wxDataViewItem item = m_tree.ItemAt(wxPoint(x, y));
        if (contact && item.IsOk()) {
            m_tree.DropContactOnItem(*contact, item);
        }
        return result;
    }

private:
    COBTreeView& m_tree;
    IDocumentUi& m_ui;
    wxCustomDataObject* m_own;  // owned by the composite
    wxFileDataObject* m_files;  // owned by the composite
};

}  // namespace

COBTreeView::COBTreeView(wxWindow* parent, COBDoc& doc, CViewList& views, IDocumentUi& ui)
    : wxDataViewCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxDV_NO_HEADER | wxDV_SINGLE | wxBORDER_NONE),
      m_doc(doc),
      m_views(views),
      m_ui(ui) {
    // The control keeps the model alive through wx's reference count.
    m_model = new CDirectoryModel;
    AssociateModel(m_model);
    m_model->DecRef();
    // A fixed width: GTK then measures only the rows it draws (FitColumn keeps it the pane's).
    m_column = AppendIconTextColumn(wxString(), 0, wxDATAVIEW_CELL_INERT, 200, wxALIGN_LEFT, 0);
    SetExpanderColumn(m_column);
    widgets::UseFixedRowHeights(*this);
    widgets::UseModelSiblings(*this, [this](const wxDataViewItem& item) {
        return CDirectoryModel::ToView(m_model->Sibling(CDirectoryModel::FromView(item), 1));
    });
    widgets::SetRowTips(*this, [this](const wxDataViewItem& item) {
        return widgets::Shown(m_doc.Directory().GetTipText(DataOf(item)));
    });
    // Typing jumps to the next shown row that begins with the typed letters, by base letters.
    widgets::SetTypeAhead(*this, [this](const wxDataViewItem& item, const wxString& typed) {
        const Item row = CDirectoryModel::FromView(item);
        return row != 0 &&
               BeginsWithByBaseLetters(m_model->ShownText(row).utf8_string(), typed.utf8_string());
    });
    widgets::SetAccessibleName(*this, widgets::Text(StringId::DirectoryAccessibleName));
    m_singleExpand = m_doc.Settings().bExpandAddressBook == 0;
    Bind(wxEVT_DATAVIEW_SELECTION_CHANGED,
         [this](wxDataViewEvent& event) { OnSelectionChanged(event.GetItem()); });
    Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &COBTreeView::OnActivated, this);
    EnableDragSource(exchange::OwnClipboardFormat());
    Bind(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, &COBTreeView::OnBeginDrag, this);
    Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU,
         [this](wxDataViewEvent& event) { TrackContextMenu(event.GetItem(), wxDefaultPosition); });
    // Shift+F10 and the Menu key: the menu of the selected item, below its text.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        if (event.GetPosition() != wxDefaultPosition || !GetSelection().IsOk()) {
            event.Skip();
            return;
        }
        TrackSelectedItemMenu();
    });
    Bind(wxEVT_KEY_DOWN, &COBTreeView::OnKeyDown, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        FitColumn();
    });
    SetDropTarget(new CTreeDropTarget(*this, ui));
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
        if (const auto item = m_doc.Directory().GetHandleFromItemData(*m_model, id); item != 0) {
            SelectAndShow(CDirectoryModel::ToView(item));
        }
    }
}

void COBTreeView::Refresh() {
    // What the rows show (names, their order, bold) may have changed with the settings.
    m_entriesValid = false;
    Rebuild();
}

void COBTreeView::Rebuild(bool byTheSearch) {
    const std::uint32_t before = GetCurSelItemData();
    ++m_refreshCount;
    m_rebuilding = true;
    m_model->Reload([this](IDirectoryTree& tree) { Fill(tree); });
    if (byTheSearch) {
        // The book is as it was: the other views hear only of a selection that changed.
        m_singleExpand = !m_searching && m_doc.Settings().bExpandAddressBook == 0;
        ExpandSections(m_searching || m_doc.Settings().bExpandAddressBook != 0);
    } else {
        ExpandAddressBook();
    }
    m_rebuilding = false;

    const auto item = m_doc.Directory().ItemToReselect(*m_model, before);
    if (item != 0 && byTheSearch && m_model->ItemData(item) == before) {
        const wxDataViewItem shown = CDirectoryModel::ToView(item);
        Select(shown);
        EnsureVisible(shown);
    } else if (item != 0) {
        SelectAndShow(CDirectoryModel::ToView(item));
    } else if (GetSelection().IsOk()) {
        UnselectAll();
    }
}

void COBTreeView::Fill(IDirectoryTree& tree) {
    if (!m_searching) {
        // The rows in order are kept for a search that may follow, and for the whole directory
        // shown again when the search ends.
        tree.SetBusy(true);
        if (!m_entriesValid || m_entriesRevision != m_doc.Revision()) {
            m_entries = m_doc.Directory().SortedEntries();
            m_entriesRevision = m_doc.Revision();
            m_entriesValid = true;
        }
        m_doc.Directory().FillTree(tree, m_entries, nullptr);
        tree.SetBusy(false);
        return;
    }
    UpdateSearchData();
    m_doc.Directory().FillTree(tree, m_entries, &m_found);
}

void COBTreeView::PrepareSearch() {
    if (!m_entriesValid || m_entriesRevision != m_doc.Revision()) {
        m_entries = m_doc.Directory().SortedEntries();
        m_entriesRevision = m_doc.Revision();
        m_entriesValid = true;
    }
    if (!m_index.Built() || m_indexRevision != m_doc.Revision()) {
        m_index.Build(m_doc);
        m_indexRevision = m_doc.Revision();
    }
}

void COBTreeView::UpdateSearchData() {
    const bool current = m_entriesValid && m_entriesRevision == m_doc.Revision() &&
                         m_index.Built() && m_indexRevision == m_doc.Revision();
    if (!current) {
        PrepareSearch();
        m_found = m_index.Find(m_filter);
    }
}

void COBTreeView::SetSearch(const std::string& typedUtf8) {
    CContactFilter filter(typedUtf8);
    const bool searching = !filter.Empty();
    if (!searching && !m_searching) {
        return;
    }
    m_filter = std::move(filter);
    if (searching) {
        PrepareSearch();
        SearchResult found = m_index.Find(m_filter);
        // A key that finds the same (a space, a letter every found name has) leaves the rows.
        const bool same =
            m_searching && found.contacts == m_found.contacts && found.groups == m_found.groups;
        m_found = std::move(found);
        m_searching = true;
        if (same) {
            ShowSearchCount();
            return;
        }
    }
    m_searching = searching;
    Rebuild(true);
    ShowSearchCount();
}

void COBTreeView::ShowSearchCount() {
    // Painted with the directory at the next frame, not on its own at each key.
    if (!m_searching) {
        widgets::ShowStatusTextSoon(*this, widgets::Text(StringId::IdleMessage));
        return;
    }
    const auto shown = std::count_if(
        m_entries.begin(), m_entries.end(),
        [this](const DirectoryEntry& entry) { return m_found.contacts.contains(entry.id); });
    widgets::ShowStatusTextSoon(
        *this,
        widgets::Utf8(FormatString(StringId::SearchCount,
                                   {std::to_string(shown), std::to_string(m_entries.size())})));
}

wxDataViewItem COBTreeView::FirstContactRow() const {
    for (std::size_t i = 0; i < m_model->ChildCount(IDirectoryTree::kRoot); ++i) {
        const Item top = m_model->ChildAt(IDirectoryTree::kRoot, i);
        if (IsContactId(m_model->ItemData(top))) {
            return CDirectoryModel::ToView(top);
        }
        if (m_model->ChildCount(top) != 0) {
            return CDirectoryModel::ToView(m_model->ChildAt(top, 0));
        }
    }
    return FirstTopLevel();
}

void COBTreeView::ExpandAddressBook() {
    const std::uint32_t before = GetCurSelItemData();
    // A search opens everything it found.
    const bool expand = m_searching || m_doc.Settings().bExpandAddressBook != 0;
    m_singleExpand = !expand;
    {
        // A section closing over the selection moves it; that is not news to the other views.
        const bool rebuilding = m_rebuilding;
        m_rebuilding = true;
        ExpandSections(expand);
        m_rebuilding = rebuilding;
    }
    if (m_initialised) {
        m_views.UpdateAllViews(this, 0);
    }
    if (before != 0) {
        m_views.UpdateAllViews(nullptr, static_cast<long>(before));
    }
}

void COBTreeView::ExpandSections(bool expand) {
    for (std::size_t i = 0; i < m_model->ChildCount(IDirectoryTree::kRoot); ++i) {
        const Item section = m_model->ChildAt(IDirectoryTree::kRoot, i);
        if (m_model->ChildCount(section) == 0) {
            continue;
        }
        if (expand) {
            Expand(CDirectoryModel::ToView(section));
        } else {
            Collapse(CDirectoryModel::ToView(section));
        }
    }
}

void COBTreeView::FitColumn() {
    if (m_column != nullptr) {
        m_column->SetWidth(std::max(GetClientSize().x, 40));
    }
}

int COBTreeView::WidthToShowNames() const {
    // Measuring every name of a large book would take long: the longest few by characters.
    std::vector<wxString> names;
    for (std::size_t i = 0; i < m_model->ChildCount(IDirectoryTree::kRoot); ++i) {
        const Item section = m_model->ChildAt(IDirectoryTree::kRoot, i);
        names.push_back(m_model->ShownText(section));
        for (std::size_t j = 0; j < m_model->ChildCount(section); ++j) {
            names.push_back(m_model->ShownText(m_model->ChildAt(section, j)));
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
    // Two levels of indent with the expander, the picture and a margin.
    constexpr int kIndent = 18;
    return widest + 2 * kIndent + 16 + 24;
}

std::uint32_t COBTreeView::GetCurSelItemData() const {
    return DataOf(GetSelection());
}

std::string COBTreeView::GetAppTitle() const {
    return " " + m_doc.GetTitle();
}

void COBTreeView::SetModifiedFlag() {
    m_doc.SetModifiedFlag(true);
}

wxDataViewItem COBTreeView::FindItemData(std::uint32_t data) const {
    return CDirectoryModel::ToView(m_model->Find(data));
}

bool COBTreeView::SelectItemData(std::uint32_t data) {
    const wxDataViewItem item = FindItemData(data);
    if (item.IsOk()) {
        SelectAndShow(item);
    }
    return item.IsOk();
}

wxDataViewItem COBTreeView::ItemAt(const wxPoint& point) const {
    wxDataViewItem item;
    wxDataViewColumn* column = nullptr;
    HitTest(point, item, column);
    return item;
}

void COBTreeView::SelectAndShow(const wxDataViewItem& item) {
    if (!item.IsOk()) {
        return;
    }
    // wx tells of selections the user makes, not of the program's own.
    const bool changed = item != GetSelection();
    Select(item);
    EnsureVisible(item);
    if (changed) {
        OnSelectionChanged(item);
    }
}

wxDataViewItem COBTreeView::FirstTopLevel() const {
    return m_model->ChildCount(IDirectoryTree::kRoot) == 0
               ? wxDataViewItem()
               : CDirectoryModel::ToView(m_model->ChildAt(IDirectoryTree::kRoot, 0));
}

void COBTreeView::SelectFirstTopLevel() {
    SelectAndShow(FirstTopLevel());
}

void COBTreeView::OnSelectionChanged(const wxDataViewItem& item) {
    if (m_rebuilding) {
        return;
    }
    if (!item.IsOk()) {
        // GTK empties the selection for a moment before it selects the row a search or a
        // removal moves to: an empty selection is told only if it lasts.
        if (!m_clearPending) {
            m_clearPending = true;
            CallAfter([this] {
                m_clearPending = false;
                if (!GetSelection().IsOk() && !m_rebuilding) {
                    m_views.UpdateAllViews(this, 0);
                    m_ui.ShowStatusMessage(std::string(), true);
                }
            });
        }
        return;
    }
    const Item row = CDirectoryModel::FromView(item);
    // Single-expand mode: opening a section closes the one that was open.
    if (m_singleExpand && m_model->Parent(row) == IDirectoryTree::kRoot &&
        m_model->ChildCount(row) != 0) {
        for (std::size_t i = 0; i < m_model->ChildCount(IDirectoryTree::kRoot); ++i) {
            const wxDataViewItem other =
                CDirectoryModel::ToView(m_model->ChildAt(IDirectoryTree::kRoot, i));
            if (other != item && IsExpanded(other)) {
                Collapse(other);
            }
        }
        Expand(item);
    }
    const std::uint32_t data = DataOf(item);
    m_views.UpdateAllViews(this, static_cast<long>(data));
    // The message area above the form shows the selected contact's card, or nothing.
    m_ui.ShowStatusMessage(m_doc.Directory().SelectedCardText(data), true);
}

void COBTreeView::OnKeyDown(wxKeyEvent& event) {
    const wxDataViewItem item = GetSelection();
    const Item row = CDirectoryModel::FromView(item);
    switch (event.GetKeyCode()) {
        case WXK_DELETE:
        case WXK_NUMPAD_DELETE:
            m_ui.PostCommand(cmd::ID_DELETE_CONTACT);
            return;
        case WXK_LEFT:
        case WXK_NUMPAD_LEFT:
            // Left closes an open section, else goes up to the section.
            if (!item.IsOk() || event.HasAnyModifiers()) {
                break;
            }
            if (m_model->IsContainer(item) && IsExpanded(item)) {
                Collapse(item);
            } else if (m_model->Parent(row) != IDirectoryTree::kRoot) {
                SelectAndShow(CDirectoryModel::ToView(m_model->Parent(row)));
            }
            return;
        case WXK_RIGHT:
        case WXK_NUMPAD_RIGHT:
            // Right opens a closed section, else goes down to its first contact.
            if (!item.IsOk() || event.HasAnyModifiers() || m_model->ChildCount(row) == 0) {
                break;
            }
            if (!IsExpanded(item)) {
                Expand(item);
            } else {
                SelectAndShow(CDirectoryModel::ToView(m_model->ChildAt(row, 0)));
            }
            return;
        default:
            break;
    }
    event.Skip();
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

void COBTreeView::OnCommandShowQrCode() {
    const std::uint32_t id = GetCurSelItemData();
    const CData* contact = IsContactId(id) ? m_doc.GetEntry(id) : nullptr;
    if (contact == nullptr) {
        return;
    }
    const auto card = exchange::ContactQrCard(*contact, m_doc.Settings().arrPrefixes,
                                              m_doc.Settings().arrPostfixes);
    if (!card) {
        m_ui.MessageBox(FormatString(StringId::QrTooLarge, {contact->GetName().Utf8()}),
                        MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    CDlgQrCode dialog(wxGetTopLevelParent(this), contact->GetName().Bytes(), *card, m_ui);
    dialog.ShowModal();
}

void COBTreeView::RegisterCommands(CCommandTable& commands) {
    commands.Add(cmd::ID_EDIT_GROUPS, [this](int) { OnCommandEditGroups(); });
    commands.Add(
        cmd::ID_SHOW_QR_CODE, [this](int) { OnCommandShowQrCode(); },
        [this](int) {
            return CommandState{IsContactId(GetCurSelItemData()), false};
        });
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
    const wxDataViewItem item = GetSelection();
    if (!item.IsOk() || IsSectionOrNothing(DataOf(item))) {
        return;
    }
    const Item row = CDirectoryModel::FromView(item);
    Item next = m_model->Sibling(row, 1);
    if (next == 0) {
        next = m_model->Sibling(row, -1);
    }
    if (next == 0) {
        next = m_model->Parent(row);
    }
    const std::uint32_t data = DataOf(item);
    m_rebuilding = true;  // the row that follows is told below
    m_model->Remove(row);
    // A search shows a contact under its section and under its groups: every row goes.
    while (const Item other = m_model->Find(data)) {
        m_model->Remove(other);
    }
    m_rebuilding = false;
    if (next != IDirectoryTree::kRoot) {
        // Told to the other views as the new selection, whether or not GTK moved there itself.
        const wxDataViewItem shown = CDirectoryModel::ToView(next);
        Select(shown);
        EnsureVisible(shown);
        OnSelectionChanged(shown);
    } else {
        m_views.UpdateAllViews(this, 0);
    }
}

void COBTreeView::InsertContact(std::uint32_t id) {
    const CData* contact = m_doc.GetEntry(id);
    if (contact == nullptr) {
        return;
    }
    if (m_searching) {
        // Found again with the book as it is now; a contact the search does not find ends the
        // search, so that the contact just added or renamed shows.
        Rebuild();
        if (!m_found.contacts.contains(id)) {
            m_searching = false;
            m_filter = CContactFilter("");
            Rebuild();
            ShowSearchCount();
            if (m_searchEnded) {
                m_searchEnded();
            }
        }
        SelectItemData(id);
        return;
    }
    if (const auto item = m_doc.Directory().AddItemToTree(*m_model, id, *contact); item != 0) {
        SelectAndShow(CDirectoryModel::ToView(item));
    }
}

void COBTreeView::DeleteItemWithData(std::uint32_t data) {
    // Every row of it: a search shows a contact under its section and under its groups.
    m_rebuilding = true;  // the selection moving away is not news to the other views
    while (const Item row = m_model->Find(data)) {
        m_model->Remove(row);
    }
    m_rebuilding = false;
}

void COBTreeView::OnActivated(wxDataViewEvent& event) {
    const wxDataViewItem item = event.GetItem();
    const auto command = DirectoryDoubleClick(m_doc.Settings(), DataOf(item));
    if (command) {
        m_ui.SendCommand(*command);
        return;
    }
    // A section opens or closes.
    if (item.IsOk() && m_model->ChildCount(CDirectoryModel::FromView(item)) != 0) {
        if (IsExpanded(item)) {
            Collapse(item);
        } else {
            Expand(item);
        }
    }
}

void COBTreeView::TrackSelectedItemMenu() {
    const wxDataViewItem item = GetSelection();
    if (!item.IsOk()) {
        return;
    }
    EnsureVisible(item);
    const wxRect rect = GetItemRect(item, m_column);
    TrackContextMenu(item, rect.IsEmpty()
                               ? wxPoint(0, 0)
                               : wxPoint(rect.GetLeft() + rect.GetHeight(), rect.GetBottom()));
}

void COBTreeView::TrackContextMenu(const wxDataViewItem& item, const wxPoint& at) {
    if (!item.IsOk()) {
        return;
    }
    SelectAndShow(item);
    const std::uint32_t data = DataOf(item);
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

void COBTreeView::DropContactOnItem(std::uint32_t contact, const wxDataViewItem& target) {
    const std::uint32_t data = DataOf(target);
    if (IsGroupId(data)) {
        m_doc.AddToGroup(contact, data, true, m_doc.Settings().bConfirmDragging != 0);
        m_doc.CommitStep();
    }
    m_views.UpdateAllViews(this, static_cast<long>(data));
}

void COBTreeView::DropFiles(const wxArrayString& files) {
    exchange::ImportDroppedCards(m_doc, m_views, files);
}

void COBTreeView::OnBeginDrag(wxDataViewEvent& event) {
    const std::uint32_t data = DataOf(event.GetItem());
    const exchange::CopyFlags flags =
        exchange::CopyFlagsForKeys(wxGetKeyState(WXK_CONTROL), wxGetKeyState(WXK_SHIFT));
    exchange::ClipboardOffer offer;
    if (const CData* contact = IsContactId(data) ? m_doc.GetEntry(data) : nullptr) {
        offer = exchange::ContactOffer(*contact, data, flags);
    } else if (m_doc.GetGroup(data) != nullptr) {
        offer = exchange::GroupOffer(m_doc, data, flags);
    } else {
        event.Veto();  // sections are not dragged
        return;
    }
    // The same renderings go on the clipboard, so a drag can also be pasted.
    {
        wxClipboardLocker lock;
        if (!!lock) {
            wxTheClipboard->SetData(exchange::MakeDataObject(offer));
        }
    }
    // The drag owns its data; every rendering is offered, for other programs too.
    wxDataObjectComposite* dragged = exchange::MakeDataObject(offer);
    widgets::OfferDragFormats(*this, *dragged);
    event.SetDataObject(dragged);
    event.SetDragFlags(wxDrag_CopyOnly);
}

}  // namespace orbly::views
