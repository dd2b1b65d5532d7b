// Importing visiting cards (vCard 2.1, 3.0 and 4.0 files, ".vcf"): every card of a file becomes a
// contact with its name, telephone numbers (their kind and label), email and web addresses,
// postal addresses and notes (organisation, title and note lines); its categories and group
// cards become groups; what a contact has no place for is counted, never dropped unsaid.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data.h"
#include "core/OBDoc.h"
#include "exchange/ImportReport.h"

namespace orbly::exchange {

// What a card says beside the contact: its UID, the names of its CATEGORIES (stored text), and
// what it holds that a contact has no place for.
struct VCardExtras {
    std::string uid;
    std::vector<std::string> categories;
    bool isGroup = false;                // KIND:group (or Apple's X-ADDRESSBOOKSERVER-KIND:group)
    std::vector<std::string> members;    // a group's MEMBER values, "urn:uuid:" taken off
    std::map<std::string, int> leftOut;  // property name -> how many were left out
};

// Hands each card of a file's text to `take`, in file order, as it is read, with its extras; a
// card found inside another is handed over as a card of its own. Cards without a name are left
// out. False when the text does not begin with a card (it is no vCard file).
bool ForEachVCardWithExtras(std::string_view text,
                            const std::function<void(CData&&, VCardExtras&&)>& take);
// The same without the extras.
void ForEachVCard(std::string_view text, const std::function<void(CData&&)>& take);

// The cards of a file's text, in file order. Cards without a name are left out.
std::vector<CData> ReadVCards(std::string_view text);

// A vCard file read, before anything of it reaches the book.
struct VCardFile {
    std::vector<CData> contacts;                       // the contacts' cards, in file order
    std::vector<std::string> uids;                     // each contact's UID ("" for none)
    std::vector<std::vector<std::string>> categories;  // each contact's group names
    struct Group {
        std::string name;
        std::vector<std::string> members;  // UIDs
    };
    std::vector<Group> groups;  // group cards
    std::map<std::string, int> leftOut;
    bool isVcard = false;
    bool cancelled = false;
};
// Reads a file's cards; `progress`, when given, is told the number of cards read after each
// and stops the reading (cancelled) when it returns false.
VCardFile ReadVCardFile(std::string_view bytes,
                        const std::function<bool(std::size_t)>& progress = {});
// Brings the cards read into the book as a CSV import does: with `merge`, a card named like a
// stored contact is merged into it, any other is added; then each joins its groups.
ImportReport AddVCards(COBDoc& doc, VCardFile file, bool merge);

// Reads a file and imports its cards (merging by default). Returns the identifiers of the
// contacts added; empty when the file cannot be read, is not a vCard file, or no card was added.
std::vector<std::uint32_t> ImportVCFFile(COBDoc& doc, const std::string& path);
// The same for a file's bytes already read: what was added, merged and left out. Once the
// book is full, the cards left are counted and said once.
ImportReport ImportVCards(COBDoc& doc, std::string_view bytes, bool merge = true);

// True for a dropped file the vCard importer takes: its name ends in ".vcf", in any case.
bool IsVCardFileName(const std::string& path);

}  // namespace orbly::exchange
