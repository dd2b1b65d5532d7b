// orbly-cli run as a separate process, the way a user or a script runs it.
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/Archive.h"
#include "support/TempDir.h"

namespace orbly {
namespace {

using test::ReadFile;
using test::WriteFile;

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

class CliTest : public testing::Test {
protected:
    CliRun Cli(const std::vector<std::string>& args) {
        std::string command = Quote(ORBLY_CLI);
        for (const auto& arg : args) {
            command += " " + Quote(arg);
        }
        const std::string out = dir.File("stdout"), err = dir.File("stderr");
        command += " >" + Quote(out) + " 2>" + Quote(err);
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
    }
    test::TempDir dir;
};

TEST_F(CliTest, DumpsTheSampleBook) {
    const CliRun run = Cli({"dump", ORBLY_SAMPLE_BOOK});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto book = nlohmann::json::parse(run.out);
    ASSERT_GE(book["contacts"].size(), 30u);
    EXPECT_EQ(book["prefixes"][0], "Dr.");
    EXPECT_EQ(book["postfixes"][0], "Jr.");
    EXPECT_GE(book["groups"].size(), 3u);

    // Every contact has the same shape; texts come out as UTF-8.
    bool sawAccent = false;
    for (const auto& c : book["contacts"]) {
        for (const char* key : {"voice", "fax", "email", "web", "postal"}) {
            EXPECT_TRUE(c[key].is_array());
        }
        sawAccent |= c["name"] == "Jos\xC3\xA9 \xC3\x81lvarez";
    }
    EXPECT_TRUE(sawAccent);
    const auto anna = *std::find_if(book["contacts"].begin(), book["contacts"].end(),
                                    [](const auto& c) { return c["id"] == 101; });
    EXPECT_EQ(anna["name"], "Dr. Anna Berg");
    EXPECT_EQ(anna["voice"], nlohmann::json::array({"+1 555 0142", "+1 555 0199"}));
    EXPECT_EQ(anna["postal"][0], "Berg Family Practice\r\n12 Main Street\r\nSpringfield, IL 62701");
}

TEST_F(CliTest, ResaveTwiceGivesBackTheSameBytes) {
    // Each open-and-save reverses the records within a bucket, so two of them restore the order.
    const std::string once = dir.File("once.adr"), twice = dir.File("twice.adr");
    ASSERT_EQ(Cli({"resave", ORBLY_SAMPLE_BOOK, once}).status, 0);
    ASSERT_EQ(Cli({"resave", once, twice}).status, 0);
    EXPECT_EQ(ReadFile(twice), ReadFile(ORBLY_SAMPLE_BOOK));
    EXPECT_NE(ReadFile(once), ReadFile(ORBLY_SAMPLE_BOOK));
    EXPECT_EQ(ReadFile(once).size(), ReadFile(ORBLY_SAMPLE_BOOK).size());
}

TEST_F(CliTest, RefusedBooksExitWithTheProgramsMessage) {
    platform::MemorySink sink;
    CArchive ar(sink);
    ar.WriteString("ORBLY_SOFTWARE_BRENWICK_Ver_0.1");
    ar.WriteInt(1);
    ar.Close();
    WriteFile(dir.File("short.adr"), sink.Bytes());
    WriteFile(dir.File("foreign.adr"), std::string("\x05hello\x00\x00\x00\x00", 10));

    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"dump", dir.File("short.adr")}, "Unexpected file format.\n"},
        {{"dump", dir.File("foreign.adr")}, "Invalid data file\nPlease re-install the program\n"},
        {{"dump", dir.File("missing.adr")}, dir.File("missing.adr") + " was not found.\n"},
        {{"resave", dir.File("foreign.adr"), dir.File("out.adr")},
         "Invalid data file\nPlease re-install the program\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, 1) << c.args[1];
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.adr")));
    EXPECT_EQ(Cli({"frobnicate"}).status, 2);
}

}  // namespace
}  // namespace orbly
