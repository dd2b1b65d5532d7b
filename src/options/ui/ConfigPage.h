// What the five option pages share: the picture on the left, the group outline holding the
// page's controls, "Press F1 for help", the context help table, and the wizard buttons each
// page sets when it opens and when it is left.
#pragma once

#include <wx/sizer.h>

#include <functional>
#include <span>

#include "options/ConfigSheets.h"
#include "options/OptionPages.h"
#include "widgets/CSDialog.h"

class wxButton;
class wxRadioButton;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

namespace orbly::options {

class CCSPropertySheet;

class CConfigPage : public widgets::CCSPropertyPage {
public:
    static constexpr int kPicture = 1507;

    void OnSetActive() override;
    bool OnKillActive() override;

protected:
    // `picture`: the number of the picture beside the page.
    CConfigPage(CCSPropertySheet& sheet, ConfigPage kind, int picture, const wxString& caption);

    // The checks of leaving the page; true lets the user go.
    virtual bool Leave() { return true; }

    // The group outline the controls go in, and its sizer.
    wxStaticBox* Box() const { return m_box; }
    wxBoxSizer* Controls() const { return m_controls; }
    // A radio button in the outline; the first of a set starts the group.
    wxRadioButton* AddChoice(int id, const wxString& label, bool first);
    // A program path: its label, the edit and the browse button, in a row of the outline.
    struct PathRow {
        wxStaticText* label;
        wxTextCtrl* edit;
        wxButton* browse;
        void Enable(bool enable) const;
    };
    PathRow AddPathRow(const wxString& label, int editId, int browseId,
                       const wxString& browseLabel);
    // A click on the choice at index i calls choose(i).
    void OnChoices(std::span<wxRadioButton* const> choices, std::function<void(int)> choose);
    // The browse button asks for a program, starting from the typed path; the one picked goes
    // into the edit.
    void OnBrowse(const PathRow& path, std::function<ProgramBrowse()> browse);

    CCSPropertySheet& m_sheet;

private:
    ConfigPage m_kind;
    wxStaticBox* m_box = nullptr;
    wxBoxSizer* m_controls = nullptr;
};

}  // namespace orbly::options
