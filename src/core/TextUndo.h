// The typing history of one text field, for Edit | Undo where the toolkit's entries keep none.
// Each step holds the text as it was before the step. Typing one character after another (or
// deleting one after another) in the same place is one step, and a word with the blanks after
// it is one step when typing, so that Undo takes back a word at a time, as text editors do.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orbly {

class CTextUndo {
public:
    static constexpr std::size_t kMaxSteps = 100;

    // The user changed the text from `before` to `after`.
    void Record(const std::wstring& before, const std::wstring& after);
    bool CanUndo() const { return !m_steps.empty(); }
    // The text before the last step, which is forgotten; the text itself when there is none.
    std::wstring Undo(const std::wstring& current);
    // A new text was loaded: nothing typed before it can be undone.
    void Clear();

private:
    enum class Run { None, Insert, Delete };
    std::vector<std::wstring> m_steps;
    Run m_run = Run::None;
    std::size_t m_runPosition = 0;  // where the next character of the run goes
    bool m_lastBlank = false;       // the run's last character typed was a blank
    bool m_runHasWord = false;      // the run has typed more than blanks
};

}  // namespace orbly
