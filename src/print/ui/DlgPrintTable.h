// "Print Contact": which contacts (or a group), which fields, the layout and its fonts,
// alignment, borders, captions, label grid and return address; Print Preview, Print or Cancel.
// Its Captions box and Return Address button open "Field Captions" and "Return Address".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "print/LabelSheets.h"
#include "print/PrintChoices.h"
#include "widgets/CSDialog.h"

class wxCheckBox;
class wxCheckListBox;
class wxChoice;
class wxComboBox;
class wxListCtrl;
class wxRadioButton;
class wxSpinCtrl;
class wxStaticBitmap;
class wxTextCtrl;

namespace orbly {
class COBDoc;
class CSettings;
}  // namespace orbly

namespace orbly::print {

class CDlgPrintTable final : public widgets::CCSDialog {
public:
    static constexpr int kList = 1720, kGroupFlag = 1732, kGroups = 1733;
    static constexpr int kVoice = 1721, kFax = 1722, kEmail = 1723, kUrl = 1724, kAddress = 1725,
                         kNotes = 1726;
    static constexpr int kSelectAll = 1731, kPageSetup = 1727, kLayout = 1744;
    static constexpr int kSenderFont = 1735, kSenderSize = 1737, kSeparate = 1742, kCaptions = 1745,
                         kBorder = 1716, kReturnAddress = 1747, kPicture = 1754;
    static constexpr int kFont = 1715, kSize = 1730, kLeft = 1717, kCenter = 1718, kRight = 1719;
    static constexpr int kLabelRows = 1764, kLabelColumns = 1766;
    static constexpr int kLabelSheet = 1770, kLabelSize = 1771, kLabelCentre = 1772,
                         kStartLabel = 1773, kSenderCountry = 1774;
    static constexpr int kPreview = 1728, kPrint = 1734, kCancel = 1729;

    // Print Preview and Print hand the chosen values and contacts to the caller, who keeps the
    // values and asks what is still to ask (it may leave contacts out of `selection`); false keeps
    // the dialog open.
    using Confirmation = std::function<bool(wxWindow& dialog, const PrintDialogValues& values,
                                            std::vector<std::uint32_t>& selection)>;

    // `initialItem`: the directory's item when printing was asked for; `selection` and
    // `printGroup`: what the dialog shows chosen. `pageSetup` opens the printer set-up.
    // `labelProducts`: the names of the label products offered; `labelSheet` and `labelCentre`:
    // the label sheet chosen last (see PrintDialogValues).
    CDlgPrintTable(wxWindow* parent, COBDoc& doc, CSettings& settings, std::uint32_t initialItem,
                   std::vector<std::uint32_t> selection, bool printGroup,
                   std::function<void()> pageSetup, Confirmation confirm,
                   const std::vector<std::string>& labelProducts = {},
                   const std::string& labelSheet = {}, bool labelCentre = false,
                   const std::string& senderCountry = {});

    // The confirmed selection, in list order.
    const std::vector<std::uint32_t>& Selection() const { return m_selection; }
    bool PrintGroup() const;

    // What the controls do, for the keyboard and for tests.
    wxListCtrl& List() { return *m_list; }
    void SetGroupFlag(bool on);
    void SetLayout(int layout);
    void SetField(int boxId, bool on);
    void SelectAll();
    // Types a label sheet's name into its field, as the user would.
    void SetLabelSheet(const std::string& shown);
    // The values the controls show.
    PrintDialogValues Values() const;
    // Confirms (as Print Preview and Print do): false when the caller keeps the dialog open.
    bool Confirm();
    std::vector<std::uint32_t> ListedSelection() const;

private:
    void ListContacts(std::uint32_t item);
    void ApplyGroupChoice(bool initialising);
    void ApplyLayout();
    void Finish(int result);
    std::uint32_t ChosenGroup() const;
    // The label sheet field's choice as stored; nothing when it names no product.
    std::optional<std::string> LabelSheetChoice() const;
    void ApplyLabelSheet();

    COBDoc& m_doc;
    CSettings& m_settings;
    std::function<void()> m_pageSetup;
    Confirmation m_confirm;
    std::uint32_t m_initialItem;
    std::vector<std::uint32_t> m_selection;
    std::vector<std::uint32_t> m_listed;  // the list's rows' identifiers, in its order
    std::vector<std::uint32_t> m_groupIds;
    bool m_initialised = false;

    wxListCtrl* m_list = nullptr;
    wxCheckBox* m_groupFlag = nullptr;
    wxChoice* m_groups = nullptr;
    std::vector<wxCheckBox*> m_fields;  // voice, fax, email, web, postal, notes
    wxChoice* m_layout = nullptr;
    wxChoice* m_font = nullptr;
    wxChoice* m_size = nullptr;
    wxChoice* m_senderFont = nullptr;
    wxChoice* m_senderSize = nullptr;
    wxCheckBox* m_separate = nullptr;
    wxCheckBox* m_captions = nullptr;
    wxCheckBox* m_border = nullptr;
    wxWindow* m_returnAddress = nullptr;
    std::vector<wxWindow*> m_senderControls;
    std::vector<wxWindow*> m_labelControls;
    std::vector<wxWindow*> m_postControls;  // envelopes and labels
    wxComboBox* m_sheet = nullptr;
    wxCheckBox* m_centreLabels = nullptr;
    wxSpinCtrl* m_startLabel = nullptr;
    wxTextCtrl* m_senderCountry = nullptr;
    LabelGeometry m_custom;  // the dimensions last typed with Size...
    bool m_hasCustom = false;
    wxSpinCtrl* m_rows = nullptr;
    wxSpinCtrl* m_columns = nullptr;
    wxRadioButton* m_align[3] = {};
    wxStaticBitmap* m_picture = nullptr;
};

}  // namespace orbly::print
