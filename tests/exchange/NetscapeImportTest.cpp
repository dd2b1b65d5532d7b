/*
 * Tests the import of a Netscape address book, an HTML page of nested DL, DT and DD tags.
 * ReadNetscapeEntries is tested on text alone; the other tests store a page's path in the profile,
 * where ImportNetscapeFormat looks for it, and then check the book. They also fix which situations
 * count as failure, and that importing the same page again adds nothing.
 */
#include "exchange/NetscapeImport.h"

#include "exchange/ExchangeFixture.h"
#include "platform/Profile.h"
#include "support/ScopedEnv.h"

namespace orbly::exchange {
namespace {

// The two entries end in different ways: Ann's, with its note, at the next link, and Bob's at the
// closing list tag.
const char* kPage =
    "<!DOCTYPE NETSCAPE-Addressbook-file-1>\n"
    "<TITLE>Ann's Address book</TITLE>\n<DL><p>\n"
    "<DT><A HREF=\"mailto:ann@example.com\" NICKNAME=\"ann\">Ann Lee</A>\n"
    "<DD>Met in Leeds\n"
    "<DT><A HREF=\"mailto:bob@example.com\">Bob Ray</A>\n"
    "</DL><p>\n";

class Netscape : public test::ExchangeTest {
protected:
    // The base class and env are complete before this body runs, so dir can already be used.
    // Without the redirection PointAt would write into the user's real profile.
    Netscape() { env.Set("ORBLY_CONFIG_DIR", dir.File("config")); }
    void PointAt(const std::string& path) {
        platform::CProfile().WriteProfileString(kNetscapeKey, kNetscapeValue, path);
    }
    test::ScopedEnv env;
};

TEST_F(Netscape, ReadsPendingEntries) {
    const auto entries = ReadNetscapeEntries(kPage);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Ann Lee");
    EXPECT_EQ(entries[0].email, "ann@example.com");
    EXPECT_EQ(entries[0].notes, "Met in Leeds");
    EXPECT_EQ(entries[1].name, "Bob Ray");
    EXPECT_EQ(entries[1].notes, "");
    // An entry without a following link or closing list is not handed over.
    EXPECT_TRUE(ReadNetscapeEntries("<DT><A HREF=\"mailto:x@y\">X</A>\n").empty());
}

TEST_F(Netscape, ImportingTwiceAddsOnce) {
    PointAt(dir.File("address.htm"));
    test::WriteFile(dir.File("address.htm"), kPage);
    const auto ann = Add("Ann Lee");  // same name, other address: a second contact, no question
    ImportReport first;
    ASSERT_TRUE(ImportNetscapeFormat(doc, ui, &first));
    EXPECT_EQ(first.added.size(), 2u);
    // The stored Ann Lee has no e-mail address, so the page's Ann counts as someone else: 1 stored
    // plus 2 imported makes 3. In the second run both name and address match, and the count stays
    // at 3.
    EXPECT_EQ(doc.Contacts().Count(), 3u);
    EXPECT_TRUE(ui.entryExistsShown.empty());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(ImportNetscapeFormat(doc, ui));
    EXPECT_EQ(doc.Contacts().Count(), 3u);
    // A duplicate returns the identifier of the contact already there. With an empty address that
    // is the one added by hand, not the imported Ann Lee.
    EXPECT_EQ(AddEntryImportNetscape(doc, "Ann Lee", "", ""), ann);
}

TEST_F(Netscape, MissingRegistryValueIsReported) {
    // Nothing has been stored in the profile yet, which is a failure with a message.
    EXPECT_FALSE(ImportNetscapeFormat(doc, ui));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{
                              "Cannot find Netscape address book\nMake sure that Netscape 3.0 "
                              "mail is properly installed and configured to run on your machine"}));
    PointAt(dir.File("nowhere.htm"));
    // A stored path to a file that does not exist is different: the import succeeds and simply
    // finds no entries.
    EXPECT_TRUE(ImportNetscapeFormat(doc, ui));
    EXPECT_TRUE(doc.Contacts().Empty());
    // A device named there is refused at once, with why, instead of read for ever.
    PointAt("/dev/zero");
    EXPECT_FALSE(ImportNetscapeFormat(doc, ui));
    EXPECT_EQ(ui.Texts().back(),
              "/dev/zero is not a file that can be read: it is a device, a pipe or a folder.");
    EXPECT_TRUE(doc.Contacts().Empty());
}

TEST_F(Netscape, BookmarkPageOfTheSameGrammarImportsNothingWrongly) {
    // A real page of the same DL/DT/DD grammar without any mailto link adds no contact.
    PointAt(dir.File("bookmarks.html"));
    test::WriteFile(dir.File("bookmarks.html"), Data("mozilla_bookmarks.preplaces.html"));
    EXPECT_TRUE(ImportNetscapeFormat(doc, ui));
    EXPECT_TRUE(doc.Contacts().Empty());
}

}  // namespace
}  // namespace orbly::exchange
