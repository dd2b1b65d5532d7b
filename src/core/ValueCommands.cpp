/*
 * Turns a value command into the assistant's own command plus a reference to one stored value.
 * RunValueCommand checks that the contact and value exist before it calls `run`. ValueForCommand
 * later resolves such a reference from the context, or reads the form when there is none of that
 * type.
 */
#include "core/ValueCommands.h"

#include "core/Assistants.h"
#include "core/DocumentUi.h"
#include "core/OBDoc.h"

namespace orbly {

void RunValueCommand(const CommandContext& context, int command,
                     const std::function<void(int, const CommandArgs&)>& run) {
    const auto route = RouteValueCommand(command);
    if (!route) {
        return;
    }
    const AssistantInfo& info = InfoFor(route->assistant);
    // In group mode index 0 takes the long way too, so that the value comes from the list's
    // selected member.
    if (route->index == 0 && !context.groupMode) {
        context.ui.PostCommand(info.command);
        return;
    }
    const std::uint32_t id =
        context.groupMode ? (context.selectedMembers.empty() ? 0 : context.selectedMembers.front())
                          : context.Selected();
    const CData* contact = IsContactId(id) ? context.doc.GetEntry(id) : nullptr;
    if (contact == nullptr) {
        return;
    }
    const CStringList& values = contact->Values(info.field);
    if (route->index >= values.size()) {
        if (info.missingValue) {
            context.ui.MessageBox(std::string(LoadString(*info.missingValue)), MsgIcon::Error,
                                  MsgButtons::Ok);
        }
        return;
    }
    if (values[route->index].empty()) {
        return;
    }
    run(info.command, CommandArgs{ChosenValue{id, info.field, route->index}});
}

std::string ValueForCommand(const CommandContext& context, FieldType type) {
    if (context.value && context.value->type == type) {
        const CData* contact = context.doc.GetEntry(context.value->contact);
        if (contact != nullptr && context.value->index < contact->Values(type).size()) {
            return contact->Values(type)[context.value->index].Bytes();
        }
        // A reference that no longer resolves gives an empty text, never the form's field, which
        // may show another contact's value.
        return "";
    }
    return FieldText(context.fields, type);
}

}  // namespace orbly
