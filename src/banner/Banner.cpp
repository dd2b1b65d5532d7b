/*
 * Prepares advertisements for a banner and supports their update. LoadAds unpacks the
 * advertisement file into picture files and entries, which CBannerRotation then hands out one at a
 * time in a circle; the address of the current one goes to OpenAdvertisement on request. Names and
 * addresses that come from outside are filtered before they reach the disk or the browser. The
 * list parser and the settings serve the download of newer advertisement files.
 */
#include "banner/Banner.h"

#include <sys/stat.h>

#include <cctype>

#include "core/Launching.h"
#include "core/StringTable.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/TextEncoding.h"

namespace orbly::banner {
namespace {

std::string LowerExtension(const std::string& name) {
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos) {
        return "";
    }
    std::string ext = name.substr(dot + 1);
    // The cast matters because tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (char& c : ext) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

bool IsPictureName(const std::string& name) {
    const std::string ext = LowerExtension(name);
    return ext == "jpg" || ext == "gif" || ext == "png" || ext == "bmp";
}

}  // namespace

std::string PictureFolder() {
    std::string cache = platform::EnvVar("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is ignored, as the XDG convention asks. The result ends in a slash
    // because LoadAds appends the picture name directly.
    if (cache.empty() || cache[0] != '/') {
        cache = platform::EnvVar("HOME") + "/.cache";
    }
    return cache + "/Orbly/banner/";
}

std::string SafePictureName(const std::string& name) {
    // Both separators count, so "C:\ads\Sale.JPG" becomes "Sale.JPG" with its case kept. Refusing
    // a leading dot also rules out hidden files.
    const auto slash = name.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    if (base.empty() || base[0] == '.' || !IsPictureName(base)) {
        return "";
    }
    return base;
}

bool IsOpenableAddress(const std::string& address) {
    const auto starts = [&address](std::string_view scheme) {
        return address.size() > scheme.size() &&
               text::EqualsAsciiNoCase(std::string_view(address).substr(0, scheme.size()), scheme);
    };
    return starts("http://") || starts("https://");
}

bool OpenAdvertisement(IDocumentUi& ui, const std::string& address) {
    // Stays empty on success; a refused address and a failed launch both fill it and share the one
    // message below.
    std::optional<std::string> failure;
    if (!IsOpenableAddress(address)) {
        failure = FormatString(StringId::WebAddressRefused, {address});
    } else {
        failure = LaunchErrorMessage(platform::OpenWithDefaultApplication(address), address);
    }
    if (failure) {
        ui.MessageBox(std::string(LoadString(StringId::HyperlinkFailed)) + *failure, MsgIcon::Error,
                      MsgButtons::Ok);
        return false;
    }
    return true;
}

LoadedAds LoadAds(const std::string& adsPath, const std::string& pictureFolder, const Day& today) {
    LoadedAds loaded;
    std::string bytes;
    try {
        bytes = platform::ReadWholeFile(adsPath);
    } catch (const platform::FileError&) {
        // A file that is there but cannot be read counts as damaged, not missing.
        loaded.state = platform::FileExists(adsPath) ? AdsState::Damaged : AdsState::Missing;
        return loaded;
    }
    const auto ads = ReadAdsFile(bytes);
    if (!ads) {
        loaded.state = AdsState::Damaged;
        return loaded;
    }
    platform::MakeDirectories(pictureFolder);
    bool expired = false;
    for (const Advertisement& ad : *ads) {
        // One expired advertisement makes the whole set Expired, yet the loop goes on, so the
        // entries are still filled.
        expired = expired || IsExpired(ad.end, today);
        AdEntry entry{"", ad.address};
        if (const std::string name = SafePictureName(ad.pictureName); !name.empty()) {
            const std::string path = pictureFolder + name;
            try {
                platform::WriteWholeFile(path, ad.picture);
                ::chmod(path.c_str(), 0644);  // a picture, never a program
                entry.picturePath = path;
            } catch (const platform::FileError&) {
            }
        }
        // An advertisement whose picture was refused or could not be written stays in the list
        // with an empty picturePath, so its address still gets its turn.
        loaded.entries.push_back(std::move(entry));
    }
    loaded.state = expired ? AdsState::Expired : AdsState::Loaded;
    return loaded;
}

void CBannerRotation::SetEntries(std::vector<AdEntry> entries) {
    m_entries = std::move(entries);
    m_index = 0;
}

std::optional<CBannerRotation::Step> CBannerRotation::Next(const std::string& shownPicture) {
    if (m_entries.empty()) {
        return std::nullopt;
    }
    // The index is left one past the end after the last entry and wraps only here: with three
    // entries the calls use 0, 1, 2, then 3 becomes 0. Index() can therefore return the number of
    // entries.
    if (m_index >= m_entries.size()) {
        m_index = 0;
    }
    const AdEntry& entry = m_entries[m_index++];
    Step step;
    step.address = entry.address;
    struct stat st {};
    // The file is checked at each step because a cache folder may be emptied while the program
    // runs. When no picture is to be loaded, the address still changes.
    if (!entry.picturePath.empty() && entry.picturePath != shownPicture &&
        ::stat(entry.picturePath.c_str(), &st) == 0 && IsPictureName(entry.picturePath)) {
        step.loadPicture = entry.picturePath;
    }
    return step;
}

std::vector<std::string> ParseAdsList(std::string_view text) {
    std::vector<std::string> names;
    if (text.size() > kLargestAdsList) {
        return names;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        std::string line(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // More than three characters are needed, so "vad" alone is dropped; the match is
        // case-sensitive. CAdsUpdate appends these names to its folder, so a separator could lead
        // out of it.
        if (line.size() > 3 && line.ends_with("vad") && line[0] != '.' &&
            line.find_first_of("/\\") == std::string::npos) {
            names.push_back(line);
        }
        // The last line may lack a newline. Without this break, npos + 1 would wrap to 0 and the
        // loop would start over for ever.
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return names;
}

AdsSettings LoadAdsSettings() {
    const platform::CProfile profile;
    AdsSettings settings;
    // The empty default keeps updates off, since CAdsUpdate::Start returns at once without a
    // server.
    settings.server = profile.GetProfileString("Advertisements", "Server", "");
    settings.port = profile.GetProfileInt("Advertisements", "Port", 21);
    settings.directory = profile.GetProfileString("Advertisements", "Directory", "obads");
    settings.plainFtpPassword = profile.GetProfileInt("Advertisements", "PlainFtpPassword", 0) != 0;
    settings.homePage =
        profile.GetProfileString("Advertisements", "HomePage", "https://orbly.example/");
    settings.downloadPage =
        profile.GetProfileString("Advertisements", "DownloadPage", "https://orbly.example/obads/");
    return settings;
}

}  // namespace orbly::banner
