// "Import Address Book From" and "Export Address Book to": a column of choices with Ok and
// Cancel. Each returns the chosen source or format.
#pragma once

#include <vector>

#include "exchange/ExportCommand.h"
#include "exchange/ImportCommand.h"
#include "widgets/CSDialog.h"

class wxRadioButton;

namespace orbly::exchange {

// One choice: its control id, label and tooltip ("" for none).
struct RadioChoice {
    int id;
    const char* label;
    const char* tip;
};

// The shape both dialogs share. ShowModal gives wxID_OK or wxID_CANCEL; Choice() the index.
class CDlgRadioChoice : public widgets::CCSDialog {
public:
    CDlgRadioChoice(wxWindow* parent, const wxString& title, std::vector<RadioChoice> choices,
                    RadioChoice ok, RadioChoice cancel);
    int Choice() const;
    void SetChoice(int index);

private:
    std::vector<wxRadioButton*> m_radios;
};

class CDlgImport final : public CDlgRadioChoice {
public:
    static constexpr int kOwnFormat = 1627, kCsv = 1830, kNetscape = 1625, kOutlook = 1626;
    static constexpr int kVcard = 1831, kOk = 1624, kCancel = 1623;
    explicit CDlgImport(wxWindow* parent);
    exchange::ImportSource Source() const { return static_cast<exchange::ImportSource>(Choice()); }
};

class CDlgExport final : public CDlgRadioChoice {
public:
    static constexpr int kText = 1590, kOwnFormat = 1591, kWordExcel = 1589, kCsv = 1781;
    static constexpr int kVcard = 1782, kOk = 1588, kCancel = 1587;
    explicit CDlgExport(wxWindow* parent);
    exchange::ExportChoice Format() const { return static_cast<exchange::ExportChoice>(Choice()); }
};

}  // namespace orbly::exchange
