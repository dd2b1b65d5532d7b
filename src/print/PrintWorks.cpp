/*
 * Turns the chosen contacts into table rows, cards, envelopes or labels and hands page counting
 * and drawing to the layout that holds them. The constructor sorts the selection into directory
 * order once; TblCalcMaxPages then feeds the layout chosen in the options and counts its pages,
 * and TblPrint draws from what was fed. Envelopes and labels also record which contact each one
 * belongs to, so that CutContacts can name the contacts whose text was cut. TblCalcMaxPages has to
 * run before the other two, and the document and the measurer must outlive the job.
 */
#include "print/PrintWorks.h"

#include <algorithm>

#include "core/DisplayName.h"
#include "core/ItemKind.h"
#include "core/PostalFormat.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"
#include "platform/TextEncoding.h"

namespace orbly::print {
namespace {

std::string Utf8(const std::string& stored) {
    return text::ToUtf8(stored);
}

std::string Utf8(const StoredText& stored) {
    return stored.Utf8();
}

// A stored -1 stands for "not set" and gives the fallback; other values are brought to the nearer
// limit. For font sizes (4 to 72, fallback 8), -1 gives 8, 0 gives 4 and 100 gives 72.
int Clamped(int value, int low, int high, int fallback) {
    if (value == -1) {
        return fallback;
    }
    return std::clamp(value, low, high);
}

}  // namespace

// Leaves the label sheet, label centring, sender's country and start label at their defaults,
// since they are not read from these settings; the caller sets them on the result.
PrintOptions PrintOptions::FromSettings(const CSettings& s) {
    PrintOptions o;
    // An unknown layout number falls back to the table instead of being clamped, so 7 does not
    // turn into labels.
    o.layout = s.nPrintLayout >= 0 && s.nPrintLayout <= 3 ? static_cast<PrintLayout>(s.nPrintLayout)
                                                          : PrintLayout::Table;
    o.voice = s.bPrintVoice != 0;
    o.fax = s.bPrintFax != 0;
    o.email = s.bPrintEmail != 0;
    o.web = s.bPrintUrl != 0;
    o.postal = s.bPrintAddress != 0;
    o.notes = s.bPrintNotes != 0;
    o.border = s.bPrintBorder != 0;
    // This option and the captions are on only for exactly 1, while the flags above are on for
    // anything but 0.
    o.separatePages = s.bSeparateAlphabetPages == 1;
    o.captions = s.bPrintFieldCaptions == 1;
    o.align = s.nPrintAlignment == 1   ? Align::Centre
              : s.nPrintAlignment == 2 ? Align::Right
                                       : Align::Left;
    // An empty stored font name keeps the default face of PrintOptions.
    if (!s.strPrintFont.empty()) {
        o.font = Utf8(s.strPrintFont);
    }
    if (!s.strSenderFont.empty()) {
        o.senderFont = Utf8(s.strSenderFont);
    }
    o.fontSize = Clamped(s.nPrintFontSize, 4, 72, 8);
    o.senderFontSize = Clamped(s.nSenderFontSize, 4, 72, 8);
    // There is no "not set" value here: both -1 and 0 become 1, which keeps the grid from having
    // no rows or columns.
    o.labelRows = std::clamp(s.nLabelRows, 1, 10);
    o.labelColumns = std::clamp(s.nLabelColumns, 1, 10);
    o.captionName = Utf8(s.strCaptionName);
    o.captionVoice = Utf8(s.strCaptionVoice);
    o.captionFax = Utf8(s.strCaptionFax);
    o.captionEmail = Utf8(s.strCaptionEmail);
    o.captionUrl = Utf8(s.strCaptionUrl);
    o.captionAddress = Utf8(s.strCaptionAddress);
    o.captionNotes = Utf8(s.strCaptionNotes);
    o.userName = Utf8(s.strUserName);
    o.userAddress = Utf8(s.strUserAddress);
    return o;
}

std::string SectionLetter(std::string_view name) {
    // A name is under the letter the directory files it under ("Élodie" under E); names of no
    // Latin letter are under the directory's " Other".
    const std::uint32_t section = SectionOf(DirectoryText(std::string(name)));
    if (section != kOtherSection) {
        // Section numbers count from A, so 0 gives "A" and 4 gives "E".
        return std::string(1, static_cast<char>('A' + section));
    }
    return TrimSpaces(std::string(LoadString(StringId::SectionOther)));
}

std::string CardText(const COBDoc& doc, const CData& contact, const PrintOptions& o) {
    std::string text = "\r\n";
    text += (o.captions ? o.captionName : "") +
            Utf8(doc.Directory().GetDisplayName(contact.GetName())) + "\r\n";
    // With captions on, the caption stands before the first value of a field and a tab before the
    // later ones: two numbers under "Voice:" give "Voice:" and the first, then a tab and the
    // second. A field whose caption is empty gets the tab on its first value too.
    const auto values = [&](bool chosen, const CStringList& list, const std::string& caption) {
        if (!chosen) {
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (o.captions) {
                text += (i == 0 && !caption.empty()) ? caption : "\t";
            }
            text += Utf8(list[i]) + "\r\n";
        }
    };
    values(o.voice, contact.GetPhoneArr(), o.captionVoice);
    values(o.fax, contact.GetFaxArr(), o.captionFax);
    values(o.email, contact.GetEmailArr(), o.captionEmail);
    values(o.web, contact.GetURLArr(), o.captionUrl);
    values(o.postal, contact.GetAddressArr(), o.captionAddress);
    if (o.notes && !contact.GetNotes().empty()) {
        text += (o.captions ? o.captionNotes : "") + Utf8(contact.GetNotes());
    }
    // Values end in a line break but notes are added without one. Taking one break off, if there
    // is one, and putting one back keeps a card without notes from ending in an empty line.
    if (text.size() >= 3 && text.compare(text.size() - 2, 2, "\r\n") == 0) {
        text.erase(text.size() - 2);
    }
    return text + "\r\n";
}

// Ids without an entry are dropped and repeated ids are kept. The sort key is made once per
// contact rather than in every comparison.
std::vector<std::uint32_t> InDirectoryOrder(const COBDoc& doc,
                                            std::vector<std::uint32_t> selection) {
    struct Entry {
        std::uint32_t section;
        SortKey key;
        std::uint32_t id;
    };
    std::vector<Entry> entries;
    entries.reserve(selection.size());
    for (const std::uint32_t id : selection) {
        if (const CData* contact = doc.GetEntry(id)) {
            std::string text =
                DirectoryText(Utf8(doc.Directory().GetDisplayName(contact->GetName())));
            const std::uint32_t section = SectionOf(text);
            entries.push_back({section, MakeSortKey(text), id});
        }
    }
    // The section is compared before the name so that contacts of one section stand together;
    // FeedTable starts a band at each change of letter and would otherwise repeat bands. Contacts
    // with equal keys keep the order of the selection.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.section != b.section ? a.section < b.section : a.key < b.key;
    });
    selection.clear();
    for (const Entry& entry : entries) {
        selection.push_back(entry.id);
    }
    return selection;
}

// Keeps a reference to the document, not a copy, and the feeds look the contacts up again, which
// is why they check for entries that have gone since.
CPrintWorks::CPrintWorks(const COBDoc& doc, PrintOptions options,
                         std::vector<std::uint32_t> selection)
    : m_doc(doc),
      m_options(std::move(options)),
      m_selection(InDirectoryOrder(doc, std::move(selection))) {}

// Starting from an empty table lets the job be measured again, for instance on other paper,
// without adding its columns and rows twice.
void CPrintWorks::ResetTable(bool separateSections) {
    m_table.ResetRowsCols();
    m_table.SetFont(m_options.font, m_options.fontSize);
    m_table.SetBorder(m_options.border);
    m_table.SetAlign(m_options.align);
    m_table.SetSeparateSections(separateSections);
}

void CPrintWorks::FeedTable() {
    const PrintOptions& o = m_options;
    ResetTable(o.separatePages);
    m_table.AddColumn("Name");
    // The headings follow the same order and the same flags as the cells built below; a change to
    // one list must be made in the other, or values land under the wrong heading.
    for (const auto& [chosen, heading] : {std::pair{o.voice, "Voice Number"},
                                          {o.fax, "Fax Number"},
                                          {o.email, "Email"},
                                          {o.web, "Web URL"},
                                          {o.postal, "Address"},
                                          {o.notes, "Notes"}}) {
        if (chosen) {
            m_table.AddColumn(heading);
        }
    }
    std::string section;
    for (const std::uint32_t id : m_selection) {
        const CData* contact = m_doc.GetEntry(id);
        if (contact == nullptr) {
            continue;
        }
        // At least one row, so that a contact with none of the chosen values still shows its name.
        const int rows =
            std::max(1, contact->GetMaxRowsRequired(o.voice, o.fax, o.email, o.web, o.postal));
        const std::string name = Utf8(m_doc.Directory().GetDisplayName(contact->GetName()));
        const std::string letter = SectionLetter(name);
        // `section` starts empty, so the first contact opens a band as well.
        if (letter != section) {
            section = letter;
            m_table.AddRow({letter}, true);
        }
        for (int i = 0; i < rows; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // The name and the notes go on the contact's first row only. Blanks fill the other
            // places, so that each row has as many cells as there are columns.
            std::vector<std::string> cells = {i == 0 ? name : " "};
            for (const auto& [chosen, list] : {std::pair{o.voice, &contact->GetPhoneArr()},
                                               {o.fax, &contact->GetFaxArr()},
                                               {o.email, &contact->GetEmailArr()},
                                               {o.web, &contact->GetURLArr()},
                                               {o.postal, &contact->GetAddressArr()}}) {
                if (chosen) {
                    cells.push_back(at < list->size() ? Utf8((*list)[at]) : " ");
                }
            }
            if (o.notes) {
                cells.push_back(i == 0 ? Utf8(contact->GetNotes()) : " ");
            }
            m_table.AddRow(std::move(cells));
        }
    }
}

void CPrintWorks::FeedCards() {
    const PrintOptions& o = m_options;
    ResetTable(false);  // cards have no letter sections
    m_table.AddColumn("Cards List");
    m_table.AddColumn(" ");
    // Two cards to a row, in reading order: five contacts make three rows, the last with a blank
    // on the right. A contact that no longer exists is skipped, and its neighbour in the pair then
    // takes the left cell.
    for (std::size_t i = 0; i < m_selection.size(); i += 2) {
        std::vector<std::string> cells;
        for (std::size_t k = i; k < i + 2; ++k) {
            const CData* contact =
                k < m_selection.size() ? m_doc.GetEntry(m_selection[k]) : nullptr;
            if (contact != nullptr) {
                cells.push_back(CardText(m_doc, *contact, o));
            }
        }
        while (cells.size() < 2) {
            cells.push_back(" ");
        }
        m_table.AddRow(std::move(cells));
    }
}

void CPrintWorks::FeedEnvelopes() {
    const PrintOptions& o = m_options;
    // A fresh envelope layout and an empty `m_fed` start together, because an envelope's index is
    // also its contact's index in `m_fed`.
    m_envelope = CPrintEnvelope();
    m_fed.clear();
    m_envelope.SetFonts({o.senderFont, o.senderFontSize, false}, {o.font, o.fontSize, false});
    std::vector<std::string> from = {o.userName};
    std::string rest = o.userAddress;
    std::string line;
    // Each call moves the next line from `rest` into `line`; the loop ends when `rest` is used up.
    while (!rest.empty()) {
        GetNextValidLine(line, rest, "\r\n");
        from.push_back(line);
    }
    m_envelope.SetFromAddress(std::move(from));
    for (const std::uint32_t id : m_selection) {
        const CData* contact = m_doc.GetEntry(id);
        if (contact == nullptr) {
            continue;
        }
        // The name, then the address as the post wants it: no kind marker, no empty line.
        std::vector<std::string> lines = {
            Utf8(m_doc.Directory().GetDisplayName(contact->GetName()))};
        const std::vector<std::string> address =
            PostalLines(Utf8(contact->GetAddress()), o.senderCountry);
        lines.insert(lines.end(), address.begin(), address.end());
        // Without an address, a blank line follows the name.
        if (address.empty()) {
            lines.push_back(" ");
        }
        m_envelope.AddEnvelope(std::move(lines));
        m_fed.push_back(id);
    }
}

void CPrintWorks::FeedLabels(const TwipRect& paper) {
    const PrintOptions& o = m_options;
    m_label.ResetLabels();
    m_label.SetAlign(o.align);
    m_label.SetFont({o.font, o.fontSize, false});
    m_label.SetCentreVertically(o.labelCentre);
    // Without a sheet, the grid is worked out from the whole paper, since GridSheet leaves the
    // margins itself.
    m_label.SetSheet(o.labelSheet ? *o.labelSheet : GridSheet(paper, o.labelColumns, o.labelRows));
    // The option counts labels from 1 and the layout from 0: 5 becomes slot 4, and 0 or less
    // becomes slot 0.
    m_label.SetFirstSlot(static_cast<std::size_t>(std::max(1, o.startLabel) - 1));
    m_fed.clear();
    // Contacts that no longer exist are left out, so the labels close up.
    for (const std::uint32_t id : m_selection) {
        if (const CData* contact = m_doc.GetEntry(id)) {
            std::string text = Utf8(m_doc.Directory().GetDisplayName(contact->GetName()));
            for (const std::string& line :
                 PostalLines(Utf8(contact->GetAddress()), o.senderCountry)) {
                text += "\r\n" + line;
            }
            // Each label and its contact are added together, which keeps their indexes equal for
            // CutContacts.
            m_label.AddLabel(text);
            m_fed.push_back(id);
        }
    }
}

// The layouts report cut items by index, and `m_fed` turns these into contact ids. The table and
// cards layouts give an empty list.
std::vector<std::uint32_t> CPrintWorks::CutContacts(ITextMeasurer& measurer) const {
    std::vector<std::size_t> cut;
    if (m_options.layout == PrintLayout::Envelopes) {
        cut = m_envelope.CutEnvelopes(measurer);
    } else if (m_options.layout == PrintLayout::Labels) {
        cut = m_label.CutLabels(measurer);
    }
    std::vector<std::uint32_t> contacts;
    for (const std::size_t i : cut) {
        if (i < m_fed.size()) {
            contacts.push_back(m_fed[i]);
        }
    }
    return contacts;
}

int CPrintWorks::TblCalcMaxPages(ITextMeasurer& measurer, const TwipRect& paper) {
    // Kept for TblPrint, because envelopes and labels need the measurer again when they are drawn.
    m_measurer = &measurer;
    switch (m_options.layout) {
        case PrintLayout::Table:
            FeedTable();
            // The margin comes off on every side: paper 12240 twips wide leaves 10800 for the
            // table.
            m_pages = m_table.CalcNumPages(measurer, paper.Deflated(kPageMargin));
            break;
        case PrintLayout::Cards:
            FeedCards();
            m_pages = m_table.CalcNumPages(measurer, paper.Deflated(kPageMargin));
            break;
        case PrintLayout::Envelopes:
            FeedEnvelopes();
            m_envelope.SetPrintRect(paper.Deflated(kEnvelopeMargin));
            // Each envelope is a page of its own.
            m_pages = m_envelope.Count();
            break;
        case PrintLayout::Labels:
            FeedLabels(paper);
            m_pages = m_label.PageCount();
            break;
    }
    return m_pages;
}

// The table draws without a measurer, from what CalcNumPages worked out. Envelopes and labels draw
// nothing until TblCalcMaxPages has supplied one.
void CPrintWorks::TblPrint(IDrawSurface& surface, int page) const {
    switch (m_options.layout) {
        case PrintLayout::Table:
        case PrintLayout::Cards:
            m_table.Print(surface, page);
            break;
        case PrintLayout::Envelopes:
            if (m_measurer != nullptr) {
                m_envelope.Print(*m_measurer, surface, page);
            }
            break;
        case PrintLayout::Labels:
            if (m_measurer != nullptr) {
                m_label.Print(*m_measurer, surface, page);
            }
            break;
    }
}

}  // namespace orbly::print
