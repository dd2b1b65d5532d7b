// A full book (9,899 contacts) in each layout with the real text engine (Pango on cairo):
// counting its pages, the work done once when a print or preview starts, and writing every page
// to a PDF file, as printing to a file does.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "LargeBook.h"
#include "cli/CliUi.h"
#include "core/OBDoc.h"
#include "print/PangoText.h"
#include "print/PdfOutput.h"
#include "print/PrintWorks.h"

namespace {

using namespace orbly;

void BM_CountPages(benchmark::State& state) {
    CSettings settings;
    cli::CliUi ui;
    COBDoc doc(settings, ui);
    tools::FillLargeBook(doc, 9899);
    std::vector<std::uint32_t> all = doc.Contacts().Ids();
    print::PrintOptions options;
    options.layout = static_cast<print::PrintLayout>(state.range(0));
    const print::TwipRect letter{0, 0, 12240, 15840};
    int pages = 0;
    for (auto _ : state) {
        print::CPangoText measurer;
        print::CPrintWorks works(doc, options, all);
        pages = works.TblCalcMaxPages(measurer, letter);
    }
    state.counters["pages"] = pages;
}

BENCHMARK(BM_CountPages)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_WritePdf(benchmark::State& state) {
    CSettings settings;
    cli::CliUi ui;
    COBDoc doc(settings, ui);
    tools::FillLargeBook(doc, 9899);
    print::PrintOptions options;
    options.layout = static_cast<print::PrintLayout>(state.range(0));
    const print::TwipRect letter{0, 0, 12240, 15840};
    const std::string path =
        (std::filesystem::temp_directory_path() / "orbly-print-bench.pdf").string();
    int pages = 0;
    for (auto _ : state) {
        print::CPrintWorks works(doc, options, doc.Contacts().Ids());
        pages = print::WritePdf(works, letter, path).pages;
    }
    std::filesystem::remove(path);
    state.counters["pages"] = pages;
}

BENCHMARK(BM_WritePdf)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
