// "Find": searches one field of every contact for a text and shows each match in the directory
// and the form behind the dialog.
#pragma once

#include "core/BookSearch.h"
#include "widgets/CSDialog.h"

class wxRadioButton;
class wxTextCtrl;

namespace orbly {
class CSettings;
}

namespace orbly::views {

class COBFormView;

class CDlgFind final : public widgets::CCSDialog {
public:
    static constexpr int kClose = 1613;
    static constexpr int kFindNext = 1614;
    static constexpr int kText = 1615;
    // The radio buttons in field order: name, phone, fax, email, notes, URL, address.
    static constexpr int kFieldButtons[] = {1619, 1621, 1618, 1617, 1620, 1622, 1616};

    CDlgFind(wxWindow* parent, COBFormView& form, CSettings& settings);

    void SetSearchText(const wxString& text);
    void ChooseField(FindField field);
    // Find Next, as the button does.
    void FindNext();

protected:
    std::span<const HelpPair> GetHelpIDs() const override;
    void CreateTooltips() override;

private:
    FindField ChosenField() const;
    void OnClose();

    COBFormView& m_form;
    CSettings& m_settings;
    wxTextCtrl* m_text = nullptr;
    wxRadioButton* m_fields[7] = {};
};

}  // namespace orbly::views
