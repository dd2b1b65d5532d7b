/*
 * Joins a search field to the directory tree below it. Each change of the field's text goes to the
 * tree's SetSearch as UTF-8, and when the tree ends a search itself, it calls back and the field
 * is emptied. The field is emptied with ChangeValue, which sends no text event, so the two do not
 * set each other off.
 */
#include "views/DirectoryPane.h"

#include <wx/sizer.h>

#include "core/StringTable.h"
#include "widgets/GtkIntegration.h"
#include "widgets/WxText.h"

namespace orbly::views {

CDirectoryPane::CDirectoryPane(wxWindow* parent, COBDoc& doc, CViewList& views, IDocumentUi& ui)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE) {
    m_search = new wxSearchCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_PROCESS_ENTER);
    m_search->ShowCancelButton(true);
    m_search->SetDescriptiveText(widgets::Text(StringId::SearchFieldName));
    m_search->SetToolTip(widgets::Text(StringId::SearchFieldTip));
    widgets::SetAccessibleName(*m_search, widgets::Text(StringId::SearchFieldName));
    m_tree = new COBTreeView(this, doc, views, ui);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_search, 0, wxEXPAND | wxALL, 2);
    sizer->Add(m_tree, 1, wxEXPAND);
    SetSizer(sizer);

    m_search->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        m_tree->SetSearch(m_search->GetValue().utf8_string());
    });
    m_search->Bind(wxEVT_SEARCH_CANCEL, [this](wxCommandEvent&) { ClearSearch(); });
    m_search->Bind(wxEVT_SEARCH, [this](wxCommandEvent&) { EnterResults(); });
    m_search->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { EnterResults(); });
    m_search->Bind(wxEVT_KEY_DOWN, &CDirectoryPane::OnKeyDown, this);
    m_search->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        // Folding the book's texts takes a moment with a large book: done before the first key.
        CallAfter([this] { m_tree->PrepareSearch(); });
    });
    m_tree->OnSearchEnded([this] { m_search->ChangeValue(wxString()); });
}

void CDirectoryPane::FocusSearch() {
    m_search->SetFocus();
    m_search->SelectAll();
}

// Since ChangeValue sends no event, the tree is told directly, and exactly once, even if the field
// was already empty.
void CDirectoryPane::ClearSearch() {
    if (!m_search->IsEmpty()) {
        m_search->ChangeValue(wxString());
    }
    m_tree->SetSearch(std::string());
}

void CDirectoryPane::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_ESCAPE:
            ClearSearch();
            m_tree->SetFocus();
            // Returning without Skip keeps the field from handling the key as well.
            return;
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN:
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            // With a modifier held, Shift included, the key is left to the field.
            if (!event.HasAnyModifiers()) {
                EnterResults();
                return;
            }
            break;
        default:
            break;
    }
    event.Skip();
}

void CDirectoryPane::EnterResults() {
    // The focus moves first, then the first contact row is selected and brought into sight.
    m_tree->SetFocus();
    m_tree->SelectAndShow(m_tree->FirstContactRow());
}

}  // namespace orbly::views
