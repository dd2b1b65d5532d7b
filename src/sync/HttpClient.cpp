/*
 * Sends HTTP requests to one account's server through a single reused curl handle. The constructor
 * checks the account's address and keeps its base and origin; Request resolves each URL against
 * that base and refuses other origins before curl is given the password. While curl_easy_perform
 * runs, Collect and CollectHeader fill the response, and afterwards the failures are sorted into
 * exceptions. Since requests share the handle, one client must not run two at once.
 */
#include "sync/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/SecretMemory.h"
#include "platform/Url.h"

namespace orbly::sync {
namespace {

using platform::IsLoopbackHost;
using platform::ParseUrl;
using platform::ResolveUrl;

// The answer's body, up to a limit: past it the transfer stops.
struct Sink {
    std::string* body;
    std::size_t limit;
    // Set by Collect, so that Request can tell its own stop from a network failure.
    bool over = false;
};

// Returning fewer bytes than offered makes curl abort the transfer. The piece that would pass the
// limit is not stored: with a limit of 10 and 8 bytes held, 2 more are taken but 3 stop it.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    if (sink.body->size() + size * count > sink.limit) {
        sink.over = true;
        return 0;
    }
    sink.body->append(data, size * count);
    return size * count;
}

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char above 127 can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// curl calls this once per header line. The status line and the closing blank line have no colon
// and are skipped. Names are stored in lower case, so "ETag: "a1"" is found under "etag", quotes
// kept; a repeated header keeps its last value.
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
    const auto parsed = ParseUrl(url);
    return parsed &&
           (parsed->scheme == "https" ||
            (parsed->scheme == "http" && (allowInsecure || IsLoopbackHost(parsed->host))));
}

void CheckServerUrl(const std::string& url, bool allowInsecure) {
    if (!IsAllowedUrl(url, allowInsecure)) {
        throw SyncError("The server address " + url +
                        " is not an https:// address (plain http:// is used only on this "
                        "machine, unless you allow it).");
    }
}

CHttpClient::CHttpClient(Account account) : m_account(std::move(account)) {
    // Throws for an address that does not parse, so the two dereferences below have a value.
    CheckServerUrl(m_account.url, m_account.allowInsecure);
    m_base = ParseUrl(m_account.url)->text;
    m_origin = ParseUrl(m_account.url)->Origin();
    static std::once_flag once;
    // curl's global setup must come before the first handle and run once per process, however many
    // clients are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_curl = curl_easy_init();
}

CHttpClient::~CHttpClient() {
    curl_easy_cleanup(static_cast<CURL*>(m_curl));
    platform::WipeSecret(m_account.password);
}

// Gives "" when the path cannot be resolved. The origin is not compared here; Request does that.
std::string CHttpClient::Absolute(const std::string& path) const {
    const auto url = ResolveUrl(m_base, path);
    return url ? url->text : std::string();
}

HttpResponse CHttpClient::Request(const std::string& method, const std::string& url,
                                  const std::string& body,
                                  const std::map<std::string, std::string>& headers,
                                  std::size_t limit) {
    // Never follow an answer to another server with the password.
    const auto target = ResolveUrl(m_base, url);
    if (!target || target->Origin() != m_origin) {
        throw SyncError("The server sent Orbly to another address (" + url +
                        "); nothing was sent there.");
    }
    CURL* curl = static_cast<CURL*>(m_curl);
    // Clears the options of the previous request, including its pointers to locals now gone, but
    // keeps open connections for reuse.
    curl_easy_reset(curl);
    HttpResponse response;
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) {
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    // An empty value removes the header: curl would otherwise announce larger bodies with "Expect:
    // 100-continue" and wait for the server's go-ahead.
    list = curl_slist_append(list, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, target->text.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    // Without this curl would wait for the body that Content-Length announces and a HEAD answer
    // never carries.
    if (method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    // An empty PUT still goes in here, so that it is sent with a length of 0. curl does not copy
    // the body, which has to live until the transfer ends.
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
    // A server that stops sending is given up after a while; a slow but steady one is not.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, m_account.stallSeconds);
    // Following redirects is off after the reset, so a 3xx answer goes back to the caller with its
    // "location" header.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    Sink sink{&response.body, limit};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    ++m_requests;
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(list);
    // Tested before the curl code, because a stop by Collect also ends in a curl error and would
    // be reported as an unreachable server.
    if (sink.over) {
        throw AnswerTooLarge("The address book server " + m_origin + " sent more than " +
                             std::to_string(limit / (1024 * 1024)) + " MB for " + target->path +
                             "; Orbly does not read answers that large.");
    }
    // Only transport failures end here. HTTP errors other than 401, such as 404 or 412, are
    // returned in response.status for the caller to judge.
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
