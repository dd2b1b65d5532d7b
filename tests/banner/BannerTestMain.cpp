// main() of the banner's tests: libcurl is set up once, before any transfer thread. With
// --network-scenario the program instead runs the connection monitor's scenario on the
// machine's real tables (inside a private network namespace that the test starts it in).
#include <gtest/gtest.h>

#include <cstring>

#include "banner/FtpFetch.h"

namespace orbly::banner {
int RunNetworkScenario();
}

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--network-scenario") == 0) {
        return orbly::banner::RunNetworkScenario();
    }
    orbly::banner::InitTransfers();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
