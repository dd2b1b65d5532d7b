// Builds file contents value by value in the archive encoding, for hand-made test files.
#pragma once

#include <cstdint>
#include <string>

#include "core/Archive.h"

namespace orbly::test {

class ArchiveBytes {
public:
    ArchiveBytes& Str(const std::string& s) { return m_ar.WriteString(s), *this; }
    ArchiveBytes& Int(std::int32_t v) { return m_ar.WriteInt(v), *this; }
    ArchiveBytes& UInt(std::uint32_t v) { return m_ar.WriteUInt(v), *this; }
    std::string Get() {
        m_ar.Flush();
        return m_sink.Bytes();
    }

private:
    platform::MemorySink m_sink;
    CArchive m_ar{m_sink};
};

}  // namespace orbly::test
