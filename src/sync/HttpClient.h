// HTTP for the address book server: one connection reused for every request, TLS verified,
// basic authentication, and a count of the requests made.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/SecretMemory.h"

namespace orbly::sync {

struct HttpResponse {
    long status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string Header(const std::string& name) const {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

// The server could not be reached, refused the login, or answered in a way sync cannot go on
// from. what() is a sentence for the user; it never holds the password.
class SyncError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The server's answer was larger than Orbly reads.
class AnswerTooLarge : public SyncError {
public:
    using SyncError::SyncError;
};
// The server refused the user name and password.
class LoginRefused : public SyncError {
public:
    using SyncError::SyncError;
};

struct Account {
    std::string url;  // the server or the address book collection
    std::string user;
    std::string password;        // kept in memory only
    bool allowInsecure = false;  // plain HTTP to a machine other than this one
    long stallSeconds = 30;      // a server that sends nothing for this long is given up
};

// The most Orbly reads of one answer: listings and batches of cards.
inline constexpr std::size_t kLargestAnswer = 64u * 1024 * 1024;

// Whether a URL may be used: https anywhere, http only to this machine unless allowed.
bool IsAllowedUrl(const std::string& url, bool allowInsecure);
// Throws SyncError, saying why, for a URL that may not be used.
void CheckServerUrl(const std::string& url, bool allowInsecure);

class CHttpClient {
public:
    explicit CHttpClient(Account account);
    ~CHttpClient();
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;

    // Sends one request to `url` (absolute, or a path on the account's server). Throws SyncError
    // when the server cannot be reached or refuses the login (401), AnswerTooLarge when the
    // answer's body is longer than `limit`.
    HttpResponse Request(const std::string& method, const std::string& url,
                         const std::string& body = {},
                         const std::map<std::string, std::string>& headers = {},
                         std::size_t limit = kLargestAnswer);

    // `path` made absolute on the account's server ("" when it cannot be read as an address).
    std::string Absolute(const std::string& path) const;
    std::size_t RequestCount() const { return m_requests; }
    const Account& GetAccount() const { return m_account; }

private:
    platform::SecretScope m_secret;  // the password is in memory while the client lives
    Account m_account;
    std::string m_base;    // the account's address as libcurl reads it
    std::string m_origin;  // scheme://host:port
    void* m_curl = nullptr;
    std::size_t m_requests = 0;
};

}  // namespace orbly::sync
