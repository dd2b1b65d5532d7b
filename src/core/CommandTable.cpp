/*
 * Maps ranges of command numbers to actions and runs them. Add and AddWithArgs fill the list that
 * Find searches, and Execute checks State before it calls the action.
 */
#include "core/CommandTable.h"

namespace orbly {

void CCommandTable::Add(int first, int last, Action action, StateQuery state) {
    AddWithArgs(
        first, last, [run = std::move(action)](int command, const CommandArgs&) { run(command); },
        std::move(state));
}

void CCommandTable::AddWithArgs(int first, int last, ActionWithArgs action, StateQuery state) {
    m_handlers.push_back(Handler{first, last, std::move(action), std::move(state)});
}

// Both ends of a range count, and where ranges overlap the one added first wins.
const CCommandTable::Handler* CCommandTable::Find(int command) const {
    for (const auto& handler : m_handlers) {
        if (command >= handler.first && command <= handler.last) {
            return &handler;
        }
    }
    return nullptr;
}

bool CCommandTable::Execute(int command, const CommandArgs& args) const {
    const Handler* handler = Find(command);
    if (handler == nullptr || !State(command).enabled) {
        return false;
    }
    ++m_depth;
    try {
        handler->action(command, args);
    } catch (...) {
        --m_depth;
        throw;
    }
    // A command run from within another brings the depth from 2 to 1, so m_after waits for the
    // outer one and gets its number.
    if (--m_depth == 0 && m_after) {
        m_after(command);
    }
    return true;
}

CommandState CCommandTable::State(int command) const {
    const Handler* handler = Find(command);
    if (handler == nullptr) {
        return {false, false};
    }
    return handler->state ? handler->state(command) : CommandState{};
}

}  // namespace orbly
