// What the export dialog's Copy puts on the clipboard, read by other programs: xclip asks for
// each format while the program serves the selection, and LibreOffice reads the rich text.
#include <filesystem>
#include <future>
#include <memory>

#include "exchange/ui/DlgExportOther.h"
#include "platform/File.h"
#include "shell/ShellFixture.h"
#include "support/ProgramOutput.h"

namespace orbly::test {
namespace {

// What a program prints. The program under test must keep answering the clipboard meanwhile,
// so the other program runs on another thread while this one handles events.
std::string OutputWhileServing(const std::vector<std::string>& argv) {
    auto result = std::async(std::launch::async, [argv] { return ProgramOutput(argv); });
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        wxYield();
    }
    return result.get();
}

std::string Clipboard(const std::string& target) {
    return OutputWhileServing({"xclip", "-o", "-selection", "clipboard", "-t", target});
}

class ClipboardTest : public ShellTest {};

TEST_F(ClipboardTest, CopiedRowsReachOtherProgramsWhole) {
    NotFirstRun();
    ASSERT_TRUE(Start({SampleInProgramDir()}));
    COBDoc& doc = App().Doc();
    App().Settings().nOrganizeBy = 2;  // by family name: "Lee, Ann"
    CData ann;
    ann.SetName("Ann Lee");
    ann.GetPhoneArr() = {"555-0101"};
    CData odd;
    odd.SetName("Zo\xEB \xC5ngstr\xF6m");  // Windows-1252, as books from Windows hold them
    odd.SetNotes("C:\\new\\par {x}");
    const std::uint32_t a = doc.AddEntry(std::move(ann), false);
    const std::uint32_t z = doc.AddEntry(std::move(odd), false);
    ASSERT_NE(a, 0u);
    ASSERT_NE(z, 0u);

    exchange::CDlgExportOther dialog(&Frame(), doc, App().Settings());
    dialog.Select({a, z});
    dialog.Copy();

    const std::string targets = Clipboard("TARGETS");
    for (const char* format : {"text/csv", "text/rtf", "UTF8_STRING"}) {
        EXPECT_NE(targets.find(format), std::string::npos) << targets;
    }
    const std::string csv = Clipboard("text/csv");
    EXPECT_NE(csv.find("\"Lee, Ann\",\"555-0101 "), std::string::npos) << csv;
    EXPECT_NE(csv.find("\xC3\x85ngstr\xC3\xB6m, Zo\xC3\xAB"), std::string::npos) << csv;  // UTF-8
    const std::string text = Clipboard("UTF8_STRING");
    EXPECT_NE(text.find("Lee, Ann\t555-0101 "), std::string::npos) << text;
    EXPECT_NE(text.find("C:\\new\\par {x}"), std::string::npos) << text;

    // LibreOffice reads the rich text as the same words: nothing became a control word.
    const std::string rtf = Clipboard("text/rtf");
    platform::WriteWholeFile(dir.File("copied.rtf"), rtf);
    const std::string profile = "file://" + dir.File("lo-profile");
    OutputWhileServing({"soffice", "--headless", "-env:UserInstallation=" + profile, "--convert-to",
                        "txt:Text (encoded):UTF8", "--outdir", dir.File("out"),
                        dir.File("copied.rtf")});
    ASSERT_TRUE(std::filesystem::exists(dir.File("out/copied.txt")))
        << "LibreOffice did not convert the copied rich text";
    const std::string read = platform::ReadWholeFile(dir.File("out/copied.txt"));
    for (const char* expected :
         {"Lee, Ann", "555-0101", "\xC3\x85ngstr\xC3\xB6m, Zo\xC3\xAB", "C:\\new\\par {x}"}) {
        EXPECT_NE(read.find(expected), std::string::npos) << expected << " in " << read;
    }
}

}  // namespace
}  // namespace orbly::test
