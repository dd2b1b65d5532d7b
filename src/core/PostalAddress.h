// A postal address in its parts. The book stores an address as text, as the imports write it: a
// kind marker ("Home: ", "Office: "), then its parts one per line (street lines, locality,
// region, postcode, country; an empty part inside keeps its empty line). People also type
// addresses of any shape. One parser reads every such text into parts, and one writer makes the
// stored text of parts; a text read and not changed is written back exactly as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbly {

enum class PostalKind { None, Home, Office };

struct PostalAddress {
    PostalKind kind = PostalKind::None;
    std::vector<std::string> streets;  // UTF-8, the lines before the locality
    std::string locality;
    std::string region;
    std::string postcode;
    std::string country;  // as written
    std::string source;   // the stored text it was read from ("" for one made of parts)

    bool operator==(const PostalAddress&) const = default;
    bool Empty() const;
};

// The kind marker of a kind ("Home: ", "Office: ", "").
std::string_view KindMarker(PostalKind kind);

// The parts of a stored address text (UTF-8, lines ending in CR LF or LF).
PostalAddress ParsePostalAddress(std::string_view utf8);

// The stored text of an address: the text it was read from when its parts are still the ones
// read from it, else the marker and the parts one per line (an empty part between two others
// keeps its line, empty parts at the end are left out).
std::string StoredAddressText(const PostalAddress& address);

}  // namespace orbly
