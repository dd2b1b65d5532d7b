// Paths as the setup program builds them from its script and log: names from those files never
// lead out of the folder they belong to, and every copy and delete goes through here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbly::setup {

// A relative path from the script ("Tmplates\Formal Letter.rtf"), backslashes read as folder
// separators, as "Tmplates/Formal Letter.rtf"; nothing when it is absolute, empty, or holds an
// empty, "." or ".." part.
std::optional<std::string> RelativePath(const std::string& entry);
// The parts of a path between its slashes, empty ones included ("/a/" gives "", "a", "").
std::vector<std::string> Parts(const std::string& path);
// A name of one file or folder: not empty, no separator, not "." or "..".
bool IsPlainName(const std::string& name);
// `path` lies strictly inside `folder` (both absolute; compared part by part, without "..").
bool IsInside(const std::string& folder, const std::string& path);

// The destination the script proposes: "~/" is the home folder, a relative path goes under the
// XDG data home; always with a trailing '/'.
std::string ResolveDestination(const std::string& defaultDestination);
// A destination the installation may use: absolute and written as itself (no "." or ".."), with
// no symbolic link anywhere on its path; neither "/", the home folder or a folder holding it,
// nor a system folder; short enough for the install log.
bool IsAcceptableDestination(const std::string& destination);
// `path` lies inside `folder`, and no folder between them is a symbolic link (or no folder): a
// link planted inside an installation is refused, never followed.
bool NoLinkedFolderBelow(const std::string& folder, const std::string& path);
// With a trailing '/'.
std::string WithSlash(std::string folder);

// Copies `from` to `to` through a temporary file beside `to`, renamed into place, with the
// source's permissions (a running program can be replaced this way). Creates `to`'s folder.
bool CopyFileKeepingMode(const std::string& from, const std::string& to);
// Deletes the file `path` (a link itself) when it lies inside `folder` with no linked folder on
// the way (NoLinkedFolderBelow): true when it is gone
// afterwards (also when it was already missing); false when it is outside or could not go.
bool RemoveInside(const std::string& folder, const std::string& path);
// Removes the folder when it is empty; true when it is gone.
bool RemoveEmptyFolder(const std::string& folder);

}  // namespace orbly::setup
