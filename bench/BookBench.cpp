// Opening, saving, undo steps and searching for duplicates in a book at the largest size the
// program allows: 9,899 contacts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <fstream>
#include <limits>

#include "LargeBook.h"
#include "cli/CliUi.h"
#include "core/Duplicates.h"
#include "core/OBDoc.h"

namespace {

using namespace orbly;

std::string BenchPath() {
    return (std::filesystem::temp_directory_path() / "orbly-bench.adr").string();
}

void BM_SaveBook(benchmark::State& state) {
    CSettings settings;
    cli::CliUi ui;
    COBDoc doc(settings, ui);
    tools::FillLargeBook(doc, static_cast<int>(state.range(0)));
    const std::string path = BenchPath();
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path)) {
            state.SkipWithError("save failed");
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

std::string SaveFullBook(int count) {
    CSettings settings;
    cli::CliUi ui;
    COBDoc doc(settings, ui);
    tools::FillLargeBook(doc, count);
    const std::string path = BenchPath();
    doc.OnSaveDocument(path);
    return path;
}

// Opening at start-up: the document is empty.
void BM_OpenBook(benchmark::State& state) {
    const std::string path = SaveFullBook(static_cast<int>(state.range(0)));
    cli::CliUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        {
            CSettings settings;
            auto doc = std::make_unique<COBDoc>(settings, ui);
            state.ResumeTiming();
            if (!doc->OnOpenDocument(path)) {
                state.SkipWithError("open failed");
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    std::remove(path.c_str());
}

// File, Open while a full book is open: the old book is discarded first.
void BM_ReopenBook(benchmark::State& state) {
    const std::string path = SaveFullBook(static_cast<int>(state.range(0)));
    CSettings settings;
    cli::CliUi ui;
    COBDoc doc(settings, ui);
    doc.OnOpenDocument(path);
    for (auto _ : state) {
        if (!doc.OnOpenDocument(path)) {
            state.SkipWithError("open failed");
        }
    }
    std::remove(path.c_str());
}

// Finding duplicates grows with the book, not with its pairs: compare the two sizes' times.
void BM_FindDuplicates(benchmark::State& state) {
    CSettings settings;
    cli::CliUi ui;
    COBDoc doc(settings, ui);
    tools::FillLargeBook(doc, static_cast<int>(state.range(0)));
    std::size_t sets = 0;
    for (auto _ : state) {
        sets = FindDuplicates(doc).size();
        benchmark::DoNotOptimize(sets);
    }
    state.counters["sets"] = static_cast<double>(sets);
}

struct BookWithHistory {
    explicit BookWithHistory(int count) {
        tools::FillLargeBook(doc, count);
        doc.EnableHistory();
    }
    CSettings settings;
    cli::CliUi ui;
    COBDoc doc{settings, ui};
};

// The step after one command in a full book: the comparison with the last state that every
// command pays, and what undoing and redoing one edit costs.
void BM_CheckpointAfterOneEdit(benchmark::State& state) {
    BookWithHistory book(static_cast<int>(state.range(0)));
    COBDoc& doc = book.doc;
    const std::uint32_t id = doc.Contacts().Ids().front();
    int n = 0;
    for (auto _ : state) {
        doc.GetEntry(id)->SetNotes("edit " + std::to_string(++n));
        doc.CommitStep();
    }
}

void BM_CheckpointWithoutChange(benchmark::State& state) {
    BookWithHistory book(static_cast<int>(state.range(0)));
    COBDoc& doc = book.doc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.CommitStep());
    }
}

void BM_UndoRedoOneEdit(benchmark::State& state) {
    BookWithHistory book(static_cast<int>(state.range(0)));
    COBDoc& doc = book.doc;
    doc.RemoveEntry(doc.Contacts().Ids()[doc.Contacts().Count() / 2]);
    doc.CommitStep();
    for (auto _ : state) {
        doc.UndoStep();
        doc.RedoStep();
    }
}

// The undo history after 100 steps that each change every contact of a full book: the memory
// its steps hold and how much the process grew, with the default budget (1) and without one (0;
// run second, since memory freed by the first run is reused).
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

void BM_HistoryOfWholeBookSteps(benchmark::State& state) {
    for (auto _ : state) {
        CSettings settings;
        cli::CliUi ui;
        COBDoc doc(settings, ui);
        tools::FillLargeBook(doc, 9899);
        doc.EnableHistory(CBookHistory::kDefaultLimit, state.range(0) == 0
                                                           ? std::numeric_limits<std::size_t>::max()
                                                           : CBookHistory::kDefaultBudget);
        const long before = ResidentKilobytes();
        for (int step = 0; step < 100; ++step) {
            doc.Contacts().Walk([step](std::uint32_t, CData& c) {
                c.SetNotes("whole-book step " + std::to_string(step));
            });
            doc.SetModifiedFlag();
            doc.CommitStep();
        }
        state.counters["steps_kept"] = static_cast<double>(doc.History().StepCount());
        state.counters["history_MB"] = static_cast<double>(doc.History().StepBytes()) / (1 << 20);
        state.counters["rss_growth_MB"] = static_cast<double>(ResidentKilobytes() - before) / 1024;
    }
}

BENCHMARK(BM_HistoryOfWholeBookSteps)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_CheckpointWithoutChange)->Arg(2475)->Arg(9899)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckpointAfterOneEdit)->Arg(9899)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoOneEdit)->Arg(9899)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBook)->Arg(9899)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDuplicates)->Arg(2475)->Arg(9899)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBook)->Arg(9899)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReopenBook)->Arg(9899)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
