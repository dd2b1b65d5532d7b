// What an import did, for the caller to show or print.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orbly::exchange {

struct ImportReport {
    std::vector<std::uint32_t> added;   // identifiers of contacts new in the book
    std::vector<std::uint32_t> merged;  // identifiers of stored contacts that took imported values
    int skipped = 0;                    // imported contacts left out, for any reason
    int bookFull = 0;  // of those, left out because the book held all the contacts it can
    int sameName = 0;  // of those, left out because a stored contact has the same name
    // What the file held that a contact has no place for, by vCard property ("BDAY", "PHOTO")
    // or CSV column ("Birthday"): how many of each were left out.
    std::map<std::string, int> leftOutProperties;
    bool notVcard = false;  // the file was not a vCard file: nothing was read from it
};

// "Birthday (12 values), PHOTO (1 value)"; "" when nothing was left out.
std::string LeftOutPropertiesText(const std::map<std::string, int>& leftOut);

}  // namespace orbly::exchange
