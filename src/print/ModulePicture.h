// A square grid of modules (a QR code) as a PNG picture: dark squares on white, with the quiet
// margin codes need around them. What the QR window shows, copies and saves and what orbly-cli
// writes are the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orbly::print {

// `dark` holds width * width modules row by row (non-zero for dark); each module becomes
// `modulePixels` pixels square, with `margin` modules of white on every side.
std::string ModulesPng(const std::vector<std::uint8_t>& dark, int width, int modulePixels,
                       int margin = 4);

}  // namespace orbly::print
