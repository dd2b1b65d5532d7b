// Printing from the window: File | Print and the contact's Print open the options dialog, which
// leads to the preview (closing it reopens the dialog with the same choice) or to printing; Ctrl+P
// prints with the options last confirmed; Print Setup chooses printer and paper. One print
// setting serves them all. The paper follows the layout: envelopes ask for envelope paper, and the
// sheet paper comes back after them; a label product prints on its own sheet size.
#pragma once

#include <wx/cmndata.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/CommandHost.h"
#include "core/CommandTable.h"
#include "print/LabelSheets.h"
#include "print/PrintChoices.h"
#include "print/PrintWorks.h"

class wxWindow;
class wxPrintPreview;

namespace orbly::platform {
class CProfile;
}

namespace orbly::print {

class CPrintJob;

class CPrintController {
public:
    // `profile` keeps the label sheet chosen (section "Print"); without one it is kept for the
    // session only.
    CPrintController(ICommandHost& host, wxWindow& parent, platform::CProfile* profile = nullptr);
    ~CPrintController();

    // 57609 and 33052 (the options dialog), 57607 (print as last confirmed), 57606 (set-up).
    void Register(CCommandTable& commands);

    // The print flow as File | Print runs it.
    void PrintFlow();
    // Ctrl+P: prints what was last confirmed, after the printer dialog when `prompt` is set.
    bool PrintConfirmed(bool prompt);
    // Opens the preview of what was last confirmed; false when there is nothing to show.
    bool Preview();

    wxPrintData& PrintData() { return m_data; }
    const std::vector<std::uint32_t>& Selection() const { return m_selection; }
    // The contacts the job prints: the selection less those left out for want of an address
    // (envelopes and labels only).
    std::vector<std::uint32_t> JobSelection() const;
    bool PrintGroup() const { return m_printGroup; }
    // The open preview, for tests; nullptr when none.
    wxPrintPreview* OpenPreview() const { return m_preview; }
    // The label sheet choice and centring as last confirmed.
    const std::string& LabelSheetChoice() const { return m_labelSheet; }
    const CLabelCatalog& LabelProducts();

private:
    // The options as the job prints them, with the label sheet resolved.
    PrintOptions JobOptions(const CSettings& settings);
    // The paper a job prints on: a label product's own sheet size, else the chosen paper.
    TwipRect JobPaper(const PrintOptions& options) const;
    // Counts the pages before a job starts (showing progress for large jobs): a job without
    // pages is never started. The job laid out is kept for the printout.
    std::shared_ptr<CPrintJob> ReadyToPrint();
    void PageSetup();
    // Print Contact's Print Preview and Print: keeps the chosen values, says what is ignored,
    // asks for a missing return address and about contacts without a postal address (those left
    // out are left out of this layout's job only), and makes the paper follow the layout.
    // False keeps the dialog open.
    bool ConfirmChoice(wxWindow& options, CommandContext& context,
                       const print::PrintDialogValues& values,
                       std::vector<std::uint32_t>& selection);
    // Envelopes ask for envelope paper; other layouts give the sheet paper back.
    void PaperForLayout(wxWindow& options, int layout);

    ICommandHost& m_host;
    wxWindow& m_parent;
    platform::CProfile* m_profile;
    wxPrintData m_data;
    std::optional<wxPrintData> m_sheetPaper;  // the paper before envelope paper was chosen
    std::vector<std::uint32_t> m_selection;
    std::vector<std::uint32_t> m_leftOut;  // without an address, left out of envelopes or labels
    bool m_printGroup = false;
    bool m_confirmed = false;        // options were confirmed in this run
    bool m_backFromPreview = false;  // the dialog reopens with its choice after a preview
    bool m_checkAllNext = true;      // what "Missing Addresses"' Select All does next
    std::string m_labelSheet;
    bool m_labelCentre = false;
    int m_startLabel = 1;         // for this session's jobs
    std::string m_senderCountry;  // "" for the locale's
    std::optional<CLabelCatalog> m_catalog;
    wxPrintPreview* m_preview = nullptr;
};

}  // namespace orbly::print
