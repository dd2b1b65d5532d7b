// Send Mail and Visit Website: what the mail program and the browser are handed.
#include <gtest/gtest.h>

#include "assist/MailCommand.h"
#include "assist/WebCommand.h"
#include "core/CommandIds.h"
#include "core/OBDoc.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "support/PeFixture.h"
#include "support/RecordingHandler.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::assist {
namespace {

using V = std::vector<std::string>;

// Each row runs the two steps a real message takes: MailEntry turns one name and address into an
// encoded entry, and MailtoLink puts the entries behind "mailto:". The comma between entries stays
// bare because it separates recipients, so a comma inside a name has to arrive as %2C or it would
// split one person into two.
TEST(MailLinkTest, EveryEntryIsOneEncodedRecipient) {
    // The client number decides whether the name travels. With Default the entry is the address
    // alone, so the name "A&B" leaves no trace in its link; with OutlookExpress it is the quoted
    // name followed by the address in angle brackets.
    const int plain = static_cast<int>(MailClient::Default);
    const int named = static_cast<int>(MailClient::OutlookExpress);
    // Quoting comes before percent encoding: a quote inside a name first gets a backslash, then
    // the pair becomes %5C%22. Names end up as UTF-8 whatever they were stored as: the single byte
    // E9 becomes %C3%A9, while bytes that are already UTF-8, such as C3 AB, are encoded as they
    // are and not converted a second time.
    const struct {
        std::vector<std::pair<std::string, std::string>> recipients;  // name, address
        int client;
        const char* link;
    } cases[] = {
        {{}, plain, "mailto:"},
        {{{"Ann", "ann@example.org"}, {"Bo", "bo@example.org"}}, plain,
         "mailto:ann@example.org,bo@example.org"},
        // An imported address cannot add recipients, headers or attachments.
        {{{"X", "x@y?bcc=eve@evil.example&attach=/home/u/.ssh/id_rsa"}}, plain,
         "mailto:x@y%3Fbcc%3Deve@evil.example%26attach%3D%2Fhome%2Fu%2F.ssh%2Fid_rsa"},
        {{{"Lee, Ann \"Annie\"", "ann@example.org"}}, named,
         "mailto:%22Lee%2C%20Ann%20%5C%22Annie%5C%22%22%20%3Cann@example.org%3E"},
        {{{"Zoë Ørsted", "z@example.org"}}, named,  // UTF-8 as stored
         "mailto:%22Zo%C3%AB%20%C3%98rsted%22%20%3Cz@example.org%3E"},
        {{{"Jos\xE9", "j@example.org"}}, named,  // Windows-1252 as stored
         "mailto:%22Jos%C3%A9%22%20%3Cj@example.org%3E"},
        {{{"A&B", "a+b@example.org"}}, plain, "mailto:a%2Bb@example.org"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> entries;
        for (const auto& [name, address] : c.recipients) {
            entries.push_back(MailEntry(name, address, c.client));
        }
        // With no recipients the link is still "mailto:", not an empty string.
        EXPECT_EQ(MailtoLink(entries), c.link);
    }
}

// Plans command lines without starting anything. The fake mail programs, the settings and the
// files a plan writes stay under one temporary folder.
class MailClientTest : public ::testing::Test {
protected:
    MailClientTest() {
        env.UseHome(dir.Path());
        files.folder = dir.File("private");
        files.makerWebAddress = "https://orbly.example/";
        platform::MakeDirectories(files.folder);
    }
    std::string Program(const std::string& name, std::pair<std::uint32_t, std::uint32_t> product,
                        const std::u16string& productText) {
        const std::string path = dir.File(name);
        test::WriteFile(path, test::MakeExecutable({0, 0}, product, u"040904E4",
                                                   {{u"ProductVersion", productText}}));
        return path;
    }
    // Sets both the client and the path on every call, because the tests share one settings object
    // and a value left from the call before would change the plan.
    MailPlan Plan(MailClient client, const std::string& program, const V& entries) {
        settings.nEmailClient = static_cast<int>(client);
        settings.strEmailClientPath = program;
        return PlanMail(settings, entries, files);
    }

    // Must stay declared before settings, whose initializer asks it for a path; members are built
    // in this order and destroyed in reverse.
    test::TempDir dir;
    test::ScopedEnv env;
    CSettings settings{dir.File("ob.opt")};
    MailFiles files;
};

// The same two recipients are joined differently for each receiver: a comma in the link, "; " for
// Outlook, and ", " in the Netscape message file.
TEST_F(MailClientTest, EachClientGetsItsCommandLine) {
    const V two = {"ann@example.org", "bo@example.org"};
    const std::string outlook8 = Program("outlook8.exe", {0x00080000, 0x00000023}, u"8.0");
    const std::string outlook9 = Program("outlook9.exe", {0x00090000, 0x00000A97}, u"9.0");
    const std::string gold = Program("netscape3.exe", {0x00030000, 0}, u"3.04 Gold");
    const std::string nav4 = Program("netscape4.exe", {0x00040000, 0}, u"4.5");
    const std::string ad = files.folder + "/OBAd.txt";

    EXPECT_EQ(Plan(MailClient::Default, "", two).link, "mailto:ann@example.org,bo@example.org");
    // Version 8 and version 9 differ in both the switch and the message class, so a mix-up of the
    // two shows here.
    EXPECT_EQ(Plan(MailClient::Outlook, outlook8, two).argv,
              (V{outlook8, "-c", "IPM.NOTE", "/a", ad, "/m", "ann@example.org; bo@example.org"}));
    EXPECT_EQ(Plan(MailClient::Outlook, outlook9, two).argv,
              (V{outlook9, "/c", "IPM.EMAIL", "/a", ad, "/m", "ann@example.org; bo@example.org"}));
    // Planning alone has written this file, as nothing was launched. Its second line is the
    // makerWebAddress given in the fixture, and its lines end in CR LF.
    EXPECT_EQ(test::ReadFile(ad),
              "\r\nGet your free copy of Orbly Software at \r\nhttps://orbly.example/\r\n\r\n");
    // A "Gold" version takes the link whichever Netscape was chosen.
    EXPECT_EQ(Plan(MailClient::Netscape4, gold, two).argv,
              (V{gold, "mailto:ann@example.org,bo@example.org"}));
    const MailPlan compose = Plan(MailClient::Netscape4, nav4, two);
    // Stops the test here if the count is wrong, since the next lines index up to argv[3].
    ASSERT_EQ(compose.argv.size(), 4u);
    EXPECT_EQ(compose.argv[1], "-compose");
    EXPECT_EQ(compose.argv[3], "-" + ad);
    // The recipients are not on the command line at all: argv[2] is the path of a file whose
    // header names them, and the blank line ends that header.
    EXPECT_EQ(test::ReadFile(compose.argv[2]), "TO: ann@example.org, bo@example.org\r\n\r\n");
    // Nothing is known about the switches of another program, so it is started bare and the
    // recipients are left out.
    EXPECT_EQ(Plan(MailClient::Other, "/usr/bin/mailer", two).argv, V{"/usr/bin/mailer"});

    // An empty path is reported before the client matters much: Outlook with no path gives the
    // general message, while Outlook with a path to a file that does not exist gives its own.
    const struct {
        MailClient client;
        std::string program;
        StringId message;
    } refused[] = {
        {MailClient::Outlook, "", StringId::MailNoClient},
        {MailClient::Outlook, dir.File("none.exe"), StringId::MailNoOutlook},
        {MailClient::Netscape3, dir.File("none.exe"), StringId::MailNoNetscape},
        // No mail program is the desktop's default, so Outlook Express cannot be it.
        {MailClient::OutlookExpress, "msimn.exe", StringId::MailOutlookExpressFailed},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(Plan(r.client, r.program, two).message, LoadString(r.message));
    }
}

TEST_F(MailClientTest, TheDefaultMailProgramGetsTheLinkAsOneArgument) {
    const test::RecordingHandler handler(dir.Path(), "mailer");
    // In a desktop entry %u stands for a single URL, so the handler should record exactly one
    // argument.
    test::MakeDefaultApplication(env, dir, "x-scheme-handler/mailto", handler.path, "%u");
    test::ScriptedUi ui;
    LaunchEmailClient(ui, settings, {MailEntry("Ann", "ann@example.org", 0)});
    EXPECT_EQ(handler.Received(), V{"mailto:ann@example.org"});
    EXPECT_TRUE(ui.shown.empty());

    // Thousands of recipients are too many for one argument: said, and nothing starts.
    V many;
    // Each address has 39 fixed characters plus its number, which makes 213,890 for all 5000. With
    // 4,999 commas and "mailto:" the link is about 218,900 characters, beyond the 131,072 bytes
    // Linux usually allows for one argument.
    for (int i = 0; i < 5000; ++i) {
        many.push_back("member." + std::to_string(i) + "@research-department.example.org");
    }
    // The first launch left its record here. Without removing it, the check at the end could not
    // tell an old launch from a new one.
    std::filesystem::remove(handler.args);
    LaunchEmailClient(ui, settings, many);
    ASSERT_EQ(ui.Texts().size(), 1u);
    EXPECT_EQ(ui.Texts()[0], FormatString(StringId::MailTooLong, {"5000"}));
    // A program started by mistake runs on its own and needs a moment to write its record, so
    // checking at once could pass wrongly.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(platform::FileExists(handler.args));
}

// Three members cover the choices: Ann is ticked and has an address, Bo is ticked without one, and
// Cy has one but is not ticked. Only Ann may reach the mail program.
TEST(MailCommandTest, AGroupMailsItsTickedMembersWithAnAddress) {
    test::TempDir dir;
    test::ScopedEnv env;
    env.UseHome(dir.Path());
    const test::RecordingHandler handler(dir.Path(), "mailer");
    test::MakeDefaultApplication(env, dir, "x-scheme-handler/mailto", handler.path, "%u");
    test::ScriptedUi ui;
    CSettings settings(dir.File("ob.opt"));
    COBDoc doc(settings, ui);
    CData ann;
    ann.SetName("Ann");
    ann.Values(FieldType::Email) = {"ann@example.org"};
    CData bo;
    bo.SetName("Bo");
    CData cy;
    cy.SetName("Cy");
    cy.Values(FieldType::Email) = {"cy@example.org"};
    // The entries are moved into the document, so from here on the members are known by the
    // returned ids, which is what checkedMembers takes.
    const auto a = doc.AddEntry(std::move(ann), false);
    const auto b = doc.AddEntry(std::move(bo), false);
    doc.AddEntry(std::move(cy), false);
    CommandContext context(doc, settings, ui);
    context.groupMode = true;

    // An empty group is said.
    RunSendMail(context);
    EXPECT_EQ(ui.Texts(), V{std::string(LoadString(StringId::MailGroupEmpty))});

    context.memberCount = 3;
    context.checkedMembers = {a, b};  // Cy is not ticked, Bo has no address
    RunSendMail(context);
    EXPECT_EQ(handler.Received(), V{"mailto:ann@example.org"});
}

TEST(WebCommandTest, TheAddressTheBrowserGets) {
    const struct {
        const char* typed;
        bool prefix;
        const char* opened;  // nullptr: refused
    } cases[] = {
        {"www.example.org", true, "http://www.example.org"},
        {"HTTP://WWW.EXAMPLE.ORG", true, "HTTP://WWW.EXAMPLE.ORG"},
        {"https://example.org", true, "https://example.org"},  // not http://https://
        {"ftp://files.example.org", true, "ftp://files.example.org"},
        {"example.org:8080/x", true, "http://example.org:8080/x"},
        {"", true, "http://"},
        {"www.example.org", false, "www.example.org"},
        {"-new-window=x", true, nullptr},  // would reach the browser as an option
        {"a b $(touch x)", true, "http://a b $(touch x)"},
    };
    for (const auto& c : cases) {
        const auto opened = WebAddressToOpen(c.typed, c.prefix);
        if (c.opened == nullptr) {
            EXPECT_FALSE(opened.has_value()) << c.typed;
        } else {
            // If an address is refused by mistake, the fallback text makes the comparison fail
            // with a readable message.
            EXPECT_EQ(opened.value_or("(refused)"), c.opened) << c.typed;
        }
    }
    // The program's file name selects the extra -nohome switch; other browsers get the address
    // alone. An address with a space remains one argument.
    EXPECT_EQ(BrowserArguments("C:/Program Files/Internet Explorer/IEXPLORE.EXE", "http://x"),
              (V{"C:/Program Files/Internet Explorer/IEXPLORE.EXE", "-nohome", "http://x"}));
    EXPECT_EQ(BrowserArguments("/usr/bin/netscape", "http://x"), (V{"/usr/bin/netscape", "http://x"}));
    EXPECT_EQ(BrowserArguments("/usr/bin/firefox", "a b"), (V{"/usr/bin/firefox", "a b"}));
}

TEST(WebCommandTest, TheDefaultBrowserOrTheChosenOneOpensIt) {
    test::TempDir dir;
    test::ScopedEnv env;
    const test::RecordingHandler handler(dir.Path(), "browser");
    test::MakeDefaultApplication(env, dir, "x-scheme-handler/http", handler.path, "%u");
    test::ScriptedUi ui;
    CSettings settings(dir.File("ob.opt"));
    COBDoc doc(settings, ui);
    CommandContext context(doc, settings, ui);
    context.fields.url = "www.example.org/a b";
    settings.bAddHttpPrefix = 1;
    RunVisitWebsite(context);
    EXPECT_EQ(handler.Received(), V{"http://www.example.org/a b"});
    EXPECT_EQ(context.fields.url, "www.example.org/a b");  // the field keeps what it showed

    // A chosen browser without a path: the question, whose Yes opens the browser options.
    settings.nBrowser = 3;
    // The answer has to be queued before the command runs, because the question is asked during
    // that call.
    ui.answers = {MsgResult::Yes};
    RunVisitWebsite(context);
    // The options command is posted for later, not carried out inside RunVisitWebsite, so the test
    // looks at the posted ids.
    EXPECT_EQ(ui.posted, std::vector<int>{cmd::ID_MAIL_BROWSER_OPTIONS});
}

}  // namespace
}  // namespace orbly::assist
