// Feeds arbitrary bytes to the comma-separated, vCard and Netscape readers and to the own-format
// merge. The first byte chooses the reader; none may crash, hang or run away with memory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "cli/CliUi.h"
#include "exchange/CsvImport.h"
#include "exchange/NetscapeImport.h"
#include "exchange/OwnFormatImport.h"
#include "exchange/VcardImport.h"

namespace {

// Answers every message box at once, so no input can leave the fuzzer waiting for a person.
class SilentUi final : public orbly::cli::CliUi {
public:
    orbly::MsgResult MessageBox(const std::string&, orbly::MsgIcon, orbly::MsgButtons) override {
        return orbly::MsgResult::Ok;
    }
};

}  // namespace

// Settings and document are new for each input, so a crash can be reproduced from that input
// alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no reader to choose, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    SilentUi ui;
    orbly::CSettings settings("/dev/null");
    orbly::COBDoc doc(settings, ui);
    // The remainder picks the reader: a first byte of 5 gives 1, the vCard reader, and 7 gives 3,
    // the own-format merge.
    switch (data[0] % 4) {
        case 0:
            if (const auto csv = orbly::exchange::ReadCsvFile(bytes)) {
                orbly::exchange::AddImportedContacts(
                    doc,
                    orbly::exchange::CsvContacts(*csv,
                                                 orbly::exchange::DefaultMapping(csv->columns)),
                    data[0] % 8 < 4);
            }
            break;
        case 1:
            for (auto& card : orbly::exchange::ReadVCards(bytes)) {
                doc.AddEntry(std::move(card), false);
            }
            break;
        case 2:
            for (const auto& entry : orbly::exchange::ReadNetscapeEntries(bytes)) {
                orbly::exchange::AddEntryImportNetscape(doc, entry.name, entry.email, entry.notes);
            }
            break;
        default: {
            // One file per run, removed when the fuzzer ends.
            static const std::string path = [] {
                // Static, so the captureless exit handler can reach it. It is built before the
                // handler is registered, so it still exists when the handler runs. The process id
                // keeps parallel fuzzers apart.
                static std::string made = "/tmp/orbly-fuzz-merge-" + std::to_string(::getpid());
                std::atexit([] { std::remove(made.c_str()); });
                return made;
            }();
            // Truncating removes what a longer earlier input left behind, and the temporary stream
            // closes the file before the merge reads it.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
            orbly::exchange::ImportOwnFormat(doc, ui, path);
            break;
        }
    }
    return 0;
}
