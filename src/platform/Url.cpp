/*
 * Parses addresses with libcurl and copies the parts into a Url. ParseUrl and ResolveUrl load a
 * handle and both finish in Read, so their results are normalised alike, and the handle is freed
 * on every return. IsLoopbackHost expects a host in the form Read produces, in lower case and
 * without brackets.
 */
#include "platform/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <memory>

namespace orbly::platform {
namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlFree>;

std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || text == nullptr) {
        return std::nullopt;
    }
    std::string value(text);
    // libcurl allocated the text, so it is copied and then released with curl_free.
    curl_free(text);
    return value;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::optional<Url> Read(CURLU* handle) {
    Url url;
    const auto scheme = Part(handle, CURLUPART_SCHEME);
    const auto host = Part(handle, CURLUPART_HOST);
    // The flag fills in the scheme's own port, 443 for https, when the address names none.
    const auto port = Part(handle, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    const auto path = Part(handle, CURLUPART_PATH);
    const auto text = Part(handle, CURLUPART_URL);
    if (!scheme || !host || !port || !path || !text || host->empty()) {
        return std::nullopt;
    }
    url.scheme = Lower(*scheme);
    url.host = Lower(*host);
    if (url.host.size() > 2 && url.host.front() == '[' && url.host.back() == ']') {
        // "[::1]" becomes "::1", the form inet_pton accepts.
        url.host = url.host.substr(1, url.host.size() - 2);
    }
    url.port = *port;
    url.path = path->empty() ? "/" : *path;
    if (const auto query = Part(handle, CURLUPART_QUERY)) {
        url.path += "?" + *query;
    }
    url.text = *text;
    return url;
}

}  // namespace

std::string Url::Origin() const {
    // Only an IPv6 host contains a colon; it needs its brackets back so that the port stays
    // distinguishable.
    const bool v6 = host.find(':') != std::string::npos;
    return scheme + "://" + (v6 ? "[" + host + "]" : host) + ":" + port;
}

std::optional<Url> ParseUrl(const std::string& text) {
    const UrlHandle handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return Read(handle.get());
}

std::optional<Url> ResolveUrl(const std::string& base, const std::string& reference) {
    const UrlHandle handle(curl_url());
    // Setting a second URL on a loaded handle resolves it against the first: path "/x/y" with
    // reference "z" gives "/x/z".
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(handle.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return Read(handle.get());
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost") {
        return true;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6);
    }
    in_addr v4{};
    // In host order the first octet is the top byte: 0x7F000001 >> 24 is 127. Text that is no
    // address at all gives false.
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

}  // namespace orbly::platform
