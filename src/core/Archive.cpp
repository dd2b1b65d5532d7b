/*
 * Reads or writes a little-endian binary stream through one buffer, with the direction fixed by
 * the constructor used. Storing fills the buffer up to m_end and passes it to the sink when full;
 * loading consumes from m_pos to m_end and refills from the source when the two meet. The typed
 * calls all end in WriteBytes or ReadBytes, so values may straddle a buffer boundary. Bytes reach
 * the sink only through Flush, so the last part of the output needs a Flush after the final write.
 * Input that ends too early throws CArchiveException.
 */
#include "core/Archive.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/TextEncoding.h"

namespace orbly {

// The message is the same for every cause; only m_cause tells them apart.
CArchiveException::CArchiveException(Cause cause)
    : std::runtime_error("archive: unexpected end of file"), m_cause(cause) {}

// Only the address is kept, here and in the storing constructor, so the source or sink must
// outlive the archive.
CArchive::CArchive(platform::IByteSource& source) : m_mode(Mode::Load), m_source(&source) {}

CArchive::CArchive(platform::IByteSink& sink) : m_mode(Mode::Store), m_sink(&sink) {}

// --- writing ---

void CArchive::WriteBytes(const void* data, std::size_t size) {
    if (size <= m_buffer.size() - m_end) {
        std::memcpy(m_buffer.data() + m_end, data, size);
        m_end += size;
        return;
    }
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        if (m_end == m_buffer.size()) {
            Flush();
        }
        const std::size_t n = std::min(size, m_buffer.size() - m_end);
        std::memcpy(m_buffer.data() + m_end, p, n);
        m_end += n;
        p += n;
        size -= n;
    }
}

// Does nothing when loading, where m_end marks the end of the unread input and clearing it would
// lose data. If the sink throws, m_end is untouched and the bytes are still held.
void CArchive::Flush() {
    if (IsStoring() && m_end > 0) {
        m_sink->Write(m_buffer.data(), m_end);
        m_end = 0;
    }
}

void CArchive::WriteUInt(std::uint32_t value) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    WriteBytes(bytes, 4);
}

void CArchive::WriteInt(std::int32_t value) {
    WriteUInt(static_cast<std::uint32_t>(value));
}

// Counts are stored as signed 32-bit values, so larger ones are capped at 2147483647 and cannot
// turn negative.
void CArchive::WriteCount(std::size_t count) {
    WriteInt(static_cast<std::int32_t>(
        std::min<std::size_t>(count, std::numeric_limits<std::int32_t>::max())));
}

// The length prefix grows with the size: 5 is the byte 05, 300 is FF 2C 01, and from 0xFFFE up it
// is FF FF FF and four bytes. Exactly 0xFFFE needs the long form because ReadLength takes that
// word as the mark of a wide string.
void CArchive::WriteString(const std::string& value) {
    const std::size_t n = value.size();
    if (n < 0xFF) {
        const auto b = static_cast<unsigned char>(n);
        WriteBytes(&b, 1);
    } else if (n < 0xFFFE) {
        const unsigned char prefix[3] = {0xFF, static_cast<unsigned char>(n),
                                         static_cast<unsigned char>(n >> 8)};
        WriteBytes(prefix, 3);
    } else {
        const unsigned char prefix[3] = {0xFF, 0xFF, 0xFF};
        WriteBytes(prefix, 3);
        WriteUInt(static_cast<std::uint32_t>(n));
    }
    WriteBytes(value.data(), n);
}

// --- reading ---

void CArchive::ReadBytes(void* data, std::size_t size) {
    if (size <= m_end - m_pos) {
        std::memcpy(data, m_buffer.data() + m_pos, size);
        m_pos += size;
        return;
    }
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        if (m_pos == m_end) {
            m_pos = 0;
            m_end = m_source->Read(m_buffer.data(), m_buffer.size());
            // A short read is fine and the loop goes on; only a read of zero bytes counts as the
            // end.
            if (m_end == 0) {
                throw CArchiveException(CArchiveException::Cause::EndOfFile);
            }
        }
        const std::size_t n = std::min(size, m_end - m_pos);
        std::memcpy(p, m_buffer.data() + m_pos, n);
        m_pos += n;
        p += n;
        size -= n;
    }
}

void CArchive::ReadInto(std::string& out, std::uint64_t size) {
    // A length field can claim far more than the file holds: read in buffer-sized steps so
    // memory grows only with bytes that really exist.
    while (size > 0) {
        const std::size_t step =
            static_cast<std::size_t>(std::min<std::uint64_t>(size, kBufferSize));
        const std::size_t old = out.size();
        out.resize(old + step);
        ReadBytes(out.data() + old, step);
        size -= step;
    }
}

std::uint32_t CArchive::ReadUInt() {
    unsigned char b[4];
    ReadBytes(b, 4);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

std::int32_t CArchive::ReadInt() {
    return static_cast<std::int32_t>(ReadUInt());
}

// A negative count in the input becomes 0, so a loop over it does not run.
std::size_t CArchive::ReadCount() {
    const std::int32_t count = ReadInt();
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// Undoes the prefix of WriteString and also accepts FF FE FF, which marks UTF-16 text and is
// followed by a second length. That length is read with the marker disallowed, so the recursion
// goes one level deep and a repeated marker throws.
std::uint64_t CArchive::ReadLength(bool allowWideMarker, bool& wide) {
    unsigned char b = 0;
    ReadBytes(&b, 1);
    if (b < 0xFF) {
        return b;
    }
    unsigned char w[2];
    ReadBytes(w, 2);
    const unsigned word = w[0] | unsigned(w[1]) << 8;
    if (word == 0xFFFF) {
        return ReadUInt();
    }
    if (word == 0xFFFE) {
        if (!allowWideMarker) {
            throw CArchiveException(CArchiveException::Cause::EndOfFile);
        }
        wide = true;
        bool again = false;
        return ReadLength(false, again);
    }
    return word;
}

std::string CArchive::ReadString() {
    bool wide = false;
    const std::uint64_t length = ReadLength(true, wide);
    std::string bytes;
    if (!wide) {
        ReadInto(bytes, length);
        return bytes;
    }
    // A wide length counts 16-bit units, so 5 means 10 bytes. They are read before the unit buffer
    // is allocated, so a false length runs out of input first.
    ReadInto(bytes, length * 2);
    std::u16string units(length, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return text::FromUtf16(units);
}

}  // namespace orbly
