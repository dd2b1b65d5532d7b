// A list of texts that sorts itself as the directory sorts names.
#pragma once

#include <string>
#include <vector>

namespace orbly {

class CSortStringArray : public std::vector<std::string> {
public:
    using std::vector<std::string>::vector;
    // Ascending, in the order of the directory (CompareForSorting).
    void Sort();
};

}  // namespace orbly
