// What comes in and goes out by the clipboard and drag and drop. A contact or group carries to the
// clipboard and in a drag: plain text, a comma-separated row (text/csv), a rich-text document
// (text/rtf) and the program's own format "Orbly" (the contact identifier as decimal text).
#pragma once

#include <wx/dataobj.h>

#include <cstdint>
#include <optional>

#include "exchange/ClipboardFormats.h"
#include "core/ViewList.h"

class wxArrayString;

namespace orbly {
class COBDoc;
}

namespace orbly::exchange {

// Imports the visiting cards (".vcf", any letter case) among dropped files; other files are
// ignored. The views are rebuilt when something was imported.
void ImportDroppedCards(COBDoc& doc, CViewList& views, const wxArrayString& files);

wxDataFormat OwnClipboardFormat();

// A new data object with every rendering of the offer; the caller (or the clipboard) owns it.
wxDataObjectComposite* MakeDataObject(const exchange::ClipboardOffer& offer);

// The contact identifier in own-format data: the first decimal number in it.
std::optional<std::uint32_t> ReadOwnFormat(const void* data, std::size_t size);
// The identifier on the clipboard, when it holds the own format.
std::optional<std::uint32_t> ReadOwnFormatFromClipboard();

}  // namespace orbly::exchange
