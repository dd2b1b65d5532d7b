/*
 * Turns a paper name or a typed size into a rectangle in twips with its corner at (0, 0). A name
 * is folded to lower case and looked up in the table first; only then is it read as millimetres.
 * The default paper takes the same path, with a name chosen from the locale.
 */
#include "print/Papers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orbly::print {
namespace {

struct Paper {
    // Lower case, since only the name asked for is folded.
    const char* name;
    double widthMm;
    double heightMm;
};

// Envelopes are listed wider than high: they go through the printer so.
constexpr Paper kPapers[] = {
    {"a3", 297, 420},         {"a4", 210, 297},        {"a5", 148, 210},
    {"letter", 215.9, 279.4}, {"legal", 215.9, 355.6}, {"executive", 184.15, 266.7},
    {"dl", 220, 110},         {"c5", 229, 162},        {"c6", 162, 114},
    {"10", 241.3, 104.775},   {"#10", 241.3, 104.775}, {"monarch", 190.5, 98.425},
};

TwipRect Millimetres(double width, double height) {
    constexpr double kTwipsPerMm = kTwipsPerInch / 25.4;
    // Rounded to the nearest twip: A4's 210 by 297 mm become 11906 by 16838.
    return {0, 0, static_cast<int>(std::lround(width * kTwipsPerMm)),
            static_cast<int>(std::lround(height * kTwipsPerMm))};
}

}  // namespace

std::optional<TwipRect> PaperByName(std::string_view name) {
    std::string folded;
    for (const char c : name) {
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Paper& paper : kPapers) {
        if (folded == paper.name) {
            return Millimetres(paper.widthMm, paper.heightMm);
        }
    }
    // "210x99mm"
    if (folded.size() > 2 && folded.ends_with("mm")) {
        const std::string_view size = std::string_view(folded).substr(0, folded.size() - 2);
        const auto x = size.find('x');
        double width = 0;
        double height = 0;
        // Each number must use up its whole part, so "210x99mm" gives 210 and 99 while "210x99 mm"
        // is refused. A missing number leaves its 0, which the lower limit of 20 rejects.
        if (x != std::string_view::npos &&
            std::from_chars(size.data(), size.data() + x, width).ptr == size.data() + x &&
            std::from_chars(size.data() + x + 1, size.data() + size.size(), height).ptr ==
                size.data() + size.size() &&
            width >= 20 && height >= 20 && width <= 2000 && height <= 2000) {
            return Millimetres(width, height);
        }
    }
    return std::nullopt;
}

bool LocalePrefersLetter() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides alone: LC_ALL=C gives A4 even when LANG is
        // en_US.
        if (value != nullptr && *value != '\0') {
            const std::string locale(value);
            return locale.find("_US") != std::string::npos ||
                   locale.find("_CA") != std::string::npos;
        }
    }
    return false;
}

TwipRect DefaultPaper() {
    // Both names must stay in kPapers, as the result is dereferenced unchecked.
    return *PaperByName(LocalePrefersLetter() ? "letter" : "a4");
}

}  // namespace orbly::print
