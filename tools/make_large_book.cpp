// make_large_book COUNT OUT.adr: writes a book of COUNT contacts (at most 9,899) for benchmarks.
#include <iostream>
#include <string>

#include "LargeBook.h"
#include "cli/CliUi.h"

int main(int argc, char** argv) {
    int count = 0;
    try {
        count = argc == 3 ? std::stoi(argv[1]) : 0;
    } catch (const std::exception&) {
    }
    if (count < 1 || count > 9899) {
        std::cerr << "usage: make_large_book COUNT OUT.adr   (COUNT 1 to 9899)\n";
        return 2;
    }
    orbly::CSettings settings;
    orbly::cli::CliUi ui;
    orbly::COBDoc doc(settings, ui);
    orbly::tools::FillLargeBook(doc, count);
    return doc.OnSaveDocument(argv[2]) ? 0 : 1;
}
