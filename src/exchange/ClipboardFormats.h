// The texts contacts carry to other programs through the clipboard and drag and drop: a
// comma-separated row, a rich-text document, plain text in three forms, and the program's own
// format (the contact identifier). The windows only put these texts on the clipboard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OBDoc.h"
#include "exchange/Export.h"

namespace orbly::exchange {

enum class ClipboardFormat { Csv = 0, Text = 1, Rtf = 2 };                   // eClipboardDataFormat
enum class CopyFlags { AllFields = 0, EmailAddress = 1, AddressLabel = 2 };  // eCopyFlags

// The copy flag a drag uses for the keys held when it starts.
CopyFlags CopyFlagsForKeys(bool ctrl, bool shift);

// CR, LF and comma each replaced by a space: a cell of a comma-separated row.
std::string FilterCsvCell(const std::string& text);
// CR and LF each replaced by a space: a cell of the export dialog's list.
std::string GetFilteredString(const std::string& text);
// Every value in UTF-8, filtered and followed by one space, concatenated.
std::string GetFilteredString(const CStringList& values);

// One contact in one template (its primary values): plain text and CSV in UTF-8, RTF in its
// own escapes.
std::string PrepareClipboardData(const CData& contact, ClipboardFormat format, CopyFlags flags);

// All that one offer carries.
struct ClipboardOffer {
    std::string csv;   // UTF-8
    std::string rtf;   // ASCII: RTF escapes
    std::string text;  // UTF-8
    std::string own;   // empty: the offer has no own-format data
};

// A contact copied or dragged from the directory.
ClipboardOffer ContactOffer(const CData& contact, std::uint32_t id, CopyFlags flags);
// A group dragged from the directory: its members in member order.
ClipboardOffer GroupOffer(const COBDoc& doc, std::uint32_t group, CopyFlags flags);

// One row of the export dialog's list, in UTF-8: the display name, then the flagged fields (voice,
// fax, email, web, postal, notes), line breaks replaced by spaces.
std::vector<std::string> ExportListRow(const COBDoc& doc, const CData& contact,
                                       const CsvFields& fields);
// The export dialog's selected rows as an offer (no own-format data).
ClipboardOffer ExportDialogOffer(const std::vector<std::vector<std::string>>& rows);

}  // namespace orbly::exchange
