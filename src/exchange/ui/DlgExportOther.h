// "Export selected contacts to other applications": the book's contacts (or a group's members)
// in a list with the chosen fields, to select and drag into another program, copy, or save as
// CSV, vCard or an address book file.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "exchange/ClipboardFormats.h"
#include "exchange/ExportCommand.h"
#include "widgets/CSDialog.h"

class wxCheckBox;
class wxChoice;
class wxListCtrl;

namespace orbly {
class COBDoc;
class CSettings;
}  // namespace orbly

namespace orbly::exchange {

class CDlgExportOther final : public widgets::CCSDialog {
public:
    static constexpr int kList = 1612, kVoice = 1610, kFax = 1602, kEmail = 1600, kUrl = 1608;
    static constexpr int kAddress = 1598, kNotes = 1606, kGroupFlag = 1778, kGroups = 1779;
    static constexpr int kSelectAll = 1596, kSaveCsv = 1780, kCopy = 1592, kSaveOwn = 1595;
    static constexpr int kSaveVcard = 1597, kClose = 1593;

    // `preset`: the directory's selected item, to be selected in the list (a contact) or shown
    // as the chosen group (a group).
    CDlgExportOther(wxWindow* parent, COBDoc& doc, CSettings& settings,
                    std::optional<std::uint32_t> preset = std::nullopt);

    // What the buttons do, for the keyboard and for tests.
    void SelectAll();
    void Copy();
    void SaveCsv();
    void SaveOwnFormat();
    void SaveVcard();
    // "Close" keeps the field boxes in the options; Escape and the frame do not.
    void KeepFields();

    wxListCtrl& List() { return *m_list; }
    std::vector<std::uint32_t> SelectedIds() const;
    void Select(const std::vector<std::uint32_t>& ids);
    // Sets a field box as a click does, and rebuilds the list.
    void SetField(int boxId, bool on);
    // Shows a group's members ("Export a &group" and its choice), or the whole book (0).
    void ShowGroup(std::uint32_t group);
    // The selected rows as the clipboard and a drag carry them.
    exchange::ClipboardOffer SelectedOffer() const;

private:
    exchange::CsvFields Fields() const;
    std::uint32_t ShownGroup() const;
    void LoadListData();
    void BeginDrag();

    COBDoc& m_doc;
    CSettings& m_settings;
    wxListCtrl* m_list = nullptr;
    std::vector<wxCheckBox*> m_fieldBoxes;  // voice, fax, email, web, postal, notes
    wxCheckBox* m_groupFlag = nullptr;
    wxChoice* m_groups = nullptr;
    std::vector<std::uint32_t> m_groupIds;             // the choice's groups, in its order
    std::vector<exchange::ExportListEntry> m_entries;  // the list's rows, in its order
    std::vector<std::uint32_t> m_listed;               // their identifiers
};

}  // namespace orbly::exchange
