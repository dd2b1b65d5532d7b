/*
 * Sorts the contacts into a list of identifiers and steps through it one match at a time.
 * PrepareSearchIndex must run first, since FindNext goes by that list and an empty one gives
 * nothing. FindNext looks each identifier up in the book again, so deleted contacts are passed
 * over, while contacts added later stay out until the index is rebuilt.
 */
#include "core/BookSearch.h"

#include <algorithm>

#include "core/OBDoc.h"
#include "core/TextCompare.h"

namespace orbly {

void CBookSearch::PrepareSearchIndex(const COBDoc& doc) {
    std::vector<std::pair<std::string, std::uint32_t>> names;
    doc.Directory().LoadNamesCombo([&](const std::string& name, std::uint32_t id) {
        // A directory entry whose identifier has no contact in the book is left out of the index.
        if (doc.GetEntry(id) != nullptr) {
            names.emplace_back(name, id);
        }
    });
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return CompareForSorting(a.first, b.first) < 0;
    });
    m_index.clear();
    for (const auto& entry : names) {
        m_index.push_back(entry.second);
    }
    m_position = 0;
}

void CBookSearch::ContinueSearch() {
    // The test is > and not >=: with 3 contacts, position 3 stays, so the next search finds
    // nothing and only then goes back to 0.
    if (m_position > m_index.size()) {
        m_position = 0;
    }
}

std::optional<std::uint32_t> CBookSearch::FindNext(COBDoc& doc, FindField field,
                                                   const std::string& text) {
    // A match on the last contact leaves the position at the end: the next search reports that
    // the book is done rather than starting over unannounced.
    ContinueSearch();
    for (; m_position < m_index.size(); ++m_position) {
        const std::uint32_t id = m_index[m_position];
        CData* contact = doc.GetEntry(id);
        if (contact == nullptr) {
            continue;  // deleted since the index was built
        }
        bool found = false;
        switch (field) {
            case FindField::Name:
                found = ContainsNoCase(doc.Directory().GetDisplayName(contact->GetName()), text);
                break;
            case FindField::Notes:
                found = ContainsNoCase(contact->GetNotes().Bytes(), text);
                break;
            case FindField::Phone:
                found = contact->SearchPhone(text);
                break;
            case FindField::Fax:
                found = contact->SearchFax(text);
                break;
            case FindField::Email:
                found = contact->SearchEmail(text);
                break;
            case FindField::Url:
                found = contact->SearchURL(text);
                break;
            case FindField::Address:
                found = contact->SearchAddress(text);
                break;
        }
        if (found) {
            // The return skips the loop's own increment; without this step the next search would
            // find the same contact again.
            ++m_position;
            return id;
        }
    }
    m_position = 0;
    return std::nullopt;
}

}  // namespace orbly
