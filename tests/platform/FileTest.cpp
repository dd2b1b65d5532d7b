/*
 * Checks the file layer against real files in a temporary folder, with POSIX calls setting up and
 * reading back what the library should keep. Writing goes through a writer that touches the target
 * only on commit, or through a helper that writes a whole file at once. The tests also cover how
 * paths that cannot be read are reported, and how links are followed when saving but not when
 * deleting.
 */
#include "platform/File.h"

#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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
        // Before the commit the new bytes must not be visible at the path, so a reader still finds
        // the complete old content.
        writer.Write("new", 3);
        EXPECT_EQ(test::ReadFile(path), "old");
    }  // abandoned: the old content stays and no temporary file is left
    EXPECT_EQ(test::ReadFile(path), "old");
    // A default directory_iterator is the end, so this counts the folder's entries; 1 means just
    // book.adr.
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
    // The mask drops the file type bits from st_mode and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/book.adr"), "new");
}

TEST(FileStatus, TellsMissingReadOnlyAndBadPaths) {
    test::TempDir dir;
    // A missing file is an ordinary answer, not an exception; the path through a file below does
    // throw.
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
        // Reached only when nothing was thrown. It records the failure without throwing, so the
        // handler below is not entered by mistake.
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

TEST(FileReader, RefusesWhatIsNotAnOrdinaryFileWithoutWaiting) {
    test::TempDir dir;
    const std::string fifo = dir.File("pipe");
    // Opening a pipe for reading normally blocks until somebody opens it for writing, which would
    // hang this test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = dir.File("huge.csv");
    { std::ofstream(huge).put('x'); }
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(huge, kLargestReadableFile + 1);  // sparse: takes no room
    struct Case {
        std::string path;
        FileErrorCause cause;
    };
    // The devices are refused by kind: /dev/zero never ends, so reading it whole could not finish.
    // A folder has a cause of its own, BadPath.
    const Case cases[] = {
        {fifo, FileErrorCause::NotAFile},  // a pipe nobody writes to: no waiting for ever
        {"/dev/zero", FileErrorCause::NotAFile}, {"/dev/null", FileErrorCause::NotAFile},
        {dir.Path(), FileErrorCause::BadPath},   {huge, FileErrorCause::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            FileReader reader(c.path);
            ADD_FAILURE() << "must be refused";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Cause(), c.cause);
        }
    }
}

TEST(AtomicFileWriter, SavesThroughALinkToItsTargetAndKeepsTheOwner) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.File("books"));
    const std::string target = dir.File("books/real.adr");
    test::WriteFile(target, "old");
    const std::string link = dir.File("book.adr");
    // The link's target is relative and is resolved from the folder of the link, not from the
    // working directory.
    std::filesystem::create_symlink("books/real.adr", link);
    // Running as the superuser (as CI does), the file can belong to someone else.
    const bool superuser = ::geteuid() == 0;
    // Giving a file to another owner needs privileges, so without them the owner checks are
    // skipped and the rest still runs.
    if (superuser) {
        ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
    }
    WriteWholeFile(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));  // the link stays a link
    EXPECT_EQ(test::ReadFile(target), "new");
    struct stat st {};
    // stat on the target after the save shows whether the replaced file kept the owner and group
    // set above.
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    if (superuser) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
    }
    // A link to a file not there yet: the file is made where the link points.
    std::filesystem::create_symlink("books/new.adr", dir.File("new.adr"));
    // The link dangles at this point, so the writer has to work out the target without being able
    // to open it.
    WriteWholeFile(dir.File("new.adr"), "first");
    EXPECT_EQ(test::ReadFile(dir.File("books/new.adr")), "first");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("new.adr")));
}

TEST(RemoveFile, DeletesALinkNeverItsTargetAndChangesNoPermissions) {
    test::TempDir dir;
    const std::string target = dir.File("book.adr");
    test::WriteFile(target, "x");
    ::chmod(target.c_str(), 0444);
    const std::string link = dir.File("link");
    std::filesystem::create_symlink(target, link);
    // The link points to a read-only file. chmod follows links, so a removal that first made the
    // path writable would change the target's mode, which must still be 0444.
    RemoveFile(link);
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    // The link is gone by now, so this covers a path with nothing there: the answer is false.
    EXPECT_FALSE(IsRegularFileNoFollow(link));
    EXPECT_TRUE(IsRegularFileNoFollow(target));
}

}  // namespace
}  // namespace orbly::platform
