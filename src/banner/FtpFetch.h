// Fetching one file from an FTP server with libcurl: anonymous unless a ~/.netrc machine entry
// names the server (its password only over FTPS, unless the user allows plain FTP),
// binary, one change of folder, limited in size and time, into a temporary file that becomes
// the target only when the whole file arrived.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace orbly::banner {

// Sets up libcurl; once, in the program's main thread before any other thread starts.
void InitTransfers();

struct FtpSource {
    std::string server;
    int port = 21;
    std::string directory;       // the remote folder, "" for the login folder
    bool plainPassword = false;  // a password may go over plain FTP when FTPS fails
};

enum class FetchResult { Done, Failed, Cancelled };

// Fetches `name` (a plain file name) into `localPath`. A failed, cut, too large or cancelled
// transfer leaves `localPath` as it was and no temporary file behind. `cancel` is looked at
// while the transfer runs (at least once a second).
FetchResult FetchFile(const FtpSource& source, const std::string& name,
                      const std::string& localPath, std::size_t maxBytes,
                      const std::atomic<bool>& cancel);

}  // namespace orbly::banner
