// The main window's everyday steps with books of growing size, timed in one run so the sizes
// compare: reading the book alone (no window, the cost of the data), start-up with the book,
// opening it with File | Open from the sample book, switching the organisation, typing three
// letters into the name field, typing into the search field above the directory, a Find Next over
// the whole book and adding one contact. Each book's steps (the median of five rounds) are also
// given against the sample book's and against reading that book. Needs a display (run it under
// xvfb-run). Usage:
//   window_bench [COUNT...]        (default 2000 5000 9898)
// The largest default is one less than a book can hold, so that one more contact fits.
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LargeBook.h"
#include "app/MainFrame.h"
#include "app/OBApp.h"
#include "cli/CliUi.h"
#include "core/CommandIds.h"
#include "core/WindowSettings.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "views/DirectoryPane.h"
#include "views/OBFormView.h"
#include "widgets/AutoCompleteCombo.h"

namespace {

using namespace orbly;
namespace fs = std::filesystem;

app::COBApp& App() {
    return (*static_cast<app::COBApp*>(wxTheApp));
}

void Pump() {
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

double Millis(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    Pump();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void Stop() {
    App().Doc().SetModifiedFlag(false);
    App().Frame()->ExecuteCommand(cmd::ID_APP_EXIT);
    for (int i = 0; i < 50 && App().Frame() != nullptr; ++i) {
        Pump();
    }
    App().ExitInstance();
}

using Row = std::map<std::string, double>;  // step -> milliseconds
const char* const kSteps[] = {"read book alone",       "start-up",          "File | Open",
                              "organisation switch",   "typing 3 letters",  "search field focused",
                              "search, 1st key",       "search, later key", "search, emptied",
                              "Find Next, whole book", "add one contact"};

Row RunSteps(const std::string& sample, const std::string& book) {
    Row row;
    row["read book alone"] = Millis([&] {
        CSettings settings;
        cli::CliUi ui;
        COBDoc doc(settings, ui);
        doc.OnOpenDocument(book);
    });
    row["start-up"] = Millis([&] { App().InitInstance({book}); });
    Stop();

    App().InitInstance({sample});
    Pump();
    app::CMainFrame& frame = *App().Frame();
    // File | Open after its file dialog: the book chosen is opened as the recent-file entry
    // opens it.
    App().RecentFiles().Add(book);
    row["File | Open"] = Millis([&] { frame.ExecuteCommand(cmd::ID_FILE_MRU_FILE1); });
    row["organisation switch"] = Millis([&] {
        frame.ExecuteCommand(App().Settings().nOrganizeBy == 2 ? cmd::ID_ORGANIZE_FIRST
                                                               : cmd::ID_ORGANIZE_LAST);
    });
    views::COBFormView& form = *frame.FormView();
    widgets::CAutoCompleteCombo& name = *form.NameField();
    frame.ExecuteCommand(cmd::ID_NEW_CONTACT);
    Pump();
    row["typing 3 letters"] = Millis([&] {
        for (const char* letter : {"C", "h", "e"}) {
            name.WriteText(letter);
            Pump();
        }
    });
    // The search field above the directory, a key at a time: taking the focus (which folds the
    // book's texts), the first key, the median of the keys after it, and emptying the field.
    wxSearchCtrl& search = frame.DirectoryPane()->SearchField();
    row["search field focused"] = Millis([&] { frame.ExecuteCommand(cmd::ID_SEARCH_DIRECTORY); });
    row["search, 1st key"] = Millis([&] { search.WriteText("a"); });
    std::vector<double> later;
    for (const char* key : {"n", "n", " ", "1", "2", "3"}) {
        later.push_back(Millis([&] { search.WriteText(key); }));
    }
    std::nth_element(later.begin(), later.begin() + later.size() / 2, later.end());
    row["search, later key"] = later[later.size() / 2];
    row["search, emptied"] = Millis([&] { frame.DirectoryPane()->ClearSearch(); });
    form.PrepareSearchIndex();
    const std::string last = App().Doc().GetEntry(form.Search().Index().back())->GetPhone().Bytes();
    row["Find Next, whole book"] = Millis([&] { form.FindNext(FindField::Phone, last); });
    frame.ExecuteCommand(cmd::ID_NEW_CONTACT);
    Pump();
    row["add one contact"] = Millis([&] {
        name.ChangeValue("Zz Benchmark Person");
        frame.ExecuteCommand(cmd::ID_ADD_CONTACT);
    });
    Stop();
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        counts.push_back(std::atoi(argv[i]));
    }
    if (counts.empty()) {
        counts = {2000, 5000, 9898};
    }
    // A user past the first run, with a home and program folder of the benchmark's own.
    const fs::path work =
        fs::temp_directory_path() / ("orbly-window-bench-" + std::to_string(::getpid()));
    const fs::path program = work / "program";
    fs::create_directories(program / "help");
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    for (const char* file : {"splash.jpg", "Sample Address Book.adr", "help/orbly.hhp",
                             "help/orbly.hhc", "help/orbly.hhk", "help/index.html"}) {
        fs::copy_file(bin / file, program / file);
    }
    ::setenv("HOME", work.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);
    ::setenv("ORBLY_CONFIG_DIR", (work / "orbly").c_str(), 1);
    ::setenv("ORBLY_PROGRAM_DIR", (program.string() + "/").c_str(), 1);
    platform::MakeDirectories(platform::ConfigDirectory());
    {
        platform::CProfile profile;
        CWindowSettings(profile).SetFirstExec(0);
    }
    const std::string sample = (program / "Sample Address Book.adr").string();
    std::vector<std::pair<std::string, std::string>> books = {{"sample", sample}};
    for (const int count : counts) {
        CSettings settings;
        cli::CliUi ui;
        COBDoc doc(settings, ui);
        tools::FillLargeBook(doc, count);
        const std::string path = (work / ("book-" + std::to_string(count) + ".adr")).string();
        doc.OnSaveDocument(path);
        books.emplace_back(std::to_string(count), path);
    }

    wxApp::SetInstance(new app::COBApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "window_bench needs a display: run it under xvfb-run\n");
        return 1;
    }
    // Nothing may wait for a click here: a failed check ends the run.
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond,
                          const wxString& msg) {
        std::fprintf(stderr, "%s:%d: %s %s\n", file.utf8_string().c_str(), line,
                     cond.utf8_string().c_str(), msg.utf8_string().c_str());
        std::abort();
    });
    // A line per book as soon as it is measured, then each book against the sample book.
    std::printf("%-8s", "ms");
    for (const char* step : kSteps) {
        std::printf(" | %s", step);
    }
    std::printf("\n");
    std::vector<Row> rows;
    for (const auto& book : books) {
        // Each step's median of a few rounds: one slow moment of a shared machine is not a
        // figure.
        constexpr int kRounds = 5;
        std::vector<Row> rounds;
        for (int round = 0; round < kRounds; ++round) {
            rounds.push_back(RunSteps(sample, book.second));
        }
        Row median;
        for (const char* step : kSteps) {
            std::vector<double> times;
            for (const Row& round : rounds) {
                times.push_back(round.at(step));
            }
            std::nth_element(times.begin(), times.begin() + kRounds / 2, times.end());
            median[step] = times[kRounds / 2];
        }
        rows.push_back(median);
        std::printf("%-8s", book.first.c_str());
        for (const char* step : kSteps) {
            std::printf(" | %.1f", rows.back().at(step));
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    wxEntryCleanup();
    fs::remove_all(work);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::printf("%-8s", (books[i].first + "/s").c_str());
        for (const char* step : kSteps) {
            std::printf(" | %.2f", rows[i].at(step) / rows.front().at(step));
        }
        std::printf("\n");
    }
    // Each step against reading the same book: what the window adds to the data's own cost.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::printf("%-8s", (books[i].first + "/read").c_str());
        for (const char* step : kSteps) {
            std::printf(" | %.2f", rows[i].at(step) / rows[i].at("read book alone"));
        }
        std::printf("\n");
    }
    return 0;
}
