// Printing as a user does it, on a real print system: the options dialog, the preview and its
// way back to the dialog, Ctrl+P, and a table printed through CUPS to PostScript, read back
// with Ghostscript and poppler. Runs against the private CUPS daemon of tests/print_system.sh.
#include <wx/checklst.h>
#include <wx/msgdlg.h>
#include <wx/print.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "LargeBook.h"
#include "cli/CliUi.h"
#include "core/CommandIds.h"
#include "platform/File.h"
#include "print/ui/DlgPrintEmptyRecipients.h"
#include "print/ui/DlgPrintTable.h"
#include "print/ui/PrintController.h"
#include "print/ui/Printout.h"
#include "shell/DialogAnswers.h"
#include "shell/ShellFixture.h"
#include "support/PdfWords.h"
#include "support/ProgramOutput.h"

namespace orbly::test {
namespace {

using ExpectOptions = ExpectDoing<print::CDlgPrintTable>;

// Each test gets the sample book and a fixed print set-up: the OrblyPS printer, letter paper and
// the table layout. The expected page counts and columns depend on these, so a test that needs
// something else changes it on top of this start.
class PrintingTest : public ShellTest {
protected:
    void SetUp() override {
        const char* server = std::getenv("CUPS_SERVER");
        ASSERT_NE(server, nullptr)
            << "run through ctest: the print system fixture sets CUPS_SERVER";
        // CUPS_SERVER is a path here, and the job file is looked for beside it: a socket at
        // run/cups.sock would give run/out/job.ps.
        spool = std::filesystem::path(server).parent_path().string() + "/out/job.ps";
        // Spooled takes the file's existence as a sign of the new job, so one left by an earlier
        // test has to go first.
        std::filesystem::remove(spool);
        NotFirstRun();
        ASSERT_TRUE(Start({SampleInProgramDir()}));
        Printing().PrintData().SetPrinterName("OrblyPS");
        Printing().PrintData().SetPaperId(wxPAPER_LETTER);
        App().Settings().nPrintLayout = 0;
        App().Settings().bSeparateAlphabetPages = 0;
    }
    static print::CPrintController& Printing() { return Frame().Printing(); }
    // Waits for the print system to write the job out.
    bool Spooled(int seconds = 60) const {
        // Ten tries a second, 100 ms apart, so the default of 60 seconds makes 600 tries.
        for (int i = 0; i < seconds * 10; ++i) {
            // Both conditions are needed. The file may exist while the job is still being written,
            // and the queue that lpstat lists is empty before the job arrives as well as after it
            // is done.
            if (std::filesystem::exists(spool) &&
                ProgramOutput({"lpstat", "-o", "OrblyPS"}).empty()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    std::string spool;
};

TEST_F(PrintingTest, CtrlPBeforeAnyOptionsSaysSoAndPrintsNothing) {
    wxString told;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_FILE_PRINT),
                  ExpectDoing<wxMessageDialog>([&told](wxMessageDialog& box) {
                      told = box.GetMessage();
                      return wxID_OK;
                  }));
    EXPECT_EQ(told, "You must preview the print first");
    // Printing goes on outside the program, so a job sent by mistake gets a second to show up
    // before the file is looked for.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FALSE(std::filesystem::exists(spool));
}

TEST_F(PrintingTest, AGroupSelectedOpensTheDialogOnTheGroup) {
    const std::uint32_t group = App().Doc().Groups().Ids().front();
    ASSERT_TRUE(Tree().SelectItemData(group));
    Pump();
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_FILE_PRINT_FLOW),
                  ExpectOptions([&](print::CDlgPrintTable& d) {
                      EXPECT_TRUE(d.PrintGroup());
                      EXPECT_EQ(d.ListedSelection().size(),
                                App().Doc().Directory().GroupMemberEntries(group).size());
                      return wxID_CANCEL;
                  }));
}

TEST_F(PrintingTest, TheSampleBookPrintsAsItsPreviewShows) {
    std::vector<std::uint32_t> chosen;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_FILE_PRINT_FLOW),
                  ExpectOptions([&chosen](print::CDlgPrintTable& d) {
                      d.SelectAll();
                      chosen = d.ListedSelection();
                      // If Confirm refuses, Cancel ends the flow without a preview, and the check
                      // of OpenPreview below fails.
                      return d.Confirm() ? print::CDlgPrintTable::kPreview : wxID_CANCEL;
                  }));
    wxPrintPreview* preview = Printing().OpenPreview();
    ASSERT_NE(preview, nullptr);
    Pump();  // the preview counts its pages as it shows the first
    // Copied now, because the preview frame deletes the preview when it closes and the pointer is
    // no longer valid after that.
    const int pages = preview->GetMaxPage();
    EXPECT_GT(pages, 1);
    // Closing the preview brings the options back with the same contacts chosen.
    wxTEST_DIALOG(
        {
            preview->GetFrame()->Close();
            Pump(10);
        },
        ExpectOptions([&chosen](print::CDlgPrintTable& d) {
            EXPECT_EQ(d.ListedSelection(), chosen);
            return wxID_CANCEL;
        }));

    // Cancelling the options does not drop the job confirmed before the preview: that one is
    // printed here.
    ASSERT_TRUE(Printing().PrintConfirmed(false));
    ASSERT_TRUE(Spooled()) << "the print system wrote nothing to " << spool;
    const std::string pdf = dir.File("job.pdf");
    ProgramOutput({"ps2pdf", spool, pdf});
    const std::string info = ProgramOutput({"pdfinfo", pdf});
    const auto at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    // pdfinfo writes the count after the label and some blanks. Adding 6 skips "Pages:", and stoi
    // skips the blanks.
    EXPECT_EQ(std::stoi(info.substr(at + 6)), pages) << info;
    // On paper every word stays inside its column of the seven and inside the margins.
    const test::PdfPages paper = test::ReadPdfWords(pdf);
    EXPECT_EQ(paper.count, pages);
    for (const std::string& word : test::WordsOutsideColumns(paper, 7, 36)) {
        ADD_FAILURE() << word;
    }
    // The text: the heading, then the sections and names in order.
    const std::string text = ProgramOutput({"pdftotext", "-layout", pdf, "-"});
    EXPECT_NE(text.find("Voice Number"), std::string::npos) << text.substr(0, 500);
    const auto ahmed = text.find("Ahmed");
    const auto chen = text.find("Chen Wei");
    const auto yusuf = text.find("Yusuf");
    EXPECT_NE(ahmed, std::string::npos);
    EXPECT_LT(ahmed, chen);
    EXPECT_LT(chen, yusuf);
    // The pixels: the grey letter bands are there.
    const std::string ppm = ProgramOutput({"pdftoppm", "-r", "40", "-f", "1", "-l", "1", pdf});
    ASSERT_GT(ppm.size(), 20u);
    std::size_t grey = 0;
    // A binary PPM has a text header that ends in the highest channel value and a line break, then
    // the pixels. Letter paper at 40 dpi would give the lines "P6", "340 440" and "255": the last
    // begins at byte 11, and adding 4 puts the first pixel at byte 15.
    const std::size_t header = ppm.find("255\n") + 4;
    for (std::size_t i = header; i + 2 < ppm.size(); i += 3) {
        // The cast matters where char is signed: a byte of 149 would otherwise read as -107. With
        // the tolerance, values from 143 to 155 count as the grey of the bands.
        const auto near = [](char c) { return std::abs(static_cast<unsigned char>(c) - 149) <= 6; };
        if (near(ppm[i]) && near(ppm[i + 1]) && near(ppm[i + 2])) {
            ++grey;
        }
    }
    EXPECT_GT(grey, 500u);
}

TEST_F(PrintingTest, AfterEnvelopesTheTableHasItsPaperAndEveryContactBack) {
    // Envelopes were printed on a DL envelope: the contacts without an address were left out.
    Printing().PrintData().SetPaperId(wxPAPER_ENV_DL);
    Printing().PrintData().SetOrientation(wxLANDSCAPE);
    App().Settings().strUserName = "Me";
    App().Settings().strUserAddress = "1 Home Road";
    std::vector<std::uint32_t> chosen;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_FILE_PRINT_FLOW),
                  ExpectOptions([&chosen](print::CDlgPrintTable& d) {
                      d.SelectAll();
                      chosen = d.ListedSelection();
                      // Layout 2 is the envelopes and 0 the table; the test of label products uses
                      // 3.
                      d.SetLayout(2);
                      return d.Confirm() ? print::CDlgPrintTable::kPreview : wxID_CANCEL;
                  }),
                  ExpectDoing<print::CDlgPrintEmptyRecipients>(
                      [](print::CDlgPrintEmptyRecipients&) { return wxID_OK; }));
    // Copied, because confirming the table below replaces the job's selection. No contact was
    // ticked in the dialog of empty recipients, so those without an address are missing here.
    const std::vector<std::uint32_t> envelopes = Printing().JobSelection();
    EXPECT_LT(envelopes.size(), chosen.size());
    ASSERT_NE(Printing().OpenPreview(), nullptr);
    Pump();
    EXPECT_EQ(Printing().OpenPreview()->GetMaxPage(), static_cast<int>(envelopes.size()));

    // Back in the options, the table: the sheet paper comes back, said so, and the contacts
    // left out of the envelopes are in the table again.
    wxString told;
    wxTEST_DIALOG(
        {
            Printing().OpenPreview()->GetFrame()->Close();
            Pump(10);
        },
        ExpectOptions([](print::CDlgPrintTable& d) {
            // SelectAll is not called this time: the contacts left out of the envelopes have to
            // return by themselves, which the comparison of JobSelection with chosen shows.
            d.SetLayout(0);
            return d.Confirm() ? print::CDlgPrintTable::kPreview : wxID_CANCEL;
        }),
        ExpectDoing<wxMessageDialog>([&told](wxMessageDialog& box) {
            told = box.GetMessage();
            return wxID_OK;
        }));
    EXPECT_TRUE(told.StartsWith("The paper is ")) << told;
    EXPECT_TRUE(told.Contains("again, as it was before printing envelopes")) << told;
    EXPECT_FALSE(print::IsEnvelopePaper(Printing().PrintData().GetPaperId()));
    EXPECT_EQ(Printing().JobSelection(), chosen);
    ASSERT_NE(Printing().OpenPreview(), nullptr);
    Pump();
    const print::TwipRect paper = print::PaperTwips(Printing().PrintData());
    // The envelopes were set to landscape; a width below the height shows that the orientation
    // came back together with the paper.
    EXPECT_LT(paper.Width(), paper.Height());
    Printing().OpenPreview()->GetFrame()->Close();
    // Closing the preview reopens the options from the event loop, so the pumping itself has to
    // run with an answer ready.
    wxTEST_DIALOG(Pump(10), ExpectOptions([](print::CDlgPrintTable&) { return wxID_CANCEL; }));
}

TEST_F(PrintingTest, AFullBookPrintsThroughThePrintSystemAsItsPreviewShows) {
    // A second document, with its own settings and the command-line interface, builds the book
    // apart from the running program. It reaches the window as a saved file.
    CSettings settings;
    cli::CliUi ui;
    COBDoc full(settings, ui);
    tools::FillLargeBook(full, 9899);
    const std::string book = dir.File("full.adr");
    ASSERT_TRUE(full.OnSaveDocument(book));
    Frame().OpenBookFromElsewhere(book);
    Pump();
    // Fatal, because the page count and the timing mean something only if the whole book arrived.
    ASSERT_EQ(App().Doc().Contacts().Count(), 9899u);
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_FILE_PRINT_FLOW),
                  ExpectOptions([](print::CDlgPrintTable& d) {
                      d.SelectAll();
                      d.SetLayout(0);
                      return d.Confirm() ? print::CDlgPrintTable::kPreview : wxID_CANCEL;
                  }));
    wxPrintPreview* preview = Printing().OpenPreview();
    ASSERT_NE(preview, nullptr);
    Pump();
    const int pages = preview->GetMaxPage();
    EXPECT_GT(pages, 500);
    wxTEST_DIALOG(
        {
            preview->GetFrame()->Close();
            Pump(10);
        },
        ExpectOptions([](print::CDlgPrintTable&) { return wxID_CANCEL; }));

    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Printing().PrintConfirmed(false));
    // Waits up to 300 seconds instead of 60, as hundreds of pages have to pass through the print
    // system.
    ASSERT_TRUE(Spooled(300)) << "the print system wrote nothing to " << spool;
    std::cout << "[ time     ] " << pages << " pages printed and spooled in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s\n";
    const std::string pdf = dir.File("full.pdf");
    ProgramOutput({"ps2pdf", spool, pdf});
    const test::PdfPages paper = test::ReadPdfWords(pdf);
    EXPECT_EQ(paper.count, pages);
    const std::vector<std::string> outside = test::WordsOutsideColumns(paper, 7, 36);
    // At most ten words are reported, as a wrong layout over hundreds of pages would otherwise
    // flood the output.
    for (std::size_t i = 0; i < outside.size() && i < 10; ++i) {
        ADD_FAILURE() << outside[i];
    }
}

TEST_F(PrintingTest, ALabelProductIsChosenByNameAndKept) {
    // A name no product has is refused, and the options stay open.
    wxString told;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_FILE_PRINT_FLOW),
                  ExpectOptions([&told](print::CDlgPrintTable& d) {
                      d.SelectAll();
                      d.SetLayout(3);
                      d.SetLabelSheet("Nobody 42");
                      // The message box comes up while the options are still open, so its answer
                      // is nested inside the answer to the options.
                      wxTEST_DIALOG(EXPECT_FALSE(d.Confirm()),
                                    ExpectDoing<wxMessageDialog>([&told](wxMessageDialog& box) {
                                        told = box.GetMessage();
                                        return wxID_OK;
                                    }));
                      // Typed as a user may type it: another case, no blank.
                      d.SetLabelSheet("avery l7160");
                      // The value holds the product's own spelling behind "product:", not the text
                      // as it was typed.
                      EXPECT_TRUE(d.Values().labelSheet == "product:Avery L7160")
                          << d.Values().labelSheet;
                      return wxID_CANCEL;
                  }));
    EXPECT_TRUE(told.StartsWith("No label product is called \"Nobody 42\".")) << told;

    // Confirmed, the product is kept for the next start, and the paper becomes its A4 sheet.
    Printing().PrintData().SetPaperId(wxPAPER_LETTER);
    // Emptied so that the refusal from the first part cannot pass for the message about the paper.
    told.clear();
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_FILE_PRINT_FLOW),
                  ExpectOptions([](print::CDlgPrintTable& d) {
                      d.SelectAll();
                      d.SetLayout(3);
                      d.SetLabelSheet("Avery L7160");
                      return d.Confirm() ? print::CDlgPrintTable::kPreview : wxID_CANCEL;
                  }),
                  ExpectDoing<print::CDlgPrintEmptyRecipients>(
                      [](print::CDlgPrintEmptyRecipients&) { return wxID_OK; }),
                  ExpectDoing<wxMessageDialog>([&told](wxMessageDialog& box) {
                      told = box.GetMessage();
                      return wxID_OK;
                  }));
    EXPECT_TRUE(told.StartsWith("Avery L7160 labels come on sheets of A4")) << told;
    EXPECT_EQ(Printing().PrintData().GetPaperId(), wxPAPER_A4);
    EXPECT_EQ(App().Profile().GetProfileString("Print", "LabelSheet", ""), "product:Avery L7160");
    ASSERT_NE(Printing().OpenPreview(), nullptr);
    Pump();
    // A sheet holds 21 labels, and adding 20 before the division rounds up: 21 contacts fill 1
    // page, while 22 give 42 / 21 = 2.
    EXPECT_EQ(Printing().OpenPreview()->GetMaxPage(),
              static_cast<int>((Printing().JobSelection().size() + 20) / 21));
    Printing().OpenPreview()->GetFrame()->Close();
    wxTEST_DIALOG(Pump(10), ExpectOptions([](print::CDlgPrintTable& d) {
                      EXPECT_EQ(d.Values().labelSheet, "product:Avery L7160");
                      return wxID_CANCEL;
                  }));
}

TEST_F(PrintingTest, MissingAddressesAreGivenOrLeftOut) {
    COBDoc& doc = App().Doc();
    CData a;
    a.SetName("Nomad One");
    CData b;
    b.SetName("Nomad Two");
    CData c;
    c.SetName("Nomad Three");
    const std::uint32_t one = doc.AddEntry(std::move(a), false);
    const std::uint32_t two = doc.AddEntry(std::move(b), false);
    const std::uint32_t three = doc.AddEntry(std::move(c), false);
    // Cleared after the entries are added, so that the modified flag checked below can come only
    // from SaveAddress.
    doc.SetModifiedFlag(false);
    std::vector<std::uint32_t> told;
    // The dialog is driven through its methods and never shown modally. The last argument is
    // called with the id of a contact whose address was saved, which told records.
    print::CDlgPrintEmptyRecipients dialog(&Frame(), doc, {one, two, three},
                                           [&told](std::uint32_t id) { told.push_back(id); });
    // One gets an address; two is ticked to print without; three is left out.
    dialog.Choose(0);
    dialog.SaveAddress("1 Road\r\nTown");
    EXPECT_EQ(doc.GetEntry(one)->GetAddressArr(), CStringList{"1 Road\r\nTown"});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(told, std::vector<std::uint32_t>{one});
    // The contact that got its address has left the list, so row 0 is now the second one. The
    // count is fatal because Check needs the row to exist.
    ASSERT_EQ(dialog.List().GetCount(), 2u);
    dialog.List().Check(0, true);
    // Left out means still without an address and not ticked.
    EXPECT_EQ(dialog.LeftOut(), std::vector<std::uint32_t>{three});

    // Select All checks every row, the next time unchecks them, and the next dialog goes on
    // from where this one left the turn.
    dialog.ToggleAll();
    EXPECT_TRUE(dialog.LeftOut().empty());
    // The first dialog's ToggleAll has checked its rows, so the turn passed on here is to uncheck.
    print::CDlgPrintEmptyRecipients next(
        &Frame(), doc, {two, three}, [](std::uint32_t) {}, dialog.CheckAllNext());
    // One row is ticked first so that unchecking has an effect to show. If the turn were lost,
    // ToggleAll would tick both rows and LeftOut would be empty.
    next.List().Check(0, true);
    next.ToggleAll();
    EXPECT_EQ(next.LeftOut(), (std::vector<std::uint32_t>{two, three}));
}

}  // namespace
}  // namespace orbly::test
