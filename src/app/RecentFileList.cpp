/*
 * Keeps the recently used address books, newest first, without duplicates and never more than
 * kSize. Load and Save map the list to numbered profile entries, File1 for the first, and MenuText
 * turns an entry into its menu label.
 */
#include "app/RecentFileList.h"

#include <algorithm>

namespace orbly::app {
namespace {

constexpr const char* kSection = "Recent File List";

std::string Key(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

}  // namespace

void CRecentFileList::Add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Taking the old entry out first makes a reopened book move up instead of appearing twice.
    std::erase(m_items, path);
    m_items.insert(m_items.begin(), path);
    if (m_items.size() > kSize) {
        m_items.resize(kSize);
    }
}

void CRecentFileList::Remove(std::size_t index) {
    // An index outside the list is ignored here, whereas MenuText throws for one.
    if (index < m_items.size()) {
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::string CRecentFileList::MenuText(std::size_t index) const {
    // '&' in a path would make a mnemonic: doubled, it shows as itself.
    std::string shown;
    for (const char c : m_items.at(index)) {
        shown += c;
        if (c == '&') {
            shown += '&';
        }
    }
    return "&" + std::to_string(index + 1) + " " + shown;
}

void CRecentFileList::Load(const platform::CProfile& profile) {
    m_items.clear();
    for (std::size_t i = 0; i < kSize; ++i) {
        const std::string path = profile.GetProfileString(kSection, Key(i), "");
        // Blank slots and repeats are skipped, so the loaded list has no gaps.
        if (!path.empty() && std::find(m_items.begin(), m_items.end(), path) == m_items.end()) {
            m_items.push_back(path);
        }
    }
}

void CRecentFileList::Save(platform::CProfile& profile) const {
    for (std::size_t i = 0; i < kSize; ++i) {
        // Slots past the end are written blank; otherwise removed books would come back at the
        // next Load.
        profile.WriteProfileString(kSection, Key(i), i < m_items.size() ? m_items[i] : "");
    }
}

}  // namespace orbly::app
