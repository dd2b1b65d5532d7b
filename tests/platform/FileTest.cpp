#include "platform/File.h"

#include <sys/stat.h>

#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbly::platform {
namespace {

TEST(AtomicFileWriter, ReplacesOnlyOnCommitAndKeepsPermissions) {
    test::TempDir dir;
    const std::string path = dir.File("book.adr");
    test::WriteFile(path, "old");
    ::chmod(path.c_str(), 0640);
    {
        AtomicFileWriter writer(path);
        writer.Write("new", 3);
        EXPECT_EQ(test::ReadFile(path), "old");
    }  // abandoned: the old content stays and no temporary file is left
    EXPECT_EQ(test::ReadFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
    {
        AtomicFileWriter writer(path);
        writer.Write("new", 3);
        writer.Commit();
    }
    EXPECT_EQ(test::ReadFile(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/book.adr"), "new");
}

TEST(FileStatus, TellsMissingReadOnlyAndBadPaths) {
    test::TempDir dir;
    EXPECT_FALSE(QueryFileStatus(dir.File("missing")).exists);
    const std::string path = dir.File("ro");
    test::WriteFile(path, "12345");
    ::chmod(path.c_str(), 0444);
    const FileStatus status = QueryFileStatus(path);
    EXPECT_TRUE(status.exists);
    EXPECT_TRUE(status.readOnly);
    EXPECT_EQ(status.size, 5u);
    try {
        QueryFileStatus(path + "/inside");
        ADD_FAILURE() << "a path through a file must fail";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Cause(), FileErrorCause::BadPath);
    }
    try {
        FileReader reader(dir.File("missing"));
        ADD_FAILURE() << "opening a missing file must fail";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Cause(), FileErrorCause::FileNotFound);
        EXPECT_EQ(error.Path(), dir.File("missing"));
    }
}

}  // namespace
}  // namespace orbly::platform
