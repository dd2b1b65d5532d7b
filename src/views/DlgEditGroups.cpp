/*
 * Runs two modal dialogs: a small one that asks for a group name, and an editor that shows the
 * contacts beside the members of the chosen group. Both list boxes and the group chooser carry
 * contact or group ids as client data, so a selected row leads back to the document by id, not by
 * position. Button handlers read the selection, change the document at once, bring the controls in
 * line with it and set the changed flag. The run wrapper at the end returns that flag to its
 * caller. The member list depends on the chosen group, so code that moves the choice has to refill
 * it.
 */
#include "views/DlgEditGroups.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/OBDoc.h"
#include "core/TextCompare.h"
#include "views/DlgSingleItemEdit.h"
#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::views {
namespace {

constexpr int kEditorTemplate = 1021;
// Pairs each control id with a help context computed from the template number and that same id.
// The numbers are those of the id constants in the editor's class, so renumbering a control there
// means changing its row here too.
constexpr HelpPair kEditorHelp[] = {
    {1581, ControlHelpContext(kEditorTemplate, 1581)},
    {1576, ControlHelpContext(kEditorTemplate, 1576)},
    {1577, ControlHelpContext(kEditorTemplate, 1577)},
    {1580, ControlHelpContext(kEditorTemplate, 1580)},
    {1578, ControlHelpContext(kEditorTemplate, 1578)},
    {1579, ControlHelpContext(kEditorTemplate, 1579)},
    {1582, ControlHelpContext(kEditorTemplate, 1582)},
    {1583, ControlHelpContext(kEditorTemplate, 1583)},
    {1584, ControlHelpContext(kEditorTemplate, 1584)},
    {1585, ControlHelpContext(kEditorTemplate, 1585)},
    {1586, ControlHelpContext(kEditorTemplate, 1586)},
};
constexpr int kNewGroupTemplate = 1020;
// Same scheme for the name dialog: 1638, 1637 and 1639 are its OK, Cancel and name field ids.
constexpr HelpPair kNewGroupHelp[] = {
    {1638, ControlHelpContext(kNewGroupTemplate, 1638)},
    {1637, ControlHelpContext(kNewGroupTemplate, 1637)},
    {1639, ControlHelpContext(kNewGroupTemplate, 1639)},
};

// Carries an id in the client data pointer of a list row. The pointer is never dereferenced and
// owns nothing, so clearing a control frees no memory through it. Going through uintptr_t keeps
// all 32 bits where pointers are 32 or 64 bits wide.
void* AsData(std::uint32_t id) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}
// Reverses AsData; it is only meaningful for rows that were added with AsData.
std::uint32_t FromData(void* data) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(data));
}

// Adds an item where the directory's order puts it among the control's items.
void AppendSorted(wxItemContainer& control, const wxString& text, void* data) {
    // Binary search for the first item that sorts after the new text. It relies on the items
    // already being in CompareForSorting order, so rows have to enter these controls through this
    // function, and the controls must not have a wx sort style, which forbids inserting at a
    // position.
    const std::string key = text.utf8_string();
    unsigned low = 0;
    unsigned high = control.GetCount();
    while (low < high) {
        const unsigned mid = low + (high - low) / 2;
        // Equal items count as lower, so a duplicate lands behind those already there. With A, C,
        // C and a new C, low goes 0, 2, 3 and the text is inserted at 3; a new B gives high 1,
        // then low 1, and goes between A and the first C.
        if (CompareForSorting(control.GetString(mid).utf8_string(), key) <= 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    control.Insert(text, low, data);
}

}  // namespace

// ---------------------------------------------------------------- new group

CDlgNewGroup::CDlgNewGroup(wxWindow* parent)
    : widgets::CCSDialog(parent, widgets::Text(StringId::NewGroupCaption)) {
    // The name leaves this dialog through m_name, which is filled when the user accepts; the modal
    // result tells the caller whether that happened.
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* text =
        new wxStaticText(this, wxID_ANY, widgets::Text(StringId::NewGroupText), wxDefaultPosition,
                         wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxBORDER_SUNKEN);
    // Wraps at 170 dialog units, converted to pixels so the width follows the dialog font. This
    // has to precede SetSizerAndFit, which sizes the window from the wrapped text.
    text->Wrap(ConvertDialogToPixels(wxSize(170, 0)).x);
    column->Add(text, 0, wxEXPAND | wxALL, 10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "&Group Name"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT,
             8);
    m_edit = new wxTextCtrl(this, kName, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxTE_PROCESS_ENTER);
    row->Add(m_edit, 1);
    column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* ok = widgets::MakePictureButton(this, kOk, "OK", widgets::kPictureOk);
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(widgets::MakePictureButton(this, kCancel, "Cancel", widgets::kPictureCancel));
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(column);
    SetEscapeId(kCancel);
    // The field starts empty, so OK starts disabled; the text event below switches it with each
    // change, including one made by SetValue.
    ok->Disable();
    ok->SetDefault();
    m_edit->Bind(wxEVT_TEXT, [this, ok](wxCommandEvent&) { ok->Enable(!m_edit->IsEmpty()); });
    // Shared by OK and the Enter key. Enter reaches the field's handler because of
    // wxTE_PROCESS_ENTER even while OK is disabled, so the emptiness test is needed here as well.
    auto accept = [this] {
        if (!m_edit->IsEmpty()) {
            m_name = m_edit->GetValue();
            EndModal(wxID_OK);
        }
    };
    m_edit->Bind(wxEVT_TEXT_ENTER, [accept](wxCommandEvent&) { accept(); });
    ok->Bind(wxEVT_BUTTON, [accept](wxCommandEvent&) { accept(); });
    FindWindow(kCancel)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    Centre();
}

// Also stores the name directly, so GetName returns it even before the user accepts.
void CDlgNewGroup::SetValue(const wxString& name) {
    m_edit->SetValue(name);
    m_name = name;
}

std::span<const HelpPair> CDlgNewGroup::GetHelpIDs() const {
    return kNewGroupHelp;
}

void CDlgNewGroup::CreateTooltips() {
    FindWindow(kOk)->SetToolTip(widgets::Text(StringId::TipNewGroupOk));
    FindWindow(kCancel)->SetToolTip(widgets::Text(StringId::TipNewGroupCancel));
    FindWindow(kName)->SetToolTip(widgets::Text(StringId::TipNewGroupName));
}

// ---------------------------------------------------------------- the editor

CDlgEditGroups::CDlgEditGroups(wxWindow* parent, COBDoc& doc, std::uint32_t showGroup)
    : widgets::CCSDialog(parent, widgets::Text(StringId::EditGroupsCaption)), m_doc(doc) {
    // Both list boxes use this size in dialog units, and the group chooser shares its width.
    const wxSize listSize = ConvertDialogToPixels(wxSize(106, 115));
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->AddStretchSpacer();
    top->Add(new wxStaticText(this, wxID_ANY, "Select a &Group"), 0,
             wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    m_groups = new wxChoice(this, kGroups, wxDefaultPosition, wxSize(listSize.x, -1));
    top->Add(m_groups);
    column->Add(top, 0, wxEXPAND | wxALL, 8);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, "All &Contacts:"));
    m_all =
        new wxListBox(this, kAllContacts, wxDefaultPosition, listSize, 0, nullptr, wxLB_EXTENDED);
    left->Add(m_all, 1, wxEXPAND);
    middle->Add(left, 1, wxEXPAND);
    auto* arrows = new wxBoxSizer(wxVERTICAL);
    const std::tuple<int, const char*, int> arrowButtons[] = {
        {kAdd, ">", widgets::kPictureMoveIn},
        {kRemove, "<", widgets::kPictureMoveOut},
        {kAddAll, ">>", widgets::kPictureMoveAllIn},
        {kRemoveAll, "<<", widgets::kPictureMoveAllOut},
    };
    for (const auto& [id, label, picture] : arrowButtons) {
        arrows->Add(widgets::MakePictureOnlyButton(this, id, label, picture), 0,
                    wxEXPAND | wxBOTTOM, 6);
    }
    middle->Add(arrows, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT | wxRIGHT, 8);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, "Contacts in this group"));
    m_members =
        new wxListBox(this, kInGroup, wxDefaultPosition, listSize, 0, nullptr, wxLB_EXTENDED);
    right->Add(m_members, 1, wxEXPAND);
    middle->Add(right, 1, wxEXPAND);
    column->Add(middle, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const std::pair<int, const char*> pushButtons[] = {{kNewGroup, "&New Group"},
                                                       {kRenameGroup, "&Rename Group"},
                                                       {kDeleteGroup, "&Delete Group"},
                                                       {kClose, "Close"}};
    for (const auto& [id, label] : pushButtons) {
        buttons->Add(new wxButton(this, id, label), 1, wxRIGHT, 6);
    }
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(column);
    static_cast<wxButton*>(FindWindow(kClose))->SetDefault();
    SetEscapeId(kClose);  // Escape presses Close

    m_groups->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { FillInGroup(); });
    m_all->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnBtnAdd(); });
    m_members->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnBtnDelete(); });
    // Maps each button to the public method that does its work, so calling the method from code
    // takes the same path as a click.
    const std::pair<int, void (CDlgEditGroups::*)()> actions[] = {
        {kAdd, &CDlgEditGroups::OnBtnAdd},
        {kRemove, &CDlgEditGroups::OnBtnDelete},
        {kAddAll, &CDlgEditGroups::OnBtnAddAll},
        {kRemoveAll, &CDlgEditGroups::OnBtnRemoveAll},
        {kNewGroup, &CDlgEditGroups::OnBtnCreateGroup},
        {kRenameGroup, &CDlgEditGroups::OnBtnRenameGroup},
        {kDeleteGroup, &CDlgEditGroups::OnBtnDeleteGroup},
    };
    // The method pointer is copied into the handler by an init capture, because the loop's binding
    // is gone by the time a button is pressed.
    for (const auto& [id, action] : actions) {
        FindWindow(id)->Bind(wxEVT_BUTTON,
                             [this, action = action](wxCommandEvent&) { (this->*action)(); });
    }
    // "Close" ends with OK, the close box with Cancel; the caller looks at the changed flag only.
    FindWindow(kClose)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_CANCEL); });
    // Comes after the controls exist, since it fills all three of them. Selecting a group from
    // code raises no choice event, so the loader fills the member list itself instead of relying
    // on the handler bound above.
    LoadDataInControls(showGroup);
    Centre();
}

// Only records the request; ShowModal reads the flag, so a call made after the editor has started
// has no effect on that run.
void CDlgEditGroups::CreateNewGroup(std::uint32_t contact) {
    m_createOnOpen = true;
    m_newGroupContact = contact;
}

int CDlgEditGroups::ShowModal() {
    // CallAfter queues the work until events are processed, which happens inside the modal loop
    // started below. A direct call would run the name dialog to its end before the editor was
    // shown.
    if (m_createOnOpen) {
        // The "New Group" button is pressed for the user as soon as the editor runs.
        CallAfter([this] { OnBtnCreateGroup(); });
    }
    return widgets::CCSDialog::ShowModal();
}

std::span<const HelpPair> CDlgEditGroups::GetHelpIDs() const {
    return kEditorHelp;
}

void CDlgEditGroups::CreateTooltips() {
    const std::pair<int, StringId> tips[] = {
        {kGroups, StringId::TipGroupChooser},     {kInGroup, StringId::TipInGroup},
        {kAllContacts, StringId::TipAllContacts}, {kAdd, StringId::TipAddSelected},
        {kRemove, StringId::TipRemoveSelected},   {kNewGroup, StringId::TipNewGroup},
        {kRenameGroup, StringId::TipRenameGroup}, {kDeleteGroup, StringId::TipDeleteGroup},
        {kClose, StringId::TipCloseEditor},       {kAddAll, StringId::TipAddAll},
        {kRemoveAll, StringId::TipRemoveAll},
    };
    for (const auto& [id, tip] : tips) {
        FindWindow(id)->SetToolTip(widgets::Text(tip));
    }
}

// Returns the id of the button pressed. The confirmations compare it with wxID_YES, so dismissing
// the question any other way counts as a refusal; the error messages ignore it.
int CDlgEditGroups::Message(StringId text, long style) {
    wxMessageDialog dialog(this, widgets::Text(text), widgets::Text(StringId::AppTitle), style);
    return dialog.ShowModal();
}

// Rebuilds the three controls from the document. Contacts and groups with an empty name get no
// row, so they cannot be selected here.
void CDlgEditGroups::LoadDataInControls(std::uint32_t showGroup) {
    m_all->Clear();
    m_groups->Clear();
    m_members->Clear();
    m_doc.Contacts().Walk([this](std::uint32_t id, const CData& contact) {
        if (!contact.GetName().empty()) {
            AppendSorted(*m_all,
                         widgets::Shown(m_doc.Directory().GetDisplayName(contact.GetName())),
                         AsData(id));
        }
    });
    m_doc.Groups().Walk([this](std::uint32_t id, const CGroup& group) {
        if (!group.strName.empty()) {
            AppendSorted(*m_groups, widgets::Shown(group.strName), AsData(id));
        }
    });
    if (m_groups->GetCount() > 0) {
        // ChooseGroup does nothing when the id is not in the list. Since the control was just
        // cleared, nothing is selected then and ChosenGroup gives 0, which is the cue to fall back
        // to the first row.
        ChooseGroup(showGroup);
        if (ChosenGroup() == 0) {
            m_groups->SetSelection(0);  // the first in alphabetical order
        }
    }
    // Needed for the fallback row, which was selected without filling the member list, and
    // harmless after ChooseGroup, because filling starts by clearing.
    FillInGroup();
}

// Translates the selected row into a group id. Row positions shift as groups are added, renamed or
// deleted, so handlers keep the id and not the row.
std::uint32_t CDlgEditGroups::ChosenGroup() const {
    const int chosen = m_groups->GetSelection();
    return chosen == wxNOT_FOUND ? 0
                                 : FromData(m_groups->GetClientData(static_cast<unsigned>(chosen)));
}

// Selects the row with this id and refills the members, as SetSelection raises no event that would
// do it. An id without a row leaves both the choice and the member list as they were.
void CDlgEditGroups::ChooseGroup(std::uint32_t group) {
    for (unsigned i = 0; i < m_groups->GetCount(); ++i) {
        if (FromData(m_groups->GetClientData(i)) == group) {
            m_groups->SetSelection(static_cast<int>(i));
            FillInGroup();
            return;
        }
    }
}

// Rebuilds the member list from the document, so after a change it shows what the group now holds.
// With no group found, it stays empty.
void CDlgEditGroups::FillInGroup() {
    m_members->Clear();
    const CGroup* group = m_doc.GetGroup(ChosenGroup());
    if (group == nullptr) {
        return;
    }
    for (const std::uint32_t member : group->arrMembers) {
        const CData* contact = m_doc.GetEntry(member);
        // A member whose contact is gone is skipped; the members after it are still listed.
        if (contact == nullptr || contact->GetName().empty()) {
            continue;
        }
        // Rows are in sorted order, which may differ from the order of arrMembers; the id stored
        // with each row is what lets OnBtnDelete name the right members.
        AppendSorted(*m_members,
                     widgets::Shown(m_doc.Directory().GetDisplayName(contact->GetName())),
                     AsData(member));
    }
}

// Also runs on a double-click in the left list. A missing group or selection gets a message, but
// an empty contact list returns silently, since there is nothing the user could select.
void CDlgEditGroups::OnBtnAdd() {
    const std::uint32_t group = ChosenGroup();
    if (group == 0) {
        Message(StringId::SelectGroupFirst, wxOK | wxICON_ERROR);
        return;
    }
    wxArrayInt selected;
    if (m_all->GetSelections(selected) == 0) {
        if (m_all->GetCount() > 0) {
            Message(StringId::SelectContactToAdd, wxOK | wxICON_ERROR);
        }
        return;
    }
    for (const int index : selected) {
        m_doc.AddToGroup(FromData(m_all->GetClientData(static_cast<unsigned>(index))), group, false,
                         false);
    }
    // Refills from the document instead of appending the selected rows, so the list follows what
    // the document accepted.
    FillInGroup();
    m_changed = true;
}

void CDlgEditGroups::OnBtnDelete() {
    const std::uint32_t groupId = ChosenGroup();
    if (groupId == 0) {
        Message(StringId::SelectGroupFirst, wxOK | wxICON_ERROR);
        return;
    }
    wxArrayInt selected;
    if (m_members->GetSelections(selected) == 0) {
        if (m_members->GetCount() > 0) {
            Message(StringId::SelectMemberToDelete, wxOK | wxICON_ERROR);
        }
        return;
    }
    if (m_doc.GetGroup(groupId) == nullptr) {
        return;
    }
    // Turns the selected rows into ids while the rows still exist; FillInGroup clears the list,
    // after which the indexes in `selected` mean nothing. The document gets all the ids in one
    // call.
    std::vector<std::uint32_t> removed;
    for (const int index : selected) {
        removed.push_back(FromData(m_members->GetClientData(static_cast<unsigned>(index))));
    }
    m_doc.RemoveMembers(groupId, removed);
    FillInGroup();
    m_changed = true;
}

void CDlgEditGroups::OnBtnAddAll() {
    if (m_all->GetCount() == 0) {
        Message(StringId::NothingToAdd, wxOK | wxICON_ERROR);
        return;
    }
    if (Message(StringId::ConfirmAddAll, wxYES_NO | wxICON_QUESTION) != wxID_YES) {
        return;
    }
    // The list is created with wxLB_EXTENDED, so each SetSelection adds to the selection instead
    // of moving it. OnBtnAdd then handles every row as though the user had marked it.
    for (unsigned i = 0; i < m_all->GetCount(); ++i) {
        m_all->SetSelection(static_cast<int>(i));
    }
    OnBtnAdd();
    m_changed = true;
}

void CDlgEditGroups::OnBtnRemoveAll() {
    if (m_members->GetCount() == 0) {
        Message(StringId::NothingToRemove, wxOK | wxICON_ERROR);
        return;
    }
    if (Message(StringId::ConfirmRemoveAll, wxYES_NO | wxICON_QUESTION) != wxID_YES) {
        return;
    }
    // Marks every listed member in the same way and leaves the removal to OnBtnDelete.
    for (unsigned i = 0; i < m_members->GetCount(); ++i) {
        m_members->SetSelection(static_cast<int>(i));
    }
    OnBtnDelete();
    m_changed = true;
}

// Asks, checks the name and only then touches the document, so each early return leaves the book
// and the lists unchanged.
void CDlgEditGroups::OnBtnCreateGroup() {
    CDlgNewGroup ask(this);
    if (ask.ShowModal() != wxID_OK) {
        return;
    }
    // The dialog refuses an empty field, but the test is repeated on the text that Typed returns,
    // as that is what gets stored.
    const std::string name = widgets::Typed(ask.GetName());
    if (name.empty()) {
        Message(StringId::EmptyGroupName, wxOK | wxICON_ERROR);
        return;
    }
    bool taken = false;
    // The flag is or-ed with its old value so that a match survives the groups visited after it.
    m_doc.Groups().Walk(
        [&](std::uint32_t, const CGroup& group) { taken = taken || group.strName == name; });
    if (taken) {
        Message(StringId::GroupNameTaken, wxOK | wxICON_ERROR);
        return;
    }
    const auto created = m_doc.AddGroup(name);
    if (!created) {
        return;  // the book is full; the document has said so
    }
    // The new row has to be in the chooser before ChooseGroup, which looks the id up among the
    // rows.
    AppendSorted(*m_groups, widgets::Shown(name), AsData(*created));
    ChooseGroup(*created);
    m_members->Clear();
    m_changed = true;
    // ChooseGroup filled the member list before this contact joined, so its row is added by hand.
    // A cancelled or refused name returns earlier and keeps the contact waiting for the next group
    // created.
    if (m_newGroupContact != 0 && m_doc.AddToGroup(m_newGroupContact, *created, false, false)) {
        AppendSorted(*m_members,
                     widgets::Shown(m_doc.Directory().GetDisplayName(
                         m_doc.GetEntry(m_newGroupContact)->GetName())),
                     AsData(m_newGroupContact));
    }
    m_newGroupContact = 0;  // later groups of this session start empty
}

void CDlgEditGroups::OnBtnRenameGroup() {
    CGroup* group = m_doc.GetGroup(ChosenGroup());
    if (group == nullptr) {
        return;
    }
    CDlgSingleItemEdit ask(
        this, widgets::Utf8(FormatString(StringId::RenameCaption, {group->strName.Utf8()})),
        widgets::Text(StringId::RenamePrompt), widgets::Text(StringId::RenameLabel));
    ask.SetValue(widgets::Shown(group->strName));
    if (ask.ShowModal() != wxID_OK) {
        return;
    }
    const std::string name = widgets::Typed(ask.GetValue());
    if (name.empty()) {
        Message(StringId::EmptyRename, wxOK | wxICON_ERROR);
        return;
    }
    // The group's own id is left out of the duplicate check, so confirming the dialog with the
    // name unchanged is accepted.
    const std::uint32_t id = ChosenGroup();
    bool taken = false;
    m_doc.Groups().Walk([&](std::uint32_t other, const CGroup& g) {
        taken = taken || (other != id && g.strName == name);
    });
    if (taken) {
        Message(StringId::GroupNameTaken, wxOK | wxICON_ERROR);
        return;
    }
    // The name is written straight into the group, not through a document method, so the modified
    // flag has to be set here.
    group->strName = name;
    m_doc.SetModifiedFlag();
    // A new name can belong at another place in the order, so the row is removed and inserted
    // again with the same id. Removing it drops the selection, which is why `id` was read earlier
    // and ChooseGroup follows.
    m_groups->Delete(static_cast<unsigned>(m_groups->GetSelection()));
    AppendSorted(*m_groups, widgets::Shown(name), AsData(id));
    ChooseGroup(id);
    m_changed = true;
}

void CDlgEditGroups::OnBtnDeleteGroup() {
    const std::uint32_t id = ChosenGroup();
    if (id == 0) {
        return;
    }
    if (Message(StringId::ConfirmDeleteThisGroup, wxYES_NO | wxICON_QUESTION) != wxID_YES) {
        return;
    }
    // Read before the row is deleted, because the deletion loses the selection.
    const int position = m_groups->GetSelection();
    m_doc.DeleteGroup(id);
    m_groups->Delete(static_cast<unsigned>(position));
    // The row above takes over: deleting row 2 chooses row 1, while deleting row 0 leaves no group
    // chosen. FillInGroup has to come after this, as it reads the choice.
    m_groups->SetSelection(position > 0 ? position - 1 : wxNOT_FOUND);
    m_changed = true;
    FillInGroup();
}

// An absent member opens the editor normally; a present one, even 0, starts it by creating a
// group, and 0 puts no contact in it. The request has to be made before ShowModal. The modal
// result is ignored, since changes are already in the document however the editor was closed.
bool CGroupEditorWindow::Run(COBDoc& doc, std::uint32_t selectGroup,
                             std::optional<std::uint32_t> newGroupMember) {
    CDlgEditGroups editor(m_parent, doc, selectGroup);
    if (newGroupMember) {
        editor.CreateNewGroup(*newGroupMember);
    }
    editor.ShowModal();
    return editor.Changed();
}

}  // namespace orbly::views
