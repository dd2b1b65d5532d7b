// The directory pane: the address book as a tree of letter sections, the Other section and the
// groups, with the contacts under their sections. Its selection is what every command acts on;
// selecting an item tells the other views which record to show.
#pragma once

#include <wx/timer.h>
#include <wx/treectrl.h>

#include <cstdint>
#include <string>

#include "views/DirectoryTreeCtrl.h"
#include "views/OBView.h"

namespace orbly {
class COBDoc;
}

namespace orbly::views {

class COBTreeView final : public wxTreeCtrl, public COBView {
public:
    static constexpr int kAutosaveTimer = 1714;
    static constexpr int kAutosavePeriodMs = 4000;

    COBTreeView(wxWindow* parent, COBDoc& doc, CViewList& views);
    ~COBTreeView() override;

    void OnInitialUpdate() override;
    void OnUpdate(COBView* sender, long hint) override;

    // Rebuilds the whole tree and selects again what was selected.
    void Refresh();
    // Expands or collapses every item as bExpandAddressBook says.
    void ExpandAddressBook();
    // The item datum of the selection, 0 when nothing is selected.
    std::uint32_t GetCurSelItemData() const;
    // One blank and the book's title: the main window's caption follows it.
    std::string GetAppTitle() const;
    // Starts or stops the autosave timer as bAutoSave says.
    void ConstructAutosaveMechanism();
    bool IsAutosaveRunning() const { return m_autosaveRunning; }
    void SetModifiedFlag();

    // How many times the tree was rebuilt: a rebuild cannot be told from the result when nothing
    // changed, and the main window's tests need to tell.
    int RefreshCount() const { return m_refreshCount; }

    // Selects the item with that datum (a section, contact or group) as a user would.
    bool SelectItemData(std::uint32_t data);

private:
    enum class ExpandAction { Expand, Collapse };
    void ExpandTree(const wxTreeItemId& item, ExpandAction action);
    wxTreeItemId FirstTopLevel() const;
    void SelectFirstTopLevel();

    void OnSelchanged(wxTreeEvent& event);
    void OnTimer(wxTimerEvent& event);

    COBDoc& m_doc;
    CViewList& m_views;
    CDirectoryTreeCtrl m_directory;
    wxTimer m_autosave;
    bool m_rebuilding = false;
    bool m_autosaveRunning = false;
    bool m_initialised = false;
    bool m_singleExpand = false;
    int m_refreshCount = 0;
};

}  // namespace orbly::views
