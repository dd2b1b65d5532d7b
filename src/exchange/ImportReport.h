// What an import did, for the caller to show or print.
#pragma once

#include <cstdint>
#include <vector>

namespace orbly::exchange {

struct ImportReport {
    std::vector<std::uint32_t> added;   // identifiers of contacts new in the book
    std::vector<std::uint32_t> merged;  // identifiers of stored contacts that took imported values
    int skipped = 0;                    // imported contacts left out, for any reason
    int bookFull = 0;  // of those, left out because the book held all the contacts it can
};

}  // namespace orbly::exchange
