// The contact form's commands: new, add, update, delete, the further values, choosing from the
// lists and the context menus' value commands. The rules they follow are in core/ContactForm.
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "assist/ui/AssistantController.h"
#include "core/CommandIds.h"
#include "core/DirectoryMenus.h"
#include "core/DocumentUi.h"
#include "core/EditCommands.h"
#include "core/OBDoc.h"
#include "core/TextCompare.h"
#include "core/ValueCommands.h"
#include "dialer/ui/DlgDialer.h"
#include "ui/AutoCompleteCombo.h"
#include "ui/FormText.h"
#include "ui/WxIds.h"
#include "ui/WxText.h"
#include "views/DlgFind.h"
#include "views/MenuModelWx.h"
#include "views/OBFormView.h"
#include "views/OBTreeView.h"

namespace orbly::views {

using ui::Shown;
using ui::Typed;

// ---------------------------------------------------------------- commands

void COBFormView::RegisterCommands(CCommandTable& commands) {
    using namespace cmd;
    EnableButtonsAsCommands(commands);
    m_dial->Register(commands);
    m_assistants->Register(commands);
    commands.Add(ID_NEW_CONTACT, [this](int) { OnCommandNew(); });
    commands.Add(ID_FIND, [this](int) { OnCommandFind(); });
    // The second function is the state query. Besides answering it, OnUpdateCommandAdd also
    // switches the name field's notifications.
    commands.Add(
        ID_ADD_CONTACT, [this](int) { OnCommandAdd(); },
        [this](int) {
            return CommandState{OnUpdateCommandAdd(Selection()), false};
        });
    commands.Add(
        ID_UPDATE_CONTACT, [this](int) { OnCommandEnter(); },
        [this](int) {
            return CommandState{IsUpdateCommandValid(Selection()), false};
        });
    // The id's distance from the first one, plus 1, selects the field: ID_ADD_VOICE gives 1, the
    // next id 2. The ids must therefore be consecutive and in the order FieldTypeFor expects,
    // since its result is dereferenced unchecked. The removing range below works the same way.
    commands.Add(
        ID_ADD_VOICE, ID_ADD_ADDRESS,
        [this](int id) { AddMultipleEntry(*FieldTypeFor(id - ID_ADD_VOICE + 1)); },
        [this](int) {
            return CommandState{IsContactId(Selection()), false};
        });
    commands.Add(
        ID_REMOVE_VOICE, ID_REMOVE_ADDRESS,
        [this](int id) { RemoveMultipleEntry(*FieldTypeFor(id - ID_REMOVE_VOICE + 1)); },
        [this](int id) {
            return CommandState{CanRemoveMultipleEntry(*FieldTypeFor(id - ID_REMOVE_VOICE + 1)),
                                false};
        });
    // Both functions hold a reference to the table they are registered in, so it must stay at the
    // same address while they can be called.
    commands.Add(
        kFirstValueCommand, kLastValueCommand,
        [this, &commands](int id) {
            // RunValueCommand gets the form's current state and a callback, through which the
            // assistant's command runs with the value as its argument.
            RunValueCommand(BuildContext(), id, [&commands](int command, const CommandArgs& args) {
                commands.Execute(command, args);
            });
        },
        [&commands](int id) {
            // A value command is offered when the assistant it hands the value to can run.
            const auto route = RouteValueCommand(id);
            return CommandState{
                route.has_value() && commands.State(InfoFor(route->assistant).command).enabled,
                false};
        });
    commands.Add(kGotoMemberCommand, [this](int) { GotoEntry(); });
}

// Takes a snapshot of what the commands work on. The controls are read first, because otherwise
// m_fields could lag behind what the user has typed. Without a selected tree item the context's
// selection keeps its default.
CommandContext COBFormView::BuildContext(const CommandArgs& args) {
    ReadControls();
    CommandContext context{m_doc, m_doc.Settings(), m_ui};
    if (m_tree != nullptr && m_tree->GetSelection().IsOk()) {
        context.selection = Selection();
    }
    context.fields = m_fields;
    context.groupMode = m_groupMode;
    if (m_groupMode) {
        context.selectedMembers = SelectedMembers();
        // Every row is counted but only ticked ones are listed: rows 4, 7 and 9 with 7 ticked give
        // a count of 3 and the list {7}.
        for (const MemberRow& row : MemberRows()) {
            ++context.memberCount;
            if (row.checked) {
                context.checkedMembers.push_back(row.id);
            }
        }
    }
    context.value = args.value;
    return context;
}

void COBFormView::OnCommandNew() {
    ClearForm();
    m_name->SetFocus();
    // The views get 0 here, where other calls pass an entry's id.
    m_views.UpdateAllViews(this, 0);
    // Typing a name that exists completes it without jumping to that contact.
    m_name->SetNotify(false);
}

// Returns the id from the outcome, whatever the change was, so the caller can go on with the
// entry.
std::uint32_t COBFormView::OnCommandAdd() {
    CommandContext context = BuildContext();
    const EditOutcome outcome = AddContact(context);
    ShowEditOutcome(outcome);
    return outcome.id;
}

// Brings the name list and the tree in line with a change the document already holds. With
// EditChange::None nothing is touched.
void COBFormView::ShowEditOutcome(const EditOutcome& outcome) {
    switch (outcome.change) {
        case EditChange::None:
            return;
        case EditChange::Added:
            m_name->AddSorted(Shown(m_doc.GetDisplayName(outcome.name)),
                              ui::AsClientData(outcome.id));
            // The tree gets its item before the views are told of the new id, so the item exists
            // by the time they look for it.
            if (m_tree != nullptr) {
                m_tree->InsertContact(outcome.id);
            }
            m_views.UpdateAllViews(this, static_cast<long>(outcome.id));
            return;
        case EditChange::Updated:
            // The old list entry is found by id, as its text may still be the former name; the new
            // one is then sorted in under the current name.
            RemoveFromNameList(outcome.id);
            m_name->AddSorted(Shown(m_doc.GetDisplayName(outcome.name)),
                              ui::AsClientData(outcome.id));
            ReplaceInTree(outcome.id);
            return;
    }
}

// Runs whenever the command's state is asked for, and so turns notifications back on once a
// contact is selected, after OnCommandNew turned them off. Add needs no selected contact, no group
// mode and a name that is more than spaces.
bool COBFormView::OnUpdateCommandAdd(std::uint32_t selection) {
    const bool contactSelected = IsContactId(selection);
    m_name->SetNotify(contactSelected);
    return !contactSelected && !m_groupMode && !TrimmedName(Typed(m_name->GetValue())).empty();
}

void COBFormView::OnCommandEnter() {
    CommandContext context = BuildContext();
    ShowEditOutcome(UpdateContact(context));
}

// Without a selected tree item the answer is no, and the controls are not read. Otherwise they
// are, so that the comparison uses the text as typed now.
bool COBFormView::IsUpdateCommandValid(std::uint32_t selection) {
    if (m_tree == nullptr || !m_tree->GetSelection().IsOk()) {
        return false;
    }
    ReadControls();
    return orbly::IsUpdateCommandValid(m_doc, selection, m_fields);
}

void COBFormView::RemoveFromNameList(std::uint32_t id) {
    for (unsigned i = 0; i < m_name->GetCount(); ++i) {
        if (ui::FromClientData(m_name->GetClientData(i)) == id) {
            // Deleting shifts the later indices, so the loop must end here.
            m_name->Delete(i);
            return;
        }
    }
}

// Deleting and inserting again lets the tree place the contact by its current name.
void COBFormView::ReplaceInTree(std::uint32_t id) {
    if (m_tree != nullptr) {
        m_tree->DeleteItemWithData(id);
        m_tree->InsertContact(id);
    }
}

// Leaves the tree alone: the result tells the caller whether the directory item has to be removed
// as well.
bool COBFormView::OnCommandDelete() {
    CommandContext context = BuildContext();
    const DeleteResult result = DeleteSelection(context);
    if (result.outcome == DeleteOutcome::ContactDeleted) {
        // The first entry of the name list equal to the display name, letter case ignored.
        for (unsigned i = 0; i < m_name->GetCount(); ++i) {
            if (EqualsNoCase(Typed(m_name->GetString(i)), result.shownName)) {
                m_name->Delete(i);
                break;
            }
        }
    } else if (result.outcome == DeleteOutcome::MembersRemoved) {
        // The contact or group itself remains, so the form only reloads its groups.
        LoadGroupsInControls(context.Selected());
    }
    return RemovesDirectoryItem(result.outcome);
}

void COBFormView::AddMultipleEntry(FieldType type) {
    CommandContext context = BuildContext();
    // The form is reloaded only on success; otherwise the typed text stays in the controls.
    if (AddAnotherValue(context, type)) {
        LoadDataInControls(context.Selected());
    }
}

void COBFormView::RemoveMultipleEntry(FieldType type) {
    CommandContext context = BuildContext();
    if (RemoveShownValue(context, type)) {
        LoadDataInControls(context.Selected());
    }
}

// Takes part in the state query of the removing commands, so the controls are read each time to
// judge the value shown now.
bool COBFormView::CanRemoveMultipleEntry(FieldType type) {
    if (m_groupMode) {
        return false;
    }
    ReadControls();
    return orbly::CanRemoveMultipleEntry(m_fields, type);
}

// ---------------------------------------------------------------- choosing from the lists

void COBFormView::OnSelchangeName(int index) {
    // Rejects a negative index, as wxWidgets gives for no selection, and one past the end, before
    // it is used to fetch the id.
    if (index < 0 || static_cast<unsigned>(index) >= m_name->GetCount()) {
        return;
    }
    const std::uint32_t id =
        ui::FromClientData(m_name->GetClientData(static_cast<unsigned>(index)));
    m_views.UpdateAllViews(this, static_cast<long>(id));
}

// The index is used unchecked, so the caller must pass one that exists in that field's list.
void COBFormView::OnSelchangeItem(FieldType type, int index) {
    CommandContext context = BuildContext();
    const std::string chosen = Typed(ValueField(type)->GetString(static_cast<unsigned>(index)));
    if (StoreChosenValue(context, type, chosen)) {
        m_doc.CommitStep();
        // Takes over the fields as StoreChosenValue left them in the context, so the form's state
        // matches the stored contact.
        m_fields = context.fields;
        // Only a phone number is written back to the controls here and, unless empty, passed on to
        // the dialer.
        if (type == FieldType::Voice) {
            WriteControls();
            if (!m_fields.voice.empty()) {
                m_dial->FollowNumber(m_fields.voice);
            }
        }
    }
}

void COBFormView::OnSelchangeAddress() {
    // The hint is not an address, so nothing is stored while it is what the box shows.
    if (ui::TypedLines(m_address->GetValue()) == AddressHint()) {
        return;
    }
    CommandContext context = BuildContext();
    if (!m_chooserText.empty() && StoreChosenValue(context, FieldType::Address, m_chooserText)) {
        m_doc.CommitStep();
        LoadDataInControls(context.Selected());
    }
}

// The hint appears only when the chooser has no entries and the address is empty. On leaving, it
// is cleared only if the text still equals it, so a typed address survives.
void COBFormView::OnAddressChooserFocus(bool gained) {
    if (gained) {
        ReadControls();
        if (m_chooser->GetCount() == 0 && m_fields.address.empty()) {
            m_address->ChangeValue(Shown(AddressHint()));
        }
    } else if (ui::TypedLines(m_address->GetValue()) == AddressHint()) {
        m_address->ChangeValue(wxEmptyString);
    }
}

// ---------------------------------------------------------------- the member list

void COBFormView::GotoEntry() {
    // Goes by the focused row, not the selected or ticked ones; -1 means that no row has the
    // focus.
    const long row = m_members->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    if (row < 0) {
        return;
    }
    const auto id = static_cast<std::uint32_t>(m_members->GetItemData(row));
    // The row may name an entry the document no longer has.
    if (m_doc.GetEntry(id) == nullptr) {
        return;
    }
    m_views.UpdateAllViews(this, static_cast<long>(id));
    LoadDataInControls(id);
}

void COBFormView::OnCommandFind() {
    CDlgFind dialog(this, *this, m_doc.Settings());
    dialog.ShowModal();
}

bool COBFormView::FindNext(FindField field, const std::string& text) {
    const auto found = m_search.FindNext(m_doc, field, text);
    if (found) {
        DisplaySearchResult(*found);
    }
    // When nothing matches, the views and the form keep showing what they did.
    return found.has_value();
}

void COBFormView::DisplaySearchResult(std::uint32_t id) {
    m_views.UpdateAllViews(this, static_cast<long>(id));
    // Shown again also when it was shown already: a matching value moved to the front.
    LoadDataInControls(id);
}

void COBFormView::TrackGroupWindowMenu() {
    const auto selected = SelectedMembers();
    // The last argument is an id only when exactly one member is selected: two selected out of
    // five give 2, 5 and 0.
    const MenuModel model = BuildGroupWindowMenu(
        m_doc, selected.size(), static_cast<std::size_t>(m_members->GetItemCount()),
        selected.size() == 1 ? selected.front() : 0);
    const auto menu = BuildWxMenu(model);
    // The main window knows which commands run now; the others show greyed.
    menu->UpdateUI(wxGetTopLevelParent(this));
    // This call returns the choice instead of sending a menu event, so the command is sent by
    // hand, with the id converted back first. Dismissing the menu gives wxID_NONE.
    const int chosen = GetPopupMenuSelectionFromUser(*menu);
    if (chosen != wxID_NONE) {
        m_ui.SendCommand(ui::FromWxId(chosen));
    }
}

}  // namespace orbly::views
