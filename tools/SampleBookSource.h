// Reads the readable source of an address book (resources/sample/*.txt) into a document.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>

#include "core/OBDoc.h"

namespace orbly::tools {

class SourceError : public std::runtime_error {
public:
    SourceError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

// Fills `doc` (which should be empty) from the source text. Throws SourceError.
void ReadBookSource(std::istream& in, COBDoc& doc);

}  // namespace orbly::tools
