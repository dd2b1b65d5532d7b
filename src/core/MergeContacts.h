// Merging contacts that are one person into one: the contact whose name the user keeps takes
// the values of the others, and the others go.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Data.h"

namespace orbly {

class COBDoc;

struct MergePlan {
    std::uint32_t keep = 0;             // the contact that stays, under its identifier
    std::vector<std::uint32_t> others;  // merged into it, then deleted
    std::string name;                   // the name it keeps; "" keeps its own
};

// The contact a merge would leave, for showing before it is made. The kept contact's values come
// first, then each other contact's in the plan's order, every kind without repeats: a value is a
// repeat when it equals one already there ignoring case, blanks and line breaks, and a phone or
// fax number also when its digits identify the same number. Notes are joined with a line break,
// each different text once.
CData MergedContact(const COBDoc& book, const MergePlan& plan);

// What is wrong with a plan for this book ("" when nothing): unknown or repeated contacts, or
// nothing to merge.
std::string CheckMergePlan(const COBDoc& book, const MergePlan& plan);

// The merged contact as the preview shows it: the name, then a line per value ("Voice: ...",
// each value of a kind on its own line), the notes and the groups it will belong to; in UTF-8.
std::string MergePreviewText(const COBDoc& book, const MergePlan& plan);

// Makes the merge: the kept contact becomes MergedContact, every group that held any of the set
// holds the kept contact once (where the first of them stood), and the others are deleted
// without asking. False, changing nothing, when the plan does not fit the book.
bool ApplyMerge(COBDoc& book, const MergePlan& plan);

// Merge as the user asks for it: the merge made as one step to undo ("Merge into NAME"), and
// the status bar told how many contacts became which. False, changing nothing, when the plan
// does not fit the book.
bool MergeAsStep(COBDoc& book, const MergePlan& plan);

}  // namespace orbly
