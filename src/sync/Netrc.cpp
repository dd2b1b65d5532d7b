/*
 * Splits the netrc text at white space and walks the words once, returning the password of the
 * first entry that fits both host and user. An entry is judged only when the next entry or the end
 * closes it, so its login and password may stand in either order.
 */
#include "sync/Netrc.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace orbly::sync {
namespace {

bool SameHost(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<std::string> NetrcPassword(const std::string& netrcText, const std::string& host,
                                         const std::string& user) {
    std::istringstream in(netrcText);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    bool inEntry = false;
    std::string login;
    std::optional<std::string> password;
    // An entry without a login fits any user; one without a password never matches, and the search
    // goes on.
    const auto matches = [&] { return inEntry && password && (login.empty() || login == user); };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "machine" || word == "default") {
            if (matches()) {
                return password;
            }
            inEntry = word == "default" || (i + 1 < words.size() && SameHost(words[i + 1], host));
            // Steps over the host name, so that a machine called "login" is not taken for a
            // keyword.
            if (word == "machine") {
                ++i;
            }
            login.clear();
            password.reset();
        } else if (word == "login" && i + 1 < words.size()) {
            login = words[++i];
        } else if (word == "password" && i + 1 < words.size()) {
            password = words[++i];
        } else if (word == "macdef") {
            break;  // macros run to the end of their paragraph; nothing after is needed
        }
    }
    return matches() ? password : std::nullopt;
}

}  // namespace orbly::sync
