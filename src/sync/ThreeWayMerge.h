// Merging a contact both sides changed since the last sync, against the card both last agreed
// on (the base), as three-way merges in version control do: a value one side removed is removed,
// a value one side replaced is replaced, a value either side added is added. Only where both
// sides changed the same thing differently is there a conflict: then both versions are kept
// (the local name, the values and note lines of both) and the contact is named in the report.
#pragma once

#include <string>
#include <vector>

#include "core/Data.h"

namespace orbly::sync {

struct ListMerge {
    CStringList values;
    bool conflict = false;  // both sides took out the same value and put in different ones
};

// `local` with the remote side's changes against `base`: what the remote side removed goes,
// what it added follows the local values. Values are compared as the import's merge compares
// them (case, spaces and line breaks aside).
ListMerge MergeList(const CStringList& base, const CStringList& local, const CStringList& remote);

// The same for plain texts compared exactly (group names, members' UIDs).
std::vector<std::string> MergeTexts(const std::vector<std::string>& base,
                                    const std::vector<std::string>& local,
                                    const std::vector<std::string>& remote,
                                    bool* conflict = nullptr);

// One of three versions of a single text: the side that changed it; the local one when both
// changed it differently (a conflict).
std::string MergeScalar(const std::string& base, const std::string& local,
                        const std::string& remote, bool* conflict = nullptr);

struct ContactVersion {
    const CData& contact;
    const std::vector<std::string>& categories;  // its groups (stored text)
};

struct ContactMerge {
    CData contact;
    std::vector<std::string> categories;  // sorted
    bool conflict = false;
};

// The contact merged: name, each kind of value, the notes line by line, and the groups.
ContactMerge MergeContact(const ContactVersion& base, const ContactVersion& local,
                          const ContactVersion& remote);

}  // namespace orbly::sync
