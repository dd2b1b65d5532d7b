/*
 * Moves contacts in and out through file drops, drags and the clipboard. Dropped paths become
 * UTF-8 strings for the import, and the views are rebuilt only if it reports a change. An outgoing
 * offer becomes one composite data object, and the own-format readers turn such data back into an
 * identifier.
 */
#include "exchange/ui/ClipboardData.h"

#include <wx/arrstr.h>
#include <wx/clipbrd.h>

#include <cctype>
#include <string>

#include "exchange/ImportCommand.h"
#include "widgets/WxText.h"

namespace orbly::exchange {
namespace {

wxCustomDataObject* Custom(const wxDataFormat& format, const std::string& bytes) {
    auto* object = new wxCustomDataObject(format);
    object->SetData(bytes.size(), bytes.data());
    return object;
}

}  // namespace

void ImportDroppedCards(COBDoc& doc, CViewList& views, const wxArrayString& files) {
    std::vector<std::string> paths;
    for (const wxString& file : files) {
        paths.push_back(file.utf8_string());
    }
    if (exchange::ImportDroppedFiles(doc, paths)) {
        views.UpdateAllViews(nullptr, kHintRebuild);
    }
}

wxDataFormat OwnClipboardFormat() {
    static const wxDataFormat format("Orbly");
    return format;
}

wxDataObjectComposite* MakeDataObject(const exchange::ClipboardOffer& offer) {
    auto* composite = new wxDataObjectComposite;
    if (!offer.own.empty()) {
        // The composite owns what is added to it. The own format is the preferred one when
        // present, otherwise the plain text is.
        composite->Add(Custom(OwnClipboardFormat(), offer.own), true);
    }
    composite->Add(new wxTextDataObject(widgets::Utf8(offer.text)), offer.own.empty());
    // Other programs read text/csv as UTF-8, as they read the plain text.
    composite->Add(Custom(wxDataFormat("text/csv"), offer.csv));
    composite->Add(Custom(wxDataFormat("text/rtf"), offer.rtf));
    return composite;
}

// Only whitespace may come before the digits: " 42x" gives 42, "x42" gives nothing. Every read is
// bounded by size, so the data needs no closing zero.
std::optional<std::uint32_t> ReadOwnFormat(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    std::size_t i = 0;
    while (i < size && std::isspace(static_cast<unsigned char>(bytes[i]))) {
        ++i;
    }
    std::uint64_t value = 0;
    std::size_t digits = 0;
    // Ten digits are enough for 4294967295 and cannot overflow the 64-bit value, so 4294967296 is
    // still seen as too large below.
    for (; i < size && std::isdigit(static_cast<unsigned char>(bytes[i])) && digits < 10;
         ++i, ++digits) {
        value = value * 10 + static_cast<std::uint64_t>(bytes[i] - '0');
    }
    if (digits == 0 || value > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::uint32_t> ReadOwnFormatFromClipboard() {
    // The locker closes the clipboard again on every return path.
    wxClipboardLocker lock;
    if (!lock || !wxTheClipboard->IsSupported(OwnClipboardFormat())) {
        return std::nullopt;
    }
    wxCustomDataObject own(OwnClipboardFormat());
    if (!wxTheClipboard->GetData(own)) {
        return std::nullopt;
    }
    return ReadOwnFormat(own.GetData(), own.GetSize());
}

}  // namespace orbly::exchange
