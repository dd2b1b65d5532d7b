/*
 * Converts between a stored number, whose last word may be a label, and the pair of number and
 * label. One table holds each label's stored word and vCard type, and all three functions search
 * it, so a new label needs an entry there. NumberLabel::None has no entry and so falls through
 * every search.
 */
#include "core/NumberLabel.h"

#include <array>

#include "core/TextCompare.h"

namespace orbly {
namespace {

struct LabelWord {
    NumberLabel label;
    std::string_view word;
    std::string_view vcardType;
};

constexpr std::array<LabelWord, 4> kLabels = {{
    {NumberLabel::Work, "Work", "work"},
    {NumberLabel::Home, "Home", "home"},
    {NumberLabel::Cellular, "Cellular", "cell"},
    {NumberLabel::Pager, "Pager", "pager"},
}};

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

LabelledNumber SplitNumberLabel(std::string_view stored) {
    const std::string_view text = TrimEnd(stored);
    // "555 0100 work " is trimmed, then cut at its last blank into "555 0100" and "work", which
    // matches Work. A lone "Work" has no blank and stays a number, as does a label word with only
    // blanks before it.
    const auto blank = text.find_last_of(" \t");
    if (blank != std::string_view::npos) {
        const std::string_view last = text.substr(blank + 1);
        const std::string_view number = TrimEnd(text.substr(0, blank));
        for (const LabelWord& entry : kLabels) {
            if (!number.empty() && EqualsNoCase(last, entry.word)) {
                return {std::string(number), entry.label};
            }
        }
    }
    return {std::string(text), NumberLabel::None};
}

std::string WithNumberLabel(std::string_view number, NumberLabel label) {
    std::string stored(TrimEnd(number));
    for (const LabelWord& entry : kLabels) {
        // An empty number stays empty whatever the label, so no stored value consists of a label
        // alone.
        if (entry.label == label && !stored.empty()) {
            stored.append(" ").append(entry.word);
        }
    }
    return stored;
}

std::string_view VcardTypeOf(NumberLabel label) {
    for (const LabelWord& entry : kLabels) {
        if (entry.label == label) {
            return entry.vcardType;
        }
    }
    return "";
}

}  // namespace orbly
