// Importing 10,000 comma-separated records and 10,000 visiting cards into an empty book, and
// exporting a full book (9,899 contacts) to a comma-separated file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "cli/CliUi.h"
#include "exchange/CsvImport.h"
#include "exchange/Export.h"
#include "exchange/OwnFormatImport.h"
#include "exchange/VcardImport.h"

namespace {

using namespace orbly;

// Ok comes back at once for every message box, so a question raised inside a timed loop neither
// waits for an answer nor adds console output to the measured time.
class QuietUi final : public cli::CliUi {
public:
    MsgResult MessageBox(const std::string&, MsgIcon, MsgButtons) override { return MsgResult::Ok; }
};

// Builds the whole text in memory, with no file involved. Each record fills the header's twelve
// columns and puts commas and a line break inside quotes, so splitting on commas or line ends
// alone would misread it. A record spans two physical lines: 10,000 records give 20,001 lines with
// the header.
std::string CsvFile(int records) {
    std::string text =
        "First Name,Last Name,Display Name,E-mail Address,Home Phone,Mobile Phone,"
        "Business Fax,Home Street,Home City,Home Postal Code,Company,Notes\r\n";
    for (int i = 0; i < records; ++i) {
        const std::string n = std::to_string(i);
        // The number keeps names and addresses distinct, so no record matches an earlier one.
        // Record 7 is Given7 Family7 with home phone +1 555 017 and street "7 Main Street, Suite
        // 4".
        text += "Given" + n + ",Family" + n + ",Given" + n + " Family" + n + ",person" + n +
                "@example.com,+1 555 01" + n + ",+1 555 02" + n + ",+1 555 03" + n + ",\"" + n +
                " Main Street, Suite 4\",Springfield,62701,\"Acme, Inc.\",\"Met at the fair.\r\n"
                "Prefers email.\"\r\n";
    }
    return text;
}

// The vCard counterpart of CsvFile, again with a different name on each card, so that merging
// finds no namesakes within the file.
std::string VcfFile(int cards) {
    std::string text;
    for (int i = 0; i < cards; ++i) {
        const std::string n = std::to_string(i);
        // The doubled backslashes put vCard escapes into the text: the comma in ORG arrives as \,
        // and the break in NOTE as the two characters \n, which keeps the note on one physical
        // line. The bare semicolons separate parts, as between company and department.
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Family" + n + ";Given" + n + ";;;\r\nFN:Given" +
                n + " Family" + n +
                "\r\nORG:Acme\\, Inc.;Sales\r\nTITLE:Manager\r\nTEL;TYPE=WORK:+1 555 01" + n +
                "\r\nTEL;TYPE=CELL:+1 555 02" + n + "\r\nEMAIL;TYPE=INTERNET:person" + n +
                "@example.com\r\nADR;TYPE=HOME:;;" + n +
                " Main Street;Springfield;IL;62701;USA\r\nURL:http://example.com/~p" + n +
                "\r\nNOTE:Met at the fair.\\nPrefers email.\r\nEND:VCARD\r\n";
    }
    return text;
}

// Times parsing, column mapping and adding together. Creating and freeing the book are left out by
// pausing the timer around them.
void BM_ImportCsv(benchmark::State& state) {
    const std::string file = CsvFile(static_cast<int>(state.range(0)));
    QuietUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // Reading /dev/null gives nothing and writing to it is discarded, so no user's options
            // file takes part. Settings are declared before the document and therefore outlive it.
            CSettings settings("/dev/null");
            auto doc = std::make_unique<COBDoc>(settings, ui);
            state.ResumeTiming();
            // ReadCsvFile takes the text itself, not a path, so no disk access is measured here.
            const auto csv = exchange::ReadCsvFile(file);
            const auto report = exchange::AddImportedContacts(
                *doc, exchange::CsvContacts(*csv, exchange::DefaultMapping(csv->columns)), true);
            benchmark::DoNotOptimize(report);
            state.PauseTiming();  // freeing the book is not part of the import
        }
        // Resumed only after the inner scope has destroyed the document. The timer must be running
        // again here, because the next pass starts by pausing it.
        state.ResumeTiming();
    }
    // Total bytes over all passes, from which the library reports throughput: five passes over a
    // file of S bytes count as 5 × S.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

// Unlike the CSV case, the importer is given a path, so the timed part includes reading the file
// from disk.
void BM_ImportVcf(benchmark::State& state) {
    const std::string file = VcfFile(static_cast<int>(state.range(0)));
    QuietUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        {
            CSettings settings("/dev/null");
            auto doc = std::make_unique<COBDoc>(settings, ui);
            const std::string path =
                (std::filesystem::temp_directory_path() / "orbly-bench.vcf").string();
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before the import opens it.
            std::ofstream(path, std::ios::binary) << file;
            state.ResumeTiming();
            benchmark::DoNotOptimize(exchange::ImportVCFFile(*doc, path));
            state.PauseTiming();
            std::filesystem::remove(path);
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

// The book is filled once, outside the loop, and only the export repeats, writing to the same path
// in each pass.
void BM_ExportCsv(benchmark::State& state) {
    QuietUi ui;
    CSettings settings("/dev/null");
    COBDoc doc(settings, ui);
    const auto csv = exchange::ReadCsvFile(CsvFile(9899));
    exchange::AddImportedContacts(
        doc, exchange::CsvContacts(*csv, exchange::DefaultMapping(csv->columns)), false);
    const std::string path = (std::filesystem::temp_directory_path() / "orbly-bench.csv").string();
    // Collected before the loop so that listing the ids is not counted as export time.
    const auto ids = doc.Contacts().Ids();
    for (auto _ : state) {
        exchange::ExportSelectedCSVFormat(doc, ui, path, ids, exchange::CsvFields{});
    }
    std::filesystem::remove(path);
}

// Inputs that once took time growing with the square of their size: a quote never closed
// followed by many lines, many contacts of one name added without merging, and merging a full
// book into another.
void BM_CsvUnclosedQuote(benchmark::State& state) {
    // The quote opens in the first record's last column, so all the lines added below may belong
    // to that one field. With 400,000 of them the text has 400,002 lines.
    std::string file = "Name,Phone,Notes\r\nAnn,555,\"never closed\r\n";
    for (int i = 0; i < state.range(0); ++i) {
        file += "line " + std::to_string(i) + "\r\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(exchange::ReadCsvFile(file));
    }
}

// Every contact has the same name, the worst case for a lookup by name. Comparing each of 9,800
// contacts with all those before it would take 9,800 × 9,799 / 2, or about 48 million,
// comparisons.
void BM_SameNamesWithoutMerging(benchmark::State& state) {
    std::vector<CData> contacts(static_cast<std::size_t>(state.range(0)));
    for (CData& c : contacts) {
        c.SetName("Ann Lee");
    }
    cli::CliUi ui;  // "Entry already exists" is answered: add it anyway
    for (auto _ : state) {
        CSettings settings("/dev/null");
        COBDoc doc(settings, ui);
        benchmark::DoNotOptimize(exchange::AddImportedContacts(doc, contacts, false));
    }
}

// The source book is saved once. Each pass then merges that file twice into the same new document,
// so the reported time is the sum of both merges plus creating and freeing the document.
void BM_MergeFullBook(benchmark::State& state) {
    QuietUi ui;
    CSettings settings("/dev/null");
    COBDoc source(settings, ui);
    const auto csv = exchange::ReadCsvFile(CsvFile(9899));
    exchange::AddImportedContacts(
        source, exchange::CsvContacts(*csv, exchange::DefaultMapping(csv->columns)), false);
    const std::string path = (std::filesystem::temp_directory_path() / "orbly-merge.adr").string();
    source.OnSaveDocument(path);
    for (auto _ : state) {
        CSettings other("/dev/null");
        COBDoc doc(other, ui);
        benchmark::DoNotOptimize(exchange::ImportOwnFormat(doc, ui, path));  // into an empty book
        benchmark::DoNotOptimize(exchange::ImportOwnFormat(doc, ui, path));  // every name known
    }
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_CsvUnclosedQuote)->Arg(400000)->Unit(benchmark::kMillisecond);
// 9,800 stays below the 9,899 contacts a book can hold, so the limit does not cut the run short.
BENCHMARK(BM_SameNamesWithoutMerging)->Arg(9800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeFullBook)->Unit(benchmark::kMillisecond);
// The pass count is fixed because paused time does not count towards the library's minimum run
// time, and the untimed setup would otherwise be repeated more often. The 10,000 records are 101
// more than a book can hold.
BENCHMARK(BM_ImportCsv)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportVcf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
