/*
 * Pins down the byte format that CArchive writes and reads, using memory sinks and sources in
 * place of files. Most tests feed hand-written bytes to a reader, while the string and integer
 * tests also write values and read them back. Lengths sit at the edges where the prefix changes
 * form, and truncated input has to end in CArchiveException. The last test watches how writes are
 * cut into chunks on their way to the sink.
 */
#include "core/Archive.h"

#include <gtest/gtest.h>

namespace orbly {
namespace {

using platform::MemorySink;
using platform::MemorySource;

// Closes the archive before taking the bytes, because short output stays in the archive's buffer
// until then.
std::string Stored(const std::string& value) {
    MemorySink sink;
    CArchive ar(sink);
    ar.WriteString(value);
    ar.Close();
    return sink.Bytes();
}

TEST(Archive, StringPrefixIsTheShortestForm) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    // Up to 254 the length is one byte; from 255 it is FF and 16 bits, low byte first, so 300
    // (0x012C) gives FF 2C 01. 65534 would then read FF FE FF, which is the wide string marker, so
    // it already takes the 32-bit form after FF FF FF.
    const Case cases[] = {
        {0, std::string("\x00", 1)},
        {3, "\x03"},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {300, "\xFF\x2C\x01"},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {65535, std::string("\xFF\xFF\xFF\xFF\xFF\x00\x00", 7)},
        {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    for (const auto& c : cases) {
        const std::string value(c.length, 'x');
        const std::string bytes = Stored(value);
        EXPECT_EQ(bytes, c.prefix + value) << "length " << c.length;
        MemorySource source(bytes);
        CArchive in(source);
        EXPECT_EQ(in.ReadString(), value) << "length " << c.length;
    }
    // The literal is split because a, b and c are hex digits and would be taken into the \x03
    // escape.
    EXPECT_EQ(Stored("abc"),
              "\x03"
              "abc");
}

TEST(Archive, IntegersAreLittleEndian) {
    MemorySink sink;
    CArchive ar(sink);
    ar.WriteInt(-2);
    ar.WriteUInt(0x01020304);
    ar.Close();
    EXPECT_EQ(sink.Bytes(), std::string("\xFE\xFF\xFF\xFF\x04\x03\x02\x01", 8));
    MemorySource source(sink.Bytes());
    CArchive in(source);
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadUInt(), 0x01020304u);
}

TEST(Archive, WideStringMarkerReadsUtf16) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // After the marker FF FE FF comes a second length in the narrow form, counting UTF-16 units:
    // 02 means four bytes follow.
    const Case cases[] = {
        {std::string("\xFF\xFE\xFF\x02\x41\x00\x42\x00", 8), "AB"},
        {std::string("\xFF\xFE\xFF\x01\xE9\x00", 6), "\xE9"},          // é as Windows-1252
        {std::string("\xFF\xFE\xFF\x01\xE5\x65", 6), "\xE6\x97\xA5"},  // 日 as UTF-8
        {std::string("\xFF\xFE\xFF\xFF\x01\x00\x41\x00", 8), "A"},     // 16-bit inner length
        {std::string("\xFF\xFE\xFF\x00", 4), ""},
    };
    for (const auto& c : cases) {
        MemorySource source(c.bytes);
        CArchive in(source);
        EXPECT_EQ(in.ReadString(), c.text);
    }
}

TEST(Archive, NegativeCountReadsNoElements) {
    // The first four bytes are -5. ReadCount turns that into 0 but still consumes them, so the
    // next read finds 7.
    MemorySource source(std::string("\xFB\xFF\xFF\xFF\x07\x00\x00\x00", 8));
    CArchive in(source);
    EXPECT_EQ(in.ReadCount(), 0u);
    EXPECT_EQ(in.ReadInt(), 7);
}

TEST(Archive, ShortDataFailsWithEndOfFile) {
    const std::string cases[] = {
        "",                                      // nothing at all
        "\xFF",                                  // inside a 3-byte prefix
        "\xFF\x2C",                              // inside a 3-byte prefix
        std::string("\xFF\xFF\xFF\x10\x00", 5),  // inside a 7-byte prefix
        "\x05"
        "abc",  // fewer characters than declared
        "\xFF\xFF\xFF\xFF\xFF\xFF\x7F"
        "abc",                           // a 2 GB length backed by 3 bytes
        "\xFF\xFE\xFF\x02\x41\x00\x42",  // half a UTF-16 code unit missing
        "\xFF\xFE\xFF\xFF\xFE\xFF\x00",  // a wide marker after a wide marker
    };
    // The exception type matters for the 2 GB case: a failed allocation would throw something else
    // and fail the test.
    for (const auto& bytes : cases) {
        MemorySource source(bytes);
        CArchive in(source);
        EXPECT_THROW(in.ReadString(), CArchiveException) << testing::PrintToString(bytes);
    }
    MemorySource three(std::string("\x01\x02\x03", 3));
    CArchive in(three);
    EXPECT_THROW(in.ReadInt(), CArchiveException);
}

// Counts how the archive hands its bytes to the file.
class ChunkSink : public platform::IByteSink {
public:
    void Write(const char*, std::size_t size) override { chunks.push_back(size); }
    std::vector<std::size_t> chunks;
};

TEST(Archive, WritesThroughOneBufferOf4096Bytes) {
    ChunkSink sink;
    CArchive ar(sink);
    ar.WriteString(std::string(5000, 'x'));  // 3 + 5000 bytes
    // Of 5003 bytes, 4096 leave when the buffer fills; the other 907 wait for Close.
    EXPECT_EQ(sink.chunks, (std::vector<std::size_t>{4096}));
    ar.Close();
    EXPECT_EQ(sink.chunks, (std::vector<std::size_t>{4096, 907}));
}

}  // namespace
}  // namespace orbly
