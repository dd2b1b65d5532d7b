// How the commands meet the book's history: which commands end in an undoable step and how it
// is named, what Undo and Redo act on, and the texts the menu and toolbar show for them.
#pragma once

#include <string>

#include "core/BookHistory.h"

namespace orbly {

enum class StepHandling {
    Record,  // the command's changes become one step
    Absorb,  // the command only reorders values (Find): taken without a step
    Skip,    // Undo and Redo: they keep the history in step themselves
};
struct CommandStep {
    StepHandling handling = StepHandling::Record;
    StepLabel label;
};
CommandStep StepForCommand(int command);

// What Undo (and Redo) act on now: the focused text field while it has typing to take back,
// otherwise the book.
enum class UndoTarget { Field, Book, None };
UndoTarget ChooseUndoTarget(bool fieldCanUndo, bool bookCan);

// "&Undo Delete Ann Lee\tCtrl+Z", "&Undo Typing\tCtrl+Z" or "&Undo\tCtrl+Z"; Redo likewise with
// Ctrl+Y.
std::string UndoMenuText(UndoTarget target, const std::string& stepName);
std::string RedoMenuText(UndoTarget target, const std::string& stepName);
// The toolbar's tip: the menu text without its mnemonic and accelerator.
std::string UndoToolTip(const std::string& menuText);

}  // namespace orbly
