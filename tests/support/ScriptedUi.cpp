/*
 * Plays the user by keeping a record and a script side by side: a question method first records
 * what it was asked, then takes the front entry off its own deque, so answers are used in the
 * order the test queued them. When a deque is empty it adds a non-fatal test failure and returns a
 * fallback such as Cancel, false or nullopt, which lets the code under test run on to its end.
 * Progress steps and postponed tasks go through the same object, so a test can read back
 * afterwards what happened.
 */
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include "core/Data.h"

namespace orbly::test {

MsgResult ScriptedUi::MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) {
    shown.push_back({text, icon, buttons});
    // An OK box takes nothing from `answers`. If an OK box is followed by a question, the first
    // queued entry still goes to the question.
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

std::optional<std::string> ScriptedUi::AskFilePath(const FileQuestion& question) {
    fileQuestions.push_back(question);
    if (filePaths.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    // The entry is copied before pop_front destroys it. A queued nullopt is a proper answer and is
    // returned without a failure, unlike an empty deque.
    auto path = filePaths.front();
    filePaths.pop_front();
    return path;
}

std::optional<std::string> ScriptedUi::AskSavePath(const std::string& suggestedName,
                                                   const std::string& folder) {
    askedSavePath.push_back(suggestedName);
    savePathFolders.push_back(folder);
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

bool ScriptedUi::AskEntryExists(const CData& stored) {
    entryExistsShown.push_back(stored.GetName().Bytes());
    if (entryExistsAnswers.empty()) {
        ADD_FAILURE() << "unexpected \"Entry already exists\" for " << stored.GetName().Bytes();
        return false;
    }
    const bool answer = entryExistsAnswers.front();
    entryExistsAnswers.pop_front();
    return answer;
}

bool ScriptedUi::ConfirmDragToGroup(const std::string& contactName, const std::string& groupName) {
    dragQuestions.push_back(contactName + "/" + groupName);
    if (dragAnswers.empty()) {
        ADD_FAILURE() << "unexpected drag confirmation";
        return false;
    }
    const bool answer = dragAnswers.front();
    dragAnswers.pop_front();
    return answer;
}

bool ScriptedUi::ConfirmUpdate() {
    ++updateQuestions;
    if (updateAnswers.empty()) {
        ADD_FAILURE() << "unexpected \"Confirm update\"";
        return false;
    }
    const bool answer = updateAnswers.front();
    updateAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUi::AskSingleItem(const SingleItemTexts& texts, bool) {
    singleItemCaptions.push_back(texts.caption);
    if (singleItemAnswers.empty()) {
        ADD_FAILURE() << "unexpected one-line input";
        return std::nullopt;
    }
    auto answer = singleItemAnswers.front();
    singleItemAnswers.pop_front();
    return answer;
}

namespace {

// Writes its steps into the ScriptedUi that made it and holds only a reference, so that ScriptedUi
// must outlive it.
class RecordedProgress final : public IProgress {
public:
    explicit RecordedProgress(ScriptedUi& ui) : m_ui(ui) {}
    bool Step(std::size_t done, const std::string& text) override {
        m_ui.progress.push_back(std::to_string(done) + " " + text);
        // With cancelAt = 3 the first two steps count to 1 and 2 and return true; the third gives
        // 3 < 3, which is false, and so does any later step. With 0 the left side decides and the
        // steps are not counted.
        return m_ui.cancelAt == 0 || ++m_steps < m_ui.cancelAt;
    }

private:
    ScriptedUi& m_ui;
    std::size_t m_steps = 0;
};

}  // namespace

std::unique_ptr<IProgress> ScriptedUi::BeginProgress(const std::string& title, std::size_t) {
    progress.push_back(title);
    return std::make_unique<RecordedProgress>(*this);
}

void ScriptedUi::RunPending() {
    // The queue is moved out before it runs because a task may call RunLater, and a push_back into
    // the vector being walked could invalidate the loop's iterators. A task queued that way waits
    // for the next RunPending. The clear() is needed since a moved-from vector is not guaranteed
    // to be empty.
    auto tasks = std::move(later);
    later.clear();
    for (auto& task : tasks) {
        task();
    }
}

void ScriptedUi::ShowStatusMessage(const std::string& text, bool tip) {
    (tip ? tips : status).push_back(text);
}

std::vector<std::string> ScriptedUi::Texts() const {
    std::vector<std::string> texts;
    for (const auto& s : shown) {
        texts.push_back(s.text);
    }
    return texts;
}

}  // namespace orbly::test
