// orbly-cli: the address book core from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/BookJson.h"
#include "cli/CliUi.h"
#include "core/OBDoc.h"
#include "core/Settings.h"

namespace {

constexpr const char* kUsage =
    "usage: orbly-cli dump BOOK.adr          print the address book as JSON\n"
    "       orbly-cli resave IN.adr OUT.adr  open IN and save it to OUT\n";

int Usage() {
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return Usage();
    }
    orbly::CSettings settings;
    orbly::cli::CliUi ui;
    orbly::COBDoc doc(settings, ui);

    const std::string& command = args[0];
    if (command == "dump" && args.size() == 2) {
        if (!doc.OnOpenDocument(args[1])) {
            return 1;
        }
        std::cout << orbly::cli::BookToJson(doc).dump(2) << '\n';
        return 0;
    }
    if (command == "resave" && args.size() == 3) {
        if (!doc.OnOpenDocument(args[1]) || !doc.OnSaveDocument(args[2])) {
            return 1;
        }
        return 0;
    }
    return Usage();
}
