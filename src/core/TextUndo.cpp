#include "core/TextUndo.h"

#include <algorithm>

namespace orbly {
namespace {

// The first position where two texts differ.
std::size_t FirstDifference(const std::wstring& a, const std::wstring& b) {
    return static_cast<std::size_t>(
        std::mismatch(a.begin(),
                      a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size())),
                      b.begin())
            .first -
        a.begin());
}

// Whether `longer` is `shorter` with one character put in at `at`.
bool OneInsertedAt(const std::wstring& shorter, const std::wstring& longer, std::size_t at) {
    return longer.size() == shorter.size() + 1 && longer.compare(0, at, shorter, 0, at) == 0 &&
           longer.compare(at + 1, std::wstring::npos, shorter, at) == 0;
}

}  // namespace

void CTextUndo::Record(const std::wstring& before, const std::wstring& after) {
    if (before == after) {
        return;
    }
    const std::size_t at = FirstDifference(before, after);
    Run run = Run::None;
    std::size_t next = 0;
    if (OneInsertedAt(before, after, at)) {
        run = Run::Insert;
        next = at + 1;
    } else if (OneInsertedAt(after, before, at)) {
        run = Run::Delete;
        next = at;
    }
    // A character typed where the last one of the run went (or deleted next to the last
    // deleted one, by Delete or by Backspace) continues the step; the first letter of a new
    // word after a blank starts the next one.
    const bool blank = run == Run::Insert && after[at] == L' ';
    const bool newWord = run == Run::Insert && !blank && m_lastBlank && m_runHasWord;
    const bool continues = run != Run::None && run == m_run && !newWord &&
                           (at == m_runPosition || (run == Run::Delete && at + 1 == m_runPosition));
    if (!continues) {
        m_steps.push_back(before);
        if (m_steps.size() > kMaxSteps) {
            m_steps.erase(m_steps.begin());
        }
        m_runHasWord = false;
    }
    m_run = run;
    m_runPosition = next;
    m_lastBlank = blank;
    m_runHasWord = m_runHasWord || (run == Run::Insert && !blank);
}

std::wstring CTextUndo::Undo(const std::wstring& current) {
    m_run = Run::None;
    if (m_steps.empty()) {
        return current;
    }
    std::wstring before = std::move(m_steps.back());
    m_steps.pop_back();
    return before;
}

void CTextUndo::Clear() {
    m_steps.clear();
    m_run = Run::None;
}

}  // namespace orbly
