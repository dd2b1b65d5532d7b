// Feeds arbitrary text to the postal address parser and the postal layout: none may crash or
// hang, an address read and not changed is written back as it was, and no empty line reaches
// paper. The first byte chooses the sender's country.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/PostalAddress.h"
#include "core/PostalFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const char* const kSenders[] = {"", "DE", "US", "GB", "FR", "JP", "CH", "BR"};
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const orbly::PostalAddress address = orbly::ParsePostalAddress(text);
    if (orbly::StoredAddressText(address) != text) {
        std::abort();
    }
    for (const std::string& line : orbly::PostalLines(address, kSenders[data[0] % 8])) {
        if (line.empty()) {
            std::abort();
        }
    }
    return 0;
}
