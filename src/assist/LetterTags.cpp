/*
 * Turns the tag entries of the settings into rows for the tag editor, adds checked user rows and
 * writes the user rows out as file text. The rows are copies, so a change reaches neither the
 * settings nor the disk from here.
 */
#include "assist/LetterTags.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/TextCompare.h"

namespace orbly::assist {
namespace {

void AddRows(std::vector<TagRow>& rows, const std::vector<std::string>& entries, bool builtIn) {
    for (const std::string& entry : entries) {
        // An entry is the tag, a bell character and the value. Without a bell the whole entry is
        // the tag and the value is empty.
        const auto bell = entry.find('\a');
        rows.push_back({entry.substr(0, bell),
                        bell == std::string::npos ? std::string() : entry.substr(bell + 1),
                        builtIn});
    }
}

// Line breaks are dropped, not turned into blanks: "a\r\nb" becomes "ab".
std::string OneLine(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return c == '\r' || c == '\n'; }),
               text.end());
    return text;
}

}  // namespace

std::vector<TagRow> TagRows(const CSettings& settings) {
    std::vector<TagRow> rows;
    AddRows(rows, settings.BuiltInTags, true);
    AddRows(rows, settings.UserTags, false);
    return rows;
}

TagAdded AddTag(std::vector<TagRow>& rows, std::string tag, std::string value) {
    tag = OneLine(std::move(tag));
    value = OneLine(std::move(value));
    if (tag.empty() || value.empty()) {
        return TagAdded::Ignored;
    }
    for (const TagRow& row : rows) {
        // Built-in rows are compared too, so a user tag cannot repeat one of them.
        if (EqualsNoCase(row.tag, tag)) {
            return TagAdded::Duplicate;
        }
    }
    rows.push_back({std::move(tag), std::move(value), false});
    return TagAdded::Added;
}

std::string UserTagFileText(const std::vector<TagRow>& rows) {
    std::string text;
    for (const TagRow& row : rows) {
        if (!row.builtIn) {
            text += row.tag + "\r\n" + row.value + "\r\n";
        }
    }
    return text;
}

}  // namespace orbly::assist
