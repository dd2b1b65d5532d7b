// The setup program's background window: maximised, a gradient from the bottom up and the
// product's title in the top-left corner. It only paints.
#pragma once

#include <wx/frame.h>

namespace orbly::setup {

class CMainFrame final : public wxFrame {
public:
    explicit CMainFrame(const wxString& title);

private:
    void OnPaint();
    wxString m_title;
};

}  // namespace orbly::setup
