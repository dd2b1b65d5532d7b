#include "platform/VersionInfo.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbly::platform {
namespace {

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
std::string VersionBlock(const std::u16string& key, const std::string& value, bool text,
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

std::string Utf16Value(const std::u16string& text) { return Buf().Text16(text).bytes; }

// A minimal 32-bit Windows executable whose only section holds a version resource.
std::string MakeExecutable() {
    const std::string fixed = Buf()
                                  .U32(0xFEEF04BD)
                                  .U32(0x00010000)
                                  .U32(0x00040000)  // file version 4.0.
                                  .U32(0x0000047E)  //               0.1150
                                  .U32(0x00040001)  // product version 4.1.
                                  .U32(0x00020003)  //                  2.3
                                  .Zeros(28)
                                  .bytes;
    const std::string strings = VersionBlock(
        u"StringFileInfo", "", true,
        {VersionBlock(u"040904b0", "", true,
                      {VersionBlock(u"CompanyName", Utf16Value(u"Example Corp"), true, {}),
                       VersionBlock(u"ProductName", Utf16Value(u"Netscape Communicator"), true,
                                    {})})});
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

TEST(VersionInfo, ReadsVersionsAndStrings) {
    const std::string exe = MakeExecutable();
    const auto info = CVersionInfo::FromBytes(exe, "040904B0", "ProductName");
    EXPECT_EQ(info.FileVersion(), "4,0,0,1150");
    EXPECT_EQ(info.ProductVersion(), "4,1,2,3");
    EXPECT_EQ(info.Value(), "Netscape Communicator");
    EXPECT_EQ(CVersionInfo::FromBytes(exe, "040904b0", "Missing").Value(), "");

    test::TempDir dir;
    test::WriteFile(dir.File("app.exe"), exe);
    EXPECT_EQ(CVersionInfo(dir.File("app.exe")).ProductVersion(), "4,1,2,3");
}

TEST(VersionInfo, OtherFilesHaveNoVersion) {
    test::TempDir dir;
    test::WriteFile(dir.File("script.sh"), "#!/bin/sh\necho hello\n");
    for (const std::string& path : {dir.File("script.sh"), dir.File("missing"), dir.Path()}) {
        const CVersionInfo info(path, "040904b0", "ProductName");
        EXPECT_EQ(info.FileVersion(), "") << path;
        EXPECT_EQ(info.ProductVersion(), "");
        EXPECT_EQ(info.Value(), "");
    }
    // The resource ends the file: every truncation reads as "no version", without a crash.
    const std::string exe = MakeExecutable();
    for (std::size_t cut = 0; cut < exe.size(); ++cut) {
        const auto info = CVersionInfo::FromBytes(exe.substr(0, cut), "040904b0", "ProductName");
        ASSERT_EQ(info.FileVersion(), "") << cut;
        ASSERT_EQ(info.Value(), "") << cut;
    }
}

}  // namespace
}  // namespace orbly::platform
