// The search above the directory: which contacts and groups the typed words find.
//
// A contact is found when every typed word is in its name, one of its numbers, email or web
// addresses or postal addresses, or its notes; letters compare by their base letters with case
// ignored ("elo" finds "Élodie", in either stored encoding). A word made of digits and the
// punctuation of telephone numbers is also looked for among each number's digits alone, so
// "5551234" and "555-1234" both find "(555) 123-4567". A group is found when every word is in
// its name.
//
// The book's texts are folded once into an index; each keystroke then only scans the index.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orbly {

class CData;
class COBDoc;

// The typed words, folded as the index is.
class CContactFilter {
public:
    explicit CContactFilter(std::string_view typedUtf8);
    // No words: the filter finds everything.
    bool Empty() const { return m_words.empty(); }

    // Whether every word is in `folded` (or, for a number, in `digits`): the texts as
    // CSearchIndex keeps them.
    bool Matches(std::string_view folded, std::string_view digits) const;

private:
    struct Word {
        std::string folded;
        std::string digits;  // set when the word is a number
    };
    std::vector<Word> m_words;
};

// What a search found.
struct SearchResult {
    std::unordered_set<std::uint32_t> contacts;
    std::unordered_set<std::uint32_t> groups;  // groups found by their own name
};

class CSearchIndex {
public:
    // Folds every contact's and group's texts.
    void Build(const COBDoc& doc);
    void Clear() { m_entries.clear(); }
    bool Built() const { return m_built; }
    void Invalidate() { m_built = false; }

    SearchResult Find(const CContactFilter& filter) const;

    // One contact's searchable texts, folded: its values separated by new lines.
    static std::string FoldedTexts(const CData& contact);
    // The digits of its voice and fax numbers, one number per line.
    static std::string NumberDigits(const CData& contact);

private:
    struct Entry {
        std::uint32_t id;
        bool group;
        std::string folded;
        std::string digits;
    };
    std::vector<Entry> m_entries;
    bool m_built = false;
};

}  // namespace orbly
