/*
 * Downloads one file through libcurl's easy interface, with the bytes going to a temporary file
 * next to the target. FetchFile checks the names, builds the URL and the login, then blocks in
 * curl_easy_perform. During that call libcurl calls back into Write and Progress, which share one
 * Transfer on FetchFile's stack. Only a result that is complete, flushed and closed is renamed
 * over the target; every other path after the temporary file exists unlinks it.
 */
#include "banner/FtpFetch.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/Netrc.h"
#include "platform/SecretMemory.h"
#include "platform/Url.h"

namespace orbly::banner {
namespace {

// Both callbacks get a pointer to this, so fd, maxBytes and cancel must be set before the transfer
// starts: Progress dereferences cancel without a check.
struct Transfer {
    int fd = -1;
    std::size_t written = 0;
    std::size_t maxBytes = 0;
    const std::atomic<bool>* cancel = nullptr;
    bool failed = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // With maxBytes 1000 and 900 already written, a block of 100 still fits and one of 101 ends
    // the transfer before any of it reaches the file.
    if (transfer.written + bytes > transfer.maxBytes) {
        transfer.failed = true;
        return 0;  // ends the transfer
    }
    // write() may take only part of a block, so the loop goes on from the first byte not yet
    // written.
    for (std::size_t done = 0; done < bytes;) {
        const ssize_t wrote = ::write(transfer.fd, data + done, bytes - done);
        if (wrote <= 0) {
            transfer.failed = true;
            return 0;
        }
        done += static_cast<std::size_t>(wrote);
    }
    transfer.written += bytes;
    return bytes;
}

// A nonzero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, the code FetchFile reports
// as Cancelled.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\\r\n") == std::string::npos;
}

}  // namespace

void InitTransfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

FetchResult FetchFile(const FtpSource& source, const std::string& name,
                      const std::string& localPath, std::size_t maxBytes,
                      const std::atomic<bool>& cancel) {
    // These characters would change how the URL splits: "a@b" would become user a on host b. The
    // port comes from its own field.
    if (source.server.empty() || !IsPlainName(name) ||
        source.server.find_first_of("/@:?#") != std::string::npos) {
        return FetchResult::Failed;
    }
    const auto slash = localPath.find_last_of('/');
    // The same folder keeps the rename within one file system: "/x/ads.dat" gives
    // "/x/.download-XXXXXX", and a bare "ads.dat" gives ".download-XXXXXX". mkstemp then fills in
    // the X's in place.
    std::string temp =
        localPath.substr(0, slash == std::string::npos ? 0 : slash + 1) + ".download-XXXXXX";
    Transfer transfer;
    transfer.fd = ::mkstemp(temp.data());
    if (transfer.fd < 0) {
        return FetchResult::Failed;
    }
    transfer.maxBytes = maxBytes;
    transfer.cancel = &cancel;

    CURL* curl = curl_easy_init();
    // Stands when no handle could be made, so that case also reaches the clean-up below.
    CURLcode code = CURLE_FAILED_INIT;
    if (curl != nullptr) {
        std::string folder = source.directory;
        while (!folder.empty() && folder.back() == '/') {
            folder.pop_back();
        }
        char* escaped = curl_easy_escape(curl, name.c_str(), static_cast<int>(name.size()));
        const std::string url = "ftp://" + source.server + ":" + std::to_string(source.port) + "/" +
                                (folder.empty() ? "" : folder + "/") +
                                (escaped != nullptr ? escaped : "");
        curl_free(escaped);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
        curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
        // Refuses early when the server states a size; Write still counts, because a server need
        // not state one.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        // Anonymous, unless a ~/.netrc entry names exactly this server ("default" is never
        // used: it would hand its password to any advertisement server). A password goes only
        // over an encrypted connection (FTPS) unless the user's settings allow plain FTP; an
        // anonymous login tries FTPS first.
        const platform::SecretScope secret;
        std::string netrc = platform::ReadUserNetrc();
        const auto parsed = platform::ParseUrl(url);
        auto login = parsed ? platform::NetrcMachineLogin(netrc, parsed->host) : std::nullopt;
        platform::WipeSecret(netrc);
        // CURLUSESSL_ALL fails the transfer when TLS is refused, while CURLUSESSL_TRY carries on
        // without it.
        curl_easy_setopt(
            curl, CURLOPT_USE_SSL,
            static_cast<long>(login && !source.plainPassword ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        if (login) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, login->login.c_str());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, login->password.c_str());
        }
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        // libcurl calls the progress function only when NOPROGRESS is 0.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        if (login) {
            platform::WipeSecret(login->password);
        }
    }
    // The data is flushed before the rename, so the target's name is not given to contents still
    // waiting to be written.
    const bool whole = code == CURLE_OK && !transfer.failed && ::fsync(transfer.fd) == 0;
    const bool closed = ::close(transfer.fd) == 0;
    if (whole && closed && std::rename(temp.c_str(), localPath.c_str()) == 0) {
        return FetchResult::Done;
    }
    ::unlink(temp.c_str());
    return code == CURLE_ABORTED_BY_CALLBACK ? FetchResult::Cancelled : FetchResult::Failed;
}

}  // namespace orbly::banner
