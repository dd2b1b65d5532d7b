// The program's help book in wxWidgets' HTML help window, opened at the contents or at the topic
// of a context number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class wxHtmlHelpController;
class wxWindow;

namespace orbly {
class IDocumentUi;
}

namespace orbly::app {

class CHelpWindow {
public:
    CHelpWindow(std::string bookPath, IDocumentUi& ui);
    ~CHelpWindow();

    void DisplayContents();
    void DisplayContext(std::uint32_t context);
    // The page the help window shows, "" while it is closed (for tests).
    std::string CurrentPage() const;

private:
    bool Load();

    std::string m_bookPath;
    IDocumentUi& m_ui;
    std::unique_ptr<wxHtmlHelpController> m_controller;
};

}  // namespace orbly::app
