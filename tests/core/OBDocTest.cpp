/*
 * Exercises the address book document against real files in a temporary directory, with a scripted
 * user interface that supplies answers and records messages and commands. Tests put records
 * straight into the document's tables, save, reopen, and compare bytes or values. The document
 * works on the caller's settings, so loading a book also replaces the prefixes and postfixes
 * there. Many tests force a failure, such as a damaged file, a full disk or a killed process, and
 * check both the file on disk and the book in memory. The rest cover the questions asked before
 * changes are lost and the drawing of record identifiers.
 */
#include "core/OBDoc.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <thread>

#include "core/Archive.h"
#include "core/CommandIds.h"
#include "core/StringTable.h"
#include "support/ArchiveBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly {
namespace {

using test::ReadFile;
using test::WriteFile;

// The leading byte is the length of the text after it, 0x1F for 31 characters, as the file stores
// a string.
const std::string kSignature =
    "\x1F"
    "ORBLY_SOFTWARE_BRENWICK_Ver_0.1";
// The length is given because a string built from the literal alone would stop at the first zero
// byte and be empty.
const std::string kZero("\x00\x00\x00\x00", 4);

// Book file contents, value by value.
class Bytes : public test::ArchiveBytes {
public:
    // These three hide the base methods of the same names and return Bytes, so that Contact can
    // follow them in one chain.
    Bytes& Str(const std::string& s) { return ArchiveBytes::Str(s), *this; }
    Bytes& Int(std::int32_t v) { return ArchiveBytes::Int(v), *this; }
    Bytes& UInt(std::uint32_t v) { return ArchiveBytes::UInt(v), *this; }
    // A contact record with a name and one voice number.
    Bytes& Contact(std::uint32_t id, const std::string& name, const std::string& voice = "") {
        UInt(id).Str(name);
        // No number means a count of 0, not a list holding one empty string.
        if (voice.empty()) {
            Int(0);
        } else {
            Int(1).Str(voice);
        }
        // The empty remainder still has to be written, since the reader goes by position: what
        // follows would otherwise be taken for the rest of this contact.
        return Int(0).Int(0).Int(0).Str("").Int(0);
    }
};

class OBDocTest : public testing::Test {
protected:
    // Stores the contact under a chosen identifier without going through AddEntry, so no question
    // is asked; tests set the modified flag themselves where they need it. The reference is to the
    // stored record, so callers can go on filling it.
    CData& AddContact(std::uint32_t id, const std::string& name) {
        CData c;
        c.SetName(name);
        return doc.Contacts().SetAt(id, std::move(c));
    }
    // The identifier goes both into the record and into the table's key, and the two have to
    // agree.
    CGroup& AddGroup(std::uint32_t id, const std::string& name) {
        CGroup g;
        g.nID = id;
        g.strName = name;
        return doc.Groups().SetAt(id, std::move(g));
    }
    // Gives the identifiers in the order the table walks them, which depends on buckets and
    // insertion and is not sorted.
    std::vector<std::uint32_t> ContactIds() const { return doc.Contacts().Ids(); }

    // The order of these members matters: doc is built from settings and ui, so both must be
    // constructed before it and destroyed after it.
    test::TempDir dir;
    CSettings settings;
    test::ScriptedUi ui;
    COBDoc doc{settings, ui};
};

TEST_F(OBDocTest, EmptyBookIsTheSignatureAndFourZeroCounts) {
    const std::string path = dir.File("empty.adr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // The four counts are those of contacts, postfixes, prefixes and groups; an empty list is
    // written as its zero count and nothing more.
    EXPECT_EQ(ReadFile(path), kSignature + kZero + kZero + kZero + kZero);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(OBDocTest, SaveAndReopenKeepsEveryValueInOrder) {
    CData& ann = AddContact(101, "Dr. Ann Lee Jr.");
    ann.GetPhoneArr() = {"1", "2", "3"};
    ann.GetFaxArr() = {"f"};
    ann.GetEmailArr() = {"e2", "e1"};
    ann.GetURLArr() = {"w1", "w2"};
    ann.GetAddressArr() = {"12 Main Street\r\nSpringfield", "PO Box 4"};
    ann.SetNotes("line 1\r\nline 2");
    AddContact(9999, "Z");
    // The repeated 9999 ahead of 101 shows that a member list is stored as it stands, neither
    // sorted nor made unique.
    AddGroup(10001, "Friends").arrMembers = {9999, 101, 9999};
    AddGroup(20000, "Empty");
    settings.arrPrefixes = {"Dr.", "Mr."};
    settings.arrPostfixes = {"Jr.", "III"};
    doc.SetModifiedFlag();

    const std::string path = dir.File("book.adr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    // The second document gets settings of its own, so the prefixes and postfixes compared below
    // can only have come from the file.
    CSettings settings2;
    COBDoc reopened(settings2, ui);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_FALSE(reopened.IsModified());
    EXPECT_EQ(reopened.GetPathName(), path);
    EXPECT_EQ(reopened.GetTitle(), "book.adr");

    const CData* back = reopened.GetEntry(101);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), ann.GetName());
    EXPECT_EQ(back->GetPhoneArr(), ann.GetPhoneArr());
    EXPECT_EQ(back->GetFaxArr(), ann.GetFaxArr());
    EXPECT_EQ(back->GetEmailArr(), ann.GetEmailArr());
    EXPECT_EQ(back->GetURLArr(), ann.GetURLArr());
    EXPECT_EQ(back->GetAddressArr(), ann.GetAddressArr());
    EXPECT_EQ(back->GetNotes(), ann.GetNotes());
    ASSERT_NE(reopened.GetGroup(10001), nullptr);
    EXPECT_EQ(reopened.GetGroup(10001)->arrMembers, (std::vector<std::uint32_t>{9999, 101, 9999}));
    EXPECT_EQ(reopened.GetGroup(20000)->strName, "Empty");
    EXPECT_EQ(settings2.arrPrefixes, settings.arrPrefixes);
    EXPECT_EQ(settings2.arrPostfixes, settings.arrPostfixes);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(OBDocTest, FileLayoutPutsPostfixesBeforePrefixesAndWalksBuckets) {
    AddContact(101, "A");
    AddContact(373, "B");  // same bucket as 101, added later: written first
    settings.arrPostfixes = {"Jr."};
    settings.arrPrefixes = {"Dr."};
    AddGroup(10001, "G");
    const std::string path = dir.File("b.adr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Each list starts with its count, and nothing marks where one ends and the next begins, so
    // the order of the sections is part of the format.
    const std::string expected = Bytes()
                                     .Str("ORBLY_SOFTWARE_BRENWICK_Ver_0.1")
                                     .Int(2)
                                     .Contact(373, "B")
                                     .Contact(101, "A")
                                     .Int(1)
                                     .Str("Jr.")
                                     .Int(1)
                                     .Str("Dr.")
                                     .Int(1)
                                     .UInt(10001)
                                     .Str("G")
                                     .Int(0)
                                     .Get();
    EXPECT_EQ(ReadFile(path), expected);

    // Loading puts each record at the front of its bucket, so saving again reverses the bucket.
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(ContactIds(), (std::vector<std::uint32_t>{101, 373}));
    ASSERT_TRUE(doc.OnSaveDocument(path));
    ASSERT_TRUE(doc.OnOpenDocument(path));
    // The second save wrote 101 and then 373, and loading turned them round again, so two round
    // trips restore the first order.
    EXPECT_EQ(ContactIds(), (std::vector<std::uint32_t>{373, 101}));
}

TEST_F(OBDocTest, LoadingRulesForOddButValidFiles) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::uint32_t> ids;
        std::string nameOf101;
        std::vector<std::string> postfixes;
    };
    // Without the length byte that kSignature carries, because Str writes it.
    const std::string sig = "ORBLY_SOFTWARE_BRENWICK_Ver_0.1";
    const Case cases[] = {
        {"a later record with the same identifier wins",
         Bytes()
             .Str(sig)
             .Int(2)
             .Contact(101, "First")
             .Contact(101, "Second")
             .Int(0)
             .Int(0)
             .Int(0)
             .Get(),
         {101},
         "Second",
         {}},
        {"a negative contact count reads on with the postfixes",
         Bytes().Str(sig).Int(-3).Int(1).Str("Jr.").Int(0).Int(0).Get(),
         {},
         "",
         {"Jr."}},
        {"a contact without a name is dropped",
         Bytes().Str(sig).Int(2).Contact(101, "Kept").Contact(117, "").Int(0).Int(0).Int(0).Get(),
         {101},
         "Kept",
         {}},
        {"duplicate postfixes stay",
         Bytes().Str(sig).Int(0).Int(2).Str("Jr.").Str("Jr.").Int(0).Int(0).Get(),
         {},
         "",
         {"Jr.", "Jr."}},
    };
    // All cases go through the same document and settings, so an empty list expected in one case
    // also proves that loading removed what the case before had left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.File("odd.adr");
        WriteFile(path, c.bytes);
        ASSERT_TRUE(doc.OnOpenDocument(path));
        EXPECT_EQ(ContactIds(), c.ids);
        if (!c.nameOf101.empty()) {
            EXPECT_EQ(doc.GetEntry(101)->GetName(), c.nameOf101);
        }
        EXPECT_EQ(settings.arrPostfixes, c.postfixes);
        EXPECT_TRUE(ui.shown.empty());
    }
}

TEST_F(OBDocTest, ABookChangedOnDiskIsNotOverwrittenWithoutAsking) {
    const std::string path = dir.File("book.adr");
    AddContact(101, "Mine");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Another program writes its own version; this book then changes and is saved.
    CSettings otherSettings;
    test::ScriptedUi otherUi;
    COBDoc other(otherSettings, otherUi);
    CData theirs;
    theirs.SetName("Theirs");
    other.Contacts().SetAt(202, std::move(theirs));
    ASSERT_TRUE(other.OnSaveDocument(path));
    const std::string theirBytes = ReadFile(path);
    const std::string question = path + " was changed by another program since Orbly read it.";

    // One row for each answer to the question about the changed file: whether the save then
    // reports success, whose contact the book in memory holds, and whose bytes are on disk.
    struct Case {
        MsgResult answer;
        bool saved;
        const char* contactAfter;  // the book in memory afterwards
        bool fileIsTheirs;
    };
    // The order counts. Cancel leaves both sides alone, so the next case can start from the same
    // state. No gives up the save and loads the other program's version, which removes contact
    // 101, so the block below has to set the scene again before Yes overwrites the file.
    for (const Case c :
         {Case{MsgResult::Cancel, false, "Mine", true}, Case{MsgResult::No, false, "Theirs", true},
          Case{MsgResult::Yes, true, "Mine", false}}) {
        if (doc.GetEntry(101) == nullptr) {
            ASSERT_TRUE(doc.OnOpenDocument(path));  // back to a state where "Mine" is shown
            // Opening the file has just brought in contact 202, which must go before the user's
            // own contact is put back.
            doc.Contacts().RemoveAll();
            AddContact(101, "Mine");
            WriteFile(path, ReadFile(path));  // and the file changed again behind its back
            // The rewritten bytes are the same as before, so the time is moved five seconds ahead
            // to make the file differ from what the document saw when it opened it.
            std::filesystem::last_write_time(
                path, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
        }
        doc.SetModifiedFlag();
        ui.shown.clear();
        ui.answers = {c.answer};
        EXPECT_EQ(doc.OnSaveDocument(path), c.saved);
        ASSERT_EQ(ui.shown.size(), 1u);
        // Only the start of the message is compared, so its further wording may change without
        // breaking this test.
        EXPECT_EQ(ui.shown[0].text.substr(0, question.size()), question);
        // The two versions use different identifiers, so finding the record already tells whose
        // book is in memory.
        const std::uint32_t id = std::string(c.contactAfter) == "Mine" ? 101 : 202;
        ASSERT_NE(doc.GetEntry(id), nullptr);
        EXPECT_EQ(doc.GetEntry(id)->GetName(), c.contactAfter);
        EXPECT_EQ(ReadFile(path) == theirBytes, c.fileIsTheirs);
    }
    // Saved once more with nobody else writing: no question.
    ui.shown.clear();
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnSaveDocument(path));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(OBDocTest, AProgramKilledWhileSavingLeavesTheOldBookOrTheNew) {
    // A book of some size; a child saves two versions of it in turn until it is killed.
    const std::string path = dir.File("book.adr");
    // Identifiers 101 to 2100 make 2000 contacts, the number the reader must find after each kill.
    for (std::uint32_t id = 101; id < 2101; ++id) {
        AddContact(id, "Person " + std::to_string(id)).GetPhoneArr() = {"+1 555 0100"};
    }
    ASSERT_TRUE(doc.OnSaveDocument(path));
    int kills = 0;
    for (int round = 0; round < 30; ++round) {
        // The child works on its own copy of the parent's memory; the two meet only in the file.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            COBDoc saver(settings, ui);  // reads the book as the previous child left it
            saver.OnOpenDocument(path);
            // The loop has no end, so the child never runs on into the parent's part of the test
            // and has to be stopped by the signal.
            for (int i = 0;; ++i) {
                // The name alternates so that successive saves differ, and the reader can accept
                // exactly two values, whichever save was cut off.
                saver.GetEntry(101)->SetName(i % 2 == 0 ? "Person 101" : "Changed");
                saver.OnSaveDocument(path);
            }
        }
        // The wait grows from 500 microseconds in the first round to 20800 in the last, which
        // spreads the kills over opening, writing and replacing the file.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 700 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Waiting for the child also makes sure that it is gone before the file is read. The total
        // shows that all 30 children were ended by a signal and none left early.
        kills += WIFSIGNALED(status) ? 1 : 0;
        // A whole book, the one before the save or the one after it, never a broken one.
        test::ScriptedUi readerUi;
        // A fresh document and settings for every round, so nothing from an earlier read can hide
        // a damaged file.
        CSettings readerSettings;
        COBDoc reader(readerSettings, readerUi);
        ASSERT_TRUE(reader.OnOpenDocument(path)) << "round " << round;
        ASSERT_EQ(reader.Contacts().Count(), 2000u);
        const std::string name = reader.GetEntry(101)->GetName().Bytes();
        ASSERT_TRUE(name == "Person 101" || name == "Changed") << name;
    }
    EXPECT_EQ(kills, 30);
}

TEST_F(OBDocTest, LockingABookClearsWhatCutOffSavesOfItLeft) {
    const std::string path = dir.File("book.adr");
    AddContact(101, "Ann");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Three names that differ in one respect each: a leftover of this book, the same kind of
    // leftover of another book, and a file with this book's prefix but a different ending. Only
    // the first may be deleted; the others could belong to a running save or to the user.
    const std::string stale = dir.File(".book.adr.orbly-save-Xy12Z9");
    const std::string otherBook = dir.File(".other.adr.orbly-save-Xy12Z9");
    const std::string notOurs = dir.File(".book.adr.orbly-save-notes.txt");
    for (const std::string& file : {stale, otherBook, notOurs}) {
        WriteFile(file, "half a book");
    }
    // Set before the book is opened, because taking the lock is what triggers the clearing.
    doc.HoldLockWhileOpen(true);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(otherBook));
    EXPECT_TRUE(std::filesystem::exists(notOurs));
}

TEST_F(OBDocTest, AFolderThatRefusesTheNewCopyIsNamedAsTheCause) {
    // /sys takes no new files, even from the superuser.
    AddContact(101, "Ann");
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument("/sys/orbly-book.adr"));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].text,
              "/sys/orbly-book.adr cannot be saved: its folder does not let Orbly write the new "
              "copy beside it. Use File | Save As to save the book in another folder.");
    // The changes exist only in memory, so the flag has to stay set or a later close would drop
    // them without a question.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(OBDocTest, APipeOrDeviceNamedAsABookIsRefusedAtOnce) {
    const std::string fifo = dir.File("book.adr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until somebody writes, and /dev/zero never ends,
    // so trying to read either one as a book would hang.
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        ui.shown.clear();
        EXPECT_FALSE(doc.OnOpenDocument(path));  // returns: no waiting for a writer
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text,
                  path + " is not a file that can be read: it is a device, a pipe or a folder.");
    }
}

TEST_F(OBDocTest, DamagedFilesLeaveAnEmptyUntitledBook) {
    const std::string sig = "ORBLY_SOFTWARE_BRENWICK_Ver_0.1";
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"ends after the signature", Bytes().Str(sig).Get(), "Unexpected file format."},
        {"ends inside a contact", Bytes().Str(sig).Int(1).UInt(101).Str("Ann").Int(2).Get(),
         "Unexpected file format."},
        {"claims a huge string",
         Bytes().Str(sig).Int(1).UInt(101).Get() + "\xFF\xFF\xFF\xFF\xFF\xFF\x7F",
         "Unexpected file format."},
        {"claims a huge count", Bytes().Str(sig).Int(0x7FFFFFFF).Get() + "\x65\x00\x00\x00",
         "Unexpected file format."},
        {"wrong signature", Bytes().Str("SOMETHING_ELSE").Int(0).Get(),
         "Invalid data file\nPlease re-install the program"},
        {"a text file", "Name,Phone\r\nAnn,555\r\n", "Unexpected file format."},
        // Identifiers outside their ranges and more records than a book holds are damage too.
        {"a contact numbered like a section", Bytes().Str(sig).Int(1).UInt(5).Get(),
         "Unexpected file format."},
        {"a contact numbered like a group", Bytes().Str(sig).Int(1).UInt(15000).Get(),
         "Unexpected file format."},
        {"a contact numbered 0xFFFFFFFF", Bytes().Str(sig).Int(1).UInt(0xFFFFFFFF).Get(),
         "Unexpected file format."},
        {"more contacts than a book holds", Bytes().Str(sig).Int(9900).Get(),
         "Unexpected file format."},
        {"a group numbered like a contact",
         Bytes().Str(sig).Int(0).Int(0).Int(0).Int(1).UInt(500).Str("G").Int(0).Get(),
         "Unexpected file format."},
        {"more groups than a book holds", Bytes().Str(sig).Int(0).Int(0).Int(0).Int(10001).Get(),
         "Unexpected file format."},
    };
    // Every case starts from a named book with a contact and a prefix. The checks for an empty,
    // untitled book therefore show that the failed load cleared them, not that they were empty all
    // along.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.shown.clear();
        const std::string good = dir.File("good.adr");
        AddContact(101, "Before");
        settings.arrPrefixes = {"Dr."};
        ASSERT_TRUE(doc.OnSaveDocument(good));

        const std::string path = dir.File("bad.adr");
        WriteFile(path, c.bytes);
        EXPECT_FALSE(doc.OnOpenDocument(path));
        ASSERT_EQ(ui.shown.size(), 1u);
        const bool damaged = c.message == "Unexpected file format.";
        // The signature message stands alone, while the damage message comes after the path and a
        // blank line.
        EXPECT_EQ(ui.shown[0].text, damaged ? path + "\n\n" + c.message : c.message);
        EXPECT_TRUE(doc.Contacts().Empty());
        EXPECT_TRUE(settings.arrPrefixes.empty());
        EXPECT_EQ(doc.GetPathName(), "");
        EXPECT_EQ(doc.GetTitle(), "Untitled");
        EXPECT_FALSE(doc.IsModified());
        // Refusing a file must not touch it, since it may be another program's.
        EXPECT_EQ(ReadFile(path), c.bytes);
    }
}

TEST_F(OBDocTest, RejectedFileIsNeverOverwrittenByALaterSave) {
    const std::string path = dir.File("foreign.adr");
    WriteFile(path, "not a book at all");
    EXPECT_FALSE(doc.OnOpenDocument(path));
    AddContact(101, "New");
    doc.SetModifiedFlag();
    ui.savePaths.push_back(std::nullopt);  // the user cancels Save As
    EXPECT_FALSE(doc.DoFileSave());
    // The document suggests Untitled and not foreign.adr, because the failed load left it without
    // a path; this is what keeps a plain save away from the rejected file.
    EXPECT_EQ(ui.askedSavePath, (std::vector<std::string>{"Untitled"}));
    EXPECT_EQ(ReadFile(path), "not a book at all");
}

// A file of no bytes is not damage, unlike one that stops after the signature: the book keeps the
// path, so it can be saved under that name.
TEST_F(OBDocTest, EmptyFileOpensAsAnEmptyBookUnderItsName) {
    const std::string path = dir.File("zero.adr");
    WriteFile(path, "");
    AddContact(101, "Gone");
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_TRUE(doc.Contacts().Empty());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(ui.shown.empty());
}

// A missing file is noticed before the current book is cleared, whereas a damaged one is found out
// only after the old contents are gone.
TEST_F(OBDocTest, MissingFileIsReportedAndTheBookStays) {
    AddContact(101, "Still here");
    const std::string path = dir.File("nowhere.adr");
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{path + " was not found."}));
    EXPECT_NE(doc.GetEntry(101), nullptr);
}

TEST_F(OBDocTest, ReadOnlyTargetIsRefusedAndSaveAsFollows) {
    const std::string path = dir.File("ro.adr");
    WriteFile(path, "old");
    ::chmod(path.c_str(), 0444);
    AddContact(101, "Ann");
    // Cleared on purpose: the flag found set further down can then only come from the refused
    // save.
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(
        ui.Texts(),
        (std::vector<std::string>{path + " is read-only. You should save it under a different name "
                                         "or at a different location"}));
    EXPECT_TRUE(doc.IsModified());
    // The command is posted, so Save As follows after OnSaveDocument has returned and does not run
    // inside it.
    EXPECT_EQ(ui.posted, (std::vector<int>{cmd::ID_FILE_SAVE_AS}));
    EXPECT_EQ(ReadFile(path), "old");
}

TEST_F(OBDocTest, TargetThatCannotBeExaminedIsReported) {
    const std::string file = dir.File("plain");
    WriteFile(file, "x");
    // A path that goes on below a plain file fails with a different error than a missing file, so
    // it cannot pass for a new book that has yet to be created.
    const std::string path = file + "/book.adr";
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(
        ui.Texts(),
        (std::vector<std::string>{"File " + path +
                                  " not saved. Try saving the file under a different name or at "
                                  "some other location by File|Save As command"}));
    // Nothing was changed in this book; the failed save itself marks it as modified, so that
    // closing will ask.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ui.posted, (std::vector<int>{cmd::ID_FILE_SAVE_AS}));
}

TEST_F(OBDocTest, FailedWriteLeavesTheOldFileIntact) {
    const std::string path = dir.File("book.adr");
    AddContact(101, "Small");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const std::string before = ReadFile(path);

    // The 10000 characters take the book well past the limit of 4096 bytes, while the first
    // version with its one short contact stays below it.
    AddContact(117, std::string(10000, 'x'));
    doc.SetModifiedFlag();
    // Let no file grow beyond 4 KB: the write of the new book fails half way.
    bool saved = false;
    {
        // The inner block keeps the limit to this one save; the checks after it run without it.
        const test::FileSizeLimit limit(4096);
        saved = doc.OnSaveDocument(path);
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Disk full while accessing " + path + "."}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadFile(path), before);
    // No temporary file is left behind.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        ++files;
    }
    // The one file left is book.adr itself.
    EXPECT_EQ(files, 1u);
}

// SaveModified answers whether the caller may go on: true when there is nothing to save, when the
// changes are saved or when the user gives them up, and false when the book has to stay open.
TEST_F(OBDocTest, SaveModifiedWithoutAutoSaveAsks) {
    settings.bAutoSave = 0;
    EXPECT_TRUE(doc.SaveModified());  // unmodified: no question
    AddContact(101, "Ann");
    doc.SetModifiedFlag();

    ui.answers = {MsgResult::Cancel};
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Save changes to Untitled?"}));

    // No lets the caller go on but saves nothing.
    ui.answers = {MsgResult::No};
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(ui.shown.size(), 2u);  // asked again

    const std::string path = dir.File("chosen.adr");
    ui.answers = {MsgResult::Yes};
    ui.savePaths = {path};
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_TRUE(platform::FileExists(path));

    // Yes, then cancelling Save As, keeps the book open.
    doc.OnNewDocument();
    // The new book has no path, so Yes has to go through Save As; the flag is set by hand because
    // an unmodified book raises no question.
    doc.SetModifiedFlag();
    ui.answers = {MsgResult::Yes};
    ui.savePaths = {std::nullopt};
    EXPECT_FALSE(doc.SaveModified());
}

// The settings keep their defaults here, and these have autosave on, so a book that already has a
// path is written without asking.
TEST_F(OBDocTest, AutoSaveSavesANamedBookSilently) {
    const std::string path = dir.File("auto.adr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    AddContact(101, "Ann");
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(ui.shown.empty());
    CSettings s2;
    COBDoc reread(s2, ui);
    ASSERT_TRUE(reread.OnOpenDocument(path));
    EXPECT_NE(reread.GetEntry(101), nullptr);
}

TEST_F(OBDocTest, FailedAutoSaveKeepsTheChangesAndStopsTheClose) {
    const std::string path = dir.File("auto.adr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    ::chmod(path.c_str(), 0444);
    AddContact(101, "Ann");
    doc.SetModifiedFlag();
    // With autosave on there is no question to cancel, so the false result is what stops the
    // caller from closing and losing the contact.
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ui.posted, (std::vector<int>{cmd::ID_FILE_SAVE_AS}));
}

TEST_F(OBDocTest, AutoSaveOnUntitledBook) {
    AddContact(101, "Ann");

    // No, then "Disable Auto Save": autosave is switched off and the book may close unsaved.
    doc.SetModifiedFlag();
    ui.answers = {MsgResult::No};
    // Saying No to saving an untitled book brings up the autosave warning, and its choice comes
    // from this second list.
    ui.autoSaveChoices = {AutoSaveChoice::DisableAutoSave};
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(ui.sent, (std::vector<int>{cmd::ID_AUTOSAVE}));

    // No, then "Save Now": the second answer decides.
    ui.sent.clear();
    // The first answer leads to the warning, Save Now there asks the question again, and Cancel
    // then keeps the book open.
    ui.answers = {MsgResult::No, MsgResult::Cancel};
    ui.autoSaveChoices = {AutoSaveChoice::SaveNow};
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(ui.sent.empty());

    // Yes with a name chosen: saved, no warning.
    ui.answers = {MsgResult::Yes};
    ui.savePaths = {dir.File("named.adr")};
    EXPECT_TRUE(doc.SaveModified());
    // The count runs over the whole test: one warning from each of the first two parts and none
    // from the third.
    EXPECT_EQ(ui.autoSaveWarnings, 2);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(OBDocTest, OpenAndNewOfferTheModifiedBookFirst) {
    settings.bAutoSave = 0;
    const std::string path = dir.File("other.adr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Leaves the saved book, so that the unsaved contact belongs to an untitled one and other.adr
    // is there to be opened.
    ASSERT_TRUE(doc.OnNewDocument());
    AddContact(101, "Unsaved");
    settings.arrPrefixes = {"Dr."};
    doc.SetModifiedFlag();

    ui.answers = {MsgResult::Cancel};
    // OpenDocument and NewDocument offer to save first; OnOpenDocument and OnNewDocument, used
    // directly elsewhere, replace the book without asking.
    EXPECT_FALSE(doc.OpenDocument(path));
    EXPECT_NE(doc.GetEntry(101), nullptr);
    ui.answers = {MsgResult::Cancel};
    EXPECT_FALSE(doc.NewDocument());
    EXPECT_NE(doc.GetEntry(101), nullptr);

    ui.answers = {MsgResult::No};
    // No discards the unsaved contact, and the new book also clears the prefixes that belonged to
    // the old one.
    EXPECT_TRUE(doc.NewDocument());
    EXPECT_TRUE(doc.Contacts().Empty());
    EXPECT_TRUE(settings.arrPrefixes.empty());
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(OBDocTest, AFreedIdentifierIsDrawnAgainWithinTheSameSecond) {
    // Draws within one second follow one sequence: after a removal the first free draw of that
    // sequence is the freed identifier. Retry when the clock ticks in between.
    for (int attempt = 0; attempt < 5; ++attempt) {
        doc.DeleteContents();
        const std::time_t start = std::time(nullptr);
        const auto first = *doc.GetUniqueID(RecordKind::Contact);
        AddContact(first, "a");
        const auto second = *doc.GetUniqueID(RecordKind::Contact);
        AddContact(second, "b");
        doc.Contacts().RemoveKey(first);
        const auto again = *doc.GetUniqueID(RecordKind::Contact);
        // Compared after the third draw: if the second is still the same, all three draws fell
        // within it. Otherwise the sequence may have changed, and the attempt proves nothing.
        if (std::time(nullptr) != start) {
            continue;
        }
        EXPECT_NE(first, second);
        EXPECT_EQ(again, first);
        return;
    }
    // Reached only when no attempt stayed within one second, which says nothing about the drawing,
    // so the test is skipped and does not fail.
    GTEST_SKIP() << "the clock ticked during every attempt";
}

TEST_F(OBDocTest, UniqueIdsStayInTheirRangesAndRunOut) {
    for (int i = 0; i < 50; ++i) {
        const auto contact = doc.GetUniqueID(RecordKind::Contact);
        ASSERT_TRUE(contact.has_value());
        EXPECT_TRUE(IsContactId(*contact));
        // The drawn identifier is put to use at once, so later draws have to avoid it; 50 records
        // at the end mean that no draw came twice.
        AddContact(*contact, "x");
        const auto group = doc.GetUniqueID(RecordKind::Group);
        ASSERT_TRUE(group.has_value());
        EXPECT_TRUE(IsGroupId(*group));
        AddGroup(*group, "g");
    }
    EXPECT_EQ(doc.Contacts().Count(), 50u);
    EXPECT_EQ(doc.Groups().Count(), 50u);

    doc.DeleteContents();
    for (std::uint32_t id = kFirstContactId; id <= kLastContactId; ++id) {
        // One gap is left in a full range, so the draw has to find 5000 however unlikely a random
        // hit is.
        if (id != 5000) {
            AddContact(id, "x");
        }
    }
    EXPECT_EQ(doc.GetUniqueID(RecordKind::Contact), 5000u);
    AddContact(5000, "x");
    // A full range yields no value, so callers must check the result before using it.
    EXPECT_EQ(doc.GetUniqueID(RecordKind::Contact), std::nullopt);

    for (std::uint32_t id = kFirstGroupId; id <= kLastGroupId; ++id) {
        AddGroup(id, "g");
    }
    // Contacts and groups draw from separate ranges, and each runs out by itself.
    EXPECT_EQ(doc.GetUniqueID(RecordKind::Group), std::nullopt);
}

}  // namespace
}  // namespace orbly
