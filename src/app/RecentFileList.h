// The File menu's list of the last four address books, kept in the per-user store.
#pragma once

#include <string>
#include <vector>

#include "platform/Profile.h"

namespace orbly::app {

class CRecentFileList {
public:
    static constexpr std::size_t kSize = 4;

    // Puts the path first; an entry already listed moves up, the fifth one drops off.
    void Add(const std::string& path);
    void Remove(std::size_t index);
    const std::vector<std::string>& Items() const { return m_items; }
    // "&1 /home/anna/Friends.adr"
    std::string MenuText(std::size_t index) const;

    void Load(const platform::CProfile& profile);
    void Save(platform::CProfile& profile) const;

private:
    std::vector<std::string> m_items;
};

}  // namespace orbly::app
