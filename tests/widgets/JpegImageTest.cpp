/*
 * Checks JPEG encoding and decoding by a round trip, by damaged input and by the splash picture
 * the program ships. A computed gradient serves as the source, so no picture file is needed for
 * the first two. Pixels are compared within a tolerance because JPEG does not restore them
 * exactly.
 */
#include "widgets/JpegImage.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbly::widgets {
namespace {

CDecodedImage Gradient(int width, int height) {
    CDecodedImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red grows to the right and green downwards, so swapped axes or channels would show
            // up. At width 64 red runs from 0 to 63 * 255 / 64 = 251.
            image.rgb.push_back(static_cast<std::uint8_t>(x * 255 / width));
            image.rgb.push_back(static_cast<std::uint8_t>(y * 255 / height));
            image.rgb.push_back(128);
        }
    }
    return image;
}

TEST(JpegImage, DecodesWhatWasEncoded) {
    const CDecodedImage original = Gradient(64, 48);
    const std::string jpeg = EncodeJpeg(original, 95);
    test::TempDir dir;
    test::WriteFile(dir.File("splash.jpg"), jpeg);
    const auto decoded = LoadJpegFile(dir.File("splash.jpg"));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 64);
    EXPECT_EQ(decoded->height, 48);
    // Must hold before the loop, which indexes both buffers by the original's size: 64 * 48 * 3 =
    // 9216 bytes.
    ASSERT_EQ(decoded->rgb.size(), original.rgb.size());
    int worst = 0;
    for (std::size_t i = 0; i < original.rgb.size(); ++i) {
        worst = std::max(worst, std::abs(int(decoded->rgb[i]) - int(original.rgb[i])));
    }
    EXPECT_LT(worst, 24);  // lossy, but the same picture
}

TEST(JpegImage, DamagedOrMissingFilesAreRefused) {
    const std::string jpeg = EncodeJpeg(Gradient(32, 32), 90);
    EXPECT_FALSE(DecodeJpeg(""));
    EXPECT_FALSE(DecodeJpeg("not a picture at all"));
    // A file cut in half starts out valid, yet must be refused rather than decoded in part.
    EXPECT_FALSE(DecodeJpeg(jpeg.substr(0, jpeg.size() / 2)));
    EXPECT_FALSE(DecodeJpeg(jpeg.substr(0, 20)));
    EXPECT_FALSE(LoadJpegFile("/nonexistent/splash.jpg"));
}

TEST(JpegImage, TheShippedSplashDecodes) {
    const auto splash = LoadJpegFile(ORBLY_SPLASH);
    ASSERT_TRUE(splash.has_value());
    EXPECT_EQ(splash->width, 420);
    EXPECT_EQ(splash->height, 240);
}

}  // namespace
}  // namespace orbly::widgets
