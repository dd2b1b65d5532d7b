// The password of a server in a ~/.netrc file, the way ftp and curl read it: "machine HOST login
// USER password SECRET" entries, then an optional "default" entry.
#pragma once

#include <optional>
#include <string>

namespace orbly::platform {

// `host` as ParseUrl gives it (the netrc's machine names are compared ignoring case).
std::optional<std::string> NetrcPassword(const std::string& netrcText, const std::string& host,
                                         const std::string& user);

struct NetrcLogin {
    std::string login;
    std::string password;
};
// The login of the entry that names exactly this machine; never the "default" entry, which
// would hand its password to any server.
std::optional<NetrcLogin> NetrcMachineLogin(const std::string& netrcText, const std::string& host);

// The text of the user's ~/.netrc; "" when there is none.
std::string ReadUserNetrc();

}  // namespace orbly::platform
