// Printing from the window: File | Print and the contact's Print open the options dialog, which
// leads to the preview (closing it reopens the dialog with the same choice) or to printing; Ctrl+P
// prints with the options last confirmed; Print Setup chooses printer and paper. One print
// setting serves them all.
#pragma once

#include <wx/cmndata.h>

#include <cstdint>
#include <vector>

#include "core/CommandHost.h"
#include "core/CommandTable.h"
#include "print/PrintChoices.h"

class wxWindow;
class wxPrintPreview;

namespace orbly::print {

class CPrintController {
public:
    CPrintController(ICommandHost& host, wxWindow& parent) : m_host(host), m_parent(parent) {}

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
    bool PrintGroup() const { return m_printGroup; }
    // The open preview, for tests; nullptr when none.
    wxPrintPreview* OpenPreview() const { return m_preview; }

private:
    // Counts the pages before a job starts: a job without pages is never started.
    bool ReadyToPrint();
    void PageSetup();
    // Print Contact's Print Preview and Print: keeps the chosen values, says what is ignored,
    // asks for a missing return address and about contacts without a postal address (it may
    // leave them out of `selection`), and offers the printer set-up for envelopes on sheet paper.
    // False keeps the dialog open.
    bool ConfirmChoice(wxWindow& options, CommandContext& context,
                       const print::PrintDialogValues& values,
                       std::vector<std::uint32_t>& selection);

    ICommandHost& m_host;
    wxWindow& m_parent;
    wxPrintData m_data;
    std::vector<std::uint32_t> m_selection;
    bool m_printGroup = false;
    bool m_confirmed = false;        // options were confirmed in this run
    bool m_backFromPreview = false;  // the dialog reopens with its choice after a preview
    bool m_checkAllNext = true;      // what "Missing Addresses"' Select All does next
    wxPrintPreview* m_preview = nullptr;
};

}  // namespace orbly::print
