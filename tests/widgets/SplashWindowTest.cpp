/*
 * Tests the life of the splash window: shown at the picture's size, centred, and closed by its
 * timer or by a click. Windows are held through weak references, which turn null when the window
 * is deleted, so waiting for a close means waiting for null. As no main loop is running, a helper
 * pumps events while a test waits.
 */
#include "widgets/SplashWindow.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "support/TempDir.h"

namespace orbly::widgets {
namespace {

// Runs the event loop until `done` or the time is up.
template <class Done>
bool RunUntil(Done done, int ms) {
    const wxLongLong end = wxGetLocalTimeMillis() + ms;
    while (!done() && wxGetLocalTimeMillis() < end) {
        wxTheApp->Yield(true);
        // wxWidgets deletes a destroyed top-level window during idle processing, so idle work is
        // driven by hand for the weak references to clear.
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
    // Asks once more, so a condition met just as the time ran out still counts.
    return done();
}

TEST(SplashWindow, ShowsThePictureCentredThenCloses) {
    wxWeakRef<CSplashWnd> splash = CSplashWnd::Create(ORBLY_SPLASH, 300);
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->IsShown());
    // The window system applies the size asynchronously.
    EXPECT_TRUE(
        RunUntil([&] { return splash && splash->GetClientSize() == wxSize(420, 240); }, 250))
        << splash->GetClientSize().x << "x" << splash->GetClientSize().y;
    const wxRect screen = wxGetClientDisplayRect();
    // On a display area 1920 wide starting at 0, the left edge should be at (1920 - 420) / 2 =
    // 750, give or take 2.
    EXPECT_NEAR(splash->GetPosition().x, screen.x + (screen.width - 420) / 2, 2);
    EXPECT_TRUE(RunUntil([&] { return !splash; }, 5000)) << "the splash stays up";
}

TEST(SplashWindow, AClickClosesItEarly) {
    // A display time far beyond the 2000 ms wait below, so only the click can explain the close.
    wxWeakRef<CSplashWnd> splash = CSplashWnd::Create(ORBLY_SPLASH, 60000);
    ASSERT_TRUE(splash);
    // The condition is never true, so this simply pumps events for 100 ms.
    RunUntil([] { return false; }, 100);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(splash.get());
    splash->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(RunUntil([&] { return !splash; }, 2000));
}

TEST(SplashWindow, UnreadablePicturesGiveNoWindow) {
    test::TempDir dir;
    test::WriteFile(dir.File("splash.jpg"), "not a picture");
    EXPECT_EQ(CSplashWnd::Create(dir.File("splash.jpg"), 1000), nullptr);
    EXPECT_EQ(CSplashWnd::Create(dir.File("missing.jpg"), 1000), nullptr);
    // The list covers the whole process, so a window left half-made by a failed Create would be
    // found here.
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

}  // namespace
}  // namespace orbly::widgets
