// The archive: the one binary serialisation stream of the program's files.
//
// A file is a plain concatenation of values, with no tags, headers or padding:
//   signed and unsigned 32-bit integers, little-endian;
//   strings: a length prefix (1, 3 or 7 bytes, the shortest that fits) and the 8-bit characters.
// Every element count is a signed 32-bit integer; zero or less means no elements follow.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/ByteStream.h"

namespace orbly {

// Raised when a read runs past the end of the data or meets a malformed string prefix; nothing
// partial is delivered and reading stops there.
class CArchiveException : public std::runtime_error {
public:
    // EndOfFile: the file ends early; BadRecord: a value no valid file holds.
    enum class Cause { EndOfFile, BadRecord };
    explicit CArchiveException(Cause cause);
    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

class CArchive {
public:
    enum class Mode { Load, Store };
    static constexpr std::size_t kBufferSize = 4096;

    // Reading archive over a source.
    explicit CArchive(platform::IByteSource& source);
    // Writing archive over a sink; Close() (or Flush()) hands the buffered bytes to the sink.
    explicit CArchive(platform::IByteSink& sink);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == Mode::Load; }
    bool IsStoring() const { return m_mode == Mode::Store; }

    void WriteInt(std::int32_t value);
    void WriteUInt(std::uint32_t value);
    void WriteString(const std::string& value);
    // Writes a count of elements that a list or table holds.
    void WriteCount(std::size_t count);

    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    std::string ReadString();
    // Reads an element count; negative counts read as 0.
    std::size_t ReadCount();

    void Flush();
    void Close() { Flush(); }

private:
    void WriteBytes(const void* data, std::size_t size);
    void ReadBytes(void* data, std::size_t size);
    // Appends `size` bytes to `out`, growing it only as data actually arrives.
    void ReadInto(std::string& out, std::uint64_t size);
    std::uint64_t ReadLength(bool allowWideMarker, bool& wide);

    Mode m_mode;
    platform::IByteSource* m_source = nullptr;
    platform::IByteSink* m_sink = nullptr;
    std::array<char, kBufferSize> m_buffer{};
    std::size_t m_pos = 0;  // next byte in the buffer
    std::size_t m_end = 0;  // bytes held in the buffer
};

}  // namespace orbly
