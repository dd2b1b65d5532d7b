// The contact pane: a form laid out from dialog template 1005 that shows the contact selected in
// the directory, or the members of a selected group, and where contacts are typed in, added,
// updated and deleted and a field's further values are added and removed. It keeps the shown
// texts as the field values the commands read and store; the rules are in core/ContactForm.
#pragma once

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BookSearch.h"
#include "core/CommandContext.h"
#include "core/CommandTable.h"
#include "core/ContactForm.h"
#include "core/EditCommands.h"
#include "core/ViewList.h"
#include "dialer/ui/DialController.h"
#include "views/FormControls.h"
#include "widgets/FieldUndo.h"

class wxChoice;
class wxListCtrl;
class wxTextCtrl;

namespace orbly {
class COBDoc;
class IDocumentUi;
}  // namespace orbly
namespace orbly::widgets {
class CAutoCompleteCombo;
}

namespace orbly {
class CSettings;
}

namespace orbly::assist {
class CAssistantController;
}
namespace orbly::banner {
class CBannerController;
class CURLButton;
}  // namespace orbly::banner

namespace orbly::views {

class COBTreeView;
class CTooltipEditWindow;

class COBFormView final : public wxScrolled<wxPanel>, public COBView, public dialer::IDialForm {
public:
    COBFormView(wxWindow* parent, COBDoc& doc, CViewList& views, IDocumentUi& ui);
    ~COBFormView() override;

    // The directory whose selection the commands act on.
    void SetTreeView(COBTreeView* tree) { m_tree = tree; }
    // The commands the form runs: new, add, update, the further values, the menus' value
    // commands.
    void RegisterCommands(CCommandTable& commands);
    // The size the form needs to show every field, in pixels.
    wxSize DesignSize() const { return m_c.designSize; }

    void OnInitialUpdate() override;
    void OnUpdate(COBView* sender, long hint) override;

    // Reloads the name list and shows the selection.
    void Refresh(std::uint32_t selection);
    // Shows a text in the message area for a while.
    void ShowToolTip(const std::string& text);

    // --- commands ---
    void OnCommandNew();
    // The new contact's identifier, or 0.
    std::uint32_t OnCommandAdd();
    bool OnUpdateCommandAdd(std::uint32_t selection);
    void OnCommandEnter();
    bool IsUpdateCommandValid(std::uint32_t selection);
    // Whether the directory is to remove its selected item.
    bool OnCommandDelete();
    void AddMultipleEntry(FieldType type);
    void RemoveMultipleEntry(FieldType type);
    bool CanRemoveMultipleEntry(FieldType type);
    void GotoEntry();
    // What a command works on: the directory's selection, the form's texts and the selected
    // members, with a chosen value when one is given.
    CommandContext BuildContext(const CommandArgs& args = {});
    // Find (33025): the Find dialog over the form.
    void OnCommandFind();

    // --- the phone ---
    dialer::CDialController& Dial() { return *m_dial; }
    // What the phone commands ask of the form.
    wxWindow& DialParent() override { return *this; }
    CommandContext Context(const CommandArgs& args) override { return BuildContext(args); }
    const FormFields& ReadFields() override;
    bool ShowsGroup() const override { return m_groupMode; }
    void ShowNumber(FieldType type, const std::string& number) override;
    CSettings& Settings() override;

    // The Find dialog's search: the index of contacts, and the next match shown.
    CBookSearch& Search() { return m_search; }
    void PrepareSearchIndex() { m_search.PrepareSearchIndex(m_doc); }
    bool FindNext(FindField field, const std::string& text);
    void DisplaySearchResult(std::uint32_t id);
    IDocumentUi& Ui() override { return m_ui; }
    // The advertisement banner above the form.
    banner::CURLButton* Banner();
    // A connection coming up starts the update of the advertisements (the first instance's).
    void EnableAdsUpdate();

    bool IsGroupMode() const { return m_groupMode; }
    // A key ran a command that could not run now: the status bar says why, where the form
    // knows (Add or Update with no name typed).
    void ExplainRefusal(int command);
    // A control of the template by its id, or nullptr.
    wxWindow* Control(int id) const;
    widgets::CAutoCompleteCombo* NameField() const { return m_c.name; }
    widgets::CAutoCompleteCombo* ValueField(FieldType type) const;

    const FormFields& Values() const { return m_fields; }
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
    wxListCtrl* MemberList() const { return m_c.members; }

private:
    void CreateControls();
    void BindControls();
    // The action buttons (dial, fax, email, web, letter) are enabled as the commands they run.
    void EnableButtonsAsCommands(const CCommandTable& commands);
    // Tab and Shift+Tab within the fields go to the next or previous field in the form's order
    // (name, voice, fax, email, web address, address, notes), past the buttons and the address
    // chooser; false when the focus is not in a field or leaves the last one.
    bool MoveAmongFields(bool forward);
    void LoadDataInControls(std::uint32_t id);
    void ClearForm();
    void LeaveGroupMode();
    void LoadGroupsInControls(std::uint32_t group);
    void FillChooser(const CStringList& addresses);
    std::uint32_t Selection() const;
    void ReplaceInTree(std::uint32_t id);
    void RemoveFromNameList(std::uint32_t id);
    void OnSelchangeName(int index);
    void OnSelchangeItem(FieldType type, int index);
    void OnSelchangeAddress();
    void OnAddressChooserFocus(bool gained);
    // The member list's menu at `at` (the list's coordinates; wxDefaultPosition: the pointer).
    void TrackGroupWindowMenu(const wxPoint& at);
    void ShowEditOutcome(const EditOutcome& outcome);
    std::vector<std::uint32_t> SelectedMembers() const;
    void OnSize(wxSizeEvent& event);

    COBDoc& m_doc;
    CViewList& m_views;
    IDocumentUi& m_ui;
    COBTreeView* m_tree = nullptr;
    FormControls m_c;                                                // the template's controls
    std::vector<std::unique_ptr<widgets::CFieldUndo>> m_typingUndo;  // one per text field

    FormFields m_fields;
    CBookSearch m_search;
    std::string m_chooserText;  // the chosen address, stored bytes
    CStringList m_chooserValues;
    std::uint32_t m_shownGroup = 0;
    bool m_groupMode = false;
    bool m_firstUpdateDone = false;
    std::unique_ptr<dialer::CDialController> m_dial;
    std::unique_ptr<assist::CAssistantController> m_assistants;
    std::unique_ptr<banner::CBannerController> m_banner;
    CFormWidths m_widths;
};

}  // namespace orbly::views
