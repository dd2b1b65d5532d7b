// A list of texts that sorts itself ignoring letter case.
#pragma once

#include <string>
#include <vector>

namespace orbly {

class CSortStringArray : public std::vector<std::string> {
public:
    using std::vector<std::string>::vector;
    // Ascending; letters compare as their lower-case forms, other bytes by value.
    void Sort();
};

}  // namespace orbly
