/*
 * Gives the program's folders and lists the files of a folder that match a pattern. The folder
 * calls rest on the platform's paths, while the listing walks the directory with POSIX calls. When
 * a folder cannot be opened, the errno value goes through SystemErrors to a Retry/Cancel box, and
 * Retry tries the same folder again.
 */
#include "app/ProgramFiles.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cerrno>

#include "app/SystemErrors.h"
#include "platform/Paths.h"

namespace orbly::app {

std::string GetAppDirectory() { return platform::ProgramDirectory(); }

std::string GetFullPath(const std::string& name) { return platform::ProgramFile(name); }

// The name is joined without a separator, so the program folder must end with '/'. The result ends
// with one too, ready for a file name.
std::string GetUserPathForDocs() {
    const std::string folder = GetAppDirectory() + "Letters/";
    platform::MakeDirectories(folder);
    return folder;
}

bool DirLongNames(IDocumentUi& ui, std::vector<std::string>& names, const std::string& directory,
                  const std::string& pattern, bool stripExtension, bool quiet) {
    // An empty directory stays empty: adding a slash would turn it into the root folder.
    const std::string folder =
        directory.empty() || directory.back() == '/' ? directory : directory + "/";
    const std::string prefix = FormatString(StringId::ErrorSearchingFor, {folder + pattern});
    DIR* dir = nullptr;
    while ((dir = ::opendir(folder.c_str())) == nullptr) {
        // Saved at once, because later calls may overwrite errno.
        const int err = errno;
        // In quiet mode a missing folder counts as one without files; other errors are still
        // shown.
        if (quiet && err == ENOENT) {
            return true;
        }
        if (DisplayErrorMessage(ui, WindowsErrorCode(err), prefix) != MsgResult::Retry) {
            return false;
        }
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        if (::fnmatch(pattern.c_str(), name.c_str(), 0) != 0 ||
            ::stat((folder + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            continue;  // folders and other entries are not listed
        }
        const auto dot = name.find_last_of('.');
        // Only the last extension goes: "Work.old.adr" gives "Work.old". Names are added behind
        // those already in the list, in the order the directory yields them.
        names.push_back(stripExtension && dot != std::string::npos ? name.substr(0, dot) : name);
    }
    ::closedir(dir);
    return true;
}

}  // namespace orbly::app
