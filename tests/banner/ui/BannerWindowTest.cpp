/*
 * Drives the banner button in a real wx frame: advertisements are loaded from a file, rotated,
 * scrolled as a message once expired, and opened by a click. Each test first loads a file with
 * SetDBImageFileName and then starts the rotation or the expired message. Rotation and scrolling
 * are stepped by direct calls, so no test waits for a timer. Messages to the user end up in the
 * scripted ui, where a test can count and read them.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "banner/AdsFile.h"
#include "banner/ui/URLButton.h"
#include "support/RecordingHandler.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"
#include "widgets/Marquee.h"

namespace orbly::banner {
namespace {

class BannerWindowTest : public testing::Test {
protected:
    BannerWindowTest() {
        env.UseHome(home.Path());
        frame = new wxFrame(nullptr, wxID_ANY, "banner");
        button = new CURLButton(frame, 1534, wxPoint(0, 0), wxSize(442, 128), ui);
        frame->Show();
    }
    // The button is a child of the frame, so wx deletes it along with the frame.
    ~BannerWindowTest() override { frame->Destroy(); }

    // Every call writes the same file name, so a second call in one test replaces the first list.
    std::string AdsFile(const std::vector<banner::Advertisement>& ads) {
        const std::string path = dir.File("OBAds.vad");
        test::WriteFile(path, banner::WriteAdsFile(ads));
        return path;
    }

    test::TempDir home;
    test::TempDir dir;
    test::ScopedEnv env;
    test::ScriptedUi ui;
    wxFrame* frame;
    CURLButton* button;
    // A fixed day keeps expiry independent of the clock. It is written year first, while the
    // advertisements' dates put the month first, as in {12, 31, 2099}.
    const banner::Day today{2026, 12, 15};
};

TEST_F(BannerWindowTest, TheHouseAdvertisementsRotate) {
    bool expired = false;
    ASSERT_TRUE(button->SetDBImageFileName(ORBLY_HOUSE_ADS, expired, today));
    EXPECT_FALSE(expired);
    button->SetBitmap(CURLButton::kBannerBitmap);
    button->StartAction(20);
    EXPECT_TRUE(button->IsRotating());
    EXPECT_TRUE(button->ShowsPicture());  // the first picture decoded at once
    EXPECT_EQ(button->Address(), "https://orbly.example/");
    EXPECT_EQ(button->GetToolTipText(), "https://orbly.example/");
    const std::string first = button->PicturePath();
    button->Rotate();
    EXPECT_EQ(button->Address(), "https://orbly.example/tips/backup");
    EXPECT_NE(button->PicturePath(), first);
    EXPECT_TRUE(button->ShowsPicture());
    button->Rotate();
    EXPECT_EQ(button->PicturePath(), first);  // round again
}

TEST_F(BannerWindowTest, ExpiredAdvertisementsScrollTheMessage) {
    bool expired = false;
    // Loading succeeds although the only advertisement ended in 2021: expiry is reported through
    // the flag, and false is kept for a file that can't be loaded.
    ASSERT_TRUE(button->SetDBImageFileName(
        AdsFile({{"old", "https://old.example/", {1, 1, 2020}, {1, 1, 2021}, "old.jpg", "x"}}),
        expired, today));
    EXPECT_TRUE(expired);
    button->ShowExpired();
    ASSERT_NE(button->Marquee(), nullptr);
    EXPECT_FALSE(button->IsRotating());
    EXPECT_EQ(button->Marquee()->GetSize(), button->GetClientSize());
    const int before = button->Marquee()->Offset();
    button->Marquee()->Step();
    EXPECT_LT(button->Marquee()->Offset(), before);

    bool missing = false;
    EXPECT_FALSE(button->SetDBImageFileName(dir.File("none.vad"), missing, today));
}

TEST_F(BannerWindowTest, AClickOpensWebPagesOnly) {
    test::RecordingHandler browser(home.Path(), "browser");
    test::MakeDefaultApplication(env, home, "x-scheme-handler/https", browser.path, "%u");
    bool expired = false;
    ASSERT_TRUE(button->SetDBImageFileName(
        AdsFile(
            {{"file", "file:///etc/passwd", {1, 1, 2026}, {12, 31, 2099}, "a.jpg", "x"},
             {"web", "https://shop.example/?a=1&b=2", {1, 1, 2026}, {12, 31, 2099}, "b.jpg", "x"}}),
        expired, today));
    button->StartAction(20);
    EXPECT_EQ(button->Address(), "file:///etc/passwd");
    button->Click();
    ASSERT_EQ(ui.shown.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks the message's prefix.
    EXPECT_EQ(ui.shown[0].text.rfind("Unable to open hyperlink:\n\n", 0), 0u) << ui.shown[0].text;
    // A handler would run as a separate process and record its arguments a little later; checking
    // at once could miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(std::filesystem::exists(browser.args));  // nothing was started

    button->Rotate();
    button->Click();
    // The address must arrive as one argument, with its ? and & intact.
    EXPECT_EQ(browser.Received(), std::vector<std::string>{"https://shop.example/?a=1&b=2"});
    EXPECT_EQ(ui.shown.size(), 1u);
}

}  // namespace
}  // namespace orbly::banner
