// "OBAds.vad", the advertisement file: a signature, a count, then per advertisement its title,
// web address, start and end dates, picture name and picture bytes (integers 32-bit
// little-endian; texts as a 32-bit length and their bytes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbly::banner {

inline constexpr std::string_view kAdsSignature = "ORBLY_ADS_DB1.2";
inline constexpr std::size_t kLongestAdText = 1023;
inline constexpr std::size_t kLargestPicture = 16u << 20;

struct AdDate {
    int month = 0;
    int day = 0;
    int year = 0;
};

struct Advertisement {
    std::string title;
    std::string address;
    AdDate start;
    AdDate end;
    std::string pictureName;
    std::string picture;  // the picture file's bytes
};

// The advertisements of a whole file; nothing when it is damaged: another signature, a text
// over 1023 bytes, a picture over 16 MiB or beyond the end, or a file that ends early.
std::optional<std::vector<Advertisement>> ReadAdsFile(std::string_view bytes);
std::string WriteAdsFile(const std::vector<Advertisement>& ads);

// A calendar day.
struct Day {
    int year = 0;
    int month = 0;
    int day = 0;
};
Day LocalToday();
// An advertisement has expired once its end day lies before today; an impossible end date
// counts as expired.
bool IsExpired(const AdDate& end, const Day& today);

}  // namespace orbly::banner
