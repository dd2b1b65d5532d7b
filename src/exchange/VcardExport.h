// Writing contacts as vCards (RFC 6350 for version 4.0, RFC 2426 for 3.0): UTF-8, lines folded
// at 75 octets, text escaped. Voice and fax numbers are TEL with their type, email and web
// addresses EMAIL and URL, the first of each marked preferred; a postal address is an ADR with
// its lines in the street component and the whole address as its LABEL; notes are one NOTE.
// Reading the cards back with the vCard import gives the same contacts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Data.h"
#include "core/DocumentUi.h"
#include "core/OBDoc.h"

namespace orbly::exchange {

enum class VcardVersion { V3, V4 };

// One contact as a card, lines ending in CR LF; with a UID and CATEGORIES (stored texts) when
// they are given.
std::string VcardOf(const CData& contact, VcardVersion version, const std::string& uid = {},
                    const std::vector<std::string>& categories = {});

// The cards of the contacts named, in the order given (unknown identifiers are left out).
std::string VcardsOf(const COBDoc& doc, const std::vector<std::uint32_t>& ids,
                     VcardVersion version);

}  // namespace orbly::exchange
