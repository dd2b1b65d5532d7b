// main() of the application tests: the real application object is the running wx application.
// Each test starts the program with InitInstance and ends it as the user would.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/OBApp.h"

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << func.utf8_string() << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

class ShellEnvironment : public testing::Environment {
public:
    void SetUp() override {
        wxLog::SetActiveTarget(new wxLogStderr());
        wxApp::SetInstance(new orbly::app::COBApp());
        int argc = 1;
        static char name[] = "shell_tests";
        static char* argv[] = {name, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "wxWidgets could not start (is there a display?)";
        wxSetAssertHandler(FailOnAssert);
        m_started = true;
    }
    void TearDown() override {
        if (m_started) {
            wxEntryCleanup();
        }
    }

private:
    bool m_started = false;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new ShellEnvironment);
    return RUN_ALL_TESTS();
}
