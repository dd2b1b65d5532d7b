// "Edit Groups": every contact on the left, the chosen group's members on the right, buttons to
// move contacts in and out and to create, rename and delete groups. Changes go to the book at
// once; the caller learns whether anything changed. "Create new group" asks for a new name.
#pragma once

#include <cstdint>
#include <optional>

#include "core/GroupEditor.h"
#include "core/StringTable.h"
#include "widgets/CSDialog.h"

class wxChoice;
class wxListBox;
class wxTextCtrl;

namespace orbly {
class COBDoc;
}

namespace orbly::views {

class CDlgNewGroup final : public widgets::CCSDialog {
public:
    static constexpr int kCancel = 1637;
    static constexpr int kOk = 1638;
    static constexpr int kName = 1639;

    explicit CDlgNewGroup(wxWindow* parent);
    void SetValue(const wxString& name);
    wxString GetName() const { return m_name; }

protected:
    std::span<const HelpPair> GetHelpIDs() const override;
    void CreateTooltips() override;

private:
    wxTextCtrl* m_edit = nullptr;
    wxString m_name;
};

class CDlgEditGroups final : public widgets::CCSDialog {
public:
    static constexpr int kAdd = 1576;
    static constexpr int kAddAll = 1577;
    static constexpr int kRemove = 1578;
    static constexpr int kDeleteGroup = 1579;
    static constexpr int kNewGroup = 1580;
    static constexpr int kClose = 1581;
    static constexpr int kRemoveAll = 1582;
    static constexpr int kRenameGroup = 1583;
    static constexpr int kGroups = 1584;
    static constexpr int kAllContacts = 1585;
    static constexpr int kInGroup = 1586;

    CDlgEditGroups(wxWindow* parent, COBDoc& doc, std::uint32_t showGroup);
    // Before running: start by creating a new group, with `contact` (0 for none) in it.
    void CreateNewGroup(std::uint32_t contact);
    int ShowModal() override;
    bool Changed() const { return m_changed; }

    // The buttons' work, callable as the buttons call it.
    void OnBtnAdd();
    void OnBtnDelete();
    void OnBtnAddAll();
    void OnBtnRemoveAll();
    void OnBtnCreateGroup();
    void OnBtnRenameGroup();
    void OnBtnDeleteGroup();
    // The group chosen, 0 for none.
    std::uint32_t ChosenGroup() const;
    void ChooseGroup(std::uint32_t group);
    wxListBox* AllContacts() const { return m_all; }
    wxListBox* InGroup() const { return m_members; }

protected:
    std::span<const HelpPair> GetHelpIDs() const override;
    void CreateTooltips() override;

private:
    void LoadDataInControls(std::uint32_t showGroup);
    void FillInGroup();
    int Message(StringId text, long style);

    COBDoc& m_doc;
    wxChoice* m_groups = nullptr;
    wxListBox* m_all = nullptr;
    wxListBox* m_members = nullptr;
    bool m_changed = false;
    bool m_createOnOpen = false;
    std::uint32_t m_newGroupContact = 0;
};

// The group editor as the document asks for it.
class CGroupEditorWindow final : public IGroupEditor {
public:
    explicit CGroupEditorWindow(wxWindow* parent) : m_parent(parent) {}
    bool Run(COBDoc& doc, std::uint32_t selectGroup,
             std::optional<std::uint32_t> newGroupMember) override;

private:
    wxWindow* m_parent;
};

}  // namespace orbly::views
