/*
 * Sorts a list of texts in place by CompareForSorting.
 */
#include "core/SortStringArray.h"

#include <algorithm>

#include "core/TextCompare.h"

namespace orbly {

void CSortStringArray::Sort() {
    // The stable sort keeps texts that compare equal in their earlier order.
    std::stable_sort(begin(), end(), [](const std::string& a, const std::string& b) {
        return CompareForSorting(a, b) < 0;
    });
}

}  // namespace orbly
