// The user's preferences, owned by the application and read and written directly by everyone.
// The prefix and postfix lists that shape display names live here but are stored in the
// address book file, not with the other preferences.
#pragma once

#include <string>
#include <vector>

namespace orbly {

class CSettings {
public:
    int bAutoSave = 1;  // save the address book automatically

    std::vector<std::string> arrPrefixes;   // titles compared with a name's first word
    std::vector<std::string> arrPostfixes;  // suffixes compared with a name's last word
};

}  // namespace orbly
