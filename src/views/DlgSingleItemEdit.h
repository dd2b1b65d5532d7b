// A one-line input: a prompt, a label and an edit; OK only while the edit holds text.
#pragma once

#include <string>

#include "core/StringTable.h"
#include "widgets/CSDialog.h"

class wxTextCtrl;

namespace orbly::views {

class CDlgSingleItemEdit final : public widgets::CCSDialog {
public:
    static constexpr int kPrompt = 1646;
    static constexpr int kLabel = 1645;
    static constexpr int kEdit = 1644;
    static constexpr int kOk = 1643;
    static constexpr int kCancel = 1642;

    CDlgSingleItemEdit(wxWindow* parent, const wxString& caption, const wxString& prompt,
                       const wxString& label);
    CDlgSingleItemEdit(wxWindow* parent, StringId caption, StringId prompt, StringId label);

    // Set before running: the value the edit starts with. After OK: the typed value (UTF-8).
    void SetValue(const wxString& value);
    wxString GetValue() const { return m_value; }

private:
    void Build(const wxString& prompt, const wxString& label);
    void Accept();

    wxTextCtrl* m_edit = nullptr;
    wxString m_value;
};

}  // namespace orbly::views
