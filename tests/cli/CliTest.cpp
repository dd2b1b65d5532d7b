// orbly-cli run as a separate process, the way a user or a script runs it.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "cli/CliUi.h"
#include "core/Archive.h"
#include "core/OBDoc.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramOutput.h"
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
    // `tag` keeps the output files of runs at the same time apart.
    CliRun Cli(const std::vector<std::string>& args, const std::string& tag = "") {
        // The user's options come from a folder of the test's own.
        std::string command =
            "ORBLY_CONFIG_DIR=" + Quote(dir.File("config")) + " " + Quote(ORBLY_CLI);
        for (const auto& arg : args) {
            command += " " + Quote(arg);
        }
        const std::string out = dir.File("stdout" + tag), err = dir.File("stderr" + tag);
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
        {{"dump", dir.File("short.adr")}, dir.File("short.adr") + "\n\nUnexpected file format.\n"},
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

TEST_F(CliTest, TreeOfTheSampleBook) {
    const CliRun byLast = Cli({"tree", ORBLY_SAMPLE_BOOK, "--organize", "2", "--mode", "1"});
    ASSERT_EQ(byLast.status, 0) << byLast.err;
    const std::string& tree = byLast.out;
    // Sections A..Z and " Other" first, contacts indented under them, groups last and bold.
    EXPECT_EQ(tree.substr(0, 5), "0\t  \n");
    // "Dr. Anna Berg" by family name, under B, bold in email mode (she has an address).
    EXPECT_NE(tree.find("1\t  \n  101\tBerg, Anna (Dr.)\tbold\n"), std::string::npos);
    // "mary o'brien" is filed under O with a capital, by family name.
    EXPECT_NE(tree.find("14\t  \n  181\tO'brien, mary\tbold\n"), std::string::npos);
    // "Greenleaf Garden Centre" has no email: not bold.
    EXPECT_NE(tree.find("  533\tCentre, Greenleaf Garden\n"), std::string::npos);
    EXPECT_NE(tree.find("10049\tSuppliers\tbold\n"), std::string::npos);
    EXPECT_GT(tree.find("10049\tSuppliers"), tree.find("26\t Other"));

    const CliRun asEntered = Cli({"tree", ORBLY_SAMPLE_BOOK});  // the user's defaults: 0, dialer
    ASSERT_EQ(asEntered.status, 0);
    // Names beginning with a digit or an underscore go to " Other"; an accented letter is
    // filed under its base letter.
    const auto other = asEntered.out.find("26\t Other\n");
    ASSERT_NE(other, std::string::npos);
    for (const char* name : {"  197\t3M Service Desk\tbold\n", "  213\t24-Hour Locksmith\tbold\n",
                             "  661\t_Office Printer Hotline\tbold\n"}) {
        EXPECT_GT(asEntered.out.find(name), other) << name;
    }
    EXPECT_NE(asEntered.out.find("4\t  \n  517\t\xC3\x89lodie Marchand\tbold\n"),
              std::string::npos);
    EXPECT_EQ(Cli({"tree", ORBLY_SAMPLE_BOOK, "--organize", "7"}).status, 2);
}

TEST_F(CliTest, TipOfItems) {
    const CliRun tip = Cli({"tip", ORBLY_SAMPLE_BOOK, "10001"});
    ASSERT_EQ(tip.status, 0);
    EXPECT_EQ(
        tip.out,
        "Members in this group\r\nRuth Abernathy\r\nMrs. Eleanor Grant\r\nmary o'brien\r\n\n");
    EXPECT_EQ(Cli({"tip", ORBLY_SAMPLE_BOOK, "3"}).out, "Contacts starting with D\n");
    const CliRun contact = Cli({"tip", ORBLY_SAMPLE_BOOK, "245"});
    EXPECT_EQ(contact.out,
              "Mrs. Eleanor Grant\r\n\r\n(555) 017-8832 \r\n901 Oak Avenue  Portland, OR 97205"
              "\r\n\r\nGroup Membership:\r\n\tFamily\n");
}

TEST_F(CliTest, DuplicatesOfTheSampleBook) {
    // The book's suffix list leaves "Sr." and "III" out: the two are shown for the user to judge.
    const CliRun run = Cli({"duplicates", ORBLY_SAMPLE_BOOK});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out,
        "same name in another form\n325\tRobert Fairbanks Sr.\n341\tRobert Fairbanks III\n\n");
    EXPECT_EQ(Cli({"duplicates"}).status, 2);
}

TEST_F(CliTest, DuplicatesMergedByAPlanAndBadPlansChangeNothing) {
    const std::string book = dir.File("book.adr");
    WriteFile(book, ReadFile(ORBLY_SAMPLE_BOOK));
    const std::string plan = dir.File("plan.json");
    struct Bad {
        const char* plan;
        const char* why;
    };
    for (const Bad& bad : {
             Bad{"{\"keep\": 325}", "not a JSON array"},
             Bad{"[{\"keep\": 325, \"merge\": [341", "not a JSON array"},
             Bad{"[{\"keep\": 325}]", "needs \"keep\""},
             Bad{"[{\"keep\": 325, \"merge\": [\"341\"]}]", "not an identifier"},
             Bad{"[{\"keep\": 325, \"merge\": [9]}]", "contact 9 is not in the book"},
             Bad{"[{\"keep\": 325, \"merge\": [341]}, {\"keep\": 245, \"merge\": [341]}]",
                 "contact 341 is in two merges"},
         }) {
        WriteFile(plan, bad.plan);
        const CliRun run = Cli({"duplicates", book, "--merge", plan});
        EXPECT_EQ(run.status, 1) << bad.plan;
        EXPECT_NE(run.err.find(bad.why), std::string::npos) << bad.plan << ": " << run.err;
        EXPECT_EQ(ReadFile(book), ReadFile(ORBLY_SAMPLE_BOOK)) << bad.plan;
    }

    WriteFile(plan, "[{\"keep\": 341, \"merge\": [325], \"name\": \"Robert Fairbanks\"}]");
    const CliRun run = Cli({"duplicates", book, "--merge", plan});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "merged\t341\tRobert Fairbanks\t2 contacts\n");
    const auto dump = nlohmann::json::parse(Cli({"dump", book}).out);
    int fairbanks = 0;
    for (const auto& contact : dump["contacts"]) {
        fairbanks += contact["name"].get<std::string>().starts_with("Robert Fairbanks");
    }
    EXPECT_EQ(fairbanks, 1);
    EXPECT_EQ(Cli({"duplicates", book}).out, "");
}

TEST_F(CliTest, OptionsShowAndReset) {
    const std::string file = dir.File("ob.opt");
    const CliRun fresh = Cli({"options", "show", file});
    ASSERT_EQ(fresh.status, 0);
    EXPECT_EQ(fresh.out.substr(0, 14), "nOrganizeBy\t0\n");
    EXPECT_NE(fresh.out.find("\nnTabAlignment\t16\n"), std::string::npos);
    EXPECT_NE(fresh.out.find("\nstrPrintFont\tTimes New Roman\n"), std::string::npos);
    EXPECT_NE(fresh.out.find("\nstrUserUrl\t\n"), std::string::npos);
    EXPECT_EQ(std::count(fresh.out.begin(), fresh.out.end(), '\n'), 59);

    EXPECT_EQ(Cli({"options", "reset", file}).status, 0);  // a new file gets the defaults
    EXPECT_EQ(ReadFile(file).substr(0, 19), "\x12ORBLY_OPTIONS_FILE");
    EXPECT_EQ(Cli({"options", "show", file}).out, fresh.out);
}

TEST_F(CliTest, ImportsAtTheSameTimeLoseNothingAndAnOpenBookIsRefused) {
    const std::string book = dir.File("book.adr");
    WriteFile(book, ReadFile(ORBLY_SAMPLE_BOOK));
    const std::size_t before = nlohmann::json::parse(Cli({"dump", book}).out)["contacts"].size();
    std::vector<std::string> csvs;
    for (const char* who : {"a", "b"}) {
        std::string csv = "Name,Phone\n";
        for (int i = 0; i < 300; ++i) {
            csv += std::string("Person ") + who + std::to_string(i) + ",555-" + std::to_string(i) +
                   "\n";
        }
        csvs.push_back(dir.File(std::string(who) + ".csv"));
        WriteFile(csvs.back(), csv);
    }
    CliRun first{}, second{};
    std::thread a([&] { first = Cli({"import", "csv", book, csvs[0]}, "a"); });
    std::thread b([&] { second = Cli({"import", "csv", book, csvs[1]}, "b"); });
    a.join();
    b.join();
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(nlohmann::json::parse(Cli({"dump", book}).out)["contacts"].size(), before + 600);

    // The book open in the window (which holds it locked): the import is refused, with why.
    CSettings settings(dir.File("window.opt"));
    cli::CliUi quiet;
    COBDoc window(settings, quiet);
    window.HoldLockWhileOpen(true);
    ASSERT_TRUE(window.OnOpenDocument(book));
    const std::string bytes = ReadFile(book);
    const CliRun refused = Cli({"import", "csv", book, csvs[0], "--no-merge"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("is being changed by another program"), std::string::npos);
    EXPECT_EQ(ReadFile(book), bytes);
}

TEST_F(CliTest, AnImportThatCannotBeSavedReportsNothingAsImported) {
    const std::string book = dir.File("book.adr");
    WriteFile(book, ReadFile(ORBLY_SAMPLE_BOOK));
    const std::string csv = dir.File("new.csv");
    WriteFile(csv, "Name,Phone\nZed Newman,555\n");
    // No file may grow beyond 1 KB: the new book cannot be written.
    const std::string before = ReadFile(book);
    CliRun run{};
    {
        const test::FileSizeLimit limit(1024);
        run = Cli({"import", "csv", book, csv});
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");  // no "added" and no "1 added"
    EXPECT_NE(run.err.find("could not be saved; nothing was changed"), std::string::npos);
    EXPECT_EQ(ReadFile(book), before);
}

TEST_F(CliTest, OptionsCommandsLeaveOtherFilesAlone) {
    // A book, even a read-only one, and any other file named by mistake: shown as an error,
    // neither removed, rewritten nor made writable.
    const std::string book = dir.File("book.adr");
    WriteFile(book, ReadFile(ORBLY_SAMPLE_BOOK));
    ::chmod(book.c_str(), 0444);
    const std::string text = dir.File("notes.txt");
    WriteFile(text, "garbage");
    for (const std::string& file : {book, text}) {
        for (const char* command : {"show", "reset"}) {
            SCOPED_TRACE(file + " " + command);
            const std::string before = ReadFile(file);
            const CliRun run = Cli({"options", command, file});
            EXPECT_EQ(run.status, 1);
            EXPECT_NE(run.err.find("is not an options file of Orbly"), std::string::npos);
            EXPECT_EQ(ReadFile(file), before);
        }
    }
    struct stat st {};
    ASSERT_EQ(::stat(book.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(CliTest, QrCodesReadBackByADecoderGiveTheContactsBack) {
    // The sample book, and one contact whose notes would make the code too large to scan and
    // one whose addresses no code holds.
    const std::string book = dir.File("book.adr");
    WriteFile(book, ReadFile(ORBLY_SAMPLE_BOOK));
    std::uint32_t wordy = 0;
    std::uint32_t huge = 0;
    {
        CSettings settings;
        cli::CliUi ui;
        COBDoc doc(settings, ui);
        ASSERT_TRUE(doc.OnOpenDocument(book));
        CData notes;
        notes.SetName("Wordy Notes");
        notes.GetPhoneArr() = {"+44 20 7946 0018"};
        notes.SetNotes(std::string(2000, 'n'));
        wordy = doc.AddEntry(std::move(notes), false);
        CData big;
        big.SetName("Huge Addresses");
        big.GetAddressArr() = {std::string(1500, 'a'), std::string(1500, 'b')};
        huge = doc.AddEntry(std::move(big), false);
        ASSERT_TRUE(doc.OnSaveDocument(book));
    }
    // Each contact by its identifier, as the dump shows it without the identifier.
    const auto contactsOf = [this](const std::string& adr, const std::string& tag) {
        std::map<std::uint32_t, nlohmann::json> byId;
        const auto dumped = nlohmann::json::parse(Cli({"dump", adr}, tag).out);
        for (auto c : dumped["contacts"]) {
            const auto id = c["id"].get<std::uint32_t>();
            c.erase("id");
            byId[id] = c;
        }
        return byId;
    };
    const auto original = contactsOf(book, "");

    // Dr. Anna Berg (several numbers of both kinds, two addresses, notes), Élodie Marchand and
    // José Álvarez (accents), and the contact without room for its notes.
    for (const std::uint32_t id : {101u, 517u, 133u, wordy}) {
        const std::string tag = std::to_string(id);
        const std::string png = dir.File(tag + ".png");
        const CliRun run = Cli({"qr", book, tag, "--png", png}, tag);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("notes are not in the code") != std::string::npos, id == wordy)
            << run.err;
        const std::string decoded = dir.File(tag + ".vcf");
        const std::string card = test::ProgramOutput({"zbarimg", "--quiet", "--raw", png});
        ASSERT_NE(card.find("BEGIN:VCARD"), std::string::npos) << "zbarimg could not read " << png;
        WriteFile(decoded, card);
        const std::string empty = dir.File(tag + ".adr");
        ASSERT_EQ(Cli({"new", empty}, tag).status, 0);
        const CliRun imported = Cli({"import", "vcf", empty, decoded}, tag);
        ASSERT_EQ(imported.status, 0) << imported.err;
        const auto back = contactsOf(empty, tag);
        ASSERT_EQ(back.size(), 1u) << imported.out;
        auto expected = original.at(id);
        if (id == wordy) {
            expected["notes"] = "";
        }
        EXPECT_EQ(back.begin()->second, expected) << ReadFile(decoded);
    }

    // No code holds the huge contact; an unknown contact or a file that cannot be written is
    // refused, with nothing written.
    const CliRun tooLarge = Cli({"qr", book, std::to_string(huge), "--png", dir.File("huge.png")});
    EXPECT_EQ(tooLarge.status, 1);
    EXPECT_NE(tooLarge.err.find("Huge Addresses holds too much for one QR code."),
              std::string::npos)
        << tooLarge.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("huge.png")));
    EXPECT_EQ(Cli({"qr", book, "4242", "--png", dir.File("none.png")}).status, 1);
    EXPECT_EQ(Cli({"qr", book, "101", "--png", dir.File("no/such/folder/a.png")}).status, 1);
    EXPECT_EQ(Cli({"qr", book, "101"}).status, 2);
}

TEST_F(CliTest, ExportImportAndClip) {
    const std::string book = dir.File("book.adr");
    WriteFile(book, ReadFile(ORBLY_SAMPLE_BOOK));
    const std::string csv = dir.File("book.csv");
    const CliRun exported = Cli({"export", "csv", book, csv});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "Successfully exported the selected entries into CSV format.\n");
    EXPECT_EQ(ReadFile(csv).substr(0, 13), "Name,Phone 1,");

    // A dry run reports what an import would do and leaves the book as it was.
    const std::string untouched = ReadFile(book);
    const CliRun dry = Cli({"import", "csv", book, csv, "--dry-run"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE(dry.out.find(": 0 added, 36 merged, 0 skipped\n"), std::string::npos);
    EXPECT_NE(dry.out.find("dry run: " + book + " was not changed\n"), std::string::npos);
    EXPECT_EQ(ReadFile(book), untouched);

    // Importing the book's own export merges every contact into itself.
    const CliRun merged = Cli({"import", "csv", book, csv});
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_NE(merged.out.find(": 0 added, 36 merged, 0 skipped\n"), std::string::npos);
    EXPECT_NE(merged.out.find("merged\t101\tDr. Anna Berg\n"), std::string::npos);

    // Into an empty book everything is added, with the mapping overridden for one column.
    const std::string empty = dir.File("empty.adr");
    ASSERT_EQ(Cli({"new", empty}).status, 0);
    EXPECT_EQ(Cli({"new", empty}).status, 1);  // never over a file
    EXPECT_TRUE(nlohmann::json::parse(Cli({"dump", empty}).out)["contacts"].empty());
    const CliRun added = Cli({"import", "csv", empty, csv, "--map", "Notes=None"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_NE(added.out.find(": 36 added, 0 merged, 0 skipped\n"), std::string::npos);
    const auto dumped = nlohmann::json::parse(Cli({"dump", empty}).out);
    EXPECT_EQ(dumped["contacts"].size(), 36u);
    for (const auto& c : dumped["contacts"]) {
        EXPECT_EQ(c["notes"], "");
    }

    // Outlook's export: its quoted headers read, the manager not taken for the name, and what
    // is left out said by column, in a dry run too; --map names a column as the header shows it,
    // and an unknown column or field imports nothing.
    const std::string outlook =
        std::string(ORBLY_TEST_DATA) + "/exchange/outlook_quoted_cp1252.csv";
    const CliRun outlookDry = Cli({"import", "csv", empty, outlook, "--dry-run"});
    ASSERT_EQ(outlookDry.status, 0) << outlookDry.err;
    EXPECT_NE(outlookDry.out.find("added\t"), std::string::npos);
    EXPECT_NE(outlookDry.out.find("\tJosé Álvarez\n"), std::string::npos) << outlookDry.out;
    EXPECT_NE(outlookDry.out.find("left out: Assistant's Name (1 value), Categories (1 value)"),
              std::string::npos)
        << outlookDry.out;
    const std::string beforeMap = ReadFile(empty);
    for (const std::vector<std::string>& map :
         {std::vector<std::string>{"--map", "\"Birthday\"=Notes"},
          std::vector<std::string>{"--map", "Geburtstag=Notes"},
          std::vector<std::string>{"--map", "Birthday=Birthday"}}) {
        std::vector<std::string> args = {"import", "csv", empty, outlook};
        args.insert(args.end(), map.begin(), map.end());
        const CliRun wrong = Cli(args);
        EXPECT_NE(wrong.status, 0) << map[1];
        EXPECT_EQ(ReadFile(empty), beforeMap) << map[1];
    }
    const CliRun mapped = Cli({"import", "csv", empty, outlook, "--map", "Spouse=Notes (Merge)"});
    ASSERT_EQ(mapped.status, 0) << mapped.err;
    EXPECT_EQ(mapped.out.find("Spouse ("), std::string::npos) << mapped.out;

    // A file with no column for the name says so and imports nothing.
    const std::string nameless = dir.File("nameless.csv");
    WriteFile(nameless, "Phone,Email\n555,a@x\n");
    const std::string emptyBefore = ReadFile(empty);
    const CliRun refused = Cli({"import", "csv", empty, nameless});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("has no column for the contacts' names"), std::string::npos);
    EXPECT_EQ(ReadFile(empty), emptyBefore);

    WriteFile(dir.File("card.vcf"),
              "BEGIN:VCARD\nVERSION:3.0\nFN:Zed Card\nEMAIL:z@x\nEND:VCARD\n");
    const CliRun card = Cli({"import", "vcf", empty, dir.File("card.vcf")});
    EXPECT_NE(card.out.find("\tZed Card\n"), std::string::npos);
    // A file that cannot be read is said and fails, whatever its format.
    for (const char* kind : {"vcf", "csv"}) {
        const CliRun missing = Cli({"import", kind, empty, dir.File("missing.file")});
        EXPECT_EQ(missing.status, 1) << kind;
        EXPECT_NE(missing.err.find("missing.file"), std::string::npos) << kind;
    }
    EXPECT_EQ(Cli({"import", "netscape", empty}).status, 1);  // no address book registered

    // The whole book as vCards, read back into a new book.
    const std::string cards = dir.File("book.vcf");
    ASSERT_EQ(Cli({"export", "vcf", book, cards, "--vcard", "3.0"}).status, 0);
    EXPECT_EQ(ReadFile(cards).substr(0, 26), "BEGIN:VCARD\r\nVERSION:3.0\r\n");
    const std::string fromCards = dir.File("from-cards.adr");
    ASSERT_EQ(Cli({"new", fromCards}).status, 0);
    EXPECT_NE(Cli({"import", "vcf", fromCards, cards}).out.find(": 36 added, 0 merged, 0 skipped"),
              std::string::npos);
    EXPECT_EQ(Cli({"export", "vcf", book, cards, "--vcard", "2.1"}).status, 2);

    const CliRun two = Cli({"export-selected", "adr", book, dir.File("two.adr"), "101", "117"});
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(nlohmann::json::parse(Cli({"dump", dir.File("two.adr")}).out)["contacts"].size(), 2u);

    EXPECT_EQ(Cli({"clip", "text", ORBLY_SAMPLE_BOOK, "245", "--flag", "2"}).out,
              "Mrs. Eleanor Grant\r\n901 Oak Avenue\r\nPortland, OR 97205\t");
    EXPECT_EQ(Cli({"clip", "csv", ORBLY_SAMPLE_BOOK, "10001"}).out,
              "Ruth Abernathy,(555) 015-6620,,,,7 Church Lane  Little Hadham  Hertfordshire SG11 "
              "2DX  United Kingdom,Aunt Ruth.,\n\r\n"
              "Mrs. Eleanor Grant,(555) 017-8832,,,,901 Oak Avenue  Portland  OR 97205,Neighbour; "
              "keeps a spare key.,\n\r\n"
              "mary o'brien,(555) 014-2276,,mobrien@example.net,,,Typed in lower case on purpose: "
              "shows how the directory files such names.,\n\r\n");
    EXPECT_EQ(Cli({"clip", "rtf", book, "7"}).status, 1);
}

}  // namespace
}  // namespace orbly
