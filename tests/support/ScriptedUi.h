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
    void PostCommand(int commandId) override { posted.push_back(commandId); }
    void SendCommand(int commandId) override { sent.push_back(commandId); }

    std::deque<MsgResult> answers;                     // for questions (not for OK boxes)
    std::deque<std::optional<std::string>> savePaths;  // for Save As
    std::deque<AutoSaveChoice> autoSaveChoices;

    std::vector<Shown> shown;
    std::vector<std::string> askedSavePath;  // the suggested names
    int autoSaveWarnings = 0;
    std::vector<int> posted;
    std::vector<int> sent;

    std::vector<std::string> Texts() const;
};

}  // namespace orbly::test
