// main() of the window tests: wxWidgets is started once for all tests (they need a display; the
// test command runs them under Xvfb).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class WxEnvironment : public testing::Environment {
public:
    void SetUp() override {
        wxLog::SetActiveTarget(new wxLogStderr());
        wxApp::SetInstance(new wxApp());
        int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "wxWidgets could not start (is there a display?)";
        m_started = true;
        ASSERT_TRUE(wxTheApp->CallOnInit());
    }
    void TearDown() override {
        if (m_started) {
            wxTheApp->OnExit();
            wxEntryCleanup();
        }
    }

private:
    bool m_started = false;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new WxEnvironment);
    return RUN_ALL_TESTS();
}
