/*
 * Decides how a command meets the undo history, whether Undo and Redo act on the text field or the
 * book, and what the menu and toolbar say. Nothing here keeps state. The chosen target and the
 * step name go into the menu text, and the tip is cut from that finished text.
 */
#include "core/UndoCommands.h"

#include "core/CommandIds.h"
#include "core/StringTable.h"

namespace orbly {

CommandStep StepForCommand(int command) {
    switch (command) {
        case cmd::ID_EDIT_UNDO:
        case cmd::ID_EDIT_REDO:
            return {StepHandling::Skip, {}};
        case cmd::ID_FIND:
            return {StepHandling::Absorb, {}};
        case cmd::ID_IMPORT:
            return {StepHandling::Record, {StepKind::Import, {}}};
        // A command without a case of its own becomes a step with a default label, so one that
        // must not be undoable needs a case above.
        default:
            return {StepHandling::Record, {}};
    }
}

UndoTarget ChooseUndoTarget(bool fieldCanUndo, bool bookCan) {
    // The field wins even when the book has steps too: (true, true) gives Field, (false, true)
    // gives Book.
    if (fieldCanUndo) {
        return UndoTarget::Field;
    }
    return bookCan ? UndoTarget::Book : UndoTarget::None;
}

namespace {

std::string MenuText(StringId withStep, std::string_view bare, UndoTarget target,
                     const std::string& stepName, std::string_view accelerator) {
    std::string text;
    switch (target) {
        case UndoTarget::Field:
            text = FormatString(withStep, {LoadString(StringId::UndoTyping)});
            break;
        case UndoTarget::Book:
            text = FormatString(withStep, {stepName});
            break;
        case UndoTarget::None:
            text = bare;
            break;
    }
    return text + "\t" + std::string(accelerator);
}

}  // namespace

std::string UndoMenuText(UndoTarget target, const std::string& stepName) {
    return MenuText(StringId::UndoMenu, "&Undo", target, stepName, "Ctrl+Z");
}

std::string RedoMenuText(UndoTarget target, const std::string& stepName) {
    return MenuText(StringId::RedoMenu, "&Redo", target, stepName, "Ctrl+Y");
}

std::string UndoToolTip(const std::string& menuText) {
    std::string tip;
    // Without a tab, find gives npos and substr keeps the whole text.
    for (const char c : menuText.substr(0, menuText.find('\t'))) {
        if (c != '&') {
            tip += c;
        }
    }
    return tip;
}

}  // namespace orbly
