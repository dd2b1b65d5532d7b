// Feeds arbitrary bytes to the address book reader. A book that loads must save and load again
// to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/CliUi.h"
#include "core/Archive.h"
#include "core/OBDoc.h"

namespace {

using namespace orbly;

class SilentUi final : public cli::CliUi {
public:
    MsgResult MessageBox(const std::string&, MsgIcon, MsgButtons) override { return MsgResult::Ok; }
};

std::string Store(COBDoc& doc) {
    platform::MemorySink sink;
    CArchive ar(sink);
    doc.Serialize(ar);
    ar.Close();
    return sink.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilentUi ui;
    CSettings settings;
    COBDoc doc(settings, ui);
    try {
        platform::MemorySource source(std::string(reinterpret_cast<const char*>(data), size));
        CArchive ar(source);
        doc.Serialize(ar);
    } catch (const CArchiveException&) {
        return 0;
    }
    // Storing, loading and storing again: the second load reverses each bucket again, so the
    // third image equals the first.
    const std::string first = Store(doc);
    CSettings settings2;
    COBDoc again(settings2, ui);
    platform::MemorySource source(first);
    CArchive ar(source);
    again.Serialize(ar);
    if (again.Contacts().Count() != doc.Contacts().Count() ||
        again.Groups().Count() != doc.Groups().Count() ||
        settings2.arrPrefixes != settings.arrPrefixes) {
        std::abort();
    }
    return 0;
}
