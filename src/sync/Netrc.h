// The password of a server in a ~/.netrc file, the way ftp and curl read it: "machine HOST login
// USER password SECRET" entries, then an optional "default" entry.
#pragma once

#include <optional>
#include <string>

namespace orbly::sync {

std::optional<std::string> NetrcPassword(const std::string& netrcText, const std::string& host,
                                         const std::string& user);

// The host of a URL ("dav.example.org" of "https://ann@dav.example.org:8443/ann/").
std::string UrlHost(const std::string& url);

}  // namespace orbly::sync
