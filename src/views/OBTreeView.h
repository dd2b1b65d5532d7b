// The directory pane: the address book as a tree of letter sections, the Other section and the
// groups, with the contacts under their sections, in GTK's tree view (which draws only the rows
// on screen and tells assistive technology what each row is). Its selection is what every command
// acts on; selecting an item tells the other views which record to show. Double clicks, context
// menus, copy and paste, dragging contacts onto groups and dropping visiting cards start here.
#pragma once

#include <wx/dataview.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/BookDirectory.h"
#include "core/CommandTable.h"
#include "core/ContactSearch.h"
#include "core/ItemKind.h"
#include "core/ViewList.h"
#include "views/DirectoryModel.h"

namespace orbly {
class COBDoc;
class IDocumentUi;
}  // namespace orbly

namespace orbly::views {

class COBTreeView final : public wxDataViewCtrl, public COBView {
public:
    COBTreeView(wxWindow* parent, COBDoc& doc, CViewList& views, IDocumentUi& ui);
    ~COBTreeView() override;

    // The "Add ... to" group commands of the contact menu.
    void RegisterCommands(CCommandTable& commands);

    void OnInitialUpdate() override;
    void OnUpdate(COBView* sender, long hint) override;

    // Rebuilds the whole tree (as the search shows it) and selects again what was selected.
    void Refresh();
    // The search: only the contacts and groups the typed words find, every section and group
    // open; no words show the whole directory again. Tells the status bar "N of M contacts".
    void SetSearch(const std::string& typedUtf8);
    bool Searching() const { return m_searching; }
    // Folds the book's texts for the search ahead of the first key (when the field takes the
    // focus); done again only after the book changed.
    void PrepareSearch();
    // Told when the directory ends a search itself (a contact added that it does not find).
    void OnSearchEnded(std::function<void()> ended) { m_searchEnded = std::move(ended); }
    // The first contact row shown, else the first row; not OK in an empty directory.
    wxDataViewItem FirstContactRow() const;
    // Expands or collapses every item as bExpandAddressBook says.
    void ExpandAddressBook();
    // The pane width that shows the longest names whole.
    int WidthToShowNames() const;
    // The item datum of the selection, 0 when nothing is selected.
    std::uint32_t GetCurSelItemData() const;
    // One blank and the book's title: the main window's caption follows it.
    std::string GetAppTitle() const;
    void SetModifiedFlag();

    // The group editor on the selected group (33041), or starting with a new group (33007).
    void OnCommandEditGroups();
    void OnCommandNewGroup();
    // The selected contact as a QR code (33094).
    void OnCommandShowQrCode();

    // After the form deleted the selected record: removes its item and shows the one the tree
    // selects instead.
    void OnCommandDelete();
    bool OnUpdateCommandDelete() const { return !IsSectionOrNothing(GetCurSelItemData()); }
    // The contact's item, filed under its section, selected.
    void InsertContact(std::uint32_t id);
    void DeleteItemWithData(std::uint32_t data);

    // Copy of the selected contact; paste of a copied contact onto the selected group.
    void EditCopy();
    bool UpdateEditCopy() const;
    void EditPaste();
    bool UpdateEditPaste() const;

    // Adds a dragged contact to the group under it, asking first when bConfirmDragging is on.
    void DropContactOnItem(std::uint32_t contact, const wxDataViewItem& target);
    // Imports the visiting cards among dropped files.
    void DropFiles(const wxArrayString& files);

    // How many times the tree was rebuilt: a rebuild cannot be told from the result when nothing
    // changed, and the main window's tests need to tell.
    int RefreshCount() const { return m_refreshCount; }

    // Selects the item with that datum (a section, contact or group) as a user would.
    bool SelectItemData(std::uint32_t data);
    wxDataViewItem FindItemData(std::uint32_t data) const;
    // The rows, as the document's directory builder and the tests read them.
    CDirectoryModel& Directory() { return *m_model; }
    const CDirectoryModel& Directory() const { return *m_model; }
    // The item datum of a row; 0 for none.
    std::uint32_t DataOf(const wxDataViewItem& item) const { return m_model->DataOf(item); }
    // The row at a point of the control; not OK where there is none.
    wxDataViewItem ItemAt(const wxPoint& point) const;

    // Selects the row, shows it and tells the other views, as a click on it does.
    void SelectAndShow(const wxDataViewItem& item);

    // The context menu of the item, as a right click opens it; the chosen command runs.
    void TrackContextMenu(const wxDataViewItem& item, const wxPoint& at);
    // The selected item's menu, below its text (Shift+F10, the Menu key).
    void TrackSelectedItemMenu();

private:
    // Fills the directory again and selects again what was selected. A rebuild for the search
    // tells the other views only of a selection that changed.
    void Rebuild(bool byTheSearch = false);
    void ExpandSections(bool expand);
    // Fills the emptied model: the whole directory, or what the search found.
    void Fill(IDirectoryTree& tree);
    // The search's view of the book made again after the book changed, and found again.
    void UpdateSearchData();
    void ShowSearchCount();
    wxDataViewItem FirstTopLevel() const;
    void SelectFirstTopLevel();
    void FitColumn();

    void OnSelectionChanged(const wxDataViewItem& item);
    void OnActivated(wxDataViewEvent& event);
    void OnBeginDrag(wxDataViewEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    COBDoc& m_doc;
    CViewList& m_views;
    IDocumentUi& m_ui;
    CDirectoryModel* m_model;  // owned by the control
    wxDataViewColumn* m_column = nullptr;
    bool m_rebuilding = false;
    bool m_clearPending = false;  // an empty selection waits to be told
    bool m_initialised = false;
    bool m_singleExpand = false;
    int m_refreshCount = 0;
    // The search: the directory's rows in order and the folded texts of the book, each as of a
    // revision of the book, and what the typed words found.
    bool m_searching = false;
    CContactFilter m_filter{""};
    std::vector<DirectoryEntry> m_entries;
    std::uint64_t m_entriesRevision = 0;
    bool m_entriesValid = false;
    CSearchIndex m_index;
    std::uint64_t m_indexRevision = 0;
    SearchResult m_found;
    std::function<void()> m_searchEnded;
    // What the last context menu remembered: the contact its "Add ... to" sub-menu adds to a
    // group, and the contact "Add ... to a new group" starts the new group with (0: none).
    std::uint32_t m_addToContact = 0;
    std::uint32_t m_newGroupContact = 0;
};

}  // namespace orbly::views
