// Tabs along one side of a window, all showing the same content window: the mode tabs of the
// main window. Each tab has a label, a tip and an icon; choosing a tab, by the user or by the
// program, reports its index. The side is a style value: 16 bottom, 32 top, 64 left, 128 right.
#pragma once

#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

namespace orbly::widgets {

class CTabWindow final : public wxPanel {
public:
    static constexpr unsigned kBottom = 16;
    static constexpr unsigned kTop = 32;
    static constexpr unsigned kLeft = 64;
    static constexpr unsigned kRight = 128;

    CTabWindow(wxWindow* parent, unsigned style);

    // The window every tab shows, beside the tabs; it must be a child of this window.
    void SetContent(wxWindow* content);
    void AddTab(const wxString& label, const wxString& tip, const wxBitmap& icon);
    // Activates a tab and reports it, as a click on it does.
    void ActivateTab(int index);
    int GetSelection() const;
    // Moves the tabs to another side at once.
    void SetTabStyle(unsigned style);
    unsigned GetTabStyle() const { return m_style; }
    wxNotebook* Notebook() const { return m_notebook; }

    std::function<void(int)> onSelect;

private:
    struct Tab {
        wxString label;
        wxString tip;
        wxBitmap icon;
    };
    void BuildNotebook(int selection);
    void Arrange();
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnMotion(wxMouseEvent& event);

    unsigned m_style;
    wxNotebook* m_notebook = nullptr;
    wxWindow* m_content = nullptr;
    std::vector<Tab> m_tabs;
    wxImageList m_images{16, 16, true, 4};
    int m_tipTab = -1;
};

}  // namespace orbly::widgets
