// The contact pane: a form laid out from dialog template 1005 that shows the contact selected in
// the directory, or the members of a selected group. It keeps the shown texts as the field
// values the commands read and store.
#pragma once

#include <wx/panel.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "views/OBView.h"

class wxComboBox;
class wxChoice;
class wxListCtrl;
class wxStaticBox;
class wxTextCtrl;

namespace orbly {
class COBDoc;
}

namespace orbly::views {

class CTooltipEditWindow;

class COBFormView final : public wxPanel, public COBView {
public:
    COBFormView(wxWindow* parent, COBDoc& doc, CViewList& views);
    ~COBFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(COBView* sender, long hint) override;

    // Reloads the name list and shows the selection.
    void Refresh(std::uint32_t selection);
    // Shows a text in the message area for a while.
    void ShowToolTip(const std::string& text);

    bool IsGroupMode() const { return m_groupMode; }
    // A control of the template by its id, or nullptr.
    wxWindow* Control(int id) const;

    // The field values (stored bytes) the form shows.
    struct Fields {
        std::string name, voice, fax, email, url, address, notes, chooser;
    };
    const Fields& Values() const { return m_fields; }
    // Reads the controls into the field values / writes the field values into the controls.
    void ReadControls();
    void WriteControls();

    // The members shown in group mode, in list order, with their check marks.
    struct MemberRow {
        std::uint32_t id;
        std::string text;  // UTF-8 as shown
        bool checked;
        bool bold;
    };
    std::vector<MemberRow> MemberRows() const;

private:
    void CreateControls();
    void LoadDataInControls(std::uint32_t id);
    void ClearForm();
    // The address chooser lists each address on one line; it keeps the stored texts beside.
    void FillChooser(const std::vector<std::string>& addresses);
    void LeaveGroupMode();
    void LoadGroupsInControls(std::uint32_t group);
    void OnSize(wxSizeEvent& event);

    COBDoc& m_doc;
    CViewList& m_views;
    std::map<int, wxWindow*> m_controls;
    wxComboBox* m_name = nullptr;
    wxComboBox* m_voice = nullptr;
    wxComboBox* m_fax = nullptr;
    wxComboBox* m_email = nullptr;
    wxComboBox* m_web = nullptr;
    wxChoice* m_chooser = nullptr;
    wxTextCtrl* m_address = nullptr;
    wxTextCtrl* m_notes = nullptr;
    wxListCtrl* m_members = nullptr;
    CTooltipEditWindow* m_message = nullptr;

    Fields m_fields;
    std::vector<std::string> m_chooserValues;
    bool m_groupMode = false;
    bool m_firstUpdateDone = false;
    bool m_nameNotify = true;
    // Design widths of the controls that follow the form's width, recorded at the first resize.
    std::map<int, int> m_designWidths;
};

}  // namespace orbly::views
