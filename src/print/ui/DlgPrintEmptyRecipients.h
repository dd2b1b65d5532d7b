// "Missing Addresses", asked before envelopes and labels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "widgets/CSDialog.h"

class wxCheckListBox;
class wxTextCtrl;

namespace orbly {
class COBDoc;
}

namespace orbly::print {

// "Missing Addresses": contacts chosen for envelopes or labels that have no postal address.
class CDlgPrintEmptyRecipients final : public widgets::CCSDialog {
public:
    static constexpr int kList = 1531, kAddress = 1532, kSave = 1533, kSelectAll = 1534,
                         kContinue = 1535, kCancel = 1536;
    // `saved` is told of each contact given an address here.
    // `checkAllFirst`: whether Select All checks every row (else it unchecks them), as the
    // last "Missing Addresses" of the run left it.
    CDlgPrintEmptyRecipients(wxWindow* parent, COBDoc& doc, std::vector<std::uint32_t> contacts,
                             std::function<void(std::uint32_t)> saved, bool checkAllFirst = true);
    // After "Continue": the contacts to leave out of the print.
    std::vector<std::uint32_t> LeftOut() const;

    wxCheckListBox& List() { return *m_list; }
    void Choose(int row);
    void SaveAddress(const std::string& stored);  // lines as the book stores them
    void ToggleAll();
    // What the next Select All does: checks every row, or unchecks them.
    bool CheckAllNext() const { return m_checkAllNext; }

private:
    COBDoc& m_doc;
    std::vector<std::uint32_t> m_contacts;  // still listed, in list order
    std::function<void(std::uint32_t)> m_saved;
    wxCheckListBox* m_list = nullptr;
    wxTextCtrl* m_address = nullptr;
    wxWindow* m_saveButton = nullptr;
    bool m_checkAllNext;
};

}  // namespace orbly::print
