// The context menus' value commands (1034-1283): "Call" / "Email" / "Write Letter" / "Visit"
// with one value of a contact chosen by index. They run the assistant's own command with that
// value handed to it, never by changing what the form shows.
#pragma once

#include <functional>
#include <string>

#include "core/CommandContext.h"
#include "core/CommandTable.h"

namespace orbly {

// Runs value command `command`: value 0 of the contact the form shows is what the plain command
// takes, so that command is posted; a value the contact lacks is reported (where the assistant
// has a text for it); an empty value does nothing; else `run` gets the assistant's command with
// the chosen value. The contact is the selected one, or the one member selected in a group's
// list.
void RunValueCommand(const CommandContext& context, int command,
                     const std::function<void(int, const CommandArgs&)>& run);

// The value a command of an assistant works with: the chosen one when a menu chose a value of
// that kind, else what the form's field shows.
std::string ValueForCommand(const CommandContext& context, FieldType type);

}  // namespace orbly
