// Counting the pages of a full book (9,899 contacts) in each layout, with the real text
// measurer (cairo and pango): the work done once when a print or preview starts. Needs a
// display (xvfb-run).
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include "LargeBook.h"
#include "cli/CliUi.h"
#include "core/OBDoc.h"
#include "print/PrintWorks.h"
#include "print/ui/PrintDrawing.h"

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
        print::CGraphicsMeasurer measurer;
        print::CPrintWorks works(doc, options, all);
        pages = works.TblCalcMaxPages(measurer, letter);
    }
    state.counters["pages"] = pages;
}

BENCHMARK(BM_CountPages)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);  // the measurer needs the toolkit
    wxEntryStart(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
