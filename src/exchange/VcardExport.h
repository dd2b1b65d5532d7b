// Writing contacts as vCards (RFC 6350 for version 4.0, RFC 2426 for 3.0): UTF-8, lines folded
// at 75 octets, text escaped. The name is FN and, taken apart by the book's name rules, N.
// Voice and fax numbers are TEL with their kind and label as TYPE (the label no longer in the
// number), email and web addresses EMAIL and URL; the first telephone number and the first
// email address are marked preferred. A postal address is an ADR of its parts (street lines,
// locality, region, postcode, country: core/PostalAddress.h), marked work or home when it
// begins "Office: " or "Home: ", with the whole address as its label; notes are one NOTE, the
// contact's groups CATEGORIES. Reading the cards back with the vCard import gives the same
// contacts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Data.h"
#include "core/DocumentUi.h"
#include "core/OBDoc.h"
#include "core/PostalAddress.h"

namespace orbly::exchange {

enum class VcardVersion { V3, V4 };

// What a card carries beside the contact's own values.
struct CardExtras {
    std::string uid;                      // written when not empty
    std::vector<std::string> categories;  // group names, stored text
    std::vector<std::string> prefixes;    // the book's name rules, for N
    std::vector<std::string> postfixes;
};

// A text value as a card writes it: backslashes, commas, semicolons and line breaks escaped.
std::string VcardEscaped(const std::string& utf8);

// The components of an ADR value: post office box and extended address empty, the street lines
// (one line each), locality, region, postcode, country; escaped.
std::string AdrValue(const PostalAddress& address);

// A content line folded as cards fold them: no line longer than 75 octets, never inside a
// character, each continuation starting with a blank; without the last line break.
std::string VcardFolded(const std::string& line);

// One contact as a card, lines ending in CR LF.
std::string VcardOf(const CData& contact, VcardVersion version, const CardExtras& extras = {});

// A UID for a contact of a book that stays the same from one export to the next while the
// contact keeps its identifier and name: "urn:uuid:" and a name-based UUID.
std::string ExportUid(std::uint32_t id, const std::string& utf8Name);

// The cards of the contacts named, in the order given (unknown identifiers are left out), each
// with its UID, its groups and N by the book's name rules.
std::string VcardsOf(const COBDoc& doc, const std::vector<std::uint32_t>& ids,
                     VcardVersion version);

}  // namespace orbly::exchange
