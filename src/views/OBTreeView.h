// The directory pane: the address book as a tree of letter sections, the Other section and the
// groups, with the contacts under their sections. Its selection is what every command acts on;
// selecting an item tells the other views which record to show. Double clicks, context menus,
// copy and paste, dragging contacts onto groups and dropping visiting cards start here.
#pragma once

#include <wx/treectrl.h>

#include <cstdint>
#include <string>

#include "core/CommandTable.h"
#include "core/ItemKind.h"
#include "core/ViewList.h"
#include "views/DirectoryTreeCtrl.h"

namespace orbly {
class COBDoc;
class IDocumentUi;
}  // namespace orbly

namespace orbly::views {

class COBTreeView final : public wxTreeCtrl, public COBView {
public:
    COBTreeView(wxWindow* parent, COBDoc& doc, CViewList& views, IDocumentUi& ui);
    ~COBTreeView() override;

    // The "Add ... to" group commands of the contact menu.
    void RegisterCommands(CCommandTable& commands);

    void OnInitialUpdate() override;
    void OnUpdate(COBView* sender, long hint) override;

    // Rebuilds the whole tree and selects again what was selected.
    void Refresh();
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
    void DropContactOnItem(std::uint32_t contact, const wxTreeItemId& target);
    // Imports the visiting cards among dropped files.
    void DropFiles(const wxArrayString& files);

    // How many times the tree was rebuilt: a rebuild cannot be told from the result when nothing
    // changed, and the main window's tests need to tell.
    int RefreshCount() const { return m_refreshCount; }

    // Selects the item with that datum (a section, contact or group) as a user would.
    bool SelectItemData(std::uint32_t data);
    wxTreeItemId FindItemData(std::uint32_t data) const;
    CDirectoryTreeCtrl& Directory() { return m_directory; }

    // The context menu of the item, as a right click opens it; the chosen command runs.
    void TrackContextMenu(const wxTreeItemId& item, const wxPoint& at);
    // The selected item's menu, below its text (Shift+F10, the Menu key).
    void TrackSelectedItemMenu();

private:
    enum class ExpandAction { Expand, Collapse };
    void ExpandTree(const wxTreeItemId& item, ExpandAction action);
    wxTreeItemId FirstTopLevel() const;
    void SelectFirstTopLevel();

    void OnSelchanged(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnMotion(wxMouseEvent& event);

    COBDoc& m_doc;
    CViewList& m_views;
    IDocumentUi& m_ui;
    CDirectoryTreeCtrl m_directory;
    wxTreeItemId m_tipItem;
    wxString m_tipText;  // the tip of m_tipItem
    bool m_rebuilding = false;
    bool m_initialised = false;
    bool m_singleExpand = false;
    int m_refreshCount = 0;
    // What the last context menu remembered: the contact its "Add ... to" sub-menu adds to a
    // group, and the contact "Add ... to a new group" starts the new group with (0: none).
    std::uint32_t m_addToContact = 0;
    std::uint32_t m_newGroupContact = 0;
};

}  // namespace orbly::views
