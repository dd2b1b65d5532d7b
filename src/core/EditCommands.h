// The contact form's editing commands as whole operations: what they ask, what they change and
// what they report. The form reads its controls into a CommandContext, runs one of these and
// shows the outcome.
#pragma once

#include <cstdint>
#include <string>

#include "core/CommandContext.h"

namespace orbly {

enum class EditChange { None, Added, Updated };
struct EditOutcome {
    EditChange change = EditChange::None;
    std::uint32_t id = 0;
    std::string name;  // the name stored
};

// Add: a new contact from the form's texts, asking about contacts of the same name. Nothing when
// the name is empty, the user declined, or the book is full.
EditOutcome AddContact(CommandContext& context);

// Update (Enter): with a section selected, Add; with a contact, stores the texts after asking
// when they change what the contact holds (and confirmations are on), with the update sound.
EditOutcome UpdateContact(CommandContext& context);

enum class DeleteOutcome {
    Declined,        // the user said no, or there is nothing of that kind
    ContactDeleted,  // the directory removes the item
    GroupDeleted,    // the directory removes the item
    MembersRemoved,  // the group stays; its member list changed
    NothingToDelete  // a section or nothing was selected
};
struct DeleteResult {
    DeleteOutcome outcome = DeleteOutcome::Declined;
    std::string shownName;  // a deleted contact's display name
};
// Delete: the selected contact (the document asks), the members selected in a group's list, or
// the whole group.
DeleteResult DeleteSelection(CommandContext& context);
// Whether the directory is to remove its selected item after a delete.
bool RemovesDirectoryItem(DeleteOutcome outcome);

// Add another (33027...): asks for one more value of the kind and makes it the contact's first.
bool AddAnotherValue(CommandContext& context, FieldType type);
// Remove a (33046...): takes the shown value of the kind off the contact.
bool RemoveShownValue(CommandContext& context, FieldType type);
// A value chosen from a field's list becomes the contact's first value of that kind at once.
bool StoreChosenValue(CommandContext& context, FieldType type, const std::string& chosen);

}  // namespace orbly
