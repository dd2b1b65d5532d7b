/*
 * Answers the document's questions and requests with wx dialogs and calls to the main window. The
 * dialog of each question is built on the stack and run modally, and its result is translated into
 * a value free of wx types; a cancelled path or text question comes back as an empty optional. The
 * dialogs ask Parent() for their owner each time they open, so a main window that was hidden or
 * set in the meantime is taken into account. Status texts and commands need the frame and are
 * dropped while there is none.
 */
#include "app/WxDocumentUi.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

#include "app/MainFrame.h"
#include "core/Data.h"
#include "core/FileChoice.h"
#include "platform/Launcher.h"
#include "views/DlgConfirm.h"
#include "views/DlgConfirmSave.h"
#include "views/DlgEntryExists.h"
#include "views/DlgSingleItemEdit.h"
#include "widgets/ChosenFile.h"
#include "widgets/FormText.h"
#include "widgets/WxText.h"

namespace orbly::app {
namespace {

// The progress window of long work, with Cancel.
class CWxProgress final : public IProgress {
public:
    // The range is at least 1, so a job of 0 steps still gives the bar a valid range. The window
    // lives as long as this object, and wxPD_APP_MODAL keeps the other windows from taking input
    // until then.
    CWxProgress(wxWindow* parent, const std::string& title, std::size_t total)
        : m_dialog(widgets::Shown(title), wxEmptyString, static_cast<int>(total > 0 ? total : 1),
                   parent, wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME) {}

    // Returns false once the user has pressed Cancel; the working loop has to check this and stop
    // by itself.
    bool Step(std::size_t done, const std::string& text) override {
        // The position is held to the range, which wx does not allow it to pass: with a total of 0
        // the range is 1, so a step of 3 is shown as 1.
        return m_dialog.Update(std::min(static_cast<int>(done), m_dialog.GetRange()),
                               widgets::Shown(text));
    }

private:
    wxProgressDialog m_dialog;
};

}  // namespace

// A hidden main window is not used as parent, so that a dialog does not hang on a window that is
// not on the screen. Null makes the dialog a window of its own.
wxWindow* CWxDocumentUi::Parent() const {
    return m_frame != nullptr && m_frame->IsShown() ? m_frame : nullptr;
}

// Button and icon choices are gathered as wx style bits, and the pressed button is mapped back to
// a MsgResult.
MsgResult CWxDocumentUi::MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) {
    long style = 0;
    switch (buttons) {
        case MsgButtons::Ok:
            style = wxOK;
            break;
        case MsgButtons::OkCancel:
            style = wxOK | wxCANCEL;
            break;
        case MsgButtons::YesNo:
            style = wxYES_NO;
            break;
        case MsgButtons::YesNoCancel:
            style = wxYES_NO | wxCANCEL;
            break;
        // Retry and Cancel borrow the OK and Cancel buttons. The same case is tested twice more
        // below, once for the label and once for the result, and the three places must agree.
        case MsgButtons::RetryCancel:
            style = wxOK | wxCANCEL;
            break;
    }
    switch (icon) {
        case MsgIcon::Error:
            style |= wxICON_ERROR;
            break;
        case MsgIcon::Warning:
            style |= wxICON_WARNING;
            break;
        case MsgIcon::Question:
            style |= wxICON_QUESTION;
            break;
        case MsgIcon::Information:
            style |= wxICON_INFORMATION;
            break;
        case MsgIcon::None:
            break;
    }
    // Messages hold the program's ASCII texts and stored book texts: decoded as stored text.
    wxMessageDialog dialog(Parent(), widgets::Shown(text), widgets::Text(StringId::AppTitle),
                           style);
    if (buttons == MsgButtons::RetryCancel) {
        // wxID_CANCEL stands for the stock Cancel label, so only the first button gets a text of
        // its own.
        dialog.SetOKCancelLabels("&Retry", wxID_CANCEL);
    }
    switch (dialog.ShowModal()) {
        case wxID_OK:
            return buttons == MsgButtons::RetryCancel ? MsgResult::Retry : MsgResult::Ok;
        case wxID_YES:
            return MsgResult::Yes;
        case wxID_NO:
            return MsgResult::No;
        // Cancel and whatever else ends the dialog count as the cautious answer.
        default:
            return MsgResult::Cancel;
    }
}

// Gives the path as UTF-8, or nothing when the dialog is cancelled or holds no path.
std::optional<std::string> CWxDocumentUi::AskSavePath(const std::string& suggestedName,
                                                      const std::string& folder) {
    wxFileDialog dialog(Parent(), "Save As", widgets::Utf8(folder), widgets::Utf8(suggestedName),
                        widgets::Text(StringId::OpenFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    std::string path = dialog.GetPath().utf8_string();
    if (path.empty()) {
        return std::nullopt;
    }
    // A name typed without an extension gets the book's.
    const auto slash = path.find_last_of('/');
    // Only the part after the last slash is searched, so a dot in a folder name does not count as
    // an extension: "/home/a.b/book" becomes "/home/a.b/book.adr", while "/home/a/book.old" stays
    // as it is.
    if (path.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) {
        path += ".adr";
    }
    return path;
}

// One method for opening and saving, steered by question.save. Opening accepts only a file that
// exists. Unlike AskSavePath, the save form sets no overwrite prompt and adds no extension here;
// the path is read through widgets::ChosenPath instead.
std::optional<std::string> CWxDocumentUi::AskFilePath(const FileQuestion& question) {
    wxFileDialog dialog(Parent(), question.save ? "Save As" : "Open",
                        widgets::Utf8(question.folder), widgets::Utf8(question.suggestedName),
                        widgets::Utf8(ToolkitFilter(question.filter)),
                        question.save ? wxFD_SAVE : (wxFD_OPEN | wxFD_FILE_MUST_EXIST));
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    const wxString path = widgets::ChosenPath(dialog);
    if (path.empty()) {
        return std::nullopt;
    }
    return path.utf8_string();
}

// Any result but OK turns into DisableAutoSave, so there is no third answer for a dialog that was
// merely closed.
AutoSaveChoice CWxDocumentUi::AskAutoSaveWarning() {
    views::CDlgConfirmSave dialog(Parent());
    return dialog.ShowModal() == wxID_OK ? AutoSaveChoice::SaveNow
                                         : AutoSaveChoice::DisableAutoSave;
}

bool CWxDocumentUi::AskEntryExists(const CData& stored) {
    views::CDlgEntryExists dialog(Parent(), stored);
    return dialog.AddAnyway();
}

// Only OK returns true; every other way out of the dialog leaves the drag unconfirmed.
bool CWxDocumentUi::ConfirmDragToGroup(const std::string& contactName,
                                       const std::string& groupName) {
    views::CDlgConfirmDragToGroup dialog(Parent(), *m_settings, contactName, groupName);
    return dialog.ShowModal() == wxID_OK;
}

bool CWxDocumentUi::ConfirmUpdate() {
    views::CDlgConfirmUpdate dialog(Parent(), *m_settings);
    return dialog.ShowModal() == wxID_OK;
}

// An empty optional means cancelled, while an empty string means the user confirmed an empty text;
// callers must keep the two apart. Multiline text goes through TypedLines, a single line through
// Typed.
std::optional<std::string> CWxDocumentUi::AskSingleItem(const SingleItemTexts& texts,
                                                        bool multiline) {
    views::CDlgSingleItemEdit dialog(Parent(), texts.caption, texts.prompt, texts.label);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return multiline ? widgets::TypedLines(dialog.GetValue()) : widgets::Typed(dialog.GetValue());
}

void CWxDocumentUi::ShowStatusMessage(const std::string& text, bool tip) {
    if (m_frame != nullptr) {
        m_frame->ShowStatusMsg(text, tip);
    }
}

void CWxDocumentUi::PlaySound(const std::string& path) {
    platform::PlaySoundFile(path);
}

// Without a frame the command is lost, not kept for later; SendCommand does the same.
void CWxDocumentUi::PostCommand(int commandId) {
    if (m_frame != nullptr) {
        m_frame->PostCommand(commandId);
    }
}

void CWxDocumentUi::SendCommand(int commandId) {
    if (m_frame != nullptr) {
        m_frame->ExecuteCommand(commandId);
    }
}

// The caller owns the progress window and closes it by destroying the returned object.
std::unique_ptr<IProgress> CWxDocumentUi::BeginProgress(const std::string& title,
                                                        std::size_t total) {
    return std::make_unique<CWxProgress>(Parent(), title, total);
}

void CWxDocumentUi::RunLater(std::function<void()> task) {
    // wxApp::CallAfter queues the call thread-safely and runs it in the event loop.
    if (wxTheApp != nullptr) {
        // The task runs after this call has returned, so whatever it captured must still be alive
        // then. Without an application object it is dropped, not run at once.
        wxTheApp->CallAfter(std::move(task));
    }
}

}  // namespace orbly::app
