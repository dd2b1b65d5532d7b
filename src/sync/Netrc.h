// The password of a server in a ~/.netrc file, the way ftp and curl read it: "machine HOST login
// USER password SECRET" entries, then an optional "default" entry.
#pragma once

#include <optional>
#include <string>

namespace orbly::sync {

// `host` as ParseUrl gives it (the netrc's machine names are compared ignoring case).
std::optional<std::string> NetrcPassword(const std::string& netrcText, const std::string& host,
                                         const std::string& user);

}  // namespace orbly::sync
