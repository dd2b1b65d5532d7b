// "Define Prefix/Postfix": edits the titles ("Dr.") and suffixes ("Jr.") that the organisation
// of names leaves out. Works on copies; the caller takes them back after OK.
#pragma once

#include <string>
#include <vector>

#include "widgets/CSDialog.h"

class wxListBox;
class wxTextCtrl;

namespace orbly::options {

class CDlgPrefixPostfix final : public widgets::CCSDialog {
public:
    static constexpr int kAdd = 1558;
    static constexpr int kCancel = 1559;
    static constexpr int kDelete = 1560;
    static constexpr int kOk = 1561;
    static constexpr int kPostfixEdit = 1562;
    static constexpr int kPrefixEdit = 1563;
    static constexpr int kPostfixList = 1564;
    static constexpr int kPrefixList = 1565;

    // The lists are stored bytes.
    CDlgPrefixPostfix(wxWindow* parent, std::vector<std::string> prefixes,
                      std::vector<std::string> postfixes);

    // After OK: the lists in alphabetical order.
    const std::vector<std::string>& Prefixes() const { return m_prefixes; }
    const std::vector<std::string>& Postfixes() const { return m_postfixes; }

    void OnAdd();
    void OnDelete();
    // Takes the lists as they stand (OK does this before closing).
    bool TransferDataFromWindow() override;

protected:
    std::span<const HelpPair> GetHelpIDs() const override;
    void CreateTooltips() override;

private:
    void OnOk();

    std::vector<std::string> m_prefixes;
    std::vector<std::string> m_postfixes;
    wxTextCtrl* m_prefixEdit = nullptr;
    wxTextCtrl* m_postfixEdit = nullptr;
    wxListBox* m_prefixList = nullptr;
    wxListBox* m_postfixList = nullptr;
    bool m_postfixFocusedLast = false;
};

}  // namespace orbly::options
