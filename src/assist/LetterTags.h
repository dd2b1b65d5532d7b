// The letter tags as the tag editor lists them: the built-in tags with their descriptions, then
// the user's own tags with their values, which "Template.txt" keeps (a line for the tag, a line
// for its value, CR LF after each).
#pragma once

#include <string>
#include <vector>

namespace orbly {
class CSettings;
}

namespace orbly::assist {

struct TagRow {
    std::string tag;
    std::string value;
    bool builtIn = false;
};

std::vector<TagRow> TagRows(const CSettings& settings);

enum class TagAdded { Added, Duplicate, Ignored };
// Appends a user tag. Line breaks are taken out of both halves (each is one line of the file);
// a pair with an empty half is ignored; a tag listed already (letter case ignored) is refused.
TagAdded AddTag(std::vector<TagRow>& rows, std::string tag, std::string value);

// The file text of the user tags, in list order.
std::string UserTagFileText(const std::vector<TagRow>& rows);

}  // namespace orbly::assist
