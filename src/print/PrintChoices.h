// What the print options decide before a job starts: which contacts are chosen at first, and
// what must be asked or said before printing (nothing chosen, fields ignored, no return
// address, contacts without a postal address).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OBDoc.h"
#include "core/Settings.h"

namespace orbly::print {

// The dialog's first choice for the directory's selected item: a contact (or nothing) is the
// selection; a group turns "Print a group" on.
struct InitialChoice {
    std::vector<std::uint32_t> selection;
    bool printGroup = false;
};
InitialChoice InitialPrintChoice(std::uint32_t selectedItem);

// The print settings "Print Contact" edits, as it gives them back; its caller keeps them.
struct PrintDialogValues {
    bool voice = true, fax = true, email = true, web = true, postal = true, notes = true;
    bool border = true, captions = false, separatePages = false;
    int alignment = 0;  // 0 left, 1 centre, 2 right
    int fontSize = 8, senderFontSize = 8;
    int layout = 0;  // 0 table, 1 cards, 2 envelopes, 3 labels
    int labelRows = 7, labelColumns = 3;
    std::string font, senderFont;  // stored bytes
    // The label sheet (as FormatLabelChoice writes it) and whether a label's text is centred
    // vertically: kept with the window's settings, not in the options file.
    std::string labelSheet;
    bool labelCentre = false;
    // The label of the first sheet the labels start on (from 1: a sheet used before), and the
    // sender's country (a name or code; "" for the locale's), which addresses inside it go
    // without their country line.
    int startLabel = 1;
    std::string senderCountry;  // UTF-8

    void ApplyTo(CSettings& settings) const;
};

// The steps of confirming the options, in order.
struct PrintCheck {
    bool nothingSelected = false;   // say so; the dialog stays open
    bool fieldsIgnored = false;     // envelopes and labels without the address field: say so
    bool askReturnAddress = false;  // envelopes without the sender's name or address
    std::vector<std::uint32_t> withoutAddress;  // envelopes and labels: ask about these
};
PrintCheck CheckPrintChoice(const COBDoc& doc, const CSettings& settings,
                            const std::vector<std::uint32_t>& selection);

// The chosen contacts without those the user chose to leave out.
std::vector<std::uint32_t> LeaveOut(std::vector<std::uint32_t> selection,
                                    const std::vector<std::uint32_t>& left);

// What the paper must do before a layout prints: envelopes on sheet paper ask for an envelope
// (Page Setup opens, saying why); another layout on envelope paper gets the sheet paper back.
enum class PaperStep { Keep, AskForEnvelope, RestoreSheet };
PaperStep PaperForLayout(int layout, bool envelopePaper);

}  // namespace orbly::print
