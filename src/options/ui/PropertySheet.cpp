/*
 * Runs the same pages as tabs or as a wizard, using a wxNotebook or a wxSimplebook behind one base
 * pointer. Either way a page is asked through OnKillActive before it is left and told through
 * OnSetActive when it opens: tab clicks do this through the notebook's events, Back and Next
 * through Move and Activate. Pages must be added before Start, which sizes the window around them
 * and opens the first one. OK and Finish ask only the active page, then end the dialog; the caller
 * collects the values with GetValues.
 */
#include "options/ui/PropertySheet.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "options/ConfigSheets.h"

namespace orbly::options {

CCSPropertySheet::CCSPropertySheet(wxWindow* parent, const wxString& title, Mode mode)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_mode(mode) {
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
    auto* column = new wxBoxSizer(wxVERTICAL);
    if (IsWizard()) {
        m_book = new wxSimplebook(this);
    } else {
        auto* notebook = new wxNotebook(this, wxID_ANY);
        // The veto keeps the old tab open when its page refuses to be left. The old selection is
        // wxNOT_FOUND when no page was open, and then there is none to ask.
        notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
            const int old = event.GetOldSelection();
            if (old != wxNOT_FOUND && !Page(static_cast<std::size_t>(old))->OnKillActive()) {
                event.Veto();
            }
        });
        notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
            if (event.GetSelection() != wxNOT_FOUND) {
                Page(static_cast<std::size_t>(event.GetSelection()))->OnSetActive();
            }
        });
        m_book = notebook;
    }
    column->Add(m_book, 1, wxEXPAND | wxALL, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    if (IsWizard()) {
        column->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
        m_back = new wxButton(this, kBack, "< &Back");
        m_next = new wxButton(this, kNext, "&Next >");
        m_finish = new wxButton(this, kFinish, "Finish");
        buttons->Add(m_back);
        buttons->Add(m_next, 0, wxRIGHT, 8);
        buttons->Add(m_finish, 0, wxRIGHT, 8);
        m_back->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Move(-1); });
        m_next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Move(1); });
        m_finish->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(); });
    } else {
        auto* ok = new wxButton(this, wxID_OK, "OK");
        buttons->Add(ok, 0, wxRIGHT, 8);
        ok->SetDefault();
        // The handler on the button replaces wxDialog's own treatment of wxID_OK, which would
        // close the dialog without asking the page.
        ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(); });
    }
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    buttons->Add(cancel);
    column->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(column);
    SetEscapeId(wxID_CANCEL);
}

wxWindow* CCSPropertySheet::PageParent() {
    return m_book;
}

void CCSPropertySheet::AddPage(widgets::CCSPropertyPage* page, const wxString& caption) {
    // The page enters m_pages first, so its index already resolves if the book reports a page
    // change while adding it.
    m_pages.push_back(page);
    m_book->AddPage(page, caption, false);
}

void CCSPropertySheet::SetWizardButtons(unsigned flags) {
    // A sheet never creates these three buttons and their pointers stay null, so this check lets a
    // page call the method in either mode.
    if (!IsWizard()) {
        return;
    }
    const bool finish = (flags & kWizardFinish) != 0;
    m_back->Enable((flags & kWizardBack) != 0);
    m_next->Enable((flags & kWizardNext) != 0);
    // Next and Finish exclude each other. With kWizardBack | kWizardFinish, Back is enabled, Next
    // is hidden, and Finish is shown and answers Enter.
    m_next->Show(!finish);
    m_finish->Show(finish);
    (finish ? m_finish : m_next)->SetDefault();
    Layout();
}

void CCSPropertySheet::Start() {
    GetSizer()->SetSizeHints(this);
    Centre();
    if (!m_pages.empty()) {
        if (IsWizard()) {
            // Set before the page opens, so that buttons the page sets in OnSetActive win.
            SetWizardButtons(m_pages.size() > 1 ? kWizardNext : kWizardFinish);
        }
        // A start index past the end falls back to the first page: with two pages, 1 opens the
        // second and 2 opens the first.
        Activate(IsWizard() || m_startPage >= m_pages.size() ? 0 : m_startPage);
    }
}

int CCSPropertySheet::ShowModal() {
    Start();
    return wxDialog::ShowModal();
}

// Gives 0 also when nothing is selected, so with no pages ActivePage would throw from at();
// LeaveActivePage tests for that first.
std::size_t CCSPropertySheet::ActiveIndex() const {
    const int selection = m_book->GetSelection();
    return selection == wxNOT_FOUND ? 0 : static_cast<std::size_t>(selection);
}

// Asks all pages, including those never opened, in the order they were added; if two write the
// same setting, the later one wins.
void CCSPropertySheet::GetValues(CSettings& settings) const {
    for (widgets::CCSPropertyPage* page : m_pages) {
        page->GetValues(settings);
    }
}

void CCSPropertySheet::Activate(std::size_t index) {
    // ChangeSelection sends no page events: the page is told here, once.
    m_book->ChangeSelection(index);
    m_pages[index]->OnSetActive();
    m_pages[index]->SetFocus();
}

void CCSPropertySheet::Move(int step) {
    const std::size_t from = ActiveIndex();
    // Signed arithmetic is needed: Back on page 0 gives -1, which is caught below, where an
    // unsigned index would wrap. The range is tested first, so a page is not asked to close when
    // there is nowhere to go.
    const auto to = static_cast<long>(from) + step;
    if (to < 0 || to >= static_cast<long>(m_pages.size()) || !m_pages[from]->OnKillActive()) {
        return;
    }
    Activate(static_cast<std::size_t>(to));
}

bool CCSPropertySheet::LeaveActivePage() {
    return m_pages.empty() || ActivePage()->OnKillActive();
}

void CCSPropertySheet::Finish() {
    if (LeaveActivePage()) {
        EndModal(wxID_OK);
    }
}

}  // namespace orbly::options
