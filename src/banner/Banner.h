// The banner's advertisements without its window: taking them out of the advertisement file
// into picture files, the order they are shown in, which addresses may be opened, and the
// update's list of files and settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "banner/AdsFile.h"
#include "core/DocumentUi.h"

namespace orbly::banner {

// Where the pictures of the advertisements are written: $XDG_CACHE_HOME/Orbly/banner/.
std::string PictureFolder();

// The name a picture is written under: the last part of the name the file gives, when it is a
// plain name ending in .jpg, .gif, .png or .bmp (any case); "" for anything else.
std::string SafePictureName(const std::string& name);

// Only web pages are opened from the banner: http:// and https:// addresses.
bool IsOpenableAddress(const std::string& address);
// Opens an advertisement's address in the browser; a failure, or an address that is not a web
// page, is told with "Unable to open hyperlink:" before the reason. False then.
bool OpenAdvertisement(IDocumentUi& ui, const std::string& address);

// One advertisement ready to show.
struct AdEntry {
    std::string picturePath;  // "" when its picture was not written
    std::string address;
};

enum class AdsState { Loaded, Expired, Damaged, Missing };
struct LoadedAds {
    AdsState state = AdsState::Missing;
    std::vector<AdEntry> entries;
};
// Reads the advertisement file, writes the pictures into `pictureFolder` and tells whether the
// banner can rotate (Loaded) or the expired state shows.
LoadedAds LoadAds(const std::string& adsPath, const std::string& pictureFolder, const Day& today);

// The order the banner shows the advertisements in.
class CBannerRotation {
public:
    void SetEntries(std::vector<AdEntry> entries);
    struct Step {
        std::optional<std::string> loadPicture;  // a new picture to show
        std::string address;                     // the address that becomes current
    };
    // The next advertisement; `shownPicture` is the picture on the banner now. A picture is
    // loaded only when it exists, differs from the one shown and has one of the four picture
    // extensions. Nothing when there are no advertisements.
    std::optional<Step> Next(const std::string& shownPicture);
    std::size_t Index() const { return m_index; }
    // The next one is the first again.
    void Restart() { m_index = 0; }

private:
    std::vector<AdEntry> m_entries;
    std::size_t m_index = 0;
};

// The names of `obads.lst` that may be fetched: plain names ending in "vad"; a list over 64 KiB
// is refused whole.
inline constexpr std::size_t kLargestAdsList = 64u << 10;
std::vector<std::string> ParseAdsList(std::string_view text);

// The advertisement settings of Orbly.conf, group [Advertisements].
struct AdsSettings {
    std::string server;  // empty: no updates
    int port = 21;
    std::string directory;  // the remote folder
    // The user allows the server's netrc password over plain FTP, when FTPS cannot be had.
    bool plainFtpPassword = false;
    std::string homePage;
    std::string downloadPage;
};
AdsSettings LoadAdsSettings();

}  // namespace orbly::banner
