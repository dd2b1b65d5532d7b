// main() of the application tests: the real application object is the running wx application.
// Each test starts the program with InitInstance and ends it as the user would.
#include "app/OBApp.h"
#include "support/WxEnvironment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new orbly::test::WxEnvironment<orbly::app::COBApp>(false));
    return RUN_ALL_TESTS();
}
