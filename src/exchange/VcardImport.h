// Importing visiting cards (vCard 2.1, 3.0 and 4.0 files, ".vcf"): every card of a file becomes a
// contact with its name, telephone numbers, email and web addresses, postal addresses and notes
// (organisation, title and note lines).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data.h"
#include "core/OBDoc.h"
#include "exchange/ImportReport.h"

namespace orbly::exchange {

// Hands each card of a file's text to `take`, in file order, as it is read. Cards without a
// name are left out.
void ForEachVCard(std::string_view text, const std::function<void(CData&&)>& take);

// What a card says beside the contact: its UID, and the names of its CATEGORIES (stored text).
struct VCardExtras {
    std::string uid;
    std::vector<std::string> categories;
    bool isGroup = false;              // KIND:group (or Apple's X-ADDRESSBOOKSERVER-KIND:group)
    std::vector<std::string> members;  // a group's MEMBER values, "urn:uuid:" taken off
};
// The same as ForEachVCard, with each card's UID and categories.
void ForEachVCardWithExtras(std::string_view text,
                            const std::function<void(CData&&, VCardExtras&&)>& take);

// The cards of a file's text, in file order. Cards without a name are left out.
std::vector<CData> ReadVCards(std::string_view text);

// Reads a file and adds each of its cards with AddEntry (no sound; the duplicate-name question
// applies). Returns the identifiers of the contacts added; empty when the file cannot be read,
// is not a vCard file, or no card was added.
std::vector<std::uint32_t> ImportVCFFile(COBDoc& doc, const std::string& path);
// The same for a file's bytes already read: what was added and what was left out. Once the
// book is full, the cards left are counted and said once.
ImportReport ImportVCards(COBDoc& doc, std::string_view bytes);

// True for a dropped file the vCard importer takes: its name ends in ".vcf", in any case.
bool IsVCardFileName(const std::string& path);

}  // namespace orbly::exchange
