// main() of the window tests: wxWidgets runs with a plain application object.
#include "support/WxEnvironment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new orbly::test::WxEnvironment<wxApp>(true));
    return RUN_ALL_TESTS();
}
