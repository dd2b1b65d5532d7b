/*
 * Follows advertisements from the bytes of their file to the picture and address on the banner.
 * WriteAdsFile builds the inputs, which ReadAdsFile must accept whole or refuse; LoadAds then
 * judges the dates, stores the pictures in a folder and returns entries of the kind
 * CBannerRotation steps through. Dates are checked against a fixed day passed in by the test, so
 * results do not depend on the clock. The names, addresses and lists that come from outside are
 * also tested on their own, with values that try to leave the folder or open something other than
 * a web page.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "banner/AdsFile.h"
#include "banner/Banner.h"
#include "support/TempDir.h"

namespace orbly::banner {
namespace {

using test::ReadFile;
using test::WriteFile;

// Here the picture argument is the file name, while the structure's own picture field holds the
// bytes. The default end date lies far ahead, so an advertisement counts as running unless a test
// says otherwise.
Advertisement Ad(const std::string& picture, const std::string& address, AdDate end = {12, 31, 2099},
                 const std::string& bytes = "picture bytes") {
    return Advertisement{"title", address, {1, 1, 2026}, end, picture, bytes};
}

TEST(AdsFileTest, ReadsWhatWasWrittenAndRefusesDamagedFiles) {
    const std::vector<Advertisement> ads = {Ad("a.jpg", "https://a.example/"),
                                            Ad("b.png", "http://b.example/", {2, 28, 2030})};
    const std::string bytes = WriteAdsFile(ads);
    const auto read = ReadAdsFile(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[1].address, "http://b.example/");
    EXPECT_EQ((*read)[1].end.day, 28);
    EXPECT_EQ((*read)[0].picture, "picture bytes");

    // Cut anywhere: damaged.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // The longest piece tried is one byte short of the whole, so even a missing last byte must
        // be noticed. Length 0 makes an empty file damaged too, unlike a file that lists no
        // advertisements.
        EXPECT_FALSE(ReadAdsFile(std::string_view(bytes).substr(0, length))) << length;
    }
    // No advertisements at all is a good file.
    EXPECT_EQ(ReadAdsFile(WriteAdsFile({}))->size(), 0u);

    std::string wrongSignature = bytes;
    // Four bytes come before the signature, so index 6 is its third character.
    wrongSignature[6] = 'X';
    EXPECT_FALSE(ReadAdsFile(wrongSignature));
    // The address limit lies between these two lines: 1023 characters are read, 1024 are refused.
    EXPECT_FALSE(ReadAdsFile(WriteAdsFile({Ad("a.jpg", std::string(1024, 'x'))})));
    EXPECT_TRUE(ReadAdsFile(WriteAdsFile({Ad("a.jpg", std::string(1023, 'x'))})));

    // A picture size beyond the end, and a huge count on a short file.
    std::string beyond = WriteAdsFile({Ad("a.jpg", "https://a.example/", {12, 31, 2099}, "ab")});
    // The file ends with a four-byte size and the two picture bytes "ab", so the size starts six
    // bytes from the end, low byte first. Changing 2 to 0x7F claims 127 bytes where only two
    // follow.
    beyond[beyond.size() - 6] = '\x7F';  // the size's low byte
    EXPECT_FALSE(ReadAdsFile(beyond));
    std::string huge = WriteAdsFile({Ad("a.jpg", "https://a.example/")});
    const std::size_t countAt = 4 + kAdsSignature.size();
    // The count follows the signature and now claims 4,294,967,295 advertisements in a file that
    // has one.
    huge.replace(countAt, 4, "\xFF\xFF\xFF\xFF");
    EXPECT_FALSE(ReadAdsFile(huge));
}

// The end date itself still counts as running: with today at December 15, an end on the 14th is
// expired and one on the 15th is not. A date that is not in the calendar is expired however far
// ahead it lies, so February 29 passes in 2028, a leap year, but not in 2027.
TEST(AdsFileTest, ExpiryAgainstAFixedToday) {
    const Day today{2026, 12, 15};
    struct Case {
        AdDate end;
        bool expired;
    };
    // AdDate is written month, day, year, whereas Day above is year, month, day.
    for (const Case c : {Case{{12, 14, 2026}, true}, Case{{12, 15, 2026}, false},
                         Case{{1, 1, 2027}, false}, Case{{12, 31, 2099}, false},
                         Case{{2, 30, 2099}, true}, Case{{13, 1, 2099}, true},
                         Case{{0, 1, 2099}, true}, Case{{2, 29, 2028}, false},
                         Case{{2, 29, 2027}, true}}) {
        EXPECT_EQ(IsExpired(c.end, today), c.expired)
            << c.end.month << "/" << c.end.day << "/" << c.end.year;
    }
}

TEST(BannerTest, PicturesStayInTheirFolderAndAddressesAreWebPages) {
    for (const auto& [name, safe] : std::vector<std::pair<std::string, std::string>>{
             {"ad.jpg", "ad.jpg"},
             {"Ad.JPG", "Ad.JPG"},
             {"../../.bashrc", ""},
             {"../pictures/evil.png", "evil.png"},
             {"..\\..\\evil.gif", "evil.gif"},
             {"run.sh", ""},
             {".hidden.png", ""},
             {"noextension", ""},
             {"", ""}}) {
        // Only the part after the last slash or backslash is kept, then judged:
        // "../pictures/evil.png" gives "evil.png", but "../../.bashrc" leaves ".bashrc", which
        // starts with a dot and gives an empty name.
        EXPECT_EQ(SafePictureName(name), safe) << name;
    }
    EXPECT_TRUE(IsOpenableAddress("https://orbly.example/"));
    EXPECT_TRUE(IsOpenableAddress("HTTP://orbly.example/"));
    for (const char* refused : {"file:///etc/passwd", "--help", "javascript:x", "https://", ""}) {
        EXPECT_FALSE(IsOpenableAddress(refused)) << refused;
    }

    test::TempDir dir;
    const std::string pictures = dir.File("cache/banner/");
    WriteFile(dir.File("OBAds.vad"),
              WriteAdsFile({Ad("../../.bashrc", "https://a.example/"),
                            Ad("../escape.jpg", "https://b.example/")}));
    // The picture folder does not exist yet; LoadAds has to create it along with the picture.
    const LoadedAds loaded = LoadAds(dir.File("OBAds.vad"), pictures, Day{2026, 12, 15});
    EXPECT_EQ(loaded.state, AdsState::Loaded);
    ASSERT_EQ(loaded.entries.size(), 2u);
    // An unusable picture name does not drop the advertisement. It stays in the list with an empty
    // path, so its address is still available.
    EXPECT_EQ(loaded.entries[0].picturePath, "");
    EXPECT_EQ(loaded.entries[1].picturePath, pictures + "escape.jpg");
    EXPECT_FALSE(std::filesystem::exists(dir.File(".bashrc")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("cache/escape.jpg")));
    struct stat st {};
    ASSERT_EQ(::stat(loaded.entries[1].picturePath.c_str(), &st), 0);
    // The mask 0111 covers the execute bits of owner, group and others; none may be set on a file
    // whose bytes came from outside.
    EXPECT_EQ(st.st_mode & 0111, 0u);
}

// The same path is rewritten between calls, so each state must come from the file as it is now.
TEST(BannerTest, TheStatesOfTheAdvertisementFile) {
    test::TempDir dir;
    const Day today{2026, 12, 15};
    const std::string path = dir.File("OBAds.vad");
    EXPECT_EQ(LoadAds(path, dir.File("p/"), today).state, AdsState::Missing);
    WriteFile(path, "not an advertisement file");
    EXPECT_EQ(LoadAds(path, dir.File("p/"), today).state, AdsState::Damaged);
    WriteFile(path, WriteAdsFile({}));
    EXPECT_EQ(LoadAds(path, dir.File("p/"), today).state, AdsState::Loaded);
    WriteFile(path, WriteAdsFile({Ad("a.jpg", "https://a.example/"),
                                  Ad("b.jpg", "https://b.example/", {12, 1, 2026})}));
    // One ended advertisement is enough: the first runs until 2099, yet the whole file is reported
    // as expired.
    EXPECT_EQ(LoadAds(path, dir.File("p/"), today).state, AdsState::Expired);
}

TEST(BannerTest, RotationWrapsAndKeepsThePictureForUnknownKinds) {
    test::TempDir dir;
    WriteFile(dir.File("one.jpg"), "x");
    WriteFile(dir.File("two.gif"), "x");
    WriteFile(dir.File("three.txt"), "x");
    CBannerRotation rotation;
    // With no entries there is no step at all, so callers must test the result before using it.
    EXPECT_EQ(rotation.Next(""), std::nullopt);
    rotation.SetEntries({{dir.File("one.jpg"), "https://one.example/"},
                         {dir.File("two.gif"), "https://two.example/"},
                         {dir.File("three.txt"), "https://three.example/"},
                         {dir.File("missing.jpg"), "https://four.example/"}});
    std::string shown;
    std::vector<std::string> addresses;
    std::vector<std::string> pictures;
    for (int i = 0; i < 5; ++i) {
        // The caller passes in the picture it is showing and gets back an address, plus a picture
        // only when a new one should be loaded. Five steps over four entries bring the first one
        // round again.
        const auto step = rotation.Next(shown);
        ASSERT_TRUE(step);
        if (step->loadPicture) {
            // The shown picture changes only when the step names one, so the address can move on
            // while the picture stays.
            shown = *step->loadPicture;
        }
        addresses.push_back(step->address);
        pictures.push_back(shown);
    }
    EXPECT_EQ(addresses, (std::vector<std::string>{"https://one.example/", "https://two.example/",
                                                    "https://three.example/",
                                                    "https://four.example/",
                                                    "https://one.example/"}));
    // The .txt and the missing picture leave the gif shown; then the jpg comes back.
    EXPECT_EQ(pictures, (std::vector<std::string>{dir.File("one.jpg"), dir.File("two.gif"),
                                                   dir.File("two.gif"), dir.File("two.gif"),
                                                   dir.File("one.jpg")}));
}

TEST(BannerTest, TheListNamesOnlyPlainAdvertisementFiles) {
    // Either line ending works, and the last line needs none. Trailing spaces are not trimmed, so
    // "spaced.vad  " is dropped, as are names with a folder and a bare ".vad".
    EXPECT_EQ(ParseAdsList("obads2027.vad\r\nnotes.txt\nspaced.vad  \n../../evil.vad\n"
                           "sub/x.vad\n.vad\nlast.vad"),
              (std::vector<std::string>{"obads2027.vad", "last.vad"}));
    EXPECT_TRUE(ParseAdsList(std::string(kLargestAdsList + 1, 'a')).empty());
}

}  // namespace
}  // namespace orbly::banner
