// Windows program files with a version resource, made byte by byte for the tests of the version
// reader and of what Orbly does with a mail program's version.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orbly::test {

// Little-endian byte building.
struct Buf {
    std::string bytes;
    Buf& U16(std::uint32_t v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
        return *this;
    }
    Buf& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Buf& Text16(const std::u16string& text) {
        for (const char16_t c : text) {
            U16(c);
        }
        return U16(0);
    }
    Buf& Align4() {
        while (bytes.size() % 4 != 0) {
            bytes += '\0';
        }
        return *this;
    }
    Buf& Zeros(std::size_t n) {
        bytes.append(n, '\0');
        return *this;
    }
};

// A version block: length, value length, type, key, value, children, as the resource holds it.
inline std::string VersionBlock(const std::u16string& key, const std::string& value, bool text,
                         const std::vector<std::string>& children) {
    Buf body;
    body.Text16(key).bytes.insert(0, 6, '\0');
    body.Align4();
    body.bytes += value;
    body.Align4();
    for (const auto& child : children) {
        body.bytes += child;
        body.Align4();
    }
    Buf head;
    head.U16(static_cast<std::uint32_t>(body.bytes.size()))
        .U16(static_cast<std::uint32_t>(text ? value.size() / 2 : value.size()))
        .U16(text ? 1 : 0);
    return head.bytes + body.bytes.substr(6);
}

inline std::string Utf16Value(const std::u16string& text) { return Buf().Text16(text).bytes; }

// A minimal 32-bit Windows executable whose only section holds a version resource: the file
// and product versions as their high and low double words (4.1.2.3 is {0x00040001,
// 0x00020003}) and one language block ("040904b0") of strings.
inline std::string MakeExecutable(std::pair<std::uint32_t, std::uint32_t> fileVersion,
                                  std::pair<std::uint32_t, std::uint32_t> productVersion,
                                  const std::u16string& language,
                                  const std::vector<std::pair<std::u16string, std::u16string>>& texts) {
    const std::string fixed = Buf()
                                  .U32(0xFEEF04BD)
                                  .U32(0x00010000)
                                  .U32(fileVersion.first)
                                  .U32(fileVersion.second)
                                  .U32(productVersion.first)
                                  .U32(productVersion.second)
                                  .Zeros(28)
                                  .bytes;
    std::vector<std::string> entries;
    for (const auto& [key, value] : texts) {
        entries.push_back(VersionBlock(key, Utf16Value(value), true, {}));
    }
    const std::string strings =
        VersionBlock(u"StringFileInfo", "", true, {VersionBlock(language, "", true, entries)});
    const std::string info = VersionBlock(u"VS_VERSION_INFO", fixed, false, {strings});

    const std::uint32_t sectionRva = 0x1000, sectionFile = 0x200;
    Buf resources;
    resources.Zeros(12).U16(0).U16(1).U32(16).U32(0x80000000u | 0x18);  // type: version
    resources.Zeros(12).U16(0).U16(1).U32(1).U32(0x80000000u | 0x30);   // name 1
    resources.Zeros(12).U16(0).U16(1).U32(0x409).U32(0x48);             // language
    resources.U32(sectionRva + 0x58).U32(static_cast<std::uint32_t>(info.size())).Zeros(8);
    resources.bytes += info;
    const auto size = static_cast<std::uint32_t>(resources.bytes.size());

    Buf pe;
    pe.U16(0x5A4D).Zeros(0x3A).U32(0x40);                  // DOS header, PE at 0x40
    pe.U32(0x00004550).U16(0x14C).U16(1).Zeros(12).U16(224).U16(0x102);  // COFF
    pe.U16(0x10B).Zeros(90).U32(16);                       // optional header up to the count
    pe.Zeros(16).U32(sectionRva).U32(size).Zeros(13 * 8);  // directories: resources third
    pe.bytes += std::string(".rsrc\0\0\0", 8);
    pe.U32(size).U32(sectionRva).U32(size).U32(sectionFile).Zeros(16);
    pe.Zeros(sectionFile - pe.bytes.size());
    pe.bytes += resources.bytes;
    return pe.bytes;
}

}  // namespace orbly::test
