#include "sync/Netrc.h"

#include <sstream>
#include <vector>

namespace orbly::sync {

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
    const auto matches = [&] { return inEntry && password && (login.empty() || login == user); };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "machine" || word == "default") {
            if (matches()) {
                return password;
            }
            inEntry = word == "default" || (i + 1 < words.size() && words[i + 1] == host);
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

std::string UrlHost(const std::string& url) {
    std::string rest = url.substr(url.find("://") == std::string::npos ? 0 : url.find("://") + 3);
    rest = rest.substr(0, rest.find('/'));
    if (const auto at = rest.rfind('@'); at != std::string::npos) {
        rest = rest.substr(at + 1);
    }
    if (!rest.empty() && rest.front() == '[') {
        return rest.substr(1, rest.find(']') - 1);
    }
    return rest.substr(0, rest.find(':'));
}

}  // namespace orbly::sync
