// Envelopes, one per page: the return address in the upper left corner (the sender's name bold)
// and the recipient's block anchored at the lower right, at least half the envelope wide and
// high, growing towards the upper left; lines wider than the envelope wrap.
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

private:
    FontSpec m_sender{"Times New Roman", 8, false};
    FontSpec m_recipient{"Times New Roman", 8, false};
    std::vector<std::string> m_from;
    std::vector<std::vector<std::string>> m_envelopes;
    TwipRect m_rect;
};

}  // namespace orbly::print
