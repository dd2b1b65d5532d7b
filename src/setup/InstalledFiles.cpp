/*
 * Converts the list of installed files to and from text, one line a file, and stores it. The
 * parser accepts only the form the formatter writes and drops the whole list at the first bad
 * line.
 */
#include "setup/InstalledFiles.h"

#include <cinttypes>
#include <cstdio>

#include "platform/File.h"
#include "setup/SetupPaths.h"

namespace orbly::setup {

std::string FormatInstalledFiles(const InstalledFiles& files) {
    std::string text;
    for (const auto& [path, sum] : files) {
        char numbers[64];
        // The longest result is 20 + 1 + 16 + 1 characters and the final zero, 39 in all.
        std::snprintf(numbers, sizeof numbers, "%" PRIu64 " %016" PRIx64 " ", sum.size, sum.hash);
        text += numbers + path + '\n';
    }
    return text;
}

std::optional<InstalledFiles> ParseInstalledFiles(const std::string& text) {
    InstalledFiles files;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            return std::nullopt;  // cut off
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const auto first = line.find(' ');
        const auto second = first == std::string::npos ? first : line.find(' ', first + 1);
        // The distance covers 16 hash digits and a blank: in "12 00000000000000ff a.txt" the
        // blanks are at 2 and 19.
        if (second == std::string::npos || second - first != 17) {
            return std::nullopt;
        }
        const std::string size = line.substr(0, first);
        const std::string hash = line.substr(first + 1, 16);
        // strtoull would also take signs, leading blanks and "0x", so the characters are checked
        // first.
        if (size.empty() || size.find_first_not_of("0123456789") != std::string::npos ||
            hash.find_first_not_of("0123456789abcdef") != std::string::npos) {
            return std::nullopt;
        }
        const auto path = RelativePath(line.substr(second + 1));
        // The path is the rest of the line, so it may contain blanks; one that RelativePath would
        // alter is refused.
        if (!path || *path != line.substr(second + 1)) {
            return std::nullopt;
        }
        // If a path is listed twice, the later line counts.
        files[*path] = FileSum{std::strtoull(size.c_str(), nullptr, 10),
                               std::strtoull(hash.c_str(), nullptr, 16)};
    }
    return files;
}

std::optional<InstalledFiles> ReadInstalledFiles(const std::string& path) {
    try {
        return ParseInstalledFiles(platform::ReadWholeFile(path));
    } catch (const platform::FileError&) {
        // Without a list, RemoveProgramFiles removes the script's files without comparing sums.
        return std::nullopt;
    }
}

bool WriteInstalledFiles(const std::string& path, const InstalledFiles& files) {
    try {
        platform::WriteWholeFile(path, FormatInstalledFiles(files));
    } catch (const platform::FileError&) {
        return false;
    }
    return true;
}

}  // namespace orbly::setup
