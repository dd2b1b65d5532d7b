// Web addresses as libcurl reads them. Every decision about an address (which server it names,
// whether it is this machine, which netrc entry holds its password, where a request goes) is
// made on libcurl's own parse, so no check can read an address differently from the
// connection that follows it.
#pragma once

#include <optional>
#include <string>

namespace orbly::platform {

struct Url {
    std::string scheme;  // lower case: "http", "https", "ftp"
    std::string host;    // lower case, IPv6 without brackets, IPv4 in dotted form
    std::string port;    // always given: the scheme's default when the address names none
    std::string path;    // with the query, never the fragment; "/" at least
    std::string text;    // the whole address as libcurl writes it

    // scheme://host:port, the same text for every address of one server.
    std::string Origin() const;
};

// An absolute address of a scheme libcurl knows (http, https, ftp, ...); nothing for anything
// else.
std::optional<Url> ParseUrl(const std::string& text);
// `reference` (absolute, or a path) read against the absolute address `base`.
std::optional<Url> ResolveUrl(const std::string& base, const std::string& reference);
// Whether a host is this machine: an IPv4 address in 127.0.0.0/8, ::1, or exactly "localhost".
bool IsLoopbackHost(const std::string& host);

}  // namespace orbly::platform
