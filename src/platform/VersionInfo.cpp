/*
 * Finds the version resource in a PE file's bytes and copies its version numbers, and optionally
 * one named string, into the object. Parse drives the work: FindVersionResource walks the PE
 * headers, section table and resource tree to a file offset, ReadBlock decodes the root node
 * there, and ForEachChild descends through the nested nodes. Reads go through Bytes, which yields
 * an empty optional past the end of the data, so a truncated or foreign file ends the search early
 * and leaves the strings empty. Offsets count from the start of the file.
 */
#include "platform/VersionInfo.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/File.h"
#include "platform/TextEncoding.h"

namespace orbly::platform {
namespace {

// Checked before reading, because the whole file is loaded into memory at once.
constexpr std::uint64_t kLargestFile = 512ull * 1024 * 1024;
constexpr std::uint32_t kVersionResource = 16;
constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;

// Bounds-checked little-endian reads from the file's bytes.
class Bytes {
public:
    explicit Bytes(std::string_view data) : m_data(data) {}
    // Comparing size with the remaining bytes avoids computing offset + size, which could wrap
    // around for a huge offset and pass the test.
    bool Has(std::size_t offset, std::size_t size) const {
        return offset <= m_data.size() && size <= m_data.size() - offset;
    }
    std::optional<std::uint16_t> U16(std::size_t offset) const {
        if (!Has(offset, 2)) {
            return std::nullopt;
        }
        return static_cast<std::uint16_t>(Byte(offset) | Byte(offset + 1) << 8);
    }
    std::optional<std::uint32_t> U32(std::size_t offset) const {
        if (!Has(offset, 4)) {
            return std::nullopt;
        }
        return Byte(offset) | Byte(offset + 1) << 8 | Byte(offset + 2) << 16 |
               std::uint32_t(Byte(offset + 3)) << 24;
    }
    // A zero-terminated UTF-16 text starting at offset, not beyond `end`; its length in units.
    std::optional<std::u16string> Text16(std::size_t offset, std::size_t end) const {
        // Reaching `end` or the end of the data without a zero unit gives nothing, not the partial
        // text. Parse relies on this difference to switch to a counted read.
        std::u16string text;
        for (std::size_t at = offset; at + 2 <= end; at += 2) {
            const auto unit = U16(at);
            if (!unit) {
                return std::nullopt;
            }
            if (*unit == 0) {
                return text;
            }
            text += static_cast<char16_t>(*unit);
        }
        return std::nullopt;
    }

private:
    std::uint32_t Byte(std::size_t offset) const {
        return static_cast<unsigned char>(m_data[offset]);
    }
    std::string_view m_data;
};

// Rounds up to a multiple of four: 38 becomes 40, and 40 stays 40.
std::size_t Align4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// Each argument packs two 16-bit numbers, the high word first: ms 0x00010002 and ls 0x00030004
// give "1,2,3,4".
std::string VersionText(std::uint32_t ms, std::uint32_t ls) {
    return std::to_string(ms >> 16) + ',' + std::to_string(ms & 0xFFFF) + ',' +
           std::to_string(ls >> 16) + ',' + std::to_string(ls & 0xFFFF);
}

// One node of the version resource: length, value length, type, key, value, children.
struct Block {
    std::size_t start = 0;
    std::size_t end = 0;  // start + wLength
    std::uint16_t valueLength = 0;
    std::uint16_t type = 0;
    std::u16string key;
    std::size_t value = 0;     // offset of the value
    std::size_t children = 0;  // offset of the first child
};

// Decodes the node at start, which must end by limit, so a child can't reach beyond its parent.
// The three 16-bit header fields take 6 bytes and the key follows directly. A shorter length is
// refused, which also guarantees that ForEachChild moves forward.
std::optional<Block> ReadBlock(const Bytes& b, std::size_t start, std::size_t limit) {
    const auto length = b.U16(start);
    const auto valueLength = b.U16(start + 2);
    const auto type = b.U16(start + 4);
    if (!length || !valueLength || !type || *length < 6 || start + *length > limit) {
        return std::nullopt;
    }
    Block block;
    block.start = start;
    block.end = start + *length;
    block.valueLength = *valueLength;
    block.type = *type;
    const auto key = b.Text16(start + 6, block.end);
    if (!key) {
        return std::nullopt;
    }
    block.key = *key;
    // The key's terminator counts too. For a block at 0 with the 15-unit key "VS_VERSION_INFO",
    // the key ends at 6 + 32 = 38 and the value starts at 40.
    block.value = Align4(start + 6 + (key->size() + 1) * 2);
    // A text value counts its length in UTF-16 units, a binary one in bytes.
    const std::size_t valueBytes = block.type == 1 ? std::size_t{*valueLength} * 2 : *valueLength;
    // With a 52-byte binary value at 40, the children start at 92. In a leaf this offset may lie
    // at or past the block's end, and ForEachChild then finds no room for a child.
    block.children = Align4(block.value + valueBytes);
    if (block.value > block.end) {
        return std::nullopt;
    }
    return block;
}

// Calls f(child) for each child block; stops at the first malformed one.
template <class F>
void ForEachChild(const Bytes& b, const Block& parent, F&& f) {
    // A further child needs at least its 6-byte header inside the parent, so a few padding bytes
    // at the end are ignored.
    for (std::size_t at = parent.children; at + 6 <= parent.end;) {
        const auto child = ReadBlock(b, at, parent.end);
        if (!child) {
            return;
        }
        f(*child);
        // A child's length leaves out the padding behind it, so the next sibling starts at the
        // following multiple of four.
        at = Align4(child->end);
    }
}

// Turns each byte into one UTF-16 unit without decoding, which is right for ASCII text only.
std::u16string Widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Folds only A to Z, enough for the hexadecimal language keys, where "040904B0" and "040904b0"
// must match.
bool EqualsNoCase16(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The file offset of the version resource and its size, or nothing.
std::optional<std::pair<std::size_t, std::size_t>> FindVersionResource(const Bytes& b) {
    // An empty optional differs from every number, so a file too short to hold the field is turned
    // away by the same test.
    if (b.U16(0) != 0x5A4D) {  // "MZ"
        return std::nullopt;
    }
    const auto pe = b.U32(0x3C);
    if (!pe || b.U32(*pe) != 0x00004550) {  // "PE\0\0"
        return std::nullopt;
    }
    // The 20-byte COFF header follows the 4-byte signature. It holds the section count at 2 and
    // the optional header's size at 16.
    const std::size_t coff = *pe + 4;
    const auto sectionCount = b.U16(coff + 2);
    const auto optionalSize = b.U16(coff + 16);
    const std::size_t optional = coff + 20;
    const auto magic = b.U16(optional);
    if (!sectionCount || !optionalSize || !magic) {
        return std::nullopt;
    }
    std::size_t directories = 0;
    // PE32 (0x10B) and PE32+ (0x20B) have optional headers of different lengths before their data
    // directories.
    if (*magic == 0x10B) {
        directories = optional + 96;
    } else if (*magic == 0x20B) {
        directories = optional + 112;
    } else {
        return std::nullopt;
    }
    // The directory count sits just before the directories. Each takes 8 bytes and resources are
    // the third, at bytes 16 to 24, so there must be at least three and they must fit in the
    // optional header.
    const auto directoryCount = b.U32(directories - 4);
    if (!directoryCount || *directoryCount < 3 || directories + 24 > optional + *optionalSize) {
        return std::nullopt;
    }
    const auto resourceRva = b.U32(directories + 16);
    if (!resourceRva || *resourceRva == 0) {
        return std::nullopt;
    }

    const std::size_t sections = optional + *optionalSize;
    // Translates an address in the loaded image to a file offset through the section holding it.
    // With a section at address 0x3000 and raw data at 0x1200, 0x3010 becomes 0x1210. The result
    // may still lie past the file's end, so later reads check it again.
    const auto toOffset = [&](std::uint32_t rva) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < *sectionCount; ++i) {
            const std::size_t s = sections + i * 40;
            const auto virtualSize = b.U32(s + 8);
            const auto address = b.U32(s + 12);
            const auto rawSize = b.U32(s + 16);
            const auto rawPointer = b.U32(s + 20);
            if (!virtualSize || !address || !rawSize || !rawPointer) {
                return std::nullopt;
            }
            // Either size may be the larger one. The 64-bit sum below keeps a section near the top
            // of the 32-bit range from wrapping around.
            const std::uint64_t span = std::max(*virtualSize, *rawSize);
            if (rva >= *address && rva < std::uint64_t{*address} + span) {
                return std::size_t{*rawPointer} + (rva - *address);
            }
        }
        return std::nullopt;
    };

    const auto base = toOffset(*resourceRva);
    if (!base) {
        return std::nullopt;
    }
    // Three directory levels: type, name, language. Take the version type, then the first
    // entry of each lower level.
    std::size_t directory = *base;
    for (int level = 0; level < 3; ++level) {
        const auto named = b.U16(directory + 12);
        const auto ids = b.U16(directory + 14);
        if (!named || !ids) {
            return std::nullopt;
        }
        std::optional<std::uint32_t> target;
        // A 16-byte directory header is followed by 8-byte entries, the named ones before those
        // with a number.
        for (std::size_t i = 0; i < std::size_t{*named} + *ids; ++i) {
            const auto name = b.U32(directory + 16 + i * 8);
            const auto offset = b.U32(directory + 16 + i * 8 + 4);
            if (!name || !offset) {
                return std::nullopt;
            }
            if (level > 0 || *name == kVersionResource) {
                target = *offset;
                break;
            }
        }
        if (!target) {
            return std::nullopt;
        }
        // The top bit tells a subdirectory from a data entry; the other 31 bits are an offset from
        // the start of the resource section's tree, not from the current directory.
        const bool isDirectory = (*target & 0x80000000u) != 0;
        const std::size_t next = *base + (*target & 0x7FFFFFFFu);
        if (level < 2) {
            if (!isDirectory) {
                return std::nullopt;
            }
            directory = next;
            continue;
        }
        if (isDirectory) {
            return std::nullopt;
        }
        // Unlike the offsets in the tree, the data entry holds an image address, so it goes
        // through toOffset as well.
        const auto dataRva = b.U32(next);
        const auto dataSize = b.U32(next + 4);
        if (!dataRva || !dataSize) {
            return std::nullopt;
        }
        const auto data = toOffset(*dataRva);
        if (!data || !b.Has(*data, *dataSize)) {
            return std::nullopt;
        }
        return std::make_pair(*data, std::size_t{*dataSize});
    }
    return std::nullopt;
}

}  // namespace

// The status check comes first, so a missing or oversized file is never read. Parse copies what it
// finds into the members, so the local buffer may go away afterwards.
CVersionInfo::CVersionInfo(const std::string& path, const std::string& language,
                           const std::string& name) {
    try {
        const FileStatus status = QueryFileStatus(path);
        if (!status.exists || status.size > kLargestFile) {
            return;
        }
        const std::string bytes = ReadWholeFile(path);
        Parse(bytes, language, name);
    } catch (const FileError&) {
        // An unreadable file has no version.
    }
}

CVersionInfo CVersionInfo::FromBytes(std::string_view bytes, const std::string& language,
                                     const std::string& name) {
    CVersionInfo info;
    info.Parse(bytes, language, name);
    return info;
}

// Fills the members step by step and returns at the first structure that doesn't hold, leaving the
// rest empty.
void CVersionInfo::Parse(std::string_view data, const std::string& language,
                         const std::string& name) {
    const Bytes b(data);
    const auto resource = FindVersionResource(b);
    if (!resource) {
        return;
    }
    const auto root = ReadBlock(b, resource->first, resource->first + resource->second);
    if (!root || root->key != u"VS_VERSION_INFO") {
        return;
    }
    // The fixed part takes 52 bytes. If it is absent or lacks its signature, the numeric versions
    // stay empty, but the named string is still looked up.
    if (root->valueLength >= 52 && b.U32(root->value) == kFixedInfoSignature) {
        const auto fileMs = b.U32(root->value + 8);
        const auto fileLs = b.U32(root->value + 12);
        const auto productMs = b.U32(root->value + 16);
        const auto productLs = b.U32(root->value + 20);
        if (fileMs && fileLs && productMs && productLs) {
            m_strFileVersion = VersionText(*fileMs, *fileLs);
            m_strProductVersion = VersionText(*productMs, *productLs);
        }
    }
    if (language.empty() || name.empty()) {
        return;
    }
    // The path is StringFileInfo, then the table keyed by language, then the entry keyed by name.
    // The language ignores case, while the name must match exactly.
    ForEachChild(b, *root, [&](const Block& info) {
        if (info.key != u"StringFileInfo") {
            return;
        }
        ForEachChild(b, info, [&](const Block& table) {
            if (!EqualsNoCase16(table.key, Widen(language))) {
                return;
            }
            ForEachChild(b, table, [&](const Block& entry) {
                // ForEachChild can't be stopped by its callback, so the empty check makes the
                // first non-empty match win.
                if (entry.key == Widen(name) && m_strValue.empty()) {
                    if (const auto value = b.Text16(entry.value, entry.end)) {
                        m_strValue = text::FromUtf16(*value);
                    } else if (entry.valueLength > 0 &&
                               b.Has(entry.value, std::size_t{entry.valueLength} * 2)) {
                        // No terminator before the entry's end: take the number of units that
                        // valueLength states. Has covered them all, so U16 can be dereferenced
                        // without a test.
                        std::u16string units;
                        for (std::size_t i = 0; i < entry.valueLength; ++i) {
                            units += static_cast<char16_t>(*b.U16(entry.value + 2 * i));
                        }
                        m_strValue = text::FromUtf16(units);
                    }
                }
            });
        });
    });
}

}  // namespace orbly::platform
