/*
 * Serves reads from a string held in memory, moving a position forward until nothing is left and
 * Read returns 0.
 */
#include "platform/ByteStream.h"

#include <algorithm>
#include <cstring>

namespace orbly::platform {

std::size_t MemorySource::Read(char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, m_bytes.size() - m_pos);
    if (n > 0) {
        std::memcpy(buffer, m_bytes.data() + m_pos, n);
    }
    m_pos += n;
    return n;
}

}  // namespace orbly::platform
