#include "sync/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace orbly::sync {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// scheme://host[:port] of an absolute URL; "" when it is not one.
std::string OriginOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        return {};
    }
    const auto path = url.find('/', scheme + 3);
    return url.substr(0, path);
}

std::string HostOf(const std::string& origin) {
    std::string host = origin.substr(origin.find("://") + 3);
    if (const auto at = host.rfind('@'); at != std::string::npos) {
        host = host.substr(at + 1);
    }
    if (!host.empty() && host.front() == '[') {
        return host.substr(1, host.find(']') - 1);
    }
    return host.substr(0, host.find(':'));
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
    const std::string line(data, size * count);
    if (const auto colon = line.find(':'); colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        value.erase(value.find_last_not_of(" \t\r\n") + 1);
        (*static_cast<std::map<std::string, std::string>*>(user))[Lower(line.substr(0, colon))] =
            value;
    }
    return size * count;
}

}  // namespace

bool IsAllowedUrl(const std::string& url, bool allowInsecure) {
    const std::string origin = Lower(OriginOf(url));
    if (origin.starts_with("https://")) {
        return true;
    }
    if (!origin.starts_with("http://")) {
        return false;
    }
    const std::string host = HostOf(origin);
    return allowInsecure || host == "localhost" || host == "::1" || host.starts_with("127.");
}

void CheckServerUrl(const std::string& url, bool allowInsecure) {
    if (OriginOf(url).empty() || !IsAllowedUrl(url, allowInsecure)) {
        throw SyncError("The server address " + url +
                        " is not an https:// address (plain http:// is used only on this "
                        "machine, unless you allow it).");
    }
}

CHttpClient::CHttpClient(Account account)
    : m_account(std::move(account)), m_origin(OriginOf(m_account.url)) {
    CheckServerUrl(m_account.url, m_account.allowInsecure);
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_curl = curl_easy_init();
}

CHttpClient::~CHttpClient() {
    curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

std::string CHttpClient::Absolute(const std::string& path) const {
    if (!OriginOf(path).empty()) {
        return path;
    }
    return m_origin + (path.starts_with('/') ? "" : "/") + path;
}

HttpResponse CHttpClient::Request(const std::string& method, const std::string& url,
                                  const std::string& body,
                                  const std::map<std::string, std::string>& headers) {
    const std::string target = Absolute(url);
    // Never follow an answer to another server with the password.
    if (OriginOf(target) != m_origin) {
        throw SyncError("The server sent Orbly to another server (" + OriginOf(target) +
                        "); nothing was sent there.");
    }
    CURL* curl = static_cast<CURL*>(m_curl);
    curl_easy_reset(curl);
    HttpResponse response;
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) {
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    list = curl_slist_append(list, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, target.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    if (!body.empty() || method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_account.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_account.password.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 300L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    ++m_requests;
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(list);
    if (code != CURLE_OK) {
        throw SyncError("The address book server " + m_origin +
                        " could not be reached: " + curl_easy_strerror(code) + ".");
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (response.status == 401) {
        throw LoginRefused("The server " + m_origin + " did not accept the user name " +
                           m_account.user + " with this password.");
    }
    return response;
}

}  // namespace orbly::sync
