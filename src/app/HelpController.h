// The Help menu and its neighbours: the contents, help on the focused field or the directory,
// the What's This pointer, About, the log viewer and the letter templates' instructions.
#pragma once

#include "core/CommandTable.h"

namespace orbly::app {

class CMainFrame;
class COBApp;

class CHelpController {
public:
    CHelpController(CMainFrame& frame, COBApp& app) : m_frame(frame), m_app(app) {}

    void Register(CCommandTable& commands);

private:
    void About();
    void HelpForFocus();
    void ViewLog();
    void DefineLetterTemplates();

    CMainFrame& m_frame;
    COBApp& m_app;
};

}  // namespace orbly::app
