/*
 * Renders contacts as the strings of a ClipboardOffer. For the directory, ContactOffer and
 * GroupOffer call PrepareClipboardData once per format. For the export dialog, ExportListRow makes
 * the cells of a row and ExportDialogOffer joins the rows it is given. The two paths build CSV
 * differently: the first turns commas and line breaks into spaces, the second quotes the cells. No
 * function here keeps state between calls.
 */
#include "exchange/ClipboardFormats.h"

#include "core/PostalFormat.h"
#include "core/RtfText.h"
#include "core/StringTable.h"
#include "exchange/Export.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

// Swaps character for character, so the length stays the same: a CR LF pair becomes two spaces,
// not one.
std::string Replace(std::string text, const std::string& characters) {
    for (char& c : text) {
        if (characters.find(c) != std::string::npos) {
            c = ' ';
        }
    }
    return text;
}

// An empty cell still gets its separators, so the cells after it keep their column.
std::string Join(const std::vector<std::string>& cells, const std::string& separator) {
    std::string joined;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        joined += (i == 0 ? "" : separator) + cells[i];
    }
    return joined;
}

// The primary values in UTF-8.
std::vector<std::string> PrimaryValues(const CData& c) {
    // The order is the column order of every directory format. Empty values stay in the list, so
    // there are always seven.
    return {c.GetName().Utf8(), c.GetPhone().Utf8(),   c.GetFax().Utf8(),  c.GetEmail().Utf8(),
            c.GetURL().Utf8(),  c.GetAddress().Utf8(), c.GetNotes().Utf8()};
}

// The blank after \tab ends the control word; without it a cell "b" would be read as the control
// word \tabb.
std::string Escaped(std::vector<std::string> cells) {
    for (auto& cell : cells) {
        cell = RtfEscape(cell);
    }
    return Join(cells, "\\tab ");
}

}  // namespace

// Both keys are tested first, since Ctrl alone already means the email form. Shift alone changes
// nothing.
CopyFlags CopyFlagsForKeys(bool ctrl, bool shift) {
    if (ctrl && shift) {
        return CopyFlags::AddressLabel;
    }
    return ctrl ? CopyFlags::EmailAddress : CopyFlags::AllFields;
}

// "Lee, Ann" becomes "Lee  Ann", with two spaces.
std::string FilterCsvCell(const std::string& text) {
    return Replace(text, "\r\n,");
}

std::string GetFilteredString(const std::string& text) {
    return Replace(text, "\r\n");
}

std::string GetFilteredString(const CStringList& values) {
    std::string out;
    for (const auto& value : values) {
        out += GetFilteredString(value.Utf8()) + ' ';
    }
    return out;
}

// CSV and RTF return from the first switch, so the flags count for plain text alone.
std::string PrepareClipboardData(const CData& contact, ClipboardFormat format, CopyFlags flags) {
    std::vector<std::string> values = PrimaryValues(contact);
    switch (format) {
        case ClipboardFormat::Csv:
            for (auto& value : values) {
                value = FilterCsvCell(value);
            }
            // The comma after the last value makes seven commas for seven values, so a reader sees
            // an empty eighth cell.
            return Join(values, ",") + ",\n";
        case ClipboardFormat::Rtf:
            // Each value escaped: a note's "\\par" or braces stay text in the reader's document.
            for (auto& value : values) {
                value = RtfEscape(value);
            }
            // No blank follows \par, so a caller that appends more text must put one there.
            return Join(values, " \\tab ") + " \\par";
        case ClipboardFormat::Text:
            break;
    }
    switch (flags) {
        case CopyFlags::EmailAddress: {
            const std::string email = contact.GetEmail().Utf8();
            return "\"" + contact.GetName().Utf8() + "\" <" +
                   (email.empty() ? std::string(LoadString(StringId::NoEmailStored)) : email) + ">";
        }
        case CopyFlags::AddressLabel: {
            // The address as a label holds it: in its country's postal order, without the kind
            // marker and empty lines.
            std::string address;
            // The separator depends on what is already collected, so the first line gets no CR LF
            // before it.
            for (const std::string& line :
                 PostalLines(contact.GetAddress().Utf8(), LocaleCountry())) {
                address += (address.empty() ? "" : "\r\n") + line;
            }
            // The closing tab follows a real address only, not the text that stands in for a
            // missing one.
            return contact.GetName().Utf8() + "\r\n" +
                   (address.empty() ? std::string(LoadString(StringId::NoPostalStored))
                                    : address + "\t");
        }
        case CopyFlags::AllFields:
            break;
    }
    // The values go in unfiltered here, so line breaks inside an address or a note remain.
    return Join(values, "\t");
}

ClipboardOffer ContactOffer(const CData& contact, std::uint32_t id, CopyFlags flags) {
    return {PrepareClipboardData(contact, ClipboardFormat::Csv, flags),
            RtfDocument(" " + PrepareClipboardData(contact, ClipboardFormat::Rtf, flags)),
            PrepareClipboardData(contact, ClipboardFormat::Text, flags), std::to_string(id)};
}

ClipboardOffer GroupOffer(const COBDoc& doc, std::uint32_t group, CopyFlags flags) {
    ClipboardOffer offer;
    // An unknown group gives an offer whose four strings are all empty, with no RTF document
    // either.
    const CGroup* chosen = doc.GetGroup(group);
    if (chosen == nullptr) {
        return offer;
    }
    std::string rtf;
    for (const std::uint32_t member : chosen->arrMembers) {
        const CData* contact = doc.GetEntry(member);
        // A member identifier without an entry is skipped and the rest of the group still goes
        // out.
        if (contact == nullptr) {
            continue;
        }
        offer.csv += PrepareClipboardData(*contact, ClipboardFormat::Csv, flags) + "\r\n";
        // The blank ends the \par of this contact, so that the next name is not read as part of
        // the control word.
        rtf += PrepareClipboardData(*contact, ClipboardFormat::Rtf, flags) + " ";
        offer.text += PrepareClipboardData(*contact, ClipboardFormat::Text, flags) + "\r\n";
    }
    offer.rtf = RtfDocument(" " + rtf);
    return offer;
}

std::vector<std::string> ExportListRow(const COBDoc& doc, const CData& contact,
                                       const CsvFields& fields) {
    std::vector<std::string> row = {
        GetFilteredString(text::ToUtf8(doc.Directory().GetDisplayName(contact.GetName())))};
    const auto add = [&row](bool flag, const CStringList& values) {
        // A flagged field without values still adds an empty cell. Rows made with the same flags
        // therefore have the same number of columns.
        if (flag) {
            row.push_back(GetFilteredString(values));
        }
    };
    add(fields.voice, contact.GetPhoneArr());
    add(fields.fax, contact.GetFaxArr());
    add(fields.email, contact.GetEmailArr());
    add(fields.web, contact.GetURLArr());
    add(fields.postal, contact.GetAddressArr());
    if (fields.notes) {
        row.push_back(GetFilteredString(contact.GetNotes().Utf8()));
    }
    return row;
}

ClipboardOffer ExportDialogOffer(const std::vector<std::vector<std::string>>& rows) {
    ClipboardOffer offer;
    std::string rtf;
    for (const auto& row : rows) {
        offer.text += Join(row, "\t") + "\n";
        // The leading blank also ends the \par of the row before.
        rtf += " " + Escaped(row) + "\\par";
        // Cells are quoted as a spreadsheet expects: "Lee, Ann" stays one cell.
        std::vector<std::string> cells = row;
        for (auto& cell : cells) {
            cell = CsvValue(cell);
        }
        offer.csv += Join(cells, ",") + "\n";
    }
    // With no rows, csv and text stay empty but rtf is still a document holding one \par.
    offer.rtf = RtfDocument(rtf + "\\par");
    return offer;
}

}  // namespace orbly::exchange
