// Works modal windows from inside their own event loops: a timer runs a step every few
// milliseconds while the code under test sits in ShowModal, so the real window, its real loop
// and its real reports are tested.
#pragma once

#include <wx/timer.h>
#include <wx/toplevel.h>

#include <functional>

namespace orbly::test {

class CWindowWatcher final : public wxTimer {
public:
    // `step` runs until it returns true.
    explicit CWindowWatcher(std::function<bool()> step) : m_step(std::move(step)) { Start(10); }
    bool Done() const { return m_done; }

    void Notify() override {
        if (!m_done && m_step()) {
            m_done = true;
            Stop();
        }
    }

private:
    std::function<bool()> m_step;
    bool m_done = false;
};

// The shown top-level window of that class, or nullptr.
template <class Window>
Window* ShownWindow() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* found = dynamic_cast<Window*>(window); found != nullptr && found->IsShown()) {
            return found;
        }
    }
    return nullptr;
}

// Clicks a button as the user does.
inline void Click(wxWindow* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

}  // namespace orbly::test
