/*
 * Shows one shared content window under a row of tabs. Each notebook page is an empty panel, and
 * the content is moved into whichever page is selected, so there is one content window however
 * many tabs exist. A tab's position is the same in m_tabs, in m_images and in the notebook, and
 * the code relies on that. Selections, by the user or the program, end in ShowContentIn and
 * onSelect.
 */
#include "ui/TabWindow.h"

#include <wx/sizer.h>

namespace orbly::ui {
namespace {

long NotebookSide(unsigned style) {
    switch (style) {
        case CTabWindow::kBottom:
            return wxNB_BOTTOM;
        case CTabWindow::kLeft:
            return wxNB_LEFT;
        case CTabWindow::kRight:
            return wxNB_RIGHT;
        default:
            return wxNB_TOP;
    }
}

}  // namespace

CTabWindow::CTabWindow(wxWindow* parent, unsigned style)
    : wxPanel(parent, wxID_ANY), m_style(style) {
    SetSizer(new wxBoxSizer(wxVERTICAL));
    BuildNotebook(-1);
}

// Makes a notebook from m_tabs and replaces the current one, if there is one. A selection of -1,
// as in the constructor, leaves the choice of page alone.
void CTabWindow::BuildNotebook(int selection) {
    wxNotebook* old = m_notebook;
    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                NotebookSide(m_style));
    m_notebook->SetImageList(&m_images);
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        auto* page = new wxPanel(m_notebook);
        page->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_notebook->AddPage(page, m_tabs[i].label, false, static_cast<int>(i));
    }
    if (selection >= 0 && selection < static_cast<int>(m_tabs.size())) {
        m_notebook->ChangeSelection(static_cast<std::size_t>(selection));
        ShowContentIn(selection);
    }
    // Bound only after the pages and the selection are in place, so a rebuild does not call
    // onSelect.
    m_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CTabWindow::OnPageChanged, this);
    m_notebook->Bind(wxEVT_MOTION, &CTabWindow::OnMotion, this);
    GetSizer()->Add(m_notebook, 1, wxEXPAND);
    // The old notebook goes last: until ShowContentIn has run, the content may still be listed in
    // the sizer of one of its pages.
    if (old != nullptr) {
        GetSizer()->Detach(old);
        old->Destroy();
    }
    Layout();
}

void CTabWindow::SetContent(wxWindow* content) {
    m_content = content;
    ShowContentIn(GetSelection());
}

void CTabWindow::AddTab(const wxString& label, const wxString& tip, const wxBitmap& icon) {
    m_tabs.push_back({label, tip, icon});
    // The image must be in the list before the page that refers to it by index.
    m_images.Add(icon);
    auto* page = new wxPanel(m_notebook);
    page->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_notebook->AddPage(page, label, false, static_cast<int>(m_tabs.size() - 1));
    // Content set before there were any tabs had no page to go to; the first tab takes it in.
    if (m_tabs.size() == 1) {
        ShowContentIn(0);
    }
}

void CTabWindow::ActivateTab(int index) {
    if (index < 0 || index >= static_cast<int>(m_tabs.size())) {
        return;
    }
    if (GetSelection() == index) {
        // The notebook reports nothing for the tab already shown; the program's activation
        // is reported all the same.
        if (onSelect) {
            onSelect(index);
        }
        return;
    }
    // Unlike ChangeSelection, SetSelection sends the page event, so OnPageChanged moves the
    // content and reports the tab.
    m_notebook->SetSelection(static_cast<std::size_t>(index));
}

int CTabWindow::GetSelection() const {
    return m_notebook->GetSelection();
}

void CTabWindow::SetTabStyle(unsigned style) {
    if (style == m_style) {
        return;
    }
    m_style = style;
    // The side of a notebook's tabs is fixed when it is created: build it anew around the
    // same content, on the same tab.
    const int selection = GetSelection();
    // The content is a child of a page in the old notebook and would be destroyed with it, so it
    // moves out first.
    if (m_content != nullptr) {
        m_content->Reparent(this);
    }
    BuildNotebook(selection);
}

void CTabWindow::ShowContentIn(int page) {
    if (m_content == nullptr || page < 0 || page >= static_cast<int>(m_notebook->GetPageCount())) {
        return;
    }
    wxWindow* target = m_notebook->GetPage(static_cast<std::size_t>(page));
    // Moves the content only when it is not already in this page's sizer; a window may belong to
    // one sizer at a time, so it is detached before it is added.
    if (m_content->GetContainingSizer() != target->GetSizer()) {
        if (wxSizer* sizer = m_content->GetContainingSizer()) {
            sizer->Detach(m_content);
        }
        m_content->Reparent(target);
        target->GetSizer()->Add(m_content, 1, wxEXPAND);
    }
    m_content->Show();
    target->Layout();
}

void CTabWindow::OnPageChanged(wxBookCtrlEvent& event) {
    // Page events from a notebook inside the content travel up to here as well; they are passed
    // on, not taken for a tab change.
    if (event.GetEventObject() != m_notebook) {
        event.Skip();
        return;
    }
    ShowContentIn(event.GetSelection());
    if (onSelect) {
        onSelect(event.GetSelection());
    }
}

void CTabWindow::OnMotion(wxMouseEvent& event) {
    event.Skip();
    const int tab = m_notebook->HitTest(event.GetPosition());
    // The tip is changed only when the pointer reaches another tab, not on each movement. Off the
    // tabs HitTest gives -1, which removes the tip.
    if (tab == m_tipTab) {
        return;
    }
    m_tipTab = tab;
    if (tab >= 0 && tab < static_cast<int>(m_tabs.size())) {
        m_notebook->SetToolTip(m_tabs[static_cast<std::size_t>(tab)].tip);
    } else {
        m_notebook->UnsetToolTip();
    }
}

}  // namespace orbly::ui
