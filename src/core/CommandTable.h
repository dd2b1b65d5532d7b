// Which commands the program handles and in what state each one is: the routing table behind the
// menus, toolbars and accelerators. A command nobody registered is not handled and shows
// disabled; the first handler registered for an id wins, so the frame registers before the views.
#pragma once

#include <functional>
#include <vector>

#include "core/CommandArgs.h"

namespace orbly {

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

class CCommandTable {
public:
    using Action = std::function<void(int command)>;
    using ActionWithArgs = std::function<void(int command, const CommandArgs& args)>;
    using StateQuery = std::function<CommandState(int command)>;

    // Registers a handler for `first`..`last`. Without a state query the command is enabled and
    // unchecked.
    void Add(int first, int last, Action action, StateQuery state = {});
    void Add(int command, Action action, StateQuery state = {}) {
        Add(command, command, std::move(action), std::move(state));
    }
    // The same for a command that takes a chosen value when one is given.
    void AddWithArgs(int first, int last, ActionWithArgs action, StateQuery state = {});

    bool IsHandled(int command) const { return Find(command) != nullptr; }
    // Runs the command; false when it is not handled or disabled.
    bool Execute(int command, const CommandArgs& args = {}) const;
    // Disabled and unchecked when the command is not handled.
    CommandState State(int command) const;

    // Called after each command run from outside a command (a command running another
    // counts once): the point where the book's changes become one undoable step.
    void SetAfterCommand(std::function<void(int command)> after) { m_after = std::move(after); }

private:
    struct Handler {
        int first;
        int last;
        ActionWithArgs action;
        StateQuery state;
    };
    const Handler* Find(int command) const;

    std::vector<Handler> m_handlers;  // in the order they were added
    std::function<void(int)> m_after;
    mutable int m_depth = 0;
};

}  // namespace orbly
