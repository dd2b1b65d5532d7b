#include "core/PostalFormat.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <regex>

namespace orbly {
namespace {

struct CountryFormat {
    const char* code;
    const char* format;       // %A street lines, %C locality, %S region, %Z postcode, %n line
    const char* latinFormat;  // for an address written in Latin letters, when it differs
    const char* upper;        // the fields the post wants in upper case
    const char* postcode;     // the pattern of a postcode
    const char* names;        // the country's names, '|' between them
};

constexpr CountryFormat kFormats[] = {
#include "PostalFormatData.inc"
};

// Where a country has no format of its own.
constexpr const char* kDefaultFormat = "%N%n%O%n%A%n%C";

// A text folded for comparing names: ASCII letters in lower case, dots and spaces left out.
std::string Folded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '.' || c == ' ' || c == '-') {
            continue;
        }
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

const std::map<std::string, const CountryFormat*>& Names() {
    static const auto names = [] {
        std::map<std::string, const CountryFormat*> map;
        for (const CountryFormat& f : kFormats) {
            std::string_view all = f.names;
            while (!all.empty()) {
                const auto bar = all.find('|');
                map.emplace(Folded(all.substr(0, bar)), &f);
                all = bar == std::string_view::npos ? std::string_view() : all.substr(bar + 1);
            }
        }
        return map;
    }();
    return names;
}

const CountryFormat* ByCode(std::string_view code) {
    for (const CountryFormat& f : kFormats) {
        if (code == f.code) {
            return &f;
        }
    }
    return nullptr;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool IsLatin(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xE0) {
            return false;  // beyond U+07FF: not a Latin letter
        }
        if (c > 0xC9) {
            return false;  // U+0280 and up: Greek, Cyrillic...
        }
    }
    return true;
}

// Upper case for ASCII, Latin-1 and Latin Extended-A letters; other characters stay.
std::string Upper(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            auto next = static_cast<unsigned char>(text[++i]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) {
                next = static_cast<unsigned char>(next - 0x20);  // à-þ to À-Þ, not ÷
            }
            out += static_cast<char>(c);
            out += static_cast<char>(next);
        } else if ((c == 0xC4 || c == 0xC5) && i + 1 < text.size()) {
            auto next = static_cast<unsigned char>(text[++i]);
            const unsigned point = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
            // Latin Extended-A pairs capital, small: even capitals up to U+0137, odd from
            // U+0139 to U+0148, even again from U+014A to U+0177.
            const bool small = (point <= 0x137 && point % 2 == 1) ||
                               (point >= 0x139 && point <= 0x148 && point % 2 == 0) ||
                               (point >= 0x14A && point <= 0x177 && point % 2 == 1);
            const unsigned upper = small ? point - 1 : point;
            out += static_cast<char>(0xC0 | (upper >> 6));
            out += static_cast<char>(0x80 | (upper & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

std::string CountryNamed(std::string_view name) {
    const auto& names = Names();
    const auto it = names.find(Folded(Trimmed(name)));
    return it == names.end() ? std::string() : it->second->code;
}

std::string CountryCode(std::string_view nameOrCode) {
    const std::string text = Trimmed(nameOrCode);
    if (text.size() == 2 && ByCode(text) != nullptr) {
        return text;
    }
    return CountryNamed(text);
}

bool LooksLikePostcode(std::string_view text, std::string_view country) {
    const std::string code = Trimmed(text);
    if (code.empty() || code.size() > 10 ||
        std::none_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    if (const CountryFormat* f = ByCode(country); f != nullptr && *f->postcode != '\0') {
        // Each country's pattern is compiled once: a full book's labels ask thousands of times.
        static std::mutex guard;
        static std::map<const CountryFormat*, std::regex> compiled;
        const std::lock_guard<std::mutex> lock(guard);
        auto it = compiled.find(f);
        if (it == compiled.end()) {
            it = compiled.emplace(f, std::regex(f->postcode, std::regex::icase)).first;
        }
        return std::regex_match(code, it->second);
    }
    // Any country's: digits, capital letters and hyphens, with more digits than letters, or
    // two such words that each hold a digit (SW1A 2AA, K1A 0B1; never "IL 62701").
    int digits = 0, letters = 0;
    bool wordHasDigit = false, everyWordHasDigit = true;
    for (const char c : code) {
        if (c >= '0' && c <= '9') {
            ++digits;
            wordHasDigit = true;
        } else if (c >= 'A' && c <= 'Z') {
            ++letters;
        } else if (c == ' ') {
            everyWordHasDigit = everyWordHasDigit && wordHasDigit;
            wordHasDigit = false;
        } else if (c != '-') {
            return false;
        }
    }
    everyWordHasDigit = everyWordHasDigit && wordHasDigit;
    return everyWordHasDigit && digits >= 3 &&
           (digits >= letters || code.find(' ') != std::string::npos);
}

std::string LocaleCountry() {
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string locale = value;
        const auto underscore = locale.find('_');
        if (underscore == std::string::npos || underscore + 3 > locale.size()) {
            return {};
        }
        const std::string code = locale.substr(underscore + 1, 2);
        return ByCode(code) != nullptr ? code : std::string();
    }
    return {};
}

std::vector<std::string> PostalLines(const PostalAddress& address, std::string_view senderCountry) {
    const std::string sender = CountryCode(senderCountry);
    std::string destination = CountryCode(address.country);
    if (destination.empty() && address.country.empty()) {
        destination = sender;  // no country written: mail inside the sender's country
    }
    const CountryFormat* f = ByCode(destination);
    if (f == nullptr) {
        // Neither the destination nor the sender's country known: the lines as written, without
        // the kind marker and the empty lines.
        std::vector<std::string> lines;
        std::string_view text = address.source;
        text.remove_prefix(std::min(text.size(), KindMarker(address.kind).size()));
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            if (std::string kept = Trimmed(line); !kept.empty()) {
                lines.push_back(std::move(kept));
            }
            start = end + 1;
        }
        if (!address.source.empty()) {
            return lines;
        }
    }
    std::string format = f != nullptr && *f->format != '\0' ? f->format : kDefaultFormat;
    bool latin = IsLatin(address.locality) && IsLatin(address.region);
    for (const std::string& street : address.streets) {
        latin = latin && IsLatin(street);
    }
    if (f != nullptr && *f->latinFormat != '\0' && latin) {
        format = f->latinFormat;
    }
    const std::string upper = f != nullptr ? f->upper : "";
    // Parts the format has no place for still reach paper: the locality after the street, the
    // postcode after the locality.
    if (format.find("%C") == std::string::npos && !address.locality.empty()) {
        const auto at = format.find("%A");
        format.insert(at == std::string::npos ? format.size() : at + 2, "%n%C");
    }
    if (format.find("%Z") == std::string::npos && !address.postcode.empty()) {
        const auto at = format.find("%C");
        format.insert(at == std::string::npos ? format.size() : at + 2, " %Z");
    }

    std::vector<std::string> streets;
    for (const std::string& street : address.streets) {
        if (std::string text = Trimmed(street); !text.empty()) {
            streets.push_back(upper.find('A') != std::string::npos ? Upper(text) : text);
        }
    }
    const auto value = [&](char field) -> std::string {
        std::string text;
        switch (field) {
            case 'A':
                return streets.empty() ? std::string() : streets.back();
            case 'C':
                text = address.locality;
                break;
            case 'S':
                text = address.region;
                break;
            case 'Z':
                text = address.postcode;
                break;
            default:
                return {};
        }
        text = Trimmed(text);
        return upper.find(field) != std::string::npos ? Upper(text) : text;
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= format.size()) {
        const std::size_t end = std::min(format.find("%n", start), format.size());
        const std::string_view line(format.data() + start, end - start);
        start = end + 2;
        if (line.find("%A") != std::string_view::npos && !streets.empty()) {
            // The street lines but the last go before the line that holds the street.
            lines.insert(lines.end(), streets.begin(), streets.end() - 1);
        }
        // Literals between fields go only between two that are written; one before the
        // line's first field ("CH-", "〒") only with that field.
        std::string out, pending;
        bool fieldSeen = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '%' && i + 1 < line.size()) {
                const std::string text = value(line[++i]);
                if (!text.empty()) {
                    out += (!out.empty() || !fieldSeen ? pending : std::string()) + text;
                }
                pending.clear();
                fieldSeen = true;
            } else {
                pending += line[i];
            }
        }
        if (!Trimmed(out).empty()) {
            lines.push_back(Trimmed(out));
        }
    }
    if (!address.country.empty() && destination != sender) {
        lines.push_back(Upper(Trimmed(address.country)));
    }
    return lines;
}

std::vector<std::string> PostalLines(std::string_view storedUtf8, std::string_view senderCountry) {
    return PostalLines(ParsePostalAddress(storedUtf8), senderCountry);
}

}  // namespace orbly
