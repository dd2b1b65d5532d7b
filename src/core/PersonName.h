// A stored name taken apart by the book's name rules: a known title off the front, a known
// suffix off the end, the last word of the rest as the family name and the words before it as
// the given names; a rest written "Family, Given" is taken at its comma. Lists sorted by last name and the structured name of a vCard both use it.
#pragma once

#include <string>
#include <vector>

namespace orbly {

struct PersonName {
    std::string prefix;  // a title of the prefix list ("Dr."), as written in the name
    std::string given;   // the words before the family name
    std::string family;  // the last word; the whole rest when it is one word
    std::string suffix;  // a suffix of the postfix list ("Jr."), as written in the name
};

PersonName SplitPersonName(const std::string& name, const std::vector<std::string>& prefixes,
                           const std::vector<std::string>& postfixes);

}  // namespace orbly
