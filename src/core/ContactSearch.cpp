/*
 * Splits the typed text into folded words and tests them against a folded copy of the book's
 * texts. CSearchIndex::Build makes that copy, one entry per contact or group, and Find runs
 * CContactFilter::Matches over the entries. The copy does not follow later changes to the book,
 * and Find does not check Built(), so after Invalidate the caller has to build again before
 * searching.
 */
#include "core/ContactSearch.h"

#include <algorithm>

#include "core/OBDoc.h"
#include "core/TextCompare.h"

namespace orbly {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A word that reads as (part of) a telephone number: digits and the punctuation numbers are
// written with, at least one digit.
bool IsNumberWord(std::string_view word) {
    // Requiring a digit keeps words such as "-" out, whose digits would be empty.
    return std::any_of(word.begin(), word.end(), IsDigit) &&
           std::all_of(word.begin(), word.end(), [](char c) {
               return IsDigit(c) || std::string_view("+-()./").find(c) != std::string_view::npos;
           });
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
    return digits;
}

// The newline closes each value, so a word cannot match across the end of one value and the start
// of the next.
void AppendFolded(std::string& out, const StoredText& text) {
    if (!text.empty()) {
        AppendSearchFolded(out, text.Bytes());
        out += '\n';
    }
}

}  // namespace

// For " anna 06-12" the first round finds start 1 and end 5; the second finds start 6 and no blank
// after it, so the end becomes the size, 11. A number typed with a blank becomes two words, each
// looked up by itself.
CContactFilter::CContactFilter(std::string_view typedUtf8) {
    std::size_t pos = 0;
    while (pos < typedUtf8.size()) {
        const std::size_t start = typedUtf8.find_first_not_of(" \t\r\n", pos);
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = typedUtf8.find_first_of(" \t\r\n", start);
        if (end == std::string_view::npos) {
            end = typedUtf8.size();
        }
        const std::string_view word = typedUtf8.substr(start, end - start);
        m_words.push_back({SearchFolded(word), IsNumberWord(word) ? DigitsOf(word) : ""});
        pos = end;
    }
}

// Without words all_of is true, so each entry matches. The digits must be tested for being empty,
// because an empty text is found in any other.
bool CContactFilter::Matches(std::string_view folded, std::string_view digits) const {
    return std::all_of(m_words.begin(), m_words.end(), [&](const Word& word) {
        return folded.find(word.folded) != std::string_view::npos ||
               (!word.digits.empty() && digits.find(word.digits) != std::string_view::npos);
    });
}

std::string CSearchIndex::FoldedTexts(const CData& contact) {
    std::string out;
    out.reserve(256);
    AppendFolded(out, contact.GetName());
    for (const CStringList* values :
         {&contact.GetPhoneArr(), &contact.GetFaxArr(), &contact.GetEmailArr(),
          &contact.GetURLArr(), &contact.GetAddressArr()}) {
        for (const StoredText& value : *values) {
            AppendFolded(out, value);
        }
    }
    AppendFolded(out, contact.GetNotes());
    return out;
}

// With the line breaks, "12" and "34" as two numbers are not found by typing "1234".
std::string CSearchIndex::NumberDigits(const CData& contact) {
    std::string out;
    for (const CStringList* values : {&contact.GetPhoneArr(), &contact.GetFaxArr()}) {
        for (const StoredText& value : *values) {
            out += DigitsOf(value.Bytes());
            out += '\n';
        }
    }
    return out;
}

void CSearchIndex::Build(const COBDoc& doc) {
    m_entries.clear();
    m_entries.reserve(doc.Contacts().Count() + doc.Groups().Count());
    doc.Contacts().Walk([this](std::uint32_t id, const CData& contact) {
        m_entries.push_back({id, false, FoldedTexts(contact), NumberDigits(contact)});
    });
    // Groups get no digits, so a number word must occur in the folded name itself.
    doc.Groups().Walk([this](std::uint32_t id, const CGroup& group) {
        m_entries.push_back({id, true, SearchFolded(group.strName.Bytes()), {}});
    });
    m_built = true;
}

SearchResult CSearchIndex::Find(const CContactFilter& filter) const {
    SearchResult result;
    for (const Entry& entry : m_entries) {
        if (filter.Matches(entry.folded, entry.digits)) {
            (entry.group ? result.groups : result.contacts).insert(entry.id);
        }
    }
    return result;
}

}  // namespace orbly
