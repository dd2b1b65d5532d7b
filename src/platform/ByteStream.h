// Byte sources and sinks that archives read from and write to: files (File.h) and memory.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace orbly::platform {

class IByteSource {
public:
    virtual ~IByteSource() = default;
    // Reads up to `size` bytes; returns fewer only at the end of the data.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

class IByteSink {
public:
    virtual ~IByteSink() = default;
    virtual void Write(const char* data, std::size_t size) = 0;
};

class MemorySource final : public IByteSource {
public:
    explicit MemorySource(std::string bytes) : m_bytes(std::move(bytes)) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::string m_bytes;
    std::size_t m_pos = 0;
};

class MemorySink final : public IByteSink {
public:
    void Write(const char* data, std::size_t size) override { m_bytes.append(data, size); }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace orbly::platform
