// "Define Letter Template Tags" (dialog 42): the built-in tags and the user's own, which can be
// added, deleted and copied for pasting into a template. OK writes the user's tags to
// "Template.txt" and reloads the settings' tag lists.
#pragma once

#include <vector>

#include "assist/LetterTags.h"
#include "widgets/CSDialog.h"

class wxListCtrl;
class wxTextCtrl;

namespace orbly {
class CSettings;
class IDocumentUi;
}  // namespace orbly

namespace orbly::assist {

class CDlgDefineTags final : public widgets::CCSDialog {
public:
    static constexpr int kList = 1815;
    static constexpr int kName = 1816;
    static constexpr int kDelete = 1818;
    static constexpr int kAdd = 1819;
    static constexpr int kValue = 1820;
    static constexpr int kCopy = 1822;

    CDlgDefineTags(wxWindow* parent, IDocumentUi& ui, CSettings& settings);

    const std::vector<assist::TagRow>& Rows() const { return m_rows; }

private:
    void FillList();
    void OnAdd();
    void OnDelete();
    void OnCopy();
    void OnOk();
    long SelectedRow() const;

    IDocumentUi& m_ui;
    CSettings& m_settings;
    std::vector<assist::TagRow> m_rows;
    wxListCtrl* m_list = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_value = nullptr;
};

}  // namespace orbly::assist
