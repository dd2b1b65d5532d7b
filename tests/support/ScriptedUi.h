// An IDocumentUi for tests: records every message and command and answers questions from a
// script given in advance. A question without a scripted answer fails the test.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DocumentUi.h"

namespace orbly::test {

class ScriptedUi : public IDocumentUi {
public:
    struct Shown {
        std::string text;
        MsgIcon icon;
        MsgButtons buttons;
    };

    MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) override;
    std::optional<std::string> AskSavePath(const std::string& suggestedName,
                                           const std::string& folder) override;
    std::optional<std::string> AskFilePath(const FileQuestion& question) override;
    AutoSaveChoice AskAutoSaveWarning() override;
    bool AskEntryExists(const CData& stored) override;
    bool ConfirmDragToGroup(const std::string& contactName, const std::string& groupName) override;
    bool ConfirmUpdate() override;
    std::optional<std::string> AskSingleItem(const SingleItemTexts& texts, bool multiline) override;
    void ShowStatusMessage(const std::string& text, bool tip) override;
    void PlaySound(const std::string& path) override { sounds.push_back(path); }
    void PostCommand(int commandId) override { posted.push_back(commandId); }
    void SendCommand(int commandId) override { sent.push_back(commandId); }
    // Records each step; cancels at the step numbered `cancelAt` (counting from 1).
    std::unique_ptr<IProgress> BeginProgress(const std::string& title, std::size_t total) override;
    // Queues the task; RunPending runs what was queued, as the event loop would.
    void RunLater(std::function<void()> task) override { later.push_back(std::move(task)); }
    void RunPending();

    std::deque<MsgResult> answers;                     // for questions (not for OK boxes)
    std::deque<std::optional<std::string>> savePaths;  // for Save As
    std::vector<std::string> savePathFolders;          // the folder each Save As started in
    std::deque<std::optional<std::string>> filePaths;  // for the other file dialogs
    std::vector<FileQuestion> fileQuestions;           // the file dialogs shown
    std::deque<AutoSaveChoice> autoSaveChoices;
    std::deque<bool> entryExistsAnswers;  // true: "&Yes"
    std::deque<bool> dragAnswers;
    std::deque<bool> updateAnswers;
    std::deque<std::optional<std::string>> singleItemAnswers;
    std::size_t cancelAt = 0;  // 0: never

    std::vector<Shown> shown;
    std::vector<std::string> askedSavePath;  // the suggested names
    int autoSaveWarnings = 0;
    std::vector<int> posted;
    std::vector<int> sent;
    std::vector<std::string> entryExistsShown;  // names of the stored contacts shown
    std::vector<std::string> dragQuestions;     // "contact/group"
    std::vector<std::string> status;
    std::vector<std::string> tips;
    std::vector<std::string> sounds;
    int updateQuestions = 0;
    std::vector<StringId> singleItemCaptions;
    std::vector<std::string> progress;  // "title" when opened, then "done text" per step
    std::vector<std::function<void()>> later;

    std::vector<std::string> Texts() const;
};

}  // namespace orbly::test
