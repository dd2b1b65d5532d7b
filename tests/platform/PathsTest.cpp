#include "platform/Paths.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orbly::platform {
namespace {

// The shipped files beside the executable (the build tree, an OBInstall installation) or in
// share/orbly/ beside its bin/ (a system-wide installation).
TEST(Paths, ShippedFilesAreFoundBesideTheProgramOrInItsShareFolder) {
    test::TempDir dir;
    namespace fs = std::filesystem;
    const std::string own = dir.File("own") + "/";
    fs::create_directories(own + kShippedMarker);
    EXPECT_EQ(ShippedFilesIn(own), own);

    const std::string bin = dir.File("usr/bin") + "/";
    fs::create_directories(bin);
    EXPECT_EQ(ShippedFilesIn(bin), bin);  // nothing shipped anywhere: the executable's folder
    fs::create_directories(dir.File("usr/share/orbly/") + kShippedMarker);
    EXPECT_EQ(ShippedFilesIn(bin), dir.File("usr/share/orbly") + "/");
}

TEST(Paths, UserFilesGoToAWritableProgramFolderAndTheUsersFileOfAShippedOneWins) {
    test::TempDir dir;
    test::ScopedEnv env;
    const std::string program = dir.File("program") + "/";
    std::filesystem::create_directories(program);
    env.Set("ORBLY_PROGRAM_DIR", program);
    env.Set("XDG_DATA_HOME", dir.File("data"));
    EXPECT_FALSE(IsSystemWideInstallation());
    EXPECT_EQ(UserFilesDirectory(), program);
    EXPECT_EQ(UserOrShippedFile("Template.txt"), program + "Template.txt");
}

}  // namespace
}  // namespace orbly::platform
