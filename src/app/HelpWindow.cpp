/*
 * Shows the help book and creates its controller at the first request. DisplayContents and
 * DisplayContext both go through Load, which keeps the controller only after the book has been
 * added. After a failure m_controller stays null, so the next request tries again and reports
 * again. CurrentPage never loads the book and only reads what is open.
 */
#include "app/HelpWindow.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>

#include "core/DocumentUi.h"
#include "core/HelpTopics.h"
#include "core/StringTable.h"

namespace orbly::app {

CHelpWindow::CHelpWindow(std::string bookPath, IDocumentUi& ui)
    : m_bookPath(std::move(bookPath)), m_ui(ui) {}

// Defined here because unique_ptr needs the complete wxHtmlHelpController to delete it, and the
// header only declares that class.
CHelpWindow::~CHelpWindow() = default;

bool CHelpWindow::Load() {
    if (m_controller) {
        return true;
    }
    auto controller = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE);
    wxLogNull quiet;  // a missing book is reported below, in the program's words
    if (!wxFileName::FileExists(wxString::FromUTF8(m_bookPath)) ||
        !controller->AddBook(wxFileName(wxString::FromUTF8(m_bookPath)), false)) {
        m_ui.MessageBox(FormatString(StringId::HelpMissing, {m_bookPath}), MsgIcon::Error,
                        MsgButtons::Ok);
        return false;
    }
    m_controller = std::move(controller);
    return true;
}

void CHelpWindow::DisplayContents() {
    if (Load()) {
        m_controller->Display(kHelpContentsPage);
    }
}

void CHelpWindow::DisplayContext(std::uint32_t context) {
    if (Load()) {
        m_controller->Display(wxString::FromUTF8(HelpTopicFor(context)));
    }
}

std::string CHelpWindow::CurrentPage() const {
    if (!m_controller || m_controller->GetFrame() == nullptr) {
        return {};
    }
    wxHtmlHelpWindow* window = m_controller->GetHelpWindow();
    if (window == nullptr || window->GetHtmlWindow() == nullptr) {
        return {};
    }
    // Only the file name with its extension is returned, without the location that the opened page
    // carries.
    return wxFileName(window->GetHtmlWindow()->GetOpenedPage()).GetFullName().utf8_string();
}

}  // namespace orbly::app
