// Decoding JPEG images (the splash screen, the advertisement banner) with libjpeg.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbly::widgets {

struct CDecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height pixels, three bytes each, row by row
};

// Nothing when the bytes are not a complete JPEG image of positive size.
std::optional<CDecodedImage> DecodeJpeg(std::string_view bytes);
std::optional<CDecodedImage> LoadJpegFile(const std::string& path);

// Encodes RGB pixels as JPEG (quality 0-100); used to make images for tests and resources.
std::string EncodeJpeg(const CDecodedImage& image, int quality);

}  // namespace orbly::widgets
