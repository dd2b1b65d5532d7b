// An IDocumentUi for tests: records every message and command and answers questions from a
// script given in advance. A question without a scripted answer fails the test.
#pragma once

#include <deque>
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
    std::optional<std::string> AskSavePath(const std::string& suggestedName) override;
    AutoSaveChoice AskAutoSaveWarning() override;
    bool AskEntryExists(const CData& stored) override;
    bool ConfirmDragToGroup(const std::string& contactName, const std::string& groupName) override;
    void ShowStatusMessage(const std::string& text, bool tip) override;
    void PlaySound(const std::string& path) override { sounds.push_back(path); }
    void PostCommand(int commandId) override { posted.push_back(commandId); }
    void SendCommand(int commandId) override { sent.push_back(commandId); }

    std::deque<MsgResult> answers;                     // for questions (not for OK boxes)
    std::deque<std::optional<std::string>> savePaths;  // for Save As
    std::deque<AutoSaveChoice> autoSaveChoices;
    std::deque<bool> entryExistsAnswers;  // true: "&Yes"
    std::deque<bool> dragAnswers;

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

    std::vector<std::string> Texts() const;
};

}  // namespace orbly::test
