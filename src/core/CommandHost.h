// What a feature's commands reach of the running program: the context of a command (the book,
// the settings, the user, the directory's selection and the form's texts) and a way to have the
// windows show a change. The main window implements it; a feature registers its commands with
// a host and never needs the window classes.
#pragma once

#include "core/CommandArgs.h"
#include "core/CommandContext.h"

namespace orbly {

class ICommandHost {
public:
    virtual ~ICommandHost() = default;
    // The context a command runs in now, with the chosen value of `args`.
    virtual CommandContext Context(const CommandArgs& args) = 0;
    // Tells every view of a change, with the view hint (-1 rebuild, an identifier to show).
    virtual void ShowChange(long hint) = 0;
};

}  // namespace orbly
