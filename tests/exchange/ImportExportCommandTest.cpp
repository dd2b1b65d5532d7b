/*
 * Drives the import and export commands from the user's side: wizard pages, file dialogs,
 * questions and reports are all answered from scripts. ScriptedPages stands in for the two CSV
 * wizard pages, while ScriptedUi supplies file paths and answers and records what was shown.
 * Answers have to be queued before the command that will ask for them. The tests then look at the
 * book, the files on disk and the exact messages, with special attention to cancelled or refused
 * actions, which must change nothing.
 */
#include <filesystem>

#include "exchange/ExchangeFixture.h"
#include "exchange/ExportCommand.h"
#include "exchange/ImportCommand.h"
#include "exchange/NetscapeImport.h"
#include "platform/File.h"
#include "support/ScopedEnv.h"

namespace orbly::exchange {
namespace {

// The wizard's pages as a user works them: a change made to the rows, then Finish or Cancel.
class ScriptedPages : public ICsvImportPages {
public:
    // The callback edits the caller's own rows through the reference, as a user's clicks would,
    // and the returned flag stands for Finish (true) or Cancel (false).
    bool ChooseMapping(std::vector<MappingRow>& rows) override {
        shownMapping = rows;
        onMapping(rows);
        return finishMapping;
    }
    bool ChooseContacts(std::vector<ContactRow>& rows, bool& merge) override {
        shownContacts = rows;
        onContacts(rows, merge);
        return finishContacts;
    }
    // The default callbacks do nothing, so a test that sets none accepts the proposed rows as they
    // are.
    std::function<void(std::vector<MappingRow>&)> onMapping = [](auto&) {};
    std::function<void(std::vector<ContactRow>&, bool&)> onContacts = [](auto&, bool&) {};
    bool finishMapping = true;
    bool finishContacts = true;
    std::vector<MappingRow> shownMapping;
    std::vector<ContactRow> shownContacts;
};

// Returns a reference into the list, so a change made through it is seen by the code under test.
// The column must be one of the list's; with repeated titles the first is taken.
MappingRow& Row(std::vector<MappingRow>& rows, const std::string& column) {
    return *std::find_if(rows.begin(), rows.end(),
                         [&](const MappingRow& r) { return r.column == column; });
}

class ImportExportCommand : public test::ExchangeTest {
protected:
    // The file name is fixed, so a second call within a test replaces the first file.
    std::string Csv(const std::string& text) {
        const std::string path = dir.File("in.csv");
        platform::WriteWholeFile(path, text);
        return path;
    }
    // Collects the names through the directory rather than the contact store, so imported contacts
    // must have reached it too. Sorting makes the result independent of the order in which the
    // directory hands them out.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        doc.Directory().LoadDataInList(
            0, [&](std::uint32_t, const CData& c) { names.push_back(c.GetName().Bytes()); });
        std::sort(names.begin(), names.end());
        return names;
    }
    ScriptedPages pages;
};

TEST_F(ImportExportCommand, MappingRowsTicksAndChanges) {
    // Manager's Name contains the word Name but is another person's, so it must not be taken for
    // part of the contact's name.
    auto rows = MappingRows({"First Name", "Last Name", "Manager's Name", "E-mail Address", "X"});
    EXPECT_EQ(Row(rows, "Manager's Name").target, CsvTarget::None);
    EXPECT_FALSE(Row(rows, "Manager's Name").checked);
    EXPECT_EQ(Row(rows, "E-mail Address").target, CsvTarget::Email);
    EXPECT_TRUE(Row(rows, "E-mail Address").checked);
    // An unticked row imports nothing; choosing a target ticks its row.
    Row(rows, "E-mail Address").checked = false;
    ChangeMapping(Row(rows, "X"), CsvTarget::Notes);
    const CsvMapping mapping = MappingFromRows(rows);
    // The row still has its Email target, yet the mapping gives None because the tick decides.
    EXPECT_EQ(mapping.at("E-mail Address"), CsvTarget::None);
    EXPECT_EQ(mapping.at("X"), CsvTarget::Notes);
    EXPECT_EQ(mapping.at("First Name"), CsvTarget::NameMerge);
}

// Four records take four different paths. "ann lee" matches the stored Ann Lee with letter case
// ignored and is merged, Bob Ray is added, the record with only phone 4 has no name, and Cy Dee is
// unticked. That makes the report's 1 added, 1 merged, 1 left out and 1 nameless.
TEST_F(ImportExportCommand, CsvImportDoesWhatItsReportSaid) {
    Add("Ann Lee", {"1"});
    const std::string path =
        Csv("Name,Phone,Company,Email\n"
            "ann lee,2,Acme,ann@x\n"
            "Bob Ray,3,Beta,bob@x\n"
            ",4,,\n"
            "Cy Dee,5,,cy@x\n");
    pages.onMapping = [](std::vector<MappingRow>& rows) {
        Row(rows, "Email").checked = false;                     // unticked: not imported
        ChangeMapping(Row(rows, "Company"), CsvTarget::Notes);  // changed
    };
    pages.onContacts = [](std::vector<ContactRow>& rows, bool& merge) {
        EXPECT_TRUE(merge);
        // Sorted by name, letter case ignored; the nameless record comes first.
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[1].name, "ann lee");
        EXPECT_EQ(rows[3].name, "Cy Dee");
        rows[3].checked = false;  // Cy Dee stays out
    };
    ui.answers = {MsgResult::Ok};
    const ImportReport report = ImportCsvFile(doc, ui, path, pages);
    ASSERT_EQ(ui.shown.size(), 1u);
    // The three e-mail values are those of ann, bob and cy: the count covers the whole unticked
    // column, including Cy Dee, who is left out anyway.
    EXPECT_EQ(ui.shown[0].text,
              "This import adds 1 contacts, merges 1 into stored contacts of the same name and "
              "leaves out 1.\n1 records have no name and are left out.\nLeft out, because an "
              "Orbly contact has no place for them: Email (3 values).\n\nImport them now?");
    EXPECT_EQ(report.added.size(), 1u);
    EXPECT_EQ(report.merged.size(), 1u);
    // The merged contact keeps its stored spelling, Ann Lee, not the file's "ann lee".
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann Lee", "Bob Ray"}));
    const CData* bob = doc.GetEntry(report.added[0]);
    EXPECT_EQ(bob->GetNotes(), "Beta");
    EXPECT_TRUE(bob->GetEmailArr().empty());
    // The stored phone 1 and the imported phone 2: merging adds values and does not replace them.
    EXPECT_EQ(doc.GetEntry(report.merged[0])->GetPhoneArr().size(), 2u);
}

TEST_F(ImportExportCommand, EveryCancelLeavesTheBookAsItWas) {
    Add("Ann Lee");
    // Cleared so that the check at the end can tell whether a cancelled import marked the book as
    // changed.
    doc.SetModifiedFlag(false);
    std::string many = "Name,Phone\n";
    // A long file, so that there is still work left when the progress window is cancelled.
    for (int i = 0; i < 3000; ++i) {
        many += "P" + std::to_string(i) + "," + std::to_string(i) + "\n";
    }
    const std::string path = Csv(many);
    // Cancel on the mapping page, on the contacts page, at the report, in the progress window.
    pages.finishMapping = false;
    ImportCsvFile(doc, ui, path, pages);
    pages.finishMapping = true;
    pages.finishContacts = false;
    ImportCsvFile(doc, ui, path, pages);
    pages.finishContacts = true;
    // Queued only now, because the two runs before it stop at the pages and never reach the
    // report's question.
    ui.answers = {MsgResult::Cancel};
    ImportCsvFile(doc, ui, path, pages);
    ui.cancelAt = 3;
    ImportCsvFile(doc, ui, path, pages);
    // The last run is cancelled after importing has begun, so this also proves that contacts
    // already added are taken back.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann Lee"}));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ui.progress.front(), "CSV Import");
}

TEST_F(ImportExportCommand, AFileWithoutANameColumnIsRefused) {
    const std::string path = Csv("Phone,Email\n1,a@x\n");
    ImportCsvFile(doc, ui, path, pages);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("has no column for the contacts' names"), std::string::npos);
    ui.shown.clear();
    // A file that cannot be opened gets its own message, not the one about a missing name column.
    ImportCsvFile(doc, ui, dir.File("missing.csv"), pages);
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Could not open file"}));
    EXPECT_TRUE(Names().empty());
}

TEST_F(ImportExportCommand, SavingAddsTheExtensionAndAsksBeforeReplacing) {
    Add("Ann Lee");
    // A name typed without an extension gets the dialog's.
    ui.filePaths = {dir.File("book")};
    RunExport(doc, ui, ExportChoice::Csv);
    EXPECT_TRUE(platform::FileExists(dir.File("book.csv")));
    EXPECT_EQ(ui.fileQuestions.back().filter,
              "Comma Separated Format (*.csv)|*.csv|Text File(*.txt)|*.txt|All Files (*.*)|*.*||");
    // The file exists now: "No" writes nothing.
    platform::WriteWholeFile(dir.File("book.csv"), "keep");
    ui.filePaths = {dir.File("book.csv")};
    ui.answers = {MsgResult::No};
    ui.shown.clear();
    RunExport(doc, ui, ExportChoice::Csv);
    EXPECT_EQ(platform::ReadWholeFile(dir.File("book.csv")), "keep");
    EXPECT_EQ(ui.shown.back().text,
              dir.File("book.csv") + " already exists.\nDo you want to replace it?");
    // Own format of chosen contacts asks too: it could replace the open book.
    platform::WriteWholeFile(dir.File("open.adr"), "a whole book");
    ui.filePaths = {dir.File("open.adr")};
    ui.answers = {MsgResult::No};
    // Declining must leave the target whole: writing the chosen contacts there would replace a
    // complete book with a part of it.
    SaveSelectedOwnFormat(doc, ui, doc.Contacts().Ids());
    EXPECT_EQ(platform::ReadWholeFile(dir.File("open.adr")), "a whole book");
    // vCard of the whole book.
    ui.filePaths = {dir.File("cards")};
    RunExport(doc, ui, ExportChoice::Vcard);
    EXPECT_NE(platform::ReadWholeFile(dir.File("cards.vcf")).find("FN:Ann Lee"), std::string::npos);
}

TEST_F(ImportExportCommand, AnUntitledBookCannotBeCopied) {
    Add("Ann Lee");
    ui.filePaths = {dir.File("copy.adr")};
    ui.autoSaveChoices = {AutoSaveChoice::DisableAutoSave};
    ui.answers = {MsgResult::No, MsgResult::No};  // do not save the untitled book
    RunExport(doc, ui, ExportChoice::OwnFormat);
    EXPECT_EQ(ui.shown.back().text,
              "Could not export Orbly's Address Book file to the location you specified. Does "
              "target folder have enough space? or Is it read only?");
    // The failed export must not leave an empty or partial copy behind.
    EXPECT_FALSE(platform::FileExists(dir.File("copy.adr")));
}

TEST_F(ImportExportCommand, NetscapeAsksForTheFileOnceAndKeepsIt) {
    test::ScopedEnv env;
    // Points the stored settings at the temporary folder, so the test starts without a remembered
    // location and leaves the user's own settings alone.
    env.Set("ORBLY_CONFIG_DIR", dir.File("config"));
    const std::string page = dir.File("bookmark.htm");
    platform::WriteWholeFile(page, "<DL><p>\n<DT><A HREF=\"mailto:ann@x\">Ann Lee</A>\n</DL><p>\n");
    ui.filePaths = {page};
    // With no location stored, the command shows the error, asks for the file, imports it and
    // remembers the path.
    EXPECT_TRUE(RunImport(doc, ui, ImportSource::Netscape, pages));
    EXPECT_EQ(ui.shown.front().icon, MsgIcon::Error);  // "Cannot find Netscape address book..."
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann Lee"}));
    EXPECT_EQ(NetscapeLocation(), page);
    // The next import finds it without asking.
    EXPECT_TRUE(RunImport(doc, ui, ImportSource::Netscape, pages));
    // Still one question after two imports, so the second run used the remembered path.
    EXPECT_EQ(ui.fileQuestions.size(), 1u);
    EXPECT_FALSE(RunImport(doc, ui, ImportSource::OutlookExpress, pages));
}

}  // namespace
}  // namespace orbly::exchange
