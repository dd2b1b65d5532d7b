// One print or preview job: the chosen contacts fed into the layout the settings choose (table,
// cards, envelopes or mailing labels), measured once, then drawn page by page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/OBDoc.h"
#include "core/Settings.h"
#include "print/EnvelopeLayout.h"
#include "print/LabelLayout.h"
#include "print/TableLayout.h"

namespace orbly::print {

enum class PrintLayout { Table = 0, Cards = 1, Envelopes = 2, Labels = 3 };

// The print settings as a job uses them, with stored values out of range brought back into it
// (a stored 0 columns or font size would divide by zero or print nothing).
struct PrintOptions {
    PrintLayout layout = PrintLayout::Table;
    bool voice = true, fax = true, email = true, web = true, postal = true, notes = true;
    bool border = true, separatePages = false, captions = false;
    Align align = Align::Left;
    std::string font = "Times New Roman";
    int fontSize = 8;
    std::string senderFont = "Times New Roman";
    int senderFontSize = 8;
    int labelRows = 7, labelColumns = 3;
    // The label sheet; none prints the grid of rows and columns on the chosen paper.
    std::optional<LabelSheet> labelSheet;
    bool labelCentre = false;  // a label's text centred vertically
    std::string captionName, captionVoice, captionFax, captionEmail, captionUrl, captionAddress,
        captionNotes;                   // UTF-8
    std::string userName, userAddress;  // UTF-8
    // The sender's country (a code or a name): addresses inside it go without their country
    // line ("" for unknown; the windows and orbly-cli give the locale's by default).
    std::string senderCountry;
    // Labels start on this label (from 1) of the first sheet: the rest of a sheet used before.
    int startLabel = 1;

    static PrintOptions FromSettings(const CSettings& settings);
};

// Margins inside the paper: half an inch, a third of an inch on envelopes.
inline constexpr int kPageMargin = kTwipsPerInch / 2;
inline constexpr int kEnvelopeMargin = kTwipsPerInch / 3;

// The text of one card (UTF-8): an empty first line, the name, the chosen fields one value per
// line (with captions when asked), the notes; ends in one line break.
std::string CardText(const COBDoc& doc, const CData& contact, const PrintOptions& options);

// The band a display name is printed under: the letter of the directory's section it is in
// ("ödön" -> "O"), or "Other".
std::string SectionLetter(std::string_view utf8Name);

// The contacts of `selection` that exist, in the directory's order: by section, then by name.
std::vector<std::uint32_t> InDirectoryOrder(const COBDoc& doc,
                                            std::vector<std::uint32_t> selection);

class CPrintWorks {
public:
    CPrintWorks(const COBDoc& doc, PrintOptions options, std::vector<std::uint32_t> selection);

    // Feeds the layout and measures it on paper of `paper` (twips, the page's top left at 0,0);
    // returns the page count.
    int TblCalcMaxPages(ITextMeasurer& measurer, const TwipRect& paper);
    // Draws page `page` (from 1) as measured.
    void TblPrint(IDrawSurface& surface, int page) const;

    // Envelopes on paper higher than wide print badly: the user is warned.
    static bool WantsLandscape(PrintLayout layout, const TwipRect& paper) {
        return layout == PrintLayout::Envelopes && paper.Width() < paper.Height();
    }
    const CPrintTable& Table() const { return m_table; }
    const CPrintLabel& Labels() const { return m_label; }
    // After TblCalcMaxPages: the contacts whose envelope or label could not hold their whole
    // name and address even in the smallest text, in print order.
    std::vector<std::uint32_t> CutContacts(ITextMeasurer& measurer) const;
    // Progress while the table or the cards are measured (see CPrintTable::SetProgress).
    void SetProgress(std::function<bool(int, int)> progress) {
        m_table.SetProgress(std::move(progress));
    }
    bool Stopped() const { return m_table.Stopped(); }

private:
    // Empties the table and gives it the options' font, border and alignment.
    void ResetTable(bool separateSections);
    void FeedTable();
    void FeedCards();
    void FeedEnvelopes();
    void FeedLabels(const TwipRect& paper);

    const COBDoc& m_doc;
    PrintOptions m_options;
    std::vector<std::uint32_t> m_selection;
    std::vector<std::uint32_t> m_fed;  // the contact of each envelope or label, in order
    ITextMeasurer* m_measurer = nullptr;
    CPrintTable m_table;
    CPrintEnvelope m_envelope;
    CPrintLabel m_label;
    int m_pages = 0;
};

}  // namespace orbly::print
