// Books of any size for benchmarks: contacts with varied names spread over the letters, and the
// field counts of a well-kept address book.
#pragma once

#include "core/OBDoc.h"

namespace orbly::tools {

// Fills an empty book with `count` contacts (at most 9,899) under identifiers 101 upwards: two
// voice numbers, a fax, two email addresses, a web address, a three-line postal address and
// notes each; names from a list of given and family names, so sections and sorting get real
// work. Adds the prefixes "Dr.", "Mr.", "Mrs." and the postfixes "Jr.", "Sr.".
void FillLargeBook(COBDoc& doc, int count);

}  // namespace orbly::tools
