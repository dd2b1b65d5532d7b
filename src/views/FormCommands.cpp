// The contact form's commands: new, add, update, delete, the further values, choosing from the
// lists and the context menus' value commands. The rules they follow are in core/ContactForm.
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/CommandIds.h"
#include "core/DirectoryMenus.h"
#include "core/DocumentUi.h"
#include "core/OBDoc.h"
#include "core/TextCompare.h"
#include "ui/AutoCompleteCombo.h"
#include "ui/WxIds.h"
#include "ui/WxText.h"
#include "views/DlgConfirm.h"
#include "views/DlgFind.h"
#include "views/DlgSingleItemEdit.h"
#include "views/FormText.h"
#include "views/MenuModelWx.h"
#include "views/OBFormView.h"
#include "views/OBTreeView.h"

namespace orbly::views {

using ui::Shown;
using ui::Typed;

// ---------------------------------------------------------------- commands

void COBFormView::RegisterCommands(CCommandTable& commands) {
    using namespace cmd;
    commands.Add(ID_NEW_CONTACT, [this](int) { OnCommandNew(); });
    commands.Add(ID_FIND, [this](int) { OnCommandFind(); });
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
    commands.Add(
        ID_ADD_VOICE, ID_ADD_ADDRESS,
        [this](int id) { AddMultipleEntry(Selection(), *FieldTypeFor(id - ID_ADD_VOICE + 1)); },
        [this](int) {
            return CommandState{IsContactId(Selection()), false};
        });
    commands.Add(
        ID_REMOVE_VOICE, ID_REMOVE_ADDRESS,
        [this](int id) {
            RemoveMultipleEntry(Selection(), *FieldTypeFor(id - ID_REMOVE_VOICE + 1));
        },
        [this](int id) {
            return CommandState{CanRemoveMultipleEntry(*FieldTypeFor(id - ID_REMOVE_VOICE + 1)),
                                false};
        });
    commands.Add(
        kVoiceValueCommand, kGotoMemberCommand,
        [this](int id) {
            const auto route = RouteValueCommand(id);
            if (!route) {
                return;
            }
            switch (route->action) {
                case ValueAction::Dial:
                    ContextMenuDial(route->index);
                    break;
                case ValueAction::Email:
                    ContextMenuEmail(route->index);
                    break;
                case ValueAction::Web:
                    ContextMenuURL(route->index);
                    break;
                case ValueAction::Letter:
                    ContextMenuWriteLetter(route->index);
                    break;
                case ValueAction::GotoMember:
                    GotoEntry();
                    break;
            }
        },
        [](int id) {
            return CommandState{RouteValueCommand(id).has_value(), false};
        });
}

void COBFormView::OnCommandNew() {
    ClearForm();
    m_name->SetFocus();
    m_views.UpdateAllViews(this, 0);
    // Typing a name that exists completes it without jumping to that contact.
    m_name->SetNotify(false);
}

std::uint32_t COBFormView::OnCommandAdd() {
    ReadControls();
    if (m_fields.name.empty()) {
        return 0;
    }
    CData contact;
    StoreFields(contact, m_fields.name, m_fields);
    const std::uint32_t id = m_doc.AddEntry(std::move(contact), true);
    if (id == 0) {
        return 0;
    }
    m_name->Append(Shown(m_doc.GetDisplayName(m_fields.name)), AsClientData(id));
    if (m_tree != nullptr) {
        m_tree->InsertContact(id);
    }
    m_views.UpdateAllViews(this, static_cast<long>(id));
    return id;
}

bool COBFormView::OnUpdateCommandAdd(std::uint32_t selection) {
    const bool contactSelected = IsContactId(selection);
    m_name->SetNotify(contactSelected);
    return !contactSelected && !m_groupMode && !m_name->GetValue().empty();
}

void COBFormView::OnCommandEnter() {
    ReadControls();
    if (m_tree == nullptr || !m_tree->GetSelection().IsOk()) {
        return;
    }
    const std::uint32_t selection = Selection();
    if (selection <= 99) {
        OnCommandAdd();
        return;
    }
    CData* contact = m_doc.GetEntry(selection);
    if (contact == nullptr || !IsContactId(selection)) {
        return;
    }
    const std::string name = NameToStore(m_doc, *contact, m_fields.name);
    if (name.empty()) {
        return;
    }
    m_fields.address = AddressToStore(m_fields.address);
    if (ChangesExistingInformation(*contact, m_fields) && m_doc.Settings().bConfirmUpdate != 0) {
        CDlgConfirmUpdate question(this, m_doc.Settings());
        if (question.ShowModal() != wxID_OK) {
            return;
        }
    }
    m_doc.PlayEventSound(EventSound::Updated);
    StoreFields(*contact, name, m_fields);
    m_doc.SetModifiedFlag();
    RemoveFromNameList(selection);
    m_name->Append(Shown(m_doc.GetDisplayName(name)), AsClientData(selection));
    ReplaceInTree(selection);
}

bool COBFormView::IsUpdateCommandValid(std::uint32_t selection) {
    if (m_tree == nullptr || !m_tree->GetSelection().IsOk()) {
        return false;
    }
    ReadControls();
    return orbly::IsUpdateCommandValid(m_doc, selection, m_fields);
}

void COBFormView::RemoveFromNameList(std::uint32_t id) {
    for (unsigned i = 0; i < m_name->GetCount(); ++i) {
        if (FromClientData(m_name->GetClientData(i)) == id) {
            m_name->Delete(i);
            return;
        }
    }
}

void COBFormView::ReplaceInTree(std::uint32_t id) {
    if (m_tree != nullptr) {
        m_tree->DeleteItemWithData(id);
        m_tree->InsertContact(id);
    }
}

bool COBFormView::OnCommandDelete(std::uint32_t selection) {
    if (IsContactId(selection)) {
        const CData* contact = m_doc.GetEntry(selection);
        const std::string shown = contact ? m_doc.GetDisplayName(contact->GetName()) : "";
        if (!m_doc.DeleteEntry(selection)) {
            return false;
        }
        // The first entry of the name list equal to the display name, letter case ignored.
        for (unsigned i = 0; i < m_name->GetCount(); ++i) {
            if (EqualsNoCase(Typed(m_name->GetString(i)), shown)) {
                m_name->Delete(i);
                break;
            }
        }
        return true;
    }
    CGroup* group = selection > 10000 ? m_doc.GetGroup(selection) : nullptr;
    if (group == nullptr) {
        return selection <= 100;  // sections and nothing: the tree removes nothing for them
    }
    const std::vector<std::uint32_t> selected =
        m_groupMode ? SelectedMembers() : std::vector<std::uint32_t>{};
    if (!selected.empty()) {
        std::vector<std::uint32_t> kept;
        for (const std::uint32_t member : group->arrMembers) {
            if (std::find(selected.begin(), selected.end(), member) == selected.end()) {
                kept.push_back(member);
            }
        }
        const std::string question(LoadString(StringId::ConfirmDeleteMembers));
        if (m_ui.MessageBox(question, MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes) {
            const std::size_t removed = group->arrMembers.size() - kept.size();
            group->arrMembers = kept;
            m_doc.SetModifiedFlag();
            LoadGroupsInControls(selection);
            m_ui.ShowStatusMessage(
                FormatString(StringId::DeletedMembers, {std::to_string(removed), group->strName}),
                false);
        }
        return false;
    }
    const std::string question = FormatString(StringId::ConfirmDeleteGroup, {group->strName});
    if (m_ui.MessageBox(question, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) {
        return false;
    }
    m_doc.DeleteGroup(selection);
    return true;
}

void COBFormView::AddMultipleEntry(std::uint32_t selection, FieldType type) {
    const SingleItemTexts texts = AddAnotherTexts(type);
    CDlgSingleItemEdit dialog(this, texts.caption, texts.prompt, texts.label);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    const std::string value =
        type == FieldType::Address ? TypedLines(dialog.GetValue()) : Typed(dialog.GetValue());
    if (value.empty()) {
        m_ui.MessageBox(std::string(LoadString(StringId::EmptyMultipleEntry)), MsgIcon::Warning,
                        MsgButtons::Ok);
        return;
    }
    CData* contact = IsContactId(selection) ? m_doc.GetEntry(selection) : nullptr;
    if (contact == nullptr) {
        m_ui.MessageBox(std::string(LoadString(StringId::CannotAddMultiple)), MsgIcon::Error,
                        MsgButtons::Ok);
        return;
    }
    ReadControls();
    StoreFields(*contact, NameToStore(m_doc, *contact, m_fields.name),
                WithField(m_fields, type, value));
    m_doc.SetModifiedFlag();
    LoadDataInControls(selection);
}

void COBFormView::RemoveMultipleEntry(std::uint32_t selection, FieldType type) {
    CData* contact = IsContactId(selection) ? m_doc.GetEntry(selection) : nullptr;
    if (contact == nullptr) {
        m_ui.MessageBox(std::string(LoadString(StringId::CannotRemoveMultiple)), MsgIcon::Error,
                        MsgButtons::Ok);
        return;
    }
    ReadControls();
    StoreFields(*contact, NameToStore(m_doc, *contact, m_fields.name),
                WithField(m_fields, type, std::string()));
    m_doc.SetModifiedFlag();
    LoadDataInControls(selection);
}

bool COBFormView::CanRemoveMultipleEntry(FieldType type) {
    if (m_groupMode) {
        return false;
    }
    ReadControls();
    return orbly::CanRemoveMultipleEntry(m_fields, type);
}

// ---------------------------------------------------------------- choosing from the lists

void COBFormView::OnSelchangeName(int index) {
    if (index < 0 || static_cast<unsigned>(index) >= m_name->GetCount()) {
        return;
    }
    const std::uint32_t id = FromClientData(m_name->GetClientData(static_cast<unsigned>(index)));
    m_views.UpdateAllViews(this, static_cast<long>(id));
}

void COBFormView::OnSelchangeItem(FieldType type, int index) {
    ReadControls();
    const std::uint32_t selection = Selection();
    CData* contact = IsContactId(selection) ? m_doc.GetEntry(selection) : nullptr;
    if (contact == nullptr) {
        return;
    }
    const std::string chosen = Typed(ValueField(type)->GetString(static_cast<unsigned>(index)));
    m_fields = WithField(m_fields, type, chosen);
    StoreFields(*contact, NameToStore(m_doc, *contact, m_fields.name), m_fields);
    m_doc.SetModifiedFlag();
    if (type == FieldType::Voice) {
        WriteControls();
    }
}

void COBFormView::OnSelchangeAddress() {
    if (TypedLines(m_address->GetValue()) == AddressHint()) {
        return;
    }
    ReadControls();
    const std::uint32_t selection = Selection();
    CData* contact = IsContactId(selection) ? m_doc.GetEntry(selection) : nullptr;
    if (contact == nullptr || m_chooserText.empty()) {
        return;
    }
    m_fields.address = m_chooserText;
    StoreFields(*contact, NameToStore(m_doc, *contact, m_fields.name), m_fields);
    m_doc.SetModifiedFlag();
    LoadDataInControls(selection);
}

void COBFormView::OnAddressChooserFocus(bool gained) {
    if (gained) {
        ReadControls();
        if (m_chooser->GetCount() == 0 && m_fields.address.empty()) {
            m_address->ChangeValue(Shown(AddressHint()));
        }
    } else if (TypedLines(m_address->GetValue()) == AddressHint()) {
        m_address->ChangeValue(wxEmptyString);
    }
}

// ---------------------------------------------------------------- the menus' value commands

void COBFormView::RunWithValue(FieldType type, const std::string& value, int command) {
    const FormFields kept = m_fields;
    m_fields = WithField(m_fields, type, value);
    WriteControls();
    m_ui.SendCommand(command);
    m_fields = kept;
    WriteControls();
}

void COBFormView::ContextMenuValue(FieldType type, int command, std::size_t index,
                                   std::optional<StringId> missing) {
    // The first value is what the form shows: the plain command does.
    if (index == 0 && !m_groupMode) {
        m_ui.PostCommand(command);
        return;
    }
    ReadControls();
    const auto selected = SelectedMembers();
    const std::uint32_t id = m_groupMode ? (selected.empty() ? 0 : selected.front()) : Selection();
    const CData* contact = m_doc.GetEntry(id);
    if (contact == nullptr) {
        return;
    }
    const CStringList& values = type == FieldType::Voice   ? contact->GetPhoneArr()
                                : type == FieldType::Email ? contact->GetEmailArr()
                                : type == FieldType::Url   ? contact->GetURLArr()
                                                           : contact->GetAddressArr();
    if (index >= values.size()) {
        if (missing) {
            m_ui.MessageBox(std::string(LoadString(*missing)), MsgIcon::Error, MsgButtons::Ok);
        }
        return;
    }
    if (!values[index].empty()) {
        RunWithValue(type, values[index], command);
    }
}

void COBFormView::ContextMenuDial(std::size_t index) {
    ContextMenuValue(FieldType::Voice, cmd::ID_DIAL, index, StringId::NoVoiceNumber);
}

void COBFormView::ContextMenuEmail(std::size_t index) {
    // An address the contact does not have is passed over without a word, as before.
    ContextMenuValue(FieldType::Email, cmd::ID_SEND_MAIL, index, std::nullopt);
}

void COBFormView::ContextMenuURL(std::size_t index) {
    ContextMenuValue(FieldType::Url, cmd::ID_VISIT_WEBSITE, index, StringId::NoWebUrl);
}

void COBFormView::ContextMenuWriteLetter(std::size_t index) {
    ContextMenuValue(FieldType::Address, cmd::ID_WRITE_LETTER, index, StringId::NoPostalAddress);
}

void COBFormView::GotoEntry() {
    const long row = m_members->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    if (row < 0) {
        return;
    }
    const auto id = static_cast<std::uint32_t>(m_members->GetItemData(row));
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
    return found.has_value();
}

void COBFormView::DisplaySearchResult(std::uint32_t id) {
    m_views.UpdateAllViews(this, static_cast<long>(id));
    // Shown again also when it was shown already: a matching value moved to the front.
    LoadDataInControls(id);
}

void COBFormView::TrackGroupWindowMenu() {
    const auto selected = SelectedMembers();
    const MenuModel model = BuildGroupWindowMenu(
        m_doc, selected.size(), static_cast<std::size_t>(m_members->GetItemCount()),
        selected.size() == 1 ? selected.front() : 0);
    const auto menu = BuildWxMenu(model);
    // The main window knows which commands run now; the others show greyed.
    menu->UpdateUI(wxGetTopLevelParent(this));
    const int chosen = GetPopupMenuSelectionFromUser(*menu);
    if (chosen != wxID_NONE) {
        m_ui.SendCommand(ui::FromWxId(chosen));
    }
}

}  // namespace orbly::views
