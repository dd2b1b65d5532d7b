/*
 * Runs the contact form's add, update, delete and multi-value commands on the document. Each one
 * takes the selected identifier and the form's texts from the CommandContext, puts its questions
 * and messages through the context's ui, and returns a result that tells the caller what changed.
 * The texts in the context are also output: names, addresses and replaced values are written back
 * to it before they are stored. The three single-value commands share one path, StoreWith, which
 * stores the whole form with one text exchanged.
 */
#include "core/EditCommands.h"

#include "core/DocumentUi.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"

namespace orbly {
namespace {

// Null when the selection is not a contact identifier, so callers test the result before using it.
CData* SelectedContact(CommandContext& context) {
    return IsContactId(context.Selected()) ? context.doc.GetEntry(context.Selected()) : nullptr;
}

// Stores the form's texts, with one kind's text replaced, into the selected contact.
bool StoreWith(CommandContext& context, FieldType type, std::string value) {
    // Looked up before the fields are touched, so a failed call leaves the form's texts as they
    // were.
    CData* contact = SelectedContact(context);
    if (contact == nullptr) {
        return false;
    }
    context.fields = WithField(context.fields, type, std::move(value));
    // Stores every field, not just the replaced one, so other edits pending in the form are passed
    // on with it.
    StoreFields(*contact, NameToStore(context.doc, *contact, context.fields.name), context.fields);
    context.doc.SetModifiedFlag();
    return true;
}

void Tell(IDocumentUi& ui, StringId text, MsgIcon icon) {
    ui.MessageBox(std::string(LoadString(text)), icon, MsgButtons::Ok);
}

}  // namespace

EditOutcome AddContact(CommandContext& context) {
    // Trimmed before the test for an empty name, and kept in the context because the outcome
    // reports this same text.
    context.fields.name = TrimmedName(context.fields.name);
    if (context.fields.name.empty()) {
        context.ui.ShowStatusMessage(std::string(LoadString(StringId::NameRequiredStatus)), false);
        return {};
    }
    CData contact;
    StoreFields(contact, context.fields.name, context.fields);
    const std::uint32_t id = context.doc.AddEntry(std::move(contact), true);
    // An identifier of 0 means that no contact was added.
    if (id == 0) {
        return {};
    }
    return {EditChange::Added, id, context.fields.name};
}

EditOutcome UpdateContact(CommandContext& context) {
    // A missing selection ends the command, while a selection that holds a section or nothing
    // turns it into an add.
    if (!context.selection) {
        return {};
    }
    if (IsSectionOrNothing(*context.selection)) {
        return AddContact(context);
    }
    CData* contact = SelectedContact(context);
    if (contact == nullptr) {
        return {};
    }
    context.fields.name = TrimmedName(context.fields.name);
    // The name to store may differ from the typed one, so the empty test and the outcome both use
    // this result.
    const std::string name = NameToStore(context.doc, *contact, context.fields.name);
    if (name.empty()) {
        context.ui.ShowStatusMessage(std::string(LoadString(StringId::NameRequiredStatus)), false);
        return {};
    }
    // Converted before the comparison below, so that the contact is compared with the text that
    // would be stored.
    context.fields.address = AddressToStore(context.fields.address);
    // The tests run in this order so that the question appears only for a real change with
    // confirmations on. A refusal leaves the contact untouched.
    if (ChangesExistingInformation(*contact, context.fields) &&
        context.settings.bConfirmUpdate != 0 && !context.ui.ConfirmUpdate()) {
        return {};
    }
    context.doc.PlayEventSound(EventSound::Updated);
    StoreFields(*contact, name, context.fields);
    context.doc.SetModifiedFlag();
    return {EditChange::Updated, *context.selection, name};
}

DeleteResult DeleteSelection(CommandContext& context) {
    const std::uint32_t selection = context.Selected();
    COBDoc& doc = context.doc;
    if (IsContactId(selection)) {
        const CData* contact = doc.GetEntry(selection);
        // Copied before the entry is deleted, because the record cannot be read for its name
        // afterwards.
        const std::string shown = contact ? doc.Directory().GetDisplayName(contact->GetName()) : "";
        if (!doc.DeleteEntry(selection)) {
            return {};
        }
        return {DeleteOutcome::ContactDeleted, shown};
    }
    CGroup* group = IsGroupId(selection) ? doc.GetGroup(selection) : nullptr;
    if (group == nullptr) {
        return {IsSectionOrNothing(selection) ? DeleteOutcome::NothingToDelete
                                              : DeleteOutcome::Declined,
                ""};
    }
    // Selected members take precedence over the group: the whole group is offered for deletion
    // only when none is selected or group mode is off.
    if (context.groupMode && !context.selectedMembers.empty()) {
        const std::string question(LoadString(StringId::ConfirmDeleteMembers));
        if (context.ui.MessageBox(question, MsgIcon::Question, MsgButtons::YesNo) !=
            MsgResult::Yes) {
            return {};
        }
        doc.RemoveMembers(selection, context.selectedMembers);
        return {DeleteOutcome::MembersRemoved, ""};
    }
    const std::string question =
        FormatString(StringId::ConfirmDeleteGroup, {group->strName.Utf8()});
    if (context.ui.MessageBox(question, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) {
        return {};
    }
    doc.DeleteGroup(selection);
    return {DeleteOutcome::GroupDeleted, ""};
}

// NothingToDelete counts too, so a delete with a section selected also answers true.
bool RemovesDirectoryItem(DeleteOutcome outcome) {
    return outcome == DeleteOutcome::ContactDeleted || outcome == DeleteOutcome::GroupDeleted ||
           outcome == DeleteOutcome::NothingToDelete;
}

bool AddAnotherValue(CommandContext& context, FieldType type) {
    // No value means the question was cancelled and ends silently; an empty text is an answer and
    // gets a warning.
    const auto typed = context.ui.AskSingleItem(AddAnotherTexts(type), type == FieldType::Address);
    if (!typed) {
        return false;
    }
    if (typed->empty()) {
        Tell(context.ui, StringId::EmptyMultipleEntry, MsgIcon::Warning);
        return false;
    }
    if (!StoreWith(context, type, *typed)) {
        Tell(context.ui, StringId::CannotAddMultiple, MsgIcon::Error);
        return false;
    }
    return true;
}

bool RemoveShownValue(CommandContext& context, FieldType type) {
    // Removing is storing an empty text in place of the shown value.
    if (!StoreWith(context, type, std::string())) {
        Tell(context.ui, StringId::CannotRemoveMultiple, MsgIcon::Error);
        return false;
    }
    return true;
}

bool StoreChosenValue(CommandContext& context, FieldType type, const std::string& chosen) {
    return StoreWith(context, type, chosen);
}

}  // namespace orbly
