/*
 * Resolves and checks installation paths, then copies and deletes files under them. The checks
 * mostly cut a path at its slashes and compare whole names, so a folder never matches another that
 * merely starts with the same letters. Deleting goes through two stages: the text of the path must
 * lie inside the folder, and only then is the disk searched for links on the way. Nothing is
 * remembered between calls; the environment and the disk are read afresh.
 */
#include "setup/SetupPaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/File.h"
#include "platform/Paths.h"
#include "setup/InstallLog.h"

namespace orbly::setup {
namespace {

std::string Home() {
    return WithSlash(platform::EnvVar("HOME"));
}

}  // namespace

// Empty parts are kept, so callers can notice doubled slashes: "/a/b/" gives "", "a", "b", "".
std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : path) {
        if (c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// Accepts "Data\x.txt" as "Data/x.txt"; "../x", "a//b" and "a/" give nothing, because each part
// must be a plain name.
std::optional<std::string> RelativePath(const std::string& entry) {
    std::string path = entry;
    for (char& c : path) {
        c = c == '\\' ? '/' : c;
    }
    // The colon test is needed for "C:x", which has no slash and would otherwise pass as a plain
    // name.
    if (path.empty() || path[0] == '/' || (path.size() >= 2 && path[1] == ':')) {
        return std::nullopt;
    }
    for (const std::string& part : Parts(path)) {
        if (!IsPlainName(part)) {
            return std::nullopt;
        }
    }
    return path;
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

// Compares text only, without touching the disk. "/a/bc" is not inside "/a/b", and a folder is not
// inside itself.
bool IsInside(const std::string& folder, const std::string& path) {
    if (folder.empty() || folder[0] != '/' || path.empty() || path[0] != '/') {
        return false;
    }
    std::vector<std::string> outer = Parts(folder);
    std::vector<std::string> inner = Parts(path);
    const auto clean = [](std::vector<std::string>& parts) {
        std::vector<std::string> kept;
        for (const std::string& part : parts) {
            // Refused rather than resolved: after a symbolic link, ".." leads elsewhere than the
            // text suggests.
            if (part == "..") {
                return false;
            }
            if (!part.empty() && part != ".") {
                kept.push_back(part);
            }
        }
        parts = kept;
        return true;
    };
    // The length test also keeps the index into `inner` below in range.
    if (!clean(outer) || !clean(inner) || inner.size() <= outer.size()) {
        return false;
    }
    for (std::size_t i = 0; i < outer.size(); ++i) {
        if (outer[i] != inner[i]) {
            return false;
        }
    }
    return true;
}

// "~/Apps" goes under the home folder, "/opt/x" stays, and a plain "Apps" goes under the user's
// data folder. Empty input stays empty.
std::string ResolveDestination(const std::string& defaultDestination) {
    std::string path = defaultDestination;
    for (char& c : path) {
        c = c == '\\' ? '/' : c;
    }
    if (path.empty()) {
        return "";
    }
    if (path.rfind("~/", 0) == 0) {
        return WithSlash(Home() + path.substr(2));
    }
    if (path[0] == '/') {
        return WithSlash(path);
    }
    std::string dataHome = platform::EnvVar("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as is an empty one.
    if (dataHome.empty() || dataHome[0] != '/') {
        dataHome = Home() + ".local/share";
    }
    return WithSlash(WithSlash(dataHome) + path);
}

bool IsAcceptableDestination(const std::string& destination) {
    if (destination.empty() || destination[0] != '/' || destination.size() > kLongestLogText) {
        return false;
    }
    const std::string folder = WithSlash(destination);
    // The folder as written must be the folder itself: no "." or ".." and no empty part, which
    // would make it read as another folder than the one compared here.
    std::string prefix = "/";
    const std::vector<std::string> parts = Parts(folder);  // "", names..., "" (the slashes)
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        prefix += part;
        // No symbolic link (or anything but a folder) on the way: the files go where it says.
        struct stat st {};
        // A missing folder passes, since it can still be created. `prefix` has no trailing slash
        // here, because with one lstat would follow a link instead of reporting it.
        if (::lstat(prefix.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
            return false;
        }
        prefix += '/';
    }
    // Neither the root, the home folder or a folder holding it, nor a system folder.
    const std::string home = Home();
    // With home "/home/u/", both "/home/" and "/home/u/" are refused, while "/home/u/Apps/"
    // passes.
    if (folder == "/" || home.rfind(folder, 0) == 0) {
        return false;
    }
    for (const char* system : {"/bin/", "/boot/", "/dev/", "/etc/", "/lib/", "/lib64/", "/proc/",
                               "/run/", "/sbin/", "/sys/", "/usr/", "/var/", "/tmp/"}) {
        // Only the exact folder is refused; "/usr/local/orbly/" passes.
        if (folder == system) {
            return false;
        }
    }
    return true;
}

// Looks at the folders strictly between the two: for "/d/" and "/d/a/b.txt" only "/d/a". Neither
// `folder` itself nor the last name is examined.
bool NoLinkedFolderBelow(const std::string& folder, const std::string& path) {
    if (!IsInside(folder, path)) {
        return false;
    }
    const std::string root = WithSlash(folder);
    for (auto slash = path.find('/', root.size()); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        struct stat st {};
        if (::lstat(path.substr(0, slash).c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
            return false;
        }
    }
    return true;
}

// Writes a temporary file in the target's own folder and renames it over the target, so a failed
// copy leaves an existing target as it was.
bool CopyFileKeepingMode(const std::string& from, const std::string& to) {
    const auto slash = to.find_last_of('/');
    if (slash == std::string::npos || !platform::MakeDirectories(to.substr(0, slash + 1))) {
        return false;
    }
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return false;
    }
    struct stat st {};
    std::string temp = to.substr(0, slash + 1) + ".setup-XXXXXX";
    const int out = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode) ? ::mkstemp(temp.data()) : -1;
    bool ok = out >= 0;
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        ok = got > 0;
        // A write may take fewer bytes than asked, so the rest is offered again.
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t wrote = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
            ok = wrote > 0;
            done += wrote > 0 ? wrote : 0;
        }
    }
    ::close(in);
    if (out >= 0) {
        // mkstemp creates the file for its owner only, hence the mode is set here. Syncing
        // precedes the rename so the final name doesn't get unwritten content.
        ok = ok && ::fchmod(out, st.st_mode & 07777) == 0 && ::fsync(out) == 0;
        // close stands first so that it runs even after an earlier failure.
        ok = ::close(out) == 0 && ok;
        ok = ok && std::rename(temp.c_str(), to.c_str()) == 0;
        if (!ok) {
            ::unlink(temp.c_str());
        }
    }
    return ok;
}

// A file already gone counts as removed. A link as the last name is itself deleted, not what it
// points to; a folder is refused.
bool RemoveInside(const std::string& folder, const std::string& path) {
    if (!NoLinkedFolderBelow(folder, path)) {
        return false;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return errno == ENOENT;
    }
    if (S_ISDIR(st.st_mode)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// rmdir fails on a folder that still holds something, so its contents stay and the result is
// false.
bool RemoveEmptyFolder(const std::string& folder) {
    return ::rmdir(folder.c_str()) == 0 || errno == ENOENT;
}

}  // namespace orbly::setup
