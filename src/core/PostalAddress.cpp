#include "core/PostalAddress.h"

#include <algorithm>

#include "core/PostalFormat.h"

namespace orbly {
namespace {

constexpr std::string_view kHome = "Home: ";
constexpr std::string_view kOffice = "Office: ";

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(Trimmed(line));
        start = end + 1;
    }
    return lines;
}

// A region written as a code: "IL", "NSW", "MI"; or nothing at all (the import's empty line).
bool IsRegionCode(const std::string& line) {
    if (line.size() > 3) {
        return false;
    }
    for (const char c : line) {
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

// A line with a postcode in it: the postcode alone, "75002 Paris", "Paris 75002",
// "Springfield, IL 62701", "1234 AB Amsterdam". True when one was found; the parts are set.
bool ReadPlaceLine(const std::string& line, const std::string& country, PostalAddress& address) {
    if (LooksLikePostcode(line, country)) {
        address.postcode = line;
        return true;
    }
    std::vector<std::string> words;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) {
            words.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    const auto join = [&words](std::size_t from, std::size_t to) {
        std::string text;
        for (std::size_t i = from; i < to; ++i) {
            text += (text.empty() ? "" : " ") + words[i];
        }
        return text;
    };
    for (const std::size_t n : {std::size_t{2}, std::size_t{1}}) {
        if (words.size() <= n) {
            continue;
        }
        // The postcode first ("75002 Paris", "CH-8001 Zürich" left as written).
        if (const std::string code = join(0, n); LooksLikePostcode(code, country)) {
            address.postcode = code;
            address.locality = join(n, words.size());
            return true;
        }
        // The postcode last, with a region code before it ("Springfield, IL 62701").
        if (const std::string code = join(words.size() - n, words.size());
            LooksLikePostcode(code, country)) {
            address.postcode = code;
            std::size_t end = words.size() - n;
            if (end >= 2 && IsRegionCode(words[end - 1])) {
                address.region = words[end - 1];
                --end;
            }
            std::string place = join(0, end);
            while (!place.empty() && (place.back() == ',' || place.back() == ' ')) {
                place.pop_back();
            }
            if (const auto comma = place.rfind(", ");
                comma != std::string::npos && address.region.empty()) {
                address.region = place.substr(comma + 2);
                place.erase(comma);
            }
            address.locality = place;
            return true;
        }
    }
    return false;
}

}  // namespace

bool PostalAddress::Empty() const {
    for (const std::string& street : streets) {
        if (!street.empty()) {
            return false;
        }
    }
    return locality.empty() && region.empty() && postcode.empty() && country.empty();
}

std::string_view KindMarker(PostalKind kind) {
    switch (kind) {
        case PostalKind::Home:
            return kHome;
        case PostalKind::Office:
            return kOffice;
        case PostalKind::None:
            break;
    }
    return {};
}

PostalAddress ParsePostalAddress(std::string_view utf8) {
    PostalAddress address;
    address.source = std::string(utf8);
    std::string_view text = utf8;
    if (text.starts_with(kHome)) {
        address.kind = PostalKind::Home;
        text.remove_prefix(kHome.size());
    } else if (text.starts_with(kOffice)) {
        address.kind = PostalKind::Office;
        text.remove_prefix(kOffice.size());
    }
    std::vector<std::string> lines = LinesOf(text);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    // The country: a name on the last line, or a country's code there ("DE") below a line with
    // a postcode in it (a region's code, "IL", stands above the postcode instead).
    const auto codeBelowPostcode = [&lines] {
        if (lines.size() < 3 || CountryCode(lines.back()) != lines.back()) {
            return false;
        }
        PostalAddress probe;
        return ReadPlaceLine(lines[lines.size() - 2], lines.back(), probe);
    };
    if (lines.size() >= 2 && (!CountryNamed(lines.back()).empty() || codeBelowPostcode())) {
        address.country = lines.back();
        lines.pop_back();
        while (!lines.empty() && lines.back().empty()) {
            lines.pop_back();
        }
    }
    const std::string country = CountryCode(address.country);
    // The place: the last line with a postcode in it, or the postcode alone on the line before
    // it ("75002" above "Paris"); never the first line, the street's, nor a street line above
    // (a house number looks like a postcode).
    std::size_t place = 0;
    if (lines.size() >= 2 && ReadPlaceLine(lines.back(), country, address)) {
        place = lines.size() - 1;
    } else if (lines.size() >= 3 && LooksLikePostcode(lines[lines.size() - 2], country)) {
        address.postcode = lines[lines.size() - 2];
        address.locality = lines.back();
        place = lines.size() - 2;
    }
    std::size_t streetsEnd = lines.size();
    if (place != 0) {
        streetsEnd = place;
        if (address.locality.empty() && place >= 2) {
            // The postcode on a line of its own: the locality before it, and between them a
            // region ("IL") or the empty line an import keeps for a region it did not have.
            if (place >= 3 && IsRegionCode(lines[place - 1])) {
                address.region = lines[place - 1];
                address.locality = lines[place - 2];
                streetsEnd = place - 2;
            } else {
                address.locality = lines[place - 1];
                streetsEnd = place - 1;
            }
        }

    } else if (lines.size() >= 2) {
        address.locality = lines.back();
        streetsEnd = lines.size() - 1;
    }
    address.streets.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(streetsEnd));
    while (!address.streets.empty() && address.streets.back().empty()) {
        address.streets.pop_back();
    }
    return address;
}

std::string StoredAddressText(const PostalAddress& address) {
    if (!address.source.empty() && ParsePostalAddress(address.source) == address) {
        return address.source;
    }
    std::vector<std::string> lines = address.streets;
    lines.insert(lines.end(),
                 {address.locality, address.region, address.postcode, address.country});
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    std::string text(KindMarker(address.kind));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i ? "\r\n" : "") + lines[i];
    }
    return text;
}

}  // namespace orbly
