// Letters: the tags filled in, the values made RTF text, the file names, and LibreOffice reading
// what we write.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>

#include "assist/LetterTags.h"
#include "assist/LetterWriter.h"
#include "core/OBDoc.h"
#include "core/Settings.h"
#include "support/PdfWords.h"
#include "support/ProgramOutput.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::assist {
namespace {

// 18 December 1998, 17:34:23.
std::tm Moment() {
    // The braces zero the fields not set below, tm_isdst among them, so each call gives the same
    // moment.
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 98 and 11 stand for December 1998.
    t.tm_year = 98;
    t.tm_mon = 11;
    t.tm_mday = 18;
    t.tm_hour = 17;
    t.tm_min = 34;
    t.tm_sec = 23;
    // strftime takes the weekday from this field and does not work it out from the date, so it
    // must agree: 5 is Friday, counted from Sunday as 0. tm_yday also counts from 0: 334 days
    // before December and 17 before the 18th make 351.
    t.tm_wday = 5;
    t.tm_yday = 351;
    return t;
}

// %TAG_DATE_MEDIUM has no closing percent sign, unlike the others: the tag is matched without one,
// so a template that writes one keeps it after the date, as "18-Dec-98%" further down shows.
const char* const kDateTags =
    "%TAG_DATE_GENERAL%|%TAG_DATE_LONG%|%TAG_DATE_MEDIUM|%TAG_DATE_SHORT%|%TAG_TIME_LONG%|"
    "%TAG_TIME_MEDIUM%|%TAG_TIME_SHORT%";
// One result per tag, in the order of kDateTags. The short time is on the 24-hour clock, the
// others on the 12-hour one, and only the general form drops the hour's leading zero.
const char* const kDates =
    "12/18/1998 5:34:23 PM|Friday, December 18, 1998|18-Dec-98|12/18/1998|05:34:23 PM|05:34 "
    "PM|17:34";

// Fills the same tags before and after the whole process is switched to German; day names, month
// names and AM/PM must stay English both times.
TEST(LetterWriterTest, DatesComeOutTheSameInEveryLocale) {
    EXPECT_EQ(FillTemplate(kDateTags, {}, {}, Moment(), {}), kDates);
    // A German locale, as GTK would select it for a German desktop.
    test::TempDir dir;
    // The locale is compiled into the temporary directory, so the machine need not have German
    // installed.
    const test::ProgramRun made =
        test::RunProgram({"localedef", "-i", "de_DE", "-f", "UTF-8", dir.File("de_DE.UTF-8")});
    ASSERT_TRUE(std::filesystem::exists(dir.File("de_DE.UTF-8"))) << made.output;
    test::ScopedEnv env;
    // The C library looks in LOCPATH when setlocale loads a locale, so both variables must be set
    // before the calls below; LC_ALL is also what std::locale("") reads.
    env.Set("LOCPATH", dir.Path());
    env.Set("LC_ALL", "de_DE.UTF-8");
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    // Formatting through C++ streams follows the global std::locale, so that is switched too; the
    // earlier one is kept to be put back at the end.
    const std::locale before = std::locale::global(std::locale(""));
    char german[64];
    std::tm moment = Moment();
    std::strftime(german, sizeof german, "%A", &moment);
    EXPECT_STREQ(german, "Freitag");  // the process really runs in German now
    EXPECT_EQ(FillTemplate(kDateTags, {}, {}, Moment(), {}), kDates);
    // The file name uses the long date and a time with commas for colons, 17:34:23 becoming
    // 17,34,23, and must not follow the locale either.
    EXPECT_EQ(LetterBaseName("John Smith", Moment()),
              "Letter John SmithFriday, December 18, 1998 17,34,23");
    // The locale belongs to the process, so leaving it German would change the tests that run
    // after this one.
    std::locale::global(before);
    std::setlocale(LC_ALL, "C");
}

// A line break in RTF source is not text, but it does end a control word. Joining therefore puts a
// space after a control word ("\loch" and "Dear" would otherwise read as "\lochDear") and nothing
// elsewhere, where a space would show in the letter.
TEST(LetterWriterTest, TemplateLinesJoinWithoutEatingText) {
    // In the last case \'e9 is a complete character code of two hex digits, not a control word, so
    // the x follows it directly.
    const struct {
        const char* text;
        const char* joined;
    } cases[] = {
        {"{\\loch\nDear %TAG_RECIPIENT_NAME%}", "{\\loch Dear %TAG_RECIPIENT_NAME%}"},
        {"\\par\r\n\\pard Address", "\\par \\pard Address"},
        {"\\fs24\nText", "\\fs24 Text"},
        {"Hel\nlo", "Hello"},            // a break inside a word joins it
        {"C:\\\\\nTemp", "C:\\\\Temp"},  // an escaped backslash is no control word
        {"\\'e9\nx", "\\'e9x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinTemplateLines(c.text), c.joined) << c.text;
    }
}

// Puts into the values what RTF would take for markup, and checks that each comes out as plain
// text.
TEST(LetterWriterTest, ValuesArriveAsTextWhateverTheyHold) {
    SenderInfo sender;
    sender.name = "%TAG_TIME_SHORT%";  // a later row replaces what an earlier one put in
    FormFields recipient;
    // An unescaped closing brace would end an RTF group, and with it perhaps the document.
    recipient.name = "Smith} {UK}";
    // Unescaped, \new and \temp would be read as control words; the line break has to become \line
    // to show at all.
    recipient.address = "C:\\new\\temp\r\nLondon";
    // The control character 0x01 is dropped, while the tab is kept as \tab.
    recipient.voice = "\x01tab\there";
    // The fax number is left unset, so its tag becomes a prompt to type one. The last argument is
    // a user's tag row: the tag, a bell character, then the value.
    const std::string filled = FillTemplate(
        "%TAG_SENDER_NAME%|%TAG_RECIPIENT_NAME%|%TAG_RECIPIENT_ADDRESS%|%TAG_RECIPIENT_VOICE_"
        "NUMBER%"
        "|%TAG_RECIPIENT_FAX%|%TAG_DATE_MEDIUM%|%MY_TAG%",
        sender, recipient, Moment(), {"%MY_TAG%\a\xC5\x81ukasz"});
    EXPECT_EQ(filled,
              "17:34|Smith\\} \\{UK\\}|C:\\\\new\\\\temp\\line London|tab\\tab here|"
              "\\{\\{Type Recipient's Fax Number Here\\}\\}|18-Dec-98%|{\\uc1\\u321?}ukasz");
}

// Writing under a name already taken adds a number before the extension, and the earlier file
// keeps its contents.
TEST(LetterWriterTest, LetterFilesAreNeverReplaced) {
    test::TempDir dir;
    // Slashes become spaces; left in, they would make the name a path through folders.
    const std::string base = LetterBaseName("A/B/C", Moment());
    EXPECT_EQ(base, "Letter A B CFriday, December 18, 1998 17,34,23");
    const std::string first = WriteLetterFile(dir.Path(), base, "one");
    const std::string second = WriteLetterFile(dir.Path(), base, "two");
    const std::string third = WriteLetterFile(dir.Path(), base, "three");
    EXPECT_EQ(first, dir.File(base + ".rtf"));
    EXPECT_EQ(second, dir.File(base + " (1).rtf"));
    EXPECT_EQ(third, dir.File(base + " (2).rtf"));
    EXPECT_EQ(test::ReadFile(first), "one");
    // A name too long for the system is cut at a character's end.
    const std::string longName =
        LetterBaseName(std::string(200, 'x') + "\xC5\x81ukasz" + std::string(100, 'y'), Moment());
    // Uncut, the name would take 348 bytes: 7 for "Letter ", 307 for the recipient and 34 for the
    // date and time. Linux file systems commonly allow 255, and the 10 held back fit an ending as
    // long as " (999).rtf".
    EXPECT_LE(longName.size() + 10, 255u);
    const std::string written = WriteLetterFile(dir.Path(), longName, "x");
    EXPECT_TRUE(std::filesystem::exists(written));
}

// Follows a user's tag from being added to the text of the tag file, with each reason for turning
// one down.
TEST(LetterTagsTest, UserTagsAreAddedOnceAndWrittenAsLines) {
    test::TempDir dir;
    CSettings settings(dir.File("ob.opt"));
    std::vector<TagRow> rows = TagRows(settings);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.front().builtIn);
    // The file gives the tag one line and its value the next, so the break inside the value is
    // removed; kept, it would put the following lines out of step.
    EXPECT_EQ(AddTag(rows, "%MY_TAG%", "My\r\nvalue"), TagAdded::Added);
    // Tags are compared without regard to case, and the built-in ones count as taken too.
    EXPECT_EQ(AddTag(rows, "%my_tag%", "again"), TagAdded::Duplicate);
    EXPECT_EQ(AddTag(rows, "%TAG_SENDER_NAME%", "x"), TagAdded::Duplicate);
    // A tag without a value is not added, so it is missing from the file text below.
    EXPECT_EQ(AddTag(rows, "%HALF%", ""), TagAdded::Ignored);
    // Built-in rows are left out: only the user's own tag is written.
    EXPECT_EQ(UserTagFileText(rows), "%MY_TAG%\r\nMyvalue\r\n");
}

// LibreOffice reads our letters: each file converted to UTF-8 text in one run.
std::vector<std::string> AsTextByLibreOffice(const test::TempDir& dir,
                                             const std::vector<std::string>& files) {
    // A user profile of its own keeps the run apart from the settings of the person running the
    // tests and from a LibreOffice already open.
    std::vector<std::string> argv = {"soffice",
                                     "-env:UserInstallation=file://" + dir.File("lo"),
                                     "--headless",
                                     "--convert-to",
                                     "txt:Text (encoded):UTF8",
                                     "--outdir",
                                     dir.File("text")};
    argv.insert(argv.end(), files.begin(), files.end());
    const test::ProgramRun run = test::RunProgram(argv);
    std::vector<std::string> texts;
    // The texts come back in the order of `files`, so callers can use the same index for both.
    for (const std::string& file : files) {
        // LibreOffice names each output after the input's stem, all in one folder, so the stems
        // must differ or one text would overwrite another.
        const std::string stem = std::filesystem::path(file).stem().string();
        const std::string out = dir.File("text/" + stem + ".txt");
        // A file that was not converted gives an empty text, which fails the check below but still
        // takes its place, keeping the later indexes right.
        std::string text = std::filesystem::exists(out) ? test::ReadFile(out) : "";
        // The UTF-8 export may begin with a byte order mark, which is not part of the letter.
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.erase(0, 3);
        }
        EXPECT_FALSE(text.empty()) << file << ": " << run.output;
        texts.push_back(text);
    }
    return texts;
}

TEST(LetterWriterTest, LibreOfficeReadsTheLettersAndTheTemplates) {
    test::TempDir dir;
    const std::string templates = std::string(ORBLY_TEMPLATES);
    SenderInfo sender{"\xC5\x81ukasz Nowak",
                      "+48 22 555 0101",
                      "",
                      "lukasz@example.org",
                      "",
                      "ul. Pi\xC4\x99kna 1\r\nWarszawa"};
    FormFields recipient;
    recipient.name = "Smith {UK} Ltd";
    recipient.address = "C:\\new\\temp\r\nLondon";
    recipient.voice = "+44 20 7946 0000";
    const std::string formal = test::ReadFile(templates + "/Formal Letter.rtf");
    const std::string fromTemplate = WriteLetterFile(
        dir.Path(), "from template", FillTemplate(formal, sender, recipient, Moment(), {}));
    const std::string builtIn =
        WriteLetterFile(dir.Path(), "built in", DefaultLetter(sender, recipient, Moment()));
    // A recipient whose name is stored in Windows-1252 gets a letter file named in UTF-8.
    FormFields zoe;
    // The literals are split because a hex escape takes every hex digit after it: "\xC7elik" would
    // read the e as part of the number. The same goes for \xDF before "e 1" below.
    zoe.name =
        "Zo\xEB \xC7"
        "elik";
    zoe.address =
        "Ringstra\xDF"
        "e 1\r\nWien";
    const std::string toZoe = WriteLetterFile(dir.Path(), LetterBaseName(zoe.name, Moment()),
                                              DefaultLetter(sender, zoe, Moment()));
    EXPECT_NE(toZoe.find("Letter Zo\xC3\xAB \xC3\x87"
                         "elikFriday"),
              std::string::npos)
        << toZoe;
    // The order matters to the checks below: the two filled letters first, then the shipped
    // templates as they are, and the letter with the Windows-1252 name last.
    std::vector<std::string> files = {fromTemplate, builtIn};
    for (const auto& entry : std::filesystem::directory_iterator(templates)) {
        if (entry.path().extension() == ".rtf") {
            files.push_back(entry.path().string());
        }
    }
    ASSERT_GE(files.size(), 4u);
    files.push_back(toZoe);
    const std::vector<std::string> texts = AsTextByLibreOffice(dir, files);

    for (const std::string& text : {texts[0], texts[1]}) {
        SCOPED_TRACE(text);
        // If the greeting is missing, `dear` is npos and the search for the closing, which starts
        // there, fails as well.
        const auto dear = text.find("Dear Smith {UK} Ltd");
        EXPECT_NE(dear, std::string::npos);
        EXPECT_NE(text.find("C:\\new\\temp"), std::string::npos);
        EXPECT_NE(text.find("London"), std::string::npos);
        EXPECT_NE(text.find("\xC5\x81ukasz"), std::string::npos);
        // The closing comes after the greeting: nothing in a value ended the document early.
        EXPECT_NE(text.find("incerely", dear), std::string::npos);
    }
    EXPECT_NE(texts[0].find("Friday, December 18, 1998"), std::string::npos);
    EXPECT_NE(texts.back().find("Dear Zo\xC3\xAB \xC3\x87"
                                "elik"),
              std::string::npos)
        << texts.back();
    // Each shipped template holds every built-in tag as text LibreOffice shows.
    CSettings settings(dir.File("ob.opt"));
    // Skips the two filled letters at the front and the one at the end, whose tags are already
    // replaced: with five files, only 2 and 3 are looked at.
    for (std::size_t i = 2; i + 1 < files.size(); ++i) {
        for (const TagRow& row : TagRows(settings)) {
            if (row.builtIn) {
                EXPECT_NE(texts[i].find(row.tag), std::string::npos) << files[i] << " " << row.tag;
            }
        }
    }
}

// A group's letters are one document, a page each, in the group's order: LibreOffice reads
// every letter of every template, each recipient greeted on a page of their own.
TEST(LetterWriterTest, AGroupsLettersAreOneDocumentAPageEach) {
    // Every recipient has a street made from their name, so the PDF's words can tell which page
    // belongs to whom.
    test::TempDir dir;
    SenderInfo sender{"Ann Sender", "", "", "", "", "1 Sender Road\r\nLeeds"};
    const std::vector<std::string> names = {"Ada Lovelace", "Alan Turing", "Grace Hopper"};
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ORBLY_TEMPLATES)) {
        if (entry.path().extension() != ".rtf") {
            continue;
        }
        const std::string text = test::ReadFile(entry.path().string());
        std::vector<std::string> letters;
        for (const std::string& name : names) {
            FormFields recipient;
            recipient.name = name;
            recipient.address = "1 " + name + " Street\r\nLondon";
            // Each letter is filled completely on its own before JoinLetters makes one document of
            // them.
            letters.push_back(FillTemplate(text, sender, recipient, Moment(), {}));
        }
        files.push_back(WriteLetterFile(dir.Path(), entry.path().stem().string() + " joined",
                                        JoinLetters(letters)));
    }
    std::vector<std::string> defaults;
    for (const std::string& name : names) {
        FormFields recipient;
        recipient.name = name;
        recipient.address = "1 " + name + " Street\r\nLondon";
        defaults.push_back(DefaultLetter(sender, recipient, Moment()));
    }
    files.push_back(WriteLetterFile(dir.Path(), "built in joined", JoinLetters(defaults)));
    // The command below uses files[0] to files[3], so the test has to stop here if there are
    // fewer.
    ASSERT_GE(files.size(), 4u);

    // Converted to PDF rather than text, since only that shows on which page a word falls.
    const test::ProgramRun run = test::RunProgram(
        {"soffice", "-env:UserInstallation=file://" + dir.File("lo"), "--headless", "--convert-to",
         "pdf", "--outdir", dir.File("pdf"), files[0], files[1], files[2], files[3]});
    for (std::size_t f = 0; f < 4; ++f) {
        SCOPED_TRACE(files[f]);
        const std::string pdf =
            dir.File("pdf/" + std::filesystem::path(files[f]).stem().string() + ".pdf");
        const test::PdfPages pages = test::ReadPdfWords(pdf);
        ASSERT_GT(pages.count, 0) << run.output;
        // The page each recipient's street ("1 Ada Lovelace Street") is on, in order.
        std::vector<int> pageOf;
        for (const std::string& name : names) {
            const std::string first = name.substr(0, name.find(' '));
            // Looks for four words in a row, "1", "Ada", "Lovelace", "Street", comparing all but
            // the third; the sender's "1 Sender Road" does not match. The bound adds to w because
            // size() - 3 would wrap round for a page with fewer than three words.
            for (std::size_t w = 0; w + 3 < pages.words.size(); ++w) {
                if (pages.words[w].text == "1" && pages.words[w + 1].text == first &&
                    pages.words[w + 3].text == "Street") {
                    pageOf.push_back(pages.words[w].page);
                    break;
                }
            }
        }
        // A recipient not found leaves the list short, and the indexes below would then run past
        // its end.
        ASSERT_EQ(pageOf.size(), names.size());
        // Strictly rising pages show both that no two letters share a page and that the group's
        // order is kept.
        EXPECT_LT(pageOf[0], pageOf[1]);
        EXPECT_LT(pageOf[1], pageOf[2]);
    }
}

// A group's letters in a file each, when the sender asks for it: one per member with a postal
// address, named after them, and the folder said.
TEST(LetterWriterTest, AGroupsLettersCanBeAFileEach) {
    test::TempDir dir;
    test::ScopedEnv env;
    // Points the program's folders into the temporary directory, where the letters are looked for
    // below.
    env.Set("ORBLY_PROGRAM_DIR", dir.Path());
    env.Set("ORBLY_CONFIG_DIR", dir.File("config"));
    CSettings settings(dir.File("ob.opt"));
    test::ScriptedUi ui;
    COBDoc doc(settings, ui);
    const auto group = doc.AddGroup("Club");
    ASSERT_TRUE(group);
    for (const auto& [name, address] :
         {std::pair{"Ada Lovelace", "1 Ada Street\r\nLondon"},
          std::pair{"Alan Turing", "2 Alan Street\r\nLondon"}, std::pair{"No Address", ""}}) {
        CData c;
        c.SetName(name);
        // The member without a postal address gets no address entry at all, not an empty one.
        if (*address != '\0') {
            c.GetAddressArr().emplace_back(address);
        }
        const std::uint32_t id = *doc.GetUniqueID(RecordKind::Contact);
        // The group holds only ids, so the contact is stored under its id and that id is then
        // listed as a member.
        doc.Contacts().SetAt(id, c);
        doc.GetGroup(*group)->arrMembers.push_back(id);
    }
    CommandContext context(doc, settings, ui);
    // Selecting the group, not a contact, is what makes the command write to its members.
    context.selection = *group;
    ASSERT_TRUE(CanWriteLetter(context));
    bool askedForGroup = false;
    // The callback takes the place of the dialog: it records whether it was asked on behalf of a
    // group and answers with a file for each letter.
    RunWriteLetter(
        context,
        [&askedForGroup](bool forGroup) {
            askedForGroup = forGroup;
            return std::optional<LetterChoice>(LetterChoice{"", true});
        },
        std::time(nullptr));
    EXPECT_TRUE(askedForGroup);
    std::vector<std::string> letters;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("Letters"))) {
        letters.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared by position.
    std::sort(letters.begin(), letters.end());
    // Three members but two letters: the one without an address is passed over.
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_TRUE(letters[0].starts_with("Letter Ada Lovelace")) << letters[0];
    EXPECT_TRUE(letters[1].starts_with("Letter Alan Turing")) << letters[1];
    // One message for the whole group, not one per letter, and its count leaves out the member
    // passed over.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("2 letters were written"), std::string::npos)
        << ui.shown[0].text;
}

}  // namespace
}  // namespace orbly::assist
