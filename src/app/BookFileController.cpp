/*
 * Runs the commands that replace or save the open book. Register binds the command ids to the
 * methods below, and OpenBook can also be called directly with a path. The document does its work
 * first, and the views and the frame are told only when it reports success. The exception is a
 * recent book that fails to open: the document is empty by then, so the views, menu and title are
 * refreshed as well.
 */
#include "app/BookFileController.h"

#include <wx/filedlg.h>

#include "app/MainFrame.h"
#include "app/OBApp.h"
#include "core/CommandIds.h"
#include "core/OBDoc.h"
#include "widgets/WxText.h"

namespace orbly::app {

void CBookFileController::Register(CCommandTable& t) {
    using namespace cmd;
    t.Add(ID_FILE_NEW, [this](int) { FileNew(); });
    t.Add(ID_FILE_OPEN, [this](int) { FileOpen(); });
    t.Add(ID_FILE_SAVE, [this](int) { FileSave(false); });
    t.Add(ID_FILE_SAVE_AS, [this](int) { FileSave(true); });
    // One handler serves the whole id range. The id less ID_FILE_MRU_FILE1 is the index, so the
    // first id means item 0 and the id two above it item 2. An id with no item behind it is
    // disabled.
    t.Add(
        ID_FILE_MRU_FILE1, kLastRecentFile, [this](int id) { OpenRecent(id); },
        [this](int id) {
            const auto index = static_cast<std::size_t>(id - ID_FILE_MRU_FILE1);
            return CommandState{index < m_app.RecentFiles().Items().size(), false};
        });
}

void CBookFileController::FileNew() {
    if (m_app.Doc().NewDocument()) {
        m_app.Views().InitialUpdateAll();
        m_frame.OnBookChanged();
    }
}

void CBookFileController::FileOpen() {
    wxFileDialog dialog(&m_frame, "Open", wxEmptyString, wxEmptyString,
                        widgets::Text(StringId::OpenFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    OpenBook(dialog.GetPath().utf8_string());
}

void CBookFileController::OpenBook(const std::string& path) {
    // The empty test comes first, so an empty path never counts as the open book, even if
    // GetPathName is empty too.
    if (!path.empty() && path == m_app.Doc().GetPathName()) {
        return;
    }
    if (m_app.Doc().OpenDocument(path)) {
        m_app.Views().InitialUpdateAll();
        m_frame.OnBookChanged();
    }
}

void CBookFileController::OpenRecent(int command) {
    const auto index = static_cast<std::size_t>(command - cmd::ID_FILE_MRU_FILE1);
    CRecentFileList& recent = m_app.RecentFiles();
    if (index >= recent.Items().size()) {
        return;
    }
    const std::string path = recent.Items()[index];
    // A false result ends the command here, with the open book and the recent list left as they
    // were.
    if (!m_app.Doc().SaveModified()) {
        return;
    }
    if (m_app.Doc().OnOpenDocument(path)) {
        m_app.Views().InitialUpdateAll();
        m_frame.OnBookChanged();
    } else {
        // The book could not be read: the document has told why and is empty now.
        recent.Remove(index);
        recent.Save(m_app.Profile());
        m_app.Views().InitialUpdateAll();
        m_frame.RebuildRecentFiles();
        m_frame.UpdateTitle();
    }
}

void CBookFileController::FileSave(bool saveAs) {
    COBDoc& doc = m_app.Doc();
    const bool saved = saveAs ? doc.DoSave("") : doc.DoFileSave();
    if (saved) {
        m_frame.OnBookChanged();
    }
}

}  // namespace orbly::app
