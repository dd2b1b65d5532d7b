// make_sample_book SOURCE.txt OUT.adr: writes an address book from its readable source.
#include <fstream>
#include <iostream>

#include "SampleBookSource.h"
#include "cli/CliUi.h"

// Reads the source fully into a document before saving it, so a source error ends the run with
// nothing written; exits with 2 for wrong usage and 1 for a failed read or save.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_sample_book SOURCE.txt OUT.adr\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    orbly::CSettings settings;
    orbly::cli::CliUi ui;
    orbly::COBDoc doc(settings, ui);
    try {
        orbly::tools::ReadBookSource(in, doc);
    } catch (const orbly::tools::SourceError& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return doc.OnSaveDocument(argv[2]) ? 0 : 1;
}
