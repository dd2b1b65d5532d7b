// The document's questions and messages as real dialogs of the main window.
#pragma once

#include "core/DocumentUi.h"
#include "core/Settings.h"

class wxWindow;

namespace orbly::app {

class CMainFrame;

// Holds plain pointers to the settings and the frame and owns neither, so both must outlive this
// object or, for the frame, be replaced through SetFrame first.
class CWxDocumentUi final : public IDocumentUi {
public:
    explicit CWxDocumentUi(CSettings& settings) : m_settings(&settings) {}

    // Until a frame is set, dialogs have no parent and status texts go nowhere.
    void SetFrame(CMainFrame* frame) { m_frame = frame; }

    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) override;
    // An empty optional means the user gave no path.
    std::optional<std::string> AskSavePath(const std::string& suggestedName,
                                           const std::string& folder) override;
    std::optional<std::string> AskFilePath(const FileQuestion& question) override;
    AutoSaveChoice AskAutoSaveWarning() override;
    bool AskEntryExists(const CData& stored) override;
    bool ConfirmDragToGroup(const std::string& contactName, const std::string& groupName) override;
    bool ConfirmUpdate() override;
    std::optional<std::string> AskSingleItem(const SingleItemTexts& texts, bool multiline) override;
    void ShowStatusMessage(const std::string& text, bool tip) override;
    void PlaySound(const std::string& path) override;
    void PostCommand(int commandId) override;
    void SendCommand(int commandId) override;
    // The window stays up until the returned object is destroyed, even when the work ends early.
    std::unique_ptr<IProgress> BeginProgress(const std::string& title, std::size_t total) override;
    void RunLater(std::function<void()> task) override;

private:
    // The frame while it is shown, otherwise null; asked anew for each dialog because the frame
    // can be hidden at any time.
    wxWindow* Parent() const;

    CSettings* m_settings;
    // Null until SetFrame is called, so every use has to test it.
    CMainFrame* m_frame = nullptr;
};

}  // namespace orbly::app
