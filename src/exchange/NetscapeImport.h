// Importing the Netscape 3 address book: an HTML page of "mailto" links whose location the
// browser kept under the registry value "File Location" of
// "Software\Netscape\Netscape Navigator\Address Book" (here: the per-user store).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/OBDoc.h"
#include "exchange/ImportReport.h"

namespace orbly::exchange {

struct NetscapeEntry {
    std::string name;
    std::string email;
    std::string notes;
};

// The entries of the page, in order, as the importer hands them over (an entry may come twice:
// the closing "</DL><p>" hands the pending entry over again).
std::vector<NetscapeEntry> ReadNetscapeEntries(std::string_view page);

// Stores a contact of that name, address and notes unless a stored contact already holds them
// (same name and notes, the address among its addresses). Returns the identifier either way;
// 0 when the book is full. Asks nothing.
std::uint32_t AddEntryImportNetscape(COBDoc& doc, const std::string& name, const std::string& email,
                                     const std::string& notes);

// Finds the address book through the registry value and imports it. False, after the message,
// when the value is missing.
bool ImportNetscapeFormat(COBDoc& doc, IDocumentUi& ui, ImportReport* report = nullptr);

// Where the address book is, as the registry value names it; nothing when the value is missing.
std::optional<std::string> NetscapeLocation();
// Keeps a location the user chose, so that the next import finds the address book there.
bool StoreNetscapeLocation(const std::string& path);

// Imports the address book page at `path`. False, after the message, when the file is a device
// or too large; an address book that cannot be opened imports nothing.
bool ImportNetscapeFile(COBDoc& doc, IDocumentUi& ui, const std::string& path,
                        ImportReport* report = nullptr);

// The registry key and value that name the Netscape address book.
inline constexpr const char* kNetscapeKey = "Software\\Netscape\\Netscape Navigator\\Address Book";
inline constexpr const char* kNetscapeValue = "File Location";

}  // namespace orbly::exchange
