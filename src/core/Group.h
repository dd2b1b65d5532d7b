// A named group of contacts. It holds member identifiers, never contact records; the document
// and the group dialogs read and write its fields directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/StoredText.h"

namespace orbly {

class CArchive;

struct CGroup {
    std::uint32_t nID = 0;                  // group identifier, 10001 to 20000
    std::vector<std::uint32_t> arrMembers;  // contact identifiers, in the order they were added
    StoredText strName;

    void Serialize(CArchive& ar);
};

}  // namespace orbly
