/*
 * Looks up logins in netrc text by splitting it at white space and walking the words, so line
 * breaks carry no meaning. NetrcPassword needs host and user and may fall to a default entry;
 * NetrcMachineLogin takes the first entry for the host alone. ReadUserNetrc supplies the text, and
 * both lookups stop at a macdef.
 */
#include "platform/Netrc.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace orbly::platform {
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
    // An entry is judged only once it is over, because login and password may come in either
    // order. One without a login fits any user. With "machine h login bob password x machine h
    // login ann password y" and user ann, the first entry fails at the second machine and y is
    // returned at the end.
    const auto matches = [&] { return inEntry && password && (login.empty() || login == user); };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "machine" || word == "default") {
            if (matches()) {
                return password;
            }
            inEntry = word == "default" || (i + 1 < words.size() && SameHost(words[i + 1], host));
            // The host name is skipped so that a host called "login" is not taken for a keyword.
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

std::optional<NetrcLogin> NetrcMachineLogin(const std::string& netrcText, const std::string& host) {
    std::istringstream in(netrcText);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    std::optional<NetrcLogin> found;
    bool inEntry = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "machine" || word == "default") {
            if (found) {
                break;
            }
            inEntry = word == "machine" && i + 1 < words.size() && SameHost(words[i + 1], host);
            i += word == "machine" ? 1 : 0;
            // inEntry is true only while found holds a value, which the assignments below rely on.
            if (inEntry) {
                found.emplace();
            }
        } else if (word == "macdef") {
            break;
        } else if (inEntry && word == "login" && i + 1 < words.size()) {
            found->login = words[++i];
        } else if (inEntry && word == "password" && i + 1 < words.size()) {
            found->password = words[++i];
        }
    }
    return found;
}

std::string ReadUserNetrc() {
    const char* home = std::getenv("HOME");
    if (home == nullptr) {
        return {};
    }
    std::ifstream in(std::string(home) + "/.netrc", std::ios::binary);
    std::ostringstream text;
    // A file that could not be opened adds nothing, so the text stays empty.
    text << in.rdbuf();
    return text.str();
}

}  // namespace orbly::platform
