// The setup program's user for tests: records each message and answers questions from a script
// given in advance; a question without an answer fails the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "setup/SetupUi.h"

namespace orbly::test {

class ScriptedSetupUi final : public setup::ISetupUi {
public:
    setup::Answer Message(const std::string& text, setup::Icon icon,
                          setup::Buttons buttons) override {
        shown.push_back(text);
        icons.push_back(icon);
        if (buttons == setup::Buttons::Ok) {
            return setup::Answer::Ok;
        }
        if (answers.empty()) {
            ADD_FAILURE() << "unanswered question: " << text;
            return setup::Answer::Cancel;
        }
        const setup::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> BrowseFolder(const std::string& title) override {
        browseTitles.push_back(title);
        if (folders.empty()) {
            return std::nullopt;
        }
        auto folder = folders.front();
        folders.pop_front();
        return folder;
    }

    std::deque<setup::Answer> answers;
    std::deque<std::optional<std::string>> folders;
    std::vector<std::string> shown;
    std::vector<setup::Icon> icons;
    std::vector<std::string> browseTitles;
};

}  // namespace orbly::test
