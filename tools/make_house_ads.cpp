// Writes the house advertisement file from a list of "title|address|picture" lines (pictures
// beside the list); every advertisement runs from 1 Jan 2026 to 31 Dec 2099.
//   make_house_ads LIST OUT
#include <fstream>
#include <iostream>
#include <sstream>

#include "banner/AdsFile.h"
#include "platform/File.h"

// Returns 2 for wrong usage and 1 for a file error. The output is written only after all pictures
// have been read, so an unreadable picture leaves it untouched.
int main(int argc, char** argv) {
    using namespace orbly;
    if (argc != 3) {
        std::cerr << "usage: make_house_ads LIST OUT\n";
        return 2;
    }
    const std::string list = argv[1];
    // Keeps the slash: "ads/list.txt" gives "ads/". Without a slash, npos + 1 wraps to 0 and the
    // folder is empty, so pictures are sought in the current directory.
    const std::string folder = list.substr(0, list.find_last_of('/') + 1);
    std::ifstream in(list);
    std::vector<banner::Advertisement> ads;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        banner::Advertisement ad;
        std::getline(fields, ad.title, '|');
        std::getline(fields, ad.address, '|');
        // Reads up to another bar or the line's end; anything after a third bar is ignored.
        std::getline(fields, ad.pictureName, '|');
        // Dates are given as month, day, year.
        ad.start = {1, 1, 2026};
        ad.end = {12, 31, 2099};
        try {
            ad.picture = platform::ReadWholeFile(folder + ad.pictureName);
        } catch (const platform::FileError& error) {
            std::cerr << error.what() << '\n';
            return 1;
        }
        ads.push_back(std::move(ad));
    }
    try {
        platform::WriteWholeFile(argv[2], banner::WriteAdsFile(ads));
    } catch (const platform::FileError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
