// The side panel of the setup wizard: the active page's prompt, white on a gradient of the
// caption colour.
#pragma once

#include <wx/window.h>

namespace orbly::setup {

class CPromptPanel final : public wxWindow {
public:
    static constexpr int kId = 4096;
    // `face` empty means "Times New Roman"; height in pixels; weight 400 normal, 700 bold.
    CPromptPanel(wxWindow* parent, const wxString& face, int height, int weight);

    void SetPrompt(const wxString& text);
    const wxString& Prompt() const { return m_prompt; }

private:
    void OnPaint();
    wxString m_prompt;
    wxFont m_font;
};

}  // namespace orbly::setup
