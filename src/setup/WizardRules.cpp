/*
 * Works out the content of the wizard's pages and the colours of its painted areas, apart from any
 * window. The page functions read files and folders or join texts and keep nothing between calls.
 * BackgroundBands and PanelBands both go through Bands and differ only in divisor and colour; the
 * windows draw the rectangles it returns.
 */
#include "setup/WizardRules.h"

#include <iterator>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/File.h"

namespace orbly::setup {
namespace {

// Cuts the first 5/6 of the width into bands of equal extent, listed from the far end towards 0,
// and darkens them with the square of the distance. For width 1200 and divisor 768 the extent is
// 1000 and the step 7; band 100 lies at 300, and a blue of 152 has become 152 - 74 = 78 there.
std::vector<Band> Bands(int width, int divisor, std::uint8_t red, std::uint8_t green,
                        std::uint8_t blue) {
    const long long extent = width * 5LL / 6;
    const long long step = std::max(1LL, width * 5LL / divisor);
    std::vector<Band> bands;
    // Widths up to 2 end here, which also keeps fade from dividing by an extent of 0.
    if (step >= extent) {
        return bands;
    }
    const auto fade = [extent](std::uint8_t value, long long k) {
        return static_cast<std::uint8_t>(value - value * k * k / (extent * extent));
    };
    for (long long k = 1;; ++k) {
        const long long at = extent - k * step;
        const long long done = k * step;
        bands.push_back(Band{static_cast<int>(at), static_cast<int>(step), fade(red, done),
                             fade(green, done), fade(blue, done)});
        // Stopping here keeps every offset above 0 and the distance below the extent, so fade
        // cannot go below zero.
        if (at <= step) {
            break;
        }
    }
    return bands;
}

}  // namespace

std::optional<std::string> ReadTextForPage(const std::string& path) {
    std::string bytes;
    try {
        bytes = platform::ReadWholeFile(path);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
    std::string text;
    std::size_t start = 0;
    // "a\r\nb" becomes "a\nb\n": the last line gets its break even if the file has none, and a
    // final break adds no empty line.
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        std::string line =
            bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        text += line + "\n";
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return text;
}

std::string DestinationFromBrowse(const std::string& folder) {
    return folder + (!folder.empty() && folder.back() == '/' ? "Orbly/" : "/Orbly/");
}

std::vector<std::string> ExistingProgramFolders(const std::string& programsDirectory) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(programsDirectory.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        // The test for a final '.' drops "." and "..", and with them any folder whose name ends in
        // a dot. stat follows links, so a link to a folder is listed too.
        if (name.empty() || name.back() == '.' ||
            ::stat((programsDirectory + name).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            continue;
        }
        names.push_back(name);
    }
    ::closedir(dir);
    // std::unique removes only neighbours that are equal, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string SummaryText(const std::string& destination, const std::string& name,
                        const std::string& company, const std::string& folderName) {
    return "Target Folder\n     " + destination + "\n\nUser Information\n     Name:       " + name +
           "\n     Company:    " + company + "\n\nProgram Folder name in Start Menu\n     " +
           folderName;
}

std::vector<Band> BackgroundBands(int width) {
    return Bands(width, 768, 88, 128, 152);
}

std::vector<Band> PanelBands(int width, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Bands(width, 384, red, green, blue);
}

std::string_view SetupPageTitle(int page) {
    static constexpr std::string_view kTitles[] = {
        "Welcome to the setup program", "Software License Agreement",
        "Important Notes and Readme",   "User Information",
        "Choose Destination Location",  "Select Program Folder",
        "Start Copying Files"};
    // The page number is the index into the titles, so their order must follow the pages.
    return page >= 0 && page < static_cast<int>(std::size(kTitles)) ? kTitles[page] : "";
}

}  // namespace orbly::setup
