#include "widgets/TabWindow.h"

#include <wx/sizer.h>

namespace orbly::widgets {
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
    BuildNotebook(-1);
}

// The tabs are a notebook whose pages stay empty: the content window lies beside it, on the
// tabs' open side, and never moves between windows when a tab is chosen or the side changes.
void CTabWindow::BuildNotebook(int selection) {
    wxNotebook* old = m_notebook;
    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                NotebookSide(m_style) | wxNB_NOPAGETHEME);
    m_notebook->SetImageList(&m_images);
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        m_notebook->AddPage(new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxSize(0, 0)),
                            m_tabs[i].label, false, static_cast<int>(i));
    }
    if (selection >= 0 && selection < static_cast<int>(m_tabs.size())) {
        m_notebook->ChangeSelection(static_cast<std::size_t>(selection));
    }
    m_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CTabWindow::OnPageChanged, this);
    m_notebook->Bind(wxEVT_MOTION, &CTabWindow::OnMotion, this);
    if (old != nullptr) {
        old->Destroy();
    }
    Arrange();
}

void CTabWindow::Arrange() {
    if (wxSizer* old = GetSizer()) {
        old->Clear(false);  // the windows stay; only the arrangement goes
    }
    const bool vertical = m_style == kLeft || m_style == kRight;
    auto* sizer = new wxBoxSizer(vertical ? wxHORIZONTAL : wxVERTICAL);
    const bool tabsFirst = NotebookSide(m_style) == wxNB_TOP || m_style == kLeft;
    if (tabsFirst) {
        sizer->Add(m_notebook, 0, wxEXPAND);
    }
    if (m_content != nullptr) {
        sizer->Add(m_content, 1, wxEXPAND);
    }
    if (!tabsFirst) {
        sizer->Add(m_notebook, 0, wxEXPAND);
    }
    SetSizer(sizer, true);
    Layout();
}

void CTabWindow::SetContent(wxWindow* content) {
    m_content = content;
    Arrange();
}

void CTabWindow::AddTab(const wxString& label, const wxString& tip, const wxBitmap& icon) {
    m_tabs.push_back({label, tip, icon});
    m_images.Add(icon);
    m_notebook->AddPage(new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxSize(0, 0)), label,
                        false, static_cast<int>(m_tabs.size() - 1));
    Layout();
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
    // The side of a notebook's tabs is fixed when it is created: build the tabs anew, on the
    // same tab.
    BuildNotebook(GetSelection());
}

void CTabWindow::OnPageChanged(wxBookCtrlEvent& event) {
    if (event.GetEventObject() != m_notebook) {
        event.Skip();
        return;
    }
    if (onSelect) {
        onSelect(event.GetSelection());
    }
}

void CTabWindow::OnMotion(wxMouseEvent& event) {
    event.Skip();
    const int tab = m_notebook->HitTest(event.GetPosition());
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

}  // namespace orbly::widgets
