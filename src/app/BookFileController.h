// The File menu's commands on the book: New, Open, the recent books, Save and Save As. After each
// the main window shows the book it now has.
#pragma once

#include <string>

#include "core/CommandTable.h"

namespace orbly::app {

class CMainFrame;
class COBApp;

class CBookFileController {
public:
    CBookFileController(CMainFrame& frame, COBApp& app) : m_frame(frame), m_app(app) {}

    void Register(CCommandTable& commands);
    // Opens `path` as File | Open does with the file chosen; the open book stays when it is
    // that file.
    void OpenBook(const std::string& path);

private:
    void FileNew();
    void FileOpen();
    void OpenRecent(int command);
    void FileSave(bool saveAs);

    CMainFrame& m_frame;
    COBApp& m_app;
};

}  // namespace orbly::app
