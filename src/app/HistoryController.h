// Undo, Redo and Find Duplicates on the main window: which history a press takes back (the
// focused field's typing or the book's last step), the menu and toolbar texts that name the
// step, the step recorded after every command, and the duplicates window.
#pragma once

#include <string>

#include "core/CommandTable.h"
#include "core/UndoCommands.h"

namespace orbly::app {

class CMainFrame;
class COBApp;

class CHistoryController {
public:
    CHistoryController(CMainFrame& frame, COBApp& app) : m_frame(frame), m_app(app) {}

    // Undo, Redo, Find Duplicates, and the step recorded after every command.
    void Register(CCommandTable& commands);
    // The Undo and Redo items and tool tips name what they would take back.
    void UpdateTexts();

private:
    UndoTarget CurrentTarget(int command) const;
    void UndoRedo(int command);
    std::string Text(int command) const;
    void AfterCommand(int command);
    void FindDuplicates();

    CMainFrame& m_frame;
    COBApp& m_app;
};

}  // namespace orbly::app
