/*
 * Holds the decisions around the print dialog apart from any window: the first selection, the
 * questions to ask before printing, the paper step and the copying of values into the settings.
 * The functions keep no state; they work on their arguments and leave the asking to the caller.
 */
#include "print/PrintChoices.h"

#include <algorithm>

#include "core/ItemKind.h"

namespace orbly::print {

InitialChoice InitialPrintChoice(std::uint32_t selectedItem) {
    // Ids from kFirstGroupId up are groups, which leave the selection empty and only switch group
    // printing on.
    if (selectedItem >= kFirstGroupId) {
        return {{}, true};
    }
    if (selectedItem == 0) {
        return {};
    }
    return {{selectedItem}, false};
}

PrintCheck CheckPrintChoice(const COBDoc& doc, const CSettings& settings,
                            const std::vector<std::uint32_t>& selection) {
    PrintCheck check;
    // An empty selection ends the check, so no other question is raised with it.
    if (selection.empty()) {
        check.nothingSelected = true;
        return check;
    }
    const bool envelopes = settings.nPrintLayout == 2;
    // Tables and cards need no postal address, so nothing more is asked for them.
    if (!envelopes && settings.nPrintLayout != 3) {
        return check;
    }
    check.fieldsIgnored = settings.bPrintAddress == 0;
    check.askReturnAddress =
        envelopes && (settings.strUserName.empty() || settings.strUserAddress.empty());
    for (const std::uint32_t id : selection) {
        const CData* contact = doc.GetEntry(id);
        // An id without an entry is not reported here; CPrintWorks drops it when ordering the
        // selection.
        if (contact != nullptr && contact->GetAddressArr().empty()) {
            check.withoutAddress.push_back(id);
        }
    }
    return check;
}

// The order of the remaining contacts is kept, and ids in `left` that are not selected have no
// effect.
std::vector<std::uint32_t> LeaveOut(std::vector<std::uint32_t> selection,
                                    const std::vector<std::uint32_t>& left) {
    selection.erase(std::remove_if(selection.begin(), selection.end(),
                                   [&](std::uint32_t id) {
                                       return std::find(left.begin(), left.end(), id) != left.end();
                                   }),
                    selection.end());
    return selection;
}

PaperStep PaperForLayout(int layout, bool envelopePaper) {
    // Every layout but 2 counts as sheet paper, labels included.
    const bool envelopes = layout == 2;
    if (envelopes && !envelopePaper) {
        return PaperStep::AskForEnvelope;
    }
    if (!envelopes && envelopePaper) {
        return PaperStep::RestoreSheet;
    }
    return PaperStep::Keep;
}

// Flags are stored as exactly 1 or 0; PrintOptions::FromSettings accepts only 1 for captions and
// separate pages.
void PrintDialogValues::ApplyTo(CSettings& s) const {
    s.bPrintVoice = voice ? 1 : 0;
    s.bPrintFax = fax ? 1 : 0;
    s.bPrintEmail = email ? 1 : 0;
    s.bPrintUrl = web ? 1 : 0;
    s.bPrintAddress = postal ? 1 : 0;
    s.bPrintNotes = notes ? 1 : 0;
    s.bPrintBorder = border ? 1 : 0;
    s.nPrintAlignment = alignment;
    s.nPrintFontSize = fontSize;
    s.nSenderFontSize = senderFontSize;
    s.nPrintLayout = layout;
    s.bPrintFieldCaptions = captions ? 1 : 0;
    s.bSeparateAlphabetPages = separatePages ? 1 : 0;
    s.nLabelRows = labelRows;
    s.nLabelColumns = labelColumns;
    s.strPrintFont = font;
    s.strSenderFont = senderFont;
}

}  // namespace orbly::print
