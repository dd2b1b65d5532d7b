// What the setup wizard's pages decide without their windows: the texts they read and show,
// the destination a browsed folder gives, the menu folders offered, and the paint of the
// background window and the side panel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbly::setup {

// A text file's lines, each followed by a line break; nothing when it cannot be read.
std::optional<std::string> ReadTextForPage(const std::string& path);

// The destination for a folder the user browsed to: that folder with "Orbly/" below it.
std::string DestinationFromBrowse(const std::string& folder);

// The folders of the applications folder, sorted, each once.
std::vector<std::string> ExistingProgramFolders(const std::string& programsDirectory);

// The summary of the start copying page.
std::string SummaryText(const std::string& destination, const std::string& name,
                        const std::string& company, const std::string& folderName);

// One band of a gradient: its offset along the fading direction, its extent and its colour.
struct Band {
    int offset;
    int extent;
    std::uint8_t red, green, blue;
};
// The background window's bands for a client width: from y = 5/6 of the width upwards, the
// colour (88, 128, 152) fading to black.
std::vector<Band> BackgroundBands(int width);
// The side panel's bands for its width, from the base colour at 5/6 of the width fading to
// black at the left.
std::vector<Band> PanelBands(int width, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The title of the setup wizard's page `page` (0 the welcome page, 6 the last before copying),
// shown above the page and as the window's title; "" for a page the wizard does not have.
std::string_view SetupPageTitle(int page);

}  // namespace orbly::setup
