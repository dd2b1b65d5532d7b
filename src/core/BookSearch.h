// The Find dialog's search: an index of every contact in alphabetical order of display names,
// and a position in it. Each Find Next tests the contacts from the position on and stops at the
// first whose chosen field contains the text, ignoring letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbly {

class COBDoc;

// The field searched, in the order of the dialog's radio buttons (nFindIn).
enum class FindField { Name = 0, Phone = 1, Fax = 2, Email = 3, Notes = 4, Url = 5, Address = 6 };

class CBookSearch {
public:
    // Every contact once, sorted by display name ignoring case; equal names keep book order.
    void PrepareSearchIndex(const COBDoc& doc);
    // Back to the first contact.
    void StartSearch() { m_position = 0; }
    void CloseSearch() { m_position = 0; }
    // Back to the first contact when the position lies beyond the index (the book shrank).
    void ContinueSearch();

    // The next contact from the position whose field contains `text`; the position moves just
    // behind it. In a list field the first matching value moves to the front of its list (the
    // book is not marked modified). Nothing when no contact up to the end matches: the next
    // search starts over.
    std::optional<std::uint32_t> FindNext(COBDoc& doc, FindField field, const std::string& text);

    const std::vector<std::uint32_t>& Index() const { return m_index; }
    std::size_t Position() const { return m_position; }

private:
    std::vector<std::uint32_t> m_index;
    std::size_t m_position = 0;
};

}  // namespace orbly
