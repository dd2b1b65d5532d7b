// main() of the banner's tests: libcurl is set up once, before any transfer thread.
#include <gtest/gtest.h>

#include "banner/FtpFetch.h"

int main(int argc, char** argv) {
    orbly::banner::InitTransfers();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
