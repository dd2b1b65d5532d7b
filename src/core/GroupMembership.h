// Which groups a contact belongs to, by name: what a vCard's CATEGORIES say.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OBDoc.h"

namespace orbly {

// The names (stored text) of the groups holding the contact, sorted, each once.
std::vector<std::string> GroupNamesOf(const COBDoc& book, std::uint32_t contact);

// Puts the contact into each named group (stored text), making the groups that do not exist. A
// name matches a group whose name reads the same, whichever form either is stored in.
void AddToGroups(COBDoc& book, std::uint32_t contact, const std::vector<std::string>& names);

}  // namespace orbly
