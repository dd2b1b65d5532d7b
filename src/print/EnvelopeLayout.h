// Envelopes, one per page: the return address in the upper left corner (the sender's name bold)
// and the recipient's block anchored at the lower right, at least half the envelope wide and
// high, growing towards the upper left; lines wider than the envelope wrap (the name's too). A
// block taller than the room below the return address is set smaller, down to 6 points; below
// that its last lines are cut, and the cut envelopes are told.
#pragma once

#include <string>
#include <vector>

#include "print/TextBox.h"

namespace orbly::print {

class CPrintEnvelope {
public:
    void SetFonts(FontSpec sender, FontSpec recipient);
    void SetFromAddress(std::vector<std::string> lines) { m_from = std::move(lines); }
    // The recipient's name, then the address lines (UTF-8).
    void AddEnvelope(std::vector<std::string> lines) { m_envelopes.push_back(std::move(lines)); }
    int Count() const { return static_cast<int>(m_envelopes.size()); }
    void SetPrintRect(const TwipRect& rect) { m_rect = rect; }
    void Print(ITextMeasurer& measurer, IDrawSurface& surface, int page) const;
    // The envelopes (by the order they were added, from 0) whose address is cut.
    std::vector<std::size_t> CutEnvelopes(ITextMeasurer& measurer) const;

private:
    struct Recipient {
        std::vector<TextBlock> blocks;  // the name, then each address line
        FontSpec font;
        int width = 0, height = 0;
        bool cut = false;
    };
    int ReturnAddressHeight(ITextMeasurer& measurer) const;
    Recipient LayOutRecipient(ITextMeasurer& measurer, std::size_t envelope) const;

    FontSpec m_sender{"Times New Roman", 8, false};
    FontSpec m_recipient{"Times New Roman", 8, false};
    std::vector<std::string> m_from;
    std::vector<std::vector<std::string>> m_envelopes;
    TwipRect m_rect;
};

}  // namespace orbly::print
