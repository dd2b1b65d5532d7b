// The book's contacts by name ignoring case, for an import that adds many contacts: built once,
// kept up to date by the import as it adds, so each new contact finds its namesakes without a
// walk over the whole book. Valid only while the import is the only one changing the book.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/OBDoc.h"

namespace orbly::exchange {

class CNameIndex {
public:
    explicit CNameIndex(const COBDoc& doc);

    // The stored contacts named `name` ignoring case, in walk order.
    std::vector<std::uint32_t> Find(const StoredText& name) const;
    void Add(std::uint32_t id, const StoredText& name);

private:
    // The namesakes of each name in walk order (by bucket, and in a bucket the newest first),
    // kept so as contacts are added: finding them never walks a bucket.
    std::unordered_map<std::string, std::vector<std::uint32_t>> m_ids;
};

// Whether the book holds as many contacts as it can: an import then stops adding.
bool BookIsFull(const COBDoc& doc);
// Says once how many contacts an import could not add because the book was full (none: nothing).
void TellBookFull(COBDoc& doc, int notImported);

// Adds a contact as AddEntry does (no sound), asking about the namesakes the index knows, and
// keeps the index up to date. Returns the identifier, or 0.
std::uint32_t AddIndexed(COBDoc& doc, CNameIndex& index, CData&& contact);

}  // namespace orbly::exchange
