// "Print Contact": which contacts (or a group), which fields, the layout and its fonts,
// alignment, borders, captions, label grid and return address; Print Preview, Print or Cancel.
// With it the small dialogs it opens: "Missing Addresses", "Field Captions", "Return Address".
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CSDialog.h"

class wxCheckBox;
class wxCheckListBox;
class wxChoice;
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

class CDlgPrintTable final : public ui::CCSDialog {
public:
    static constexpr int kList = 1720, kGroupFlag = 1732, kGroups = 1733;
    static constexpr int kVoice = 1721, kFax = 1722, kEmail = 1723, kUrl = 1724, kAddress = 1725,
                         kNotes = 1726;
    static constexpr int kSelectAll = 1731, kPageSetup = 1727, kLayout = 1744;
    static constexpr int kSenderFont = 1735, kSenderSize = 1737, kSeparate = 1742, kCaptions = 1745,
                         kBorder = 1716, kReturnAddress = 1747, kPicture = 1754;
    static constexpr int kFont = 1715, kSize = 1730, kLeft = 1717, kCenter = 1718, kRight = 1719;
    static constexpr int kLabelRows = 1764, kLabelColumns = 1766;
    static constexpr int kPreview = 1728, kPrint = 1734, kCancel = 1729;

    // `initialItem`: the directory's item when printing was asked for; `selection` and
    // `printGroup`: what the dialog shows chosen. `pageSetup` opens the printer set-up.
    CDlgPrintTable(
        wxWindow* parent, COBDoc& doc, CSettings& settings, std::uint32_t initialItem,
        std::vector<std::uint32_t> selection, bool printGroup, std::function<void()> pageSetup,
        std::function<bool()> envelopePaper = [] { return true; });

    // The confirmed selection, in list order.
    const std::vector<std::uint32_t>& Selection() const { return m_selection; }
    bool PrintGroup() const;

    // What the controls do, for the keyboard and for tests.
    wxListCtrl& List() { return *m_list; }
    void SetGroupFlag(bool on);
    void SetLayout(int layout);
    void SetField(int boxId, bool on);
    void SelectAll();
    // Confirms (as Print Preview and Print do): false, after its message, when it cannot.
    bool Save();
    std::vector<std::uint32_t> ListedSelection() const;

private:
    void ListContacts(std::uint32_t item);
    void ApplyGroupChoice(bool initialising);
    void ApplyLayout();
    void Finish(int result);
    std::uint32_t ChosenGroup() const;

    COBDoc& m_doc;
    CSettings& m_settings;
    std::function<void()> m_pageSetup;
    std::function<bool()> m_envelopePaper;  // whether the printer's paper is an envelope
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
    wxSpinCtrl* m_rows = nullptr;
    wxSpinCtrl* m_columns = nullptr;
    wxRadioButton* m_align[3] = {};
    wxStaticBitmap* m_picture = nullptr;
};

// "Missing Addresses": contacts chosen for envelopes or labels that have no postal address.
class CDlgPrintEmptyRecipients final : public ui::CCSDialog {
public:
    static constexpr int kList = 1531, kAddress = 1532, kSave = 1533, kSelectAll = 1534,
                         kContinue = 1535, kCancel = 1536;
    // `saved` is told of each contact given an address here.
    CDlgPrintEmptyRecipients(wxWindow* parent, COBDoc& doc, std::vector<std::uint32_t> contacts,
                             std::function<void(std::uint32_t)> saved);
    // After "Continue": the contacts to leave out of the print.
    std::vector<std::uint32_t> LeftOut() const;

    wxCheckListBox& List() { return *m_list; }
    void Choose(int row);
    void SaveAddress(const std::string& stored);  // lines as the book stores them
    void ToggleAll();

private:
    COBDoc& m_doc;
    std::vector<std::uint32_t> m_contacts;  // still listed, in list order
    std::function<void(std::uint32_t)> m_saved;
    wxCheckListBox* m_list = nullptr;
    wxTextCtrl* m_address = nullptr;
    wxWindow* m_saveButton = nullptr;
};

// "Field Captions": the captions of the card layout.
class CDlgPRNCardLabels final : public ui::CCSDialog {
public:
    CDlgPRNCardLabels(wxWindow* parent, CSettings& settings);
    void Store();  // OK: all seven kept and saved

private:
    CSettings& m_settings;
    std::vector<wxTextCtrl*> m_edits;
};

// "Return Address": the sender's name and address for envelopes.
class CPWUserInfo final : public ui::CCSDialog {
public:
    static constexpr int kName = 1541, kAddress = 1542;
    CPWUserInfo(wxWindow* parent, CSettings& settings);
    void Store();  // Finish: both kept and saved

private:
    CSettings& m_settings;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_address = nullptr;
};

}  // namespace orbly::print
