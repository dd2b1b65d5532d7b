// The document's questions and messages on a terminal: messages go to standard error, questions
// get the answer a non-interactive user would give, and nothing is ever saved behind the
// user's back.
#pragma once

#include <string>
#include <vector>

#include "core/DocumentUi.h"

namespace orbly::cli {

class CliUi : public IDocumentUi {
public:
    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) override;
    std::optional<std::string> AskSavePath(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskFilePath(const FileQuestion&) override { return std::nullopt; }
    AutoSaveChoice AskAutoSaveWarning() override { return AutoSaveChoice::DisableAutoSave; }
    // A contact whose name exists is added anyway: nothing the user gave is dropped.
    bool AskEntryExists(const CData&) override { return true; }
    bool ConfirmDragToGroup(const std::string&, const std::string&) override { return true; }
    // The form's questions never come up on the command line: no update is confirmed.
    bool ConfirmUpdate() override { return false; }
    std::optional<std::string> AskSingleItem(const SingleItemTexts&, bool) override {
        return std::nullopt;
    }
    void ShowStatusMessage(const std::string&, bool) override {}
    void PlaySound(const std::string&) override {}
    void PostCommand(int) override {}
    void SendCommand(int) override {}
    // Long work reports nothing and is never cancelled.
    std::unique_ptr<IProgress> BeginProgress(const std::string&, std::size_t) override;
    // No event loop: the task runs at once.
    void RunLater(std::function<void()> task) override { task(); }
};

}  // namespace orbly::cli
