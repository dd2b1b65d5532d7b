// Merging another address book file into the open book. Nothing already in the book is replaced
// or changed: contacts with the same name, prefixes and postfixes with the same text and groups
// with the same name (ignoring case) are left out.
#pragma once

#include <optional>
#include <string>

#include "core/OBDoc.h"
#include "exchange/ImportReport.h"

namespace orbly::exchange {

// Merges the file at `path` (the caller has offered the open book for saving first). False,
// after its message, when the file cannot be opened, is not an address book, or ends early; in
// the last case what was read before the end stays merged and the book is marked modified.
bool ImportOwnFormat(COBDoc& doc, IDocumentUi& ui, const std::string& path,
                     ImportReport* report = nullptr);

// What ImportOwnFormat would do, read without changing the book: the contacts it would add and
// those it leaves out for their names. Nothing, after its message, when the file cannot be read.
std::optional<ImportReport> PreviewOwnFormat(COBDoc& doc, IDocumentUi& ui, const std::string& path);

}  // namespace orbly::exchange
