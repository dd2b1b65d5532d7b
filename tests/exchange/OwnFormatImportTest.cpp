/*
 * Tests merging another Orbly book file into the open one, and exporting chosen contacts to such a
 * file. Most tests build a second book with OtherBook, save it and import it into doc, whose
 * contents were picked to clash with it. Contacts and groups are matched by name, not by
 * identifier, so an incoming record may be dropped or renumbered, and group members have to follow
 * it. Damaged files are tested as well, including what remains in the book after a failure
 * partway.
 */
#include "exchange/OwnFormatImport.h"

#include "exchange/ExchangeFixture.h"
#include "exchange/Export.h"
#include "support/ArchiveBytes.h"

namespace orbly::exchange {
namespace {

class OwnFormat : public test::ExchangeTest {
protected:
    // A second book saved to a file, built by `fill`.
    template <class Fill>
    std::string OtherBook(Fill fill) {
        // The second book has settings of its own, so its prefixes and postfixes reach the
        // fixture's settings only through the import.
        CSettings s(dir.File("other.opt"));
        COBDoc other(s, ui);
        fill(other, s);
        const std::string path = dir.File("other.adr");
        EXPECT_TRUE(other.OnSaveDocument(path));
        return path;
    }
    // Takes the identifier from the caller instead of asking for a free one, because the tests
    // need identifiers that collide between two books.
    static void Put(COBDoc& d, std::uint32_t id, const std::string& name) {
        CData c;
        c.SetName(name);
        d.Contacts().SetAt(id, std::move(c));
    }
    // The identifier is stored both in the group and as its key, and the two must agree. Members
    // are not checked, so a test can name a contact that does not exist.
    static void PutGroup(COBDoc& d, std::uint32_t id, const std::string& name,
                         std::vector<std::uint32_t> members) {
        CGroup g;
        g.nID = id;
        g.strName = name;
        g.arrMembers = std::move(members);
        d.Groups().SetAt(id, std::move(g));
    }
};

TEST_F(OwnFormat, MergingIntoItselfAddsNothing) {
    Put(doc, 101, "Ann");
    PutGroup(doc, 10001, "Friends", {101});
    settings.arrPrefixes = {"Dr."};
    const std::string path = dir.File("self.adr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Everything in the file is already in the book: Ann and Friends are found by name, and "Dr."
    // is not listed a second time.
    ASSERT_TRUE(ImportOwnFormat(doc, ui, path));
    EXPECT_EQ(doc.Contacts().Count(), 1u);
    EXPECT_EQ(doc.Groups().Count(), 1u);
    EXPECT_EQ(settings.arrPrefixes, std::vector<std::string>{"Dr."});
}

TEST_F(OwnFormat, DuplicateRulesAndMembersFollowTheirContacts) {
    Put(doc, 101, "Ann");
    Put(doc, 117, "Bob");
    PutGroup(doc, 10001, "Friends", {101});
    settings.arrPostfixes = {"Jr."};
    const std::string path = OtherBook([](COBDoc& other, CSettings& s) {
        Put(other, 101, "Cy");   // identifier taken, name new: fresh identifier
        Put(other, 200, "Bob");  // name taken: dropped, its memberships go to our Bob
        Put(other, 300, "");     // an empty name is merged too
        // In the other book 101 is Cy, 200 is Bob and 999 is nobody. After the import the members
        // must be Cy's new identifier and our Bob's 117, with 999 dropped; keeping 101 would put
        // Ann in the club.
        PutGroup(other, 10001, "Club", {101, 200, 999});
        PutGroup(other, 10017, "friends", {101});  // same name ignoring case: dropped
        s.arrPostfixes = {"Jr.", "III"};
        s.arrPrefixes = {"Dr."};
    });
    ImportReport report;
    ASSERT_TRUE(ImportOwnFormat(doc, ui, path, &report));
    // Ann and Bob were there, Cy and the nameless contact are added, and the other Bob is dropped.
    EXPECT_EQ(doc.Contacts().Count(), 4u);
    // Counts the dropped Bob only; the dropped group "friends" is not included.
    EXPECT_EQ(report.skipped, 1);
    std::uint32_t cy = 0;
    // Cy's identifier is issued during the import, so it has to be looked up by name.
    doc.Contacts().Walk(
        [&](std::uint32_t id, const CData& c) { cy = c.GetName() == "Cy" ? id : cy; });
    EXPECT_NE(cy, 101u);
    EXPECT_EQ(doc.GetEntry(101)->GetName(), "Ann");
    // The lists are united: "Jr." appears once and "III" is added after it.
    EXPECT_EQ(settings.arrPostfixes, (std::vector<std::string>{"Jr.", "III"}));
    EXPECT_EQ(settings.arrPrefixes, std::vector<std::string>{"Dr."});
    ASSERT_EQ(doc.Groups().Count(), 2u);
    std::uint32_t club = 0;
    doc.Groups().Walk(
        [&](std::uint32_t id, const CGroup& g) { club = g.strName == "Club" ? id : club; });
    ASSERT_NE(club, 0u);
    EXPECT_NE(club, 10001u);  // its identifier was taken by Friends
    EXPECT_EQ(doc.GetGroup(club)->arrMembers, (std::vector<std::uint32_t>{cy, 117}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(OwnFormat, RefusalsAndEarlyEnd) {
    EXPECT_FALSE(ImportOwnFormat(doc, ui, dir.File("missing.adr")));
    // The literal is split so that the letters a, b and c are not read as more digits of the hex
    // escape. The length is passed because the text holds zero bytes, at which a C string would
    // end.
    test::WriteFile(dir.File("foreign.adr"), std::string("\x03"
                                                         "abc\0\0\0\0",
                                                         8));
    EXPECT_FALSE(ImportOwnFormat(doc, ui, dir.File("foreign.adr")));

    const std::string path = OtherBook([](COBDoc& other, CSettings& s) {
        Put(other, 101, "First");
        Put(other, 117, "Second");
        s.arrPrefixes = {"Dr."};
    });
    const std::string bytes = test::ReadFile(path);
    test::WriteFile(path, bytes.substr(0, bytes.size() - 6));  // cut inside the prefix list
    EXPECT_FALSE(ImportOwnFormat(doc, ui, path));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{
                              "Cannot open the requested file",
                              "The requested file is not a valid Orbly Address Book file. Invalid "
                              "data file",
                              "An attempt was made to access an unnamed file past its end."}));
    // Contacts come before the prefix list in the file, so both were merged before the reading
    // failed, and the book is marked as changed.
    EXPECT_EQ(doc.Contacts().Count(), 2u);  // what was read stays
    EXPECT_TRUE(doc.IsModified());

    // Identifiers outside their ranges are damage too, found before the record is merged.
    const std::string sig = "ORBLY_SOFTWARE_BRENWICK_Ver_0.1";
    // The first file holds a contact numbered 15000, the second no contacts but a group numbered
    // 42. Both are cut short after that, yet neither may leave anything in the book.
    for (const std::string& bad :
         {test::ArchiveBytes().Str(sig).Int(1).UInt(15000).Get(), test::ArchiveBytes()
                                                                      .Str(sig)
                                                                      .Int(0)
                                                                      .Int(0)
                                                                      .Int(0)
                                                                      .Int(1)
                                                                      .UInt(42)
                                                                      .Str("G")
                                                                      .Int(0)
                                                                      .Get()}) {
        ui.shown.clear();
        test::WriteFile(path, bad);
        EXPECT_FALSE(ImportOwnFormat(doc, ui, path));
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{
                                  "An attempt was made to access an unnamed file past its end."});
        // Still First and Second from the truncated file above, as doc is the same book
        // throughout.
        EXPECT_EQ(doc.Contacts().Count(), 2u);
        EXPECT_EQ(doc.Groups().Count(), 0u);
    }
}

TEST_F(OwnFormat, SelectedExportMergesWithoutGroups) {
    const auto a = Add("Ann");
    const auto b = Add("Bob");
    Add("Cy");
    settings.arrPrefixes = {"Dr."};
    settings.arrPostfixes = {"Jr."};
    CGroup g;
    g.nID = 10001;
    g.strName = "G";
    // This group must be absent from the exported file; without it the checks for empty groups
    // below would prove nothing.
    doc.Groups().SetAt(10001, std::move(g));
    const std::string path = dir.File("two.adr");
    ASSERT_TRUE(ExportSelectedOBFormat(doc, ui, path, {a, b}));
    EXPECT_EQ(ui.Texts().back(), "Successfully exported the selected entries into Orbly format.");

    CSettings s(dir.File("x.opt"));
    COBDoc fresh(s, ui);
    // The file must work as a book in its own right, opened directly, with the contacts under
    // their old identifiers and both lists included.
    ASSERT_TRUE(fresh.OnOpenDocument(path));
    EXPECT_EQ(fresh.Contacts().Count(), 2u);
    EXPECT_NE(fresh.GetEntry(a), nullptr);
    EXPECT_EQ(s.arrPrefixes, settings.arrPrefixes);
    EXPECT_EQ(s.arrPostfixes, settings.arrPostfixes);
    EXPECT_TRUE(fresh.Groups().Empty());

    // The same file is also merged into an empty book, since opening and importing are separate
    // operations. This book shares s, which already holds the prefixes and postfixes, so only
    // contacts and groups are checked.
    COBDoc empty(s, ui);
    ASSERT_TRUE(ImportOwnFormat(empty, ui, path));
    EXPECT_EQ(empty.Contacts().Count(), 2u);
    EXPECT_TRUE(empty.Groups().Empty());
}

}  // namespace
}  // namespace orbly::exchange
