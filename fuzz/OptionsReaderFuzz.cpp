// Feeds arbitrary bytes to the options file reader. Whatever it reads, the next save must write
// a file that loads back to the same settings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/Settings.h"
#include "core/SettingsTable.h"

namespace {

// One file per run, removed when the fuzzer ends.
std::string TempPath() {
    // Made before the exit handler is registered, so it is still there when the handler runs.
    static const std::string path = "/tmp/orbly-fuzz-" + std::to_string(::getpid()) + ".opt";
    static const bool removedAtExit = std::atexit([] { std::remove(path.c_str()); }) == 0;
    (void)removedAtExit;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = TempPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    orbly::CSettings settings(path);
    settings.Load();
    if (!settings.Save()) {
        std::abort();
    }
    orbly::CSettings back(path);
    back.Load();
    for (const auto& entry : orbly::SettingsTable()) {
        if (orbly::SettingText(back, entry) != orbly::SettingText(settings, entry)) {
            std::abort();
        }
    }
    return 0;
}
