// Starts wxWidgets once for all tests of a window test program (they need a display; the test
// command runs them under Xvfb), with App as the running application object. A failed wx
// assertion fails the test that caused it.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

namespace orbly::test {

inline void FailOnWxAssert(const wxString& file, int line, const wxString& func,
                           const wxString& cond, const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << func.utf8_string() << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

template <class App>
class WxEnvironment : public testing::Environment {
public:
    // `runOnInit`: whether the application's own start-up runs once for all tests.
    explicit WxEnvironment(bool runOnInit) : m_runOnInit(runOnInit) {}

    void SetUp() override {
        wxLog::SetActiveTarget(new wxLogStderr());
        wxApp::SetInstance(new App());
        int argc = 1;
        static char name[] = "window_tests";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv)) {
            // googletest would report every test as skipped, which the test runner counts as
            // passed: a window test that cannot open a window fails instead.
            std::fputs("wxWidgets could not start (is there a display?)\n", stderr);
            std::_Exit(1);
        }
        wxSetAssertHandler(FailOnWxAssert);
        m_started = true;
        if (m_runOnInit) {
            ASSERT_TRUE(wxTheApp->CallOnInit());
        }
    }
    void TearDown() override {
        if (m_started) {
            if (m_runOnInit) {
                wxTheApp->OnExit();
            }
            wxEntryCleanup();
        }
    }

private:
    bool m_runOnInit;
    bool m_started = false;
};

}  // namespace orbly::test
