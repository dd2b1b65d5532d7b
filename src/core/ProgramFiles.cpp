/*
 * Works out the folders the program reads from and saves to, and lists the files in them. Folders
 * built here end in '/', so callers can append a file name directly.
 */
#include "core/ProgramFiles.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/SystemErrors.h"
#include "platform/File.h"
#include "platform/Paths.h"

namespace orbly {

std::string GetAppDirectory() {
    return platform::ProgramDirectory();
}

std::string GetFullPath(const std::string& name) {
    return platform::ProgramFile(name);
}

std::string SaveAsFolder(const std::string& bookPath) {
    const auto slash = bookPath.find_last_of('/');
    if (slash == std::string::npos) {
        return platform::DocumentsDirectory();
    }
    // The slash stays: "/a/b" gives "/a/".
    const std::string folder = bookPath.substr(0, slash + 1);
    std::error_code ec;
    // Compares the folders on disk rather than their spelling, so a link to the program folder
    // matches too. On an error, such as a missing folder, the result is false and the book's own
    // folder is returned.
    const bool inProgramFolder = std::filesystem::equivalent(folder, GetAppDirectory(), ec);
    return inProgramFolder ? platform::DocumentsDirectory() : folder;
}

std::string GetUserPathForDocs() {
    const std::string folder = platform::UserFilesDirectory() + "Letters/";
    platform::MakeDirectories(folder);
    return folder;
}

std::vector<std::string> LetterTemplateFolders() {
    std::vector<std::string> folders{GetFullPath("Tmplates/")};
    if (const std::string own = platform::UserFilesDirectory() + "Tmplates/"; own != folders[0]) {
        folders.push_back(own);
    }
    return folders;
}

bool DirLongNames(IDocumentUi& ui, std::vector<std::string>& names, const std::string& directory,
                  const std::string& pattern, bool stripExtension, bool quiet) {
    // An empty directory stays empty, since adding a slash would turn it into the root.
    const std::string folder =
        directory.empty() || directory.back() == '/' ? directory : directory + "/";
    const std::string prefix = FormatString(StringId::ErrorSearchingFor, {folder + pattern});
    std::vector<std::string> found;
    // Zero means the listing succeeded and ends the loop; Retry runs the same search again.
    while (const int err = platform::ListFiles(folder, pattern, found)) {
        if (quiet && err == ENOENT) {
            return true;
        }
        if (DisplayErrorMessage(ui, WindowsErrorCode(err), prefix) != MsgResult::Retry) {
            return false;
        }
    }
    // Names are appended only after a successful search, so earlier entries stay and Cancel adds
    // nothing.
    for (const std::string& name : found) {
        const auto dot = name.find_last_of('.');
        names.push_back(stripExtension && dot != std::string::npos ? name.substr(0, dot) : name);
    }
    return true;
}

}  // namespace orbly
