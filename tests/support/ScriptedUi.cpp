#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace orbly::test {

MsgResult ScriptedUi::MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) {
    shown.push_back({text, icon, buttons});
    if (buttons == MsgButtons::Ok) {
        return MsgResult::Ok;
    }
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        return MsgResult::Cancel;
    }
    const MsgResult answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUi::AskSavePath(const std::string& suggestedName) {
    askedSavePath.push_back(suggestedName);
    if (savePaths.empty()) {
        ADD_FAILURE() << "unexpected Save As dialog";
        return std::nullopt;
    }
    auto path = savePaths.front();
    savePaths.pop_front();
    return path;
}

AutoSaveChoice ScriptedUi::AskAutoSaveWarning() {
    ++autoSaveWarnings;
    if (autoSaveChoices.empty()) {
        ADD_FAILURE() << "unexpected Auto Save Warning";
        return AutoSaveChoice::DisableAutoSave;
    }
    const auto choice = autoSaveChoices.front();
    autoSaveChoices.pop_front();
    return choice;
}

std::vector<std::string> ScriptedUi::Texts() const {
    std::vector<std::string> texts;
    for (const auto& s : shown) {
        texts.push_back(s.text);
    }
    return texts;
}

}  // namespace orbly::test
