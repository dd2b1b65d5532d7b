// Two-way sync through real CardDAV servers (Radicale, Xandikos, sabre/dav, DAViCal): two books on
// "two machines" share one address book collection, and other clients write cards Orbly must keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "core/OBDoc.h"
#include "platform/TextEncoding.h"
#include "support/DavServer.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"
#include "sync/AccountSettings.h"
#include "sync/CardSync.h"
#include "sync/Reconcile.h"
#include "sync/SyncMachine.h"
#include "sync/SyncSession.h"

namespace orbly::test {
namespace {

// Each test runs once for each DavKind, against a server of its own with one empty collection at
// `book`. That is the same path Machine::Sync builds from `server.home`, so the tests' own HTTP
// calls and the machines' syncs meet in one place.
class SyncTest : public testing::TestWithParam<DavKind> {
protected:
    // The checks and the collection are set up here and not in a constructor: ASSERT_GT returns
    // from the function it stands in, and after a fatal failure in SetUp gtest does not run the
    // test body.
    void SetUp() override {
        ASSERT_GT(server.port, 0);
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        sync::CCardDav(http).CreateAddressBook(book, "Book");
    }
    // Another client writes a card over whatever is there. Radicale refuses some cards over HTTP
    // (no name) that other servers keep; those are written into its storage folder.
    void OtherClientWrites(const std::string& href, const std::string& card) {
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        // No If-Match is passed, so the card is overwritten whatever its etag is. That is how a
        // machine's known card comes to be changed on the server.
        const long status =
            http.Request("PUT", href, card, {{"Content-Type", "text/vcard; charset=utf-8"}}).status;
        // Integer division leaves the class of the status: 201 for a new card and 204 for a
        // replaced one both give 2.
        if (status / 100 != 2) {
            ASSERT_EQ(server.kind, DavKind::Radicale) << "HTTP " << status;
            // The storage file is named by the part of the href after the collection, so `href`
            // must begin with `book`: from book + "new-blank.vcf" the rest is "new-blank.vcf".
            WriteFile(server.RadicaleFile(book, href.substr(book.size())), card);
        }
    }
    // The href of a contact's card after the machine's last sync.
    static std::string HrefOf(const Machine& m, const std::string& name) {
        // Read from the state file, not from memory. Machine::Sync writes that file as its last
        // step but one, so a sync that threw leaves the hrefs of the sync before it.
        for (const auto& [href, card] : sync::LoadSyncState(sync::SyncStatePath(m.path)).cards) {
            if (card.contact == m.Named(name)) {
                return href;
            }
        }
        // ADD_FAILURE does not end the test; the caller goes on with an empty href.
        ADD_FAILURE() << name << " has no card";
        return {};
    }
    std::string CardOnServer(const std::string& href) {
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        return http.Request("GET", href).body;
    }
    // Asks the server itself with a client of its own, so the count depends neither on a machine's
    // state file nor adds to the requests that Machine::Sync counts.
    std::size_t CardsOnServer() {
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        return sync::CCardDav(http).List(book).size();
    }
    TempDir dir;
    TempDir serverDir;
    // The order of these members matters: `server` is built from `serverDir`, and `book` from
    // `server.home`. Destruction runs the other way, so the server is gone before its folder is.
    DavServer server{serverDir, kUser, kPassword, GetParam()};
    const std::string book = server.home + "book/";
};

TEST_P(SyncTest, TwoMachinesShareContactsGroupsEditsAndDeletes) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    Machine b(dir, "b");
    const std::size_t contacts = a.doc.Contacts().Count();

    // One card for each contact and no more: the sample book's groups add no cards, as they travel
    // inside the contacts' cards.
    EXPECT_EQ(a.Sync(server).sent, contacts);
    EXPECT_EQ(CardsOnServer(), contacts);
    EXPECT_EQ(b.Sync(server).received, contacts);
    EXPECT_EQ(b.Seen(), a.Seen()) << "the same contacts, values and groups";

    // An edit on each side reaches the other.
    a.Contact("Aisha Khan").SetNotes("Moved to Leeds");
    // The edit goes straight into the CData, past the document. Machine::Sync saves the book only
    // if IsModified() says so, so a test that edits this way sets the flag itself.
    a.doc.SetModifiedFlag();
    b.Contact("Chen Wei").GetPhoneArr().push_back("555 0101");
    b.doc.SetModifiedFlag();
    EXPECT_EQ(a.Sync(server).sent, 1u);
    // Machine a has already sent its edit, so this one run does both directions: Chen Wei goes out
    // and Aisha Khan comes in. Machine a needs a second sync to get Chen Wei.
    const sync::SyncReport both = b.Sync(server);
    EXPECT_EQ(both.sent, 1u);
    EXPECT_EQ(both.received, 1u);
    EXPECT_EQ(a.Sync(server).received, 1u);
    EXPECT_EQ(b.Contact("Aisha Khan").GetNotes(), "Moved to Leeds");
    EXPECT_EQ(a.Contact("Chen Wei").GetPhoneArr().back(), "555 0101");

    // The same contact changed on both sides: merged, the local name kept, written back.
    a.Contact("Patrick Doyle").GetEmailArr().push_back("patrick@home.example");
    a.doc.SetModifiedFlag();
    b.Contact("Patrick Doyle").GetEmailArr().push_back("patrick@work.example");
    b.doc.SetModifiedFlag();
    a.Sync(server);
    // The order makes the conflict: a's address is on the card by now, so b finds the contact
    // changed on both sides. It writes the merged card back, and a's next sync takes it. A count
    // of exactly 1 for each address shows that nothing was lost and nothing was added twice.
    EXPECT_EQ(b.Sync(server).merged, 1u);
    a.Sync(server);
    for (Machine* m : {&a, &b}) {
        const auto& emails = m->Contact("Patrick Doyle").GetEmailArr();
        EXPECT_EQ(std::count(emails.begin(), emails.end(), "patrick@home.example"), 1);
        EXPECT_EQ(std::count(emails.begin(), emails.end(), "patrick@work.example"), 1);
    }

    // Deletes both ways; a contact deleted there but changed here is kept and sent again.
    a.doc.RemoveEntry(a.Named("Aisha Khan"));
    b.doc.RemoveEntry(b.Named("Chen Wei"));
    a.Contact("Chen Wei").SetNotes("Still a customer");
    // This run deletes Chen Wei's card on the server while a still holds an unsent change to him.
    // It has to come before a's sync, or a would send the change first and there would be no
    // conflict of this kind.
    b.Sync(server);
    // Two things happen here: Aisha Khan's card is deleted there, and Chen Wei, gone there but
    // changed here, is sent again and counted as a conflict. After b's next sync both books lack
    // only Aisha Khan, hence `contacts - 1`.
    const sync::SyncReport kept = a.Sync(server);
    EXPECT_EQ(kept.deletedThere, 1u);
    EXPECT_EQ(kept.conflicts, 1u);
    b.Sync(server);
    EXPECT_EQ(b.doc.Contacts().Count(), contacts - 1);
    EXPECT_EQ(b.Contact("Chen Wei").GetNotes(), "Still a customer");
    EXPECT_EQ(b.Seen(), a.Seen());
    EXPECT_EQ(CardsOnServer(), contacts - 1);

    // Group membership travels as categories.
    CGroup* family = nullptr;
    // The walk hands out the group itself, so the pointer kept from it edits the book in place. It
    // is used before anything else touches the groups.
    a.doc.Groups().Walk([&](std::uint32_t, CGroup& g) {
        if (g.strName == "Family") {
            family = &g;
        }
    });
    ASSERT_NE(family, nullptr);
    family->arrMembers.push_back(a.Named("Patrick Doyle"));
    a.doc.SetModifiedFlag();
    a.Sync(server);
    b.Sync(server);
    EXPECT_EQ(b.Seen(), a.Seen());
}

// A server emptied by another client (a reset account, the wrong address book) does not empty
// the book: the sync stops before changing anything, unless the user allows it.
TEST_P(SyncTest, AnEmptiedServerEmptiesNoBookUnlessAllowed) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    const std::size_t contacts = a.doc.Contacts().Count();
    a.Sync(server);
    {
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        sync::CCardDav dav(http);
        for (const auto& [href, etag] : dav.List(book)) {
            dav.Delete(href, etag);
        }
    }
    ASSERT_EQ(CardsOnServer(), 0u);

    sync::SyncOptions dryRun;
    dryRun.dryRun = true;
    // The dry run counts the whole book as deletions but does not throw, although the same run
    // without it is refused below. That the refused run still counts `contacts` shows the dry run
    // removed nothing.
    const sync::SyncReport would = a.Sync(server, nullptr, dryRun);
    EXPECT_EQ(would.deletedHere, contacts);
    EXPECT_EQ(would.received, 0u);

    const std::string before = ReadFile(a.path);
    // A try block in place of EXPECT_THROW, because the count and the message of the exception are
    // checked too.
    try {
        // The exception leaves Machine::Sync before it saves the book or the state. The state file
        // therefore still lists the cards of the first sync, and the allowed run below finds the
        // same deletions again.
        a.Sync(server);
        ADD_FAILURE() << "the sync emptied the book";
    } catch (const sync::MassDeletion& refused) {
        EXPECT_EQ(refused.Count(), contacts);
        EXPECT_NE(std::string(refused.what()).find("the server's address book is empty"),
                  std::string::npos)
            << refused.what();
    }
    EXPECT_EQ(a.doc.Contacts().Count(), contacts);
    EXPECT_EQ(ReadFile(a.path), before);

    sync::SyncOptions allowed;
    allowed.allowMassDelete = true;
    EXPECT_EQ(a.Sync(server, nullptr, allowed).deletedHere, contacts);
    EXPECT_EQ(a.doc.Contacts().Count(), 0u);
}

// Cards another client wrote that Orbly cannot take (no name, too large) change nothing here
// and delete nothing there; they are reported and tried again, and taken once they are mended.
TEST_P(SyncTest, ACardThatCannotBeReadChangesNothingOnEitherSide) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    a.Sync(server);
    const auto before = a.Seen();
    // Counted before the new card is written, so `cards + 1` below stands for the old cards and
    // new-blank.vcf, all still there.
    const std::size_t cards = CardsOnServer();
    const std::string aisha = HrefOf(a, "Aisha Khan");
    OtherClientWrites(aisha,
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:blank-1\r\nFN:\r\nN:;;;;\r\n"
                      "END:VCARD\r\n");
    // The note alone is 1100 * 1024 = 1,126,400 bytes, more than the 1,048,576 of 1 MB. The card
    // has a name, so its size is the only reason to leave it.
    OtherClientWrites(HrefOf(a, "Chen Wei"),
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:big-1\r\nFN:Chen "
                      "Wei\r\nNOTE:" +
                          std::string(1100 * 1024, 'x') + "\r\nEND:VCARD\r\n");
    // A card no sync has seen, with a single space for a name. With the two changed cards it makes
    // the 3 unreadable ones, and it shows that a blank name counts as no name.
    OtherClientWrites(book + "new-blank.vcf",
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:new-blank\r\nFN: \r\nEND:VCARD\r\n");

    // The second run shows that an unreadable card is not noted as seen: if it were, the run would
    // find no change and report none.
    for (int run = 0; run < 2; ++run) {
        const sync::SyncReport report = a.Sync(server);
        EXPECT_EQ(report.unreadable.size(), 3u) << "run " << run;
        // The counts are unsigned and small, so the sum is 0 only when each of them is.
        EXPECT_EQ(report.received + report.deletedHere + report.deletedThere + report.sent, 0u);
        EXPECT_EQ(a.Seen(), before);
        EXPECT_EQ(CardsOnServer(), cards + 1);
        const std::string text = sync::UnreadableCardsText(report);
        EXPECT_NE(text.find("3 cards could not be read"), std::string::npos) << text;
        EXPECT_NE(text.find(aisha + ", it has no name"), std::string::npos) << text << aisha;
        EXPECT_NE(text.find("it is larger than 1 MB"), std::string::npos) << text;
    }

    OtherClientWrites(aisha,
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:blank-1\r\nFN:Aisha Khan\r\n"
                      "NOTE:Mended\r\nEND:VCARD\r\n");
    const sync::SyncReport mended = a.Sync(server);
    // Only the mended card is taken. The card that is too large and the new one without a name
    // stay as they were, which leaves 2 in the report.
    EXPECT_EQ(mended.received, 1u);
    EXPECT_EQ(mended.unreadable.size(), 2u);
    EXPECT_EQ(a.Contact("Aisha Khan").GetNotes(), "Mended");
}

// The lines of a card, folded lines joined.
std::vector<std::string> CardLines(const std::string& card) {
    // Servers may fold long lines at other places than the client did, so cards are compared by
    // whole lines. The PHOTO written below in two pieces comes back from here as one entry.
    std::vector<std::string> lines;
    std::istringstream in(card);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A leading space marks the rest of the line before; that one space belongs to the folding
        // and is dropped. Without the check on `lines`, a card beginning with a space would call
        // back() on an empty vector.
        if (!line.empty() && line[0] == ' ' && !lines.empty()) {
            lines.back() += line.substr(1);
        } else if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// A card another client wrote keeps everything Orbly does not model through Orbly's edits, and
// a first sync that meets the same person here writes nothing back unless Orbly adds to it.
TEST_P(SyncTest, AnotherClientsPropertiesSurviveOrblysEdits) {
    const std::string href = book + "other-1.vcf";
    OtherClientWrites(
        href,
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:other-1\r\nFN:José Álvarez\r\n"
        "N:Álvarez;José;;;\r\nNICKNAME:Pepe\r\nORG:Acme;Sales\r\nTITLE:Engineer\r\n"
        "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAAMCAgMCAgMDAwMEAw\r\n"
        " MEBQgFBQQEBAoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/2Q==\r\n"
        "BDAY:1980-04-01\r\nTEL;TYPE=CELL,PREF:+47 912 34 567\r\n"
        "TEL;TYPE=WORK,VOICE:+47 22 00 00 00\r\n"
        "item1.EMAIL;TYPE=INTERNET:jose@example.org\r\nitem1.X-ABLabel:Other\r\n"
        "ADR;TYPE=HOME:;;Calle Mayor 1;Madrid;;28013;España\r\n"
        "IMPP:xmpp:jose@example.org\r\nX-CUSTOM;X-PARAM=1:keep me\r\n"
        "NOTE:Met at conference.\r\nEND:VCARD\r\n");
    // Compared from what the server gives back, not from the text sent, since a server may change
    // a card as it stores it.
    const std::vector<std::string> before = CardLines(CardOnServer(href));
    // The card has 19 unfolded lines, so this stops the test if the GET brought back something
    // else, such as a short error text.
    ASSERT_GT(before.size(), 10u);

    Machine a(dir, "a");
    CData jose;
    // The same name and the same note as on the card, and nothing more: the sync has to see the
    // same person and also find nothing to add.
    jose.SetName(StoredText::FromUtf8("José Álvarez"));
    jose.SetNotes("Met at conference.");
    a.doc.Contacts().SetAt(*a.doc.GetUniqueID(RecordKind::Contact), jose);
    const sync::SyncReport met = a.Sync(server);
    EXPECT_EQ(met.sent, 0u) << "the contact here adds nothing to the card";
    EXPECT_EQ(CardLines(CardOnServer(href)), before);
    const std::string notes = a.Contact(text::FromUtf8("José Álvarez")).GetNotes().Utf8();
    // The first and the last place of the sentence are the same, so merging two equal notes did
    // not write it twice.
    EXPECT_EQ(notes.find("Met at conference."), notes.rfind("Met at conference.")) << notes;

    a.Contact(text::FromUtf8("José Álvarez")).GetPhoneArr().push_back("555 0101");
    a.doc.SetModifiedFlag();
    EXPECT_EQ(a.Sync(server).sent, 1u);
    const std::vector<std::string> after = CardLines(CardOnServer(href));
    // Every line kept but REV, which says when the card was changed (some servers set it as
    // they store a card); one line more for the new number.
    const auto isRev = [](const std::string& line) { return line.starts_with("REV:"); };
    for (const std::string& line : before) {
        if (!isRev(line)) {
            EXPECT_NE(std::find(after.begin(), after.end(), line), after.end()) << "lost: " << line;
        }
    }
    EXPECT_EQ(std::count_if(after.begin(), after.end(), isRev), 1);
    // With no REV before, 19 lines become 19 + 1 for the phone number + 1 for REV = 21, and 21 - 1
    // = 19 - 0 + 1. If the server had set a REV, 20 lines become 21, and 21 - 1 = 20 - 1 + 1.
    EXPECT_EQ(after.size() - 1,
              before.size() - std::count_if(before.begin(), before.end(), isRev) + 1);

    Machine b(dir, "b");
    b.Sync(server);
    EXPECT_EQ(b.Seen(), a.Seen());
}

// The rules of a sync as a table: where each side stands since the last sync, and what is done.
TEST(ReconcileTest, EachCombinationOfTheThreeStatesHasItsAction) {
    using A = sync::SyncAction;
    // The first five fields stand in the order Decide takes them. A side that is absent is never
    // marked as changed in the table.
    struct Row {
        bool here, changedHere, there, changedThere, readable;
        A action;
    };
    // Each side is unchanged, changed or absent, which makes 3 x 3 = 9 combinations, and the first
    // nine rows hold each of them once with a readable card. The rows after them repeat some with
    // a card that cannot be read. A new action or state needs its row here.
    const Row table[] = {
        {true, false, true, false, true, A::Keep},
        {true, true, true, false, true, A::Send},
        {true, false, true, true, true, A::Take},
        {true, true, true, true, true, A::Merge},
        {false, false, true, false, true, A::DeleteThere},
        {false, false, true, true, true, A::TakeBack},
        {true, false, false, false, true, A::DeleteHere},
        {true, true, false, false, true, A::SendAgain},
        {false, false, false, false, true, A::Forget},
        // A changed card that cannot be read changes nothing on either side.
        {true, false, true, true, false, A::Leave},
        {true, true, true, true, false, A::Leave},
        {false, false, true, true, false, A::Leave},
        // An unchanged card is not read again: whether it could be does not matter.
        {true, true, true, false, false, A::Send},
        {false, false, true, false, false, A::DeleteThere},
    };
    // On failure the five flags are printed as digits, which names the row: 11000 is the contact
    // changed here and gone there, with a card that cannot be read.
    for (const Row& r : table) {
        EXPECT_EQ(sync::Decide({r.here, r.changedHere, r.there, r.changedThere, r.readable}),
                  r.action)
            << r.here << r.changedHere << r.there << r.changedThere << r.readable;
    }
}

TEST(MassDeletionTest, EverythingOrMoreThanHalfOfAtLeastTen) {
    // The ten counts deletions, not contacts: 9 of 12 is more than half and still passes. Half
    // itself is not enough: 10 of 19 is a mass deletion and 10 of 20 is not. Everything counts at
    // any size, as 1 of 1 and 3 of 3 show, except 0 of 0, where nothing is deleted.
    const struct {
        std::size_t deletions, contacts;
        bool mass;
    } cases[] = {{0, 0, false},   {1, 1, true},     {3, 3, true},
                 {9, 12, false},  {10, 19, true},   {10, 20, false},
                 {3, 400, false}, {400, 400, true}, {201, 400, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(sync::IsMassDeletion(c.deletions, c.contacts), c.mass)
            << c.deletions << " of " << c.contacts;
    }
}

// Neither copy has a sync state, so b meets cards it has no record of for people it already has.
// They must be matched with its contacts: taking them as new would double the book, and sending
// its own would double the server. Only Chen Wei differs, hence one merge.
TEST_P(SyncTest, TwoCopiesOfOneBookMeetOnTheServerWithoutDoubles) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    Machine b(dir, "b", ORBLY_SAMPLE_BOOK);
    const std::size_t contacts = a.doc.Contacts().Count();
    b.Contact("Chen Wei").SetNotes("Copied, then changed");
    a.Sync(server);
    const sync::SyncReport met = b.Sync(server);
    EXPECT_EQ(met.received, 0u);
    EXPECT_EQ(met.merged, 1u);
    EXPECT_EQ(b.doc.Contacts().Count(), contacts);
    EXPECT_EQ(CardsOnServer(), contacts);
    a.Sync(server);
    // Which note wins is left open; what is required is that both machines end up with the same
    // one.
    EXPECT_EQ(a.Contact("Chen Wei").GetNotes(), b.Contact("Chen Wei").GetNotes());
    EXPECT_EQ(b.Seen(), a.Seen());
}

// Another program's groups (KIND:group cards naming their members) follow both ways: members
// added and removed, renames and deletes; members this book does not have stay on the card.
TEST_P(SyncTest, GroupCardsOfOtherProgramsFollowBothWays) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    a.Sync(server);
    const sync::SyncStateData state = sync::LoadSyncState(sync::SyncStatePath(a.path));
    std::map<std::string, std::string> uidOf;
    // Members of a group card are named by UID, so the test needs each contact's. The state holds
    // only contacts' cards at this point, so every `card.contact` can be looked up in the book.
    for (const auto& [href, card] : state.cards) {
        uidOf[a.doc.GetEntry(card.contact)->GetName().Utf8()] = card.uid;
    }
    const std::string team = book + "team.vcf";
    // The UID stays team-1 whatever the name, so writing the card again renames the same group.
    // "someone-else" is in neither book, and X-COLOR is a property to be kept as it is. A misspelt
    // member makes at() throw, so no card with an empty member is written.
    const auto groupCard = [&](const std::string& name, const std::vector<std::string>& names) {
        std::string card = "BEGIN:VCARD\r\nVERSION:4.0\r\nKIND:group\r\nFN:" + name +
                           "\r\nUID:team-1\r\nX-COLOR:teal\r\nMEMBER:urn:uuid:someone-else\r\n";
        for (const std::string& member : names) {
            card += "MEMBER:urn:uuid:" + uidOf.at(member) + "\r\n";
        }
        return card + "END:VCARD\r\n";
    };
    OtherClientWrites(team, groupCard("Project Team", {"Chen Wei", "Aisha Khan"}));

    Machine b(dir, "b");
    b.Sync(server);
    EXPECT_EQ(b.doc.Contacts().Count(), a.doc.Contacts().Count()) << "the group is no contact";
    // Tells a missing group (nullopt) from one without members (an empty list). The names are
    // sorted, so the order of the members on the card does not matter.
    const auto members = [&b](const std::string& name) {
        std::vector<std::string> names;
        std::optional<std::uint32_t> found;
        b.doc.Groups().Walk([&](std::uint32_t id, const CGroup& g) {
            if (g.strName == name) {
                found = id;
                for (const std::uint32_t member : g.arrMembers) {
                    names.push_back(b.doc.GetEntry(member)->GetName().Utf8());
                }
            }
        });
        std::sort(names.begin(), names.end());
        return found ? std::optional(names) : std::nullopt;
    };
    EXPECT_EQ(members("Project Team"), (std::vector<std::string>{"Aisha Khan", "Chen Wei"}));
    std::size_t requests = 0;
    // The count is that of the client made for this one sync. Fetching the group card again would
    // make it at least 2.
    b.Sync(server, &requests);
    EXPECT_EQ(requests, 1u) << "a group card is not fetched again while it is unchanged";

    // Changed here: Aisha out, Patrick in; the card keeps what Orbly does not know.
    b.doc.Groups().Walk([&](std::uint32_t, CGroup& g) {
        if (g.strName == "Project Team") {
            std::erase(g.arrMembers, b.Named("Aisha Khan"));
            g.arrMembers.push_back(b.Named("Patrick Doyle"));
        }
    });
    b.doc.SetModifiedFlag();
    // Patrick Doyle joins and Aisha Khan leaves, yet neither contact's card is sent: a group that
    // came on its own card is written back there, so one card changes.
    EXPECT_EQ(b.Sync(server).sent, 1u) << "the group card only";
    const std::string written = CardOnServer(team);
    for (const char* kept : {"MEMBER:urn:uuid:someone-else", "X-COLOR:teal", "FN:Project Team"}) {
        EXPECT_NE(written.find(kept), std::string::npos) << kept << " lost:\n" << written;
    }
    EXPECT_NE(written.find(uidOf.at("Patrick Doyle")), std::string::npos) << written;
    EXPECT_EQ(written.find(uidOf.at("Aisha Khan")), std::string::npos) << written;
    EXPECT_EQ(CardOnServer(book + uidOf.at("Chen Wei") + ".vcf").find("Project Team"),
              std::string::npos)
        << "the group travels on its own card, not as categories";

    // Changed there: renamed, Chen out.
    OtherClientWrites(team, groupCard("Team", {"Patrick Doyle"}));
    // The same href and UID with another name and other members: one card received. The old name
    // must be gone, or the rename would have left two groups.
    EXPECT_EQ(b.Sync(server).received, 1u);
    EXPECT_EQ(members("Project Team"), std::nullopt);
    EXPECT_EQ(members("Team"), (std::vector<std::string>{"Patrick Doyle"}));

    // Deleted there: the group goes, its members stay.
    sync::CHttpClient http({server.url, kUser, kPassword, false});
    ASSERT_EQ(http.Request("DELETE", team).status / 100, 2);
    const std::size_t contacts = b.doc.Contacts().Count();
    // The group counts as the one deletion here; the unchanged number of contacts below shows that
    // Patrick Doyle did not go with it.
    EXPECT_EQ(b.Sync(server).deletedHere, 1u);
    EXPECT_EQ(members("Team"), std::nullopt);
    EXPECT_EQ(b.doc.Contacts().Count(), contacts);
}

TEST_P(SyncTest, ASyncStoppedDuringItsWritesConvergesWithNothingLostOrDoubled) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    const std::size_t contacts = a.doc.Contacts().Count();
    const std::string before = ReadFile(a.path);
    sync::SyncOptions stopEarly;
    // Returning false stops the sync: it goes on while `done` is 0 to 14 and ends at the first
    // call with 15 or more. The sample book must be large enough for that to fall among its
    // writes.
    stopEarly.progress = [](std::size_t done, std::size_t) { return done < 15; };
    {
        // The run that stops: the book on disk and the state are left as they were.
        sync::SyncStateData state = sync::LoadSyncState(sync::SyncStatePath(a.path));
        state.bookId = sync::NewBookId();
        // The book id is saved before anything is sent, as Machine::Sync does, so the run after
        // the stop loads this id and does not make a new one.
        sync::SaveSyncState(sync::SyncStatePath(a.path), state);
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        sync::CCardDav dav(http);
        // `state` is thrown away with this block, so the cards already sent are recorded nowhere
        // on this machine. The next sync has to recognise them on the server as its own contacts.
        EXPECT_THROW(sync::Synchronize(a.doc, dav, book, state, stopEarly), sync::SyncError);
    }
    const std::size_t halfWay = CardsOnServer();
    // More than none and fewer than all: this proves that the stop came in the middle of the
    // writes, without which the rest of the test would show nothing.
    EXPECT_GT(halfWay, 0u);
    EXPECT_LT(halfWay, contacts);
    EXPECT_EQ(ReadFile(a.path), before);

    // The program ended with the run: the book is read again from its file.
    ASSERT_TRUE(a.doc.OnOpenDocument(a.path));
    a.Sync(server);
    EXPECT_EQ(CardsOnServer(), contacts) << "nothing doubled";
    EXPECT_EQ(a.doc.Contacts().Count(), contacts) << "nothing lost, nothing added";
    Machine b(dir, "b");
    b.Sync(server);
    EXPECT_EQ(b.Seen(), a.Seen());
}

TEST_P(SyncTest, AnIncrementalSyncTransfersOnlyTheChange) {
    // Requests of a sync after one change, in a book of 36 and of 336 contacts: the same few.
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    Machine b(dir, "b");
    a.Sync(server);
    b.Sync(server);
    // Both machines must be in step before this is called, or older changes would be counted too.
    // Machine a sends first and b then receives; the pair holds the requests of each.
    const auto oneChange = [&](const std::string& note) {
        a.Contact("Aisha Khan").SetNotes(note);
        a.doc.SetModifiedFlag();
        std::size_t sending = 0, receiving = 0;
        a.Sync(server, &sending);
        b.Sync(server, &receiving);
        EXPECT_EQ(b.Contact("Aisha Khan").GetNotes(), note);
        return std::pair{sending, receiving};
    };
    const auto small = oneChange("first");
    for (int i = 0; i < 300; ++i) {
        CData c;
        c.SetName("Extra " + std::to_string(i));
        c.GetPhoneArr() = {"555 " + std::to_string(1000 + i)};
        a.doc.Contacts().SetAt(*a.doc.GetUniqueID(RecordKind::Contact), std::move(c));
    }
    a.doc.SetModifiedFlag();
    // The 300 new contacts are brought over to both machines outside the measurement, so the
    // second count again covers one change only.
    a.Sync(server);
    b.Sync(server);
    const auto large = oneChange("second");
    EXPECT_EQ(small, large);
    EXPECT_LE(large.first, 3u);   // the changes since the token, one PUT, the token after it
    EXPECT_LE(large.second, 2u);  // the changes since the token, one card fetched
}

// This covers every TEST_P of SyncTest, also the one defined below it. The name function supplies
// the end of each test's name, which gtest requires to be unique and made of letters, digits and
// underscores; a new server kind is added to this list.
INSTANTIATE_TEST_SUITE_P(Servers, SyncTest,
                         testing::Values(DavKind::Radicale, DavKind::Xandikos, DavKind::Sabre,
                                         DavKind::Davical),
                         [](const auto& server) { return NameOf(server.param); });

// A token and one card stand for all that is in step with the server. They must be kept together
// or dropped together: cards kept for another address book would look deleted there.
TEST(AccountSettingsTest, AnotherAccountOrAddressBookForgetsWhatWasInStep) {
    sync::SyncStateData synced;
    synced.accountUrl = "https://dav.example.org/";
    synced.user = "ann";
    synced.server = "/ann/book/";
    synced.syncToken = "t1";
    synced.cards["/ann/book/1.vcf"] = {7, "e1", "u1", "h1", ""};
    struct Case {
        const char* what;
        sync::AccountSettings settings;
        std::string server;  // the address book synced with afterwards
        bool forgotten;
        bool automatic;
    };
    // An empty third setting means that no address book was chosen. With the same URL and user the
    // one in step stays, "/ann/book/"; with user bob it is cleared along with the cards. The URL
    // counts as well as the path: the same "/ann/book/" on another server is another address book.
    const Case cases[] = {
        {"only automatic switched on",
         {"https://dav.example.org/", "ann", "", true},
         "/ann/book/",
         false,
         true},
        {"the same address book chosen",
         {"https://dav.example.org/", "ann", "/ann/book/", false},
         "/ann/book/",
         false,
         false},
        {"another address book",
         {"https://dav.example.org/", "ann", "/ann/work/", false},
         "/ann/work/",
         true,
         false},
        {"the same path on another server",
         {"https://other.example.org/", "ann", "/ann/book/", false},
         "/ann/book/",
         true,
         false},
        {"another user, found at the next sync",
         {"https://dav.example.org/", "bob", "", false},
         "",
         true,
         false},
        {"no account: never automatic", {"", "", "", true}, "", true, false},
    };
    for (const Case& c : cases) {
        sync::SyncStateData state = synced;
        sync::ApplyAccountSettings(state, c.settings);
        EXPECT_EQ(state.server, c.server) << c.what;
        EXPECT_EQ(state.cards.empty(), c.forgotten) << c.what;
        EXPECT_EQ(state.syncToken.empty(), c.forgotten) << c.what;
        EXPECT_EQ(state.automatic, c.automatic) << c.what;
    }

    EXPECT_EQ(sync::CheckAccountSettings({}), std::nullopt);
    EXPECT_EQ(sync::CheckAccountSettings({"https://dav.example.org/", "ann", "", false}),
              std::nullopt);
    EXPECT_EQ(sync::CheckAccountSettings({"http://127.0.0.1:5232/", "ann", "", false}),
              std::nullopt);
    EXPECT_NE(sync::CheckAccountSettings({"http://dav.example.org/", "ann", "", false}),
              std::nullopt);
    EXPECT_NE(sync::CheckAccountSettings({"dav.example.org", "ann", "", false}), std::nullopt);
    EXPECT_NE(sync::CheckAccountSettings({"https://dav.example.org/", "", "", false}),
              std::nullopt);
}

TEST_P(SyncTest, ABookMovedToAnotherAddressBookIsSentThereWhole) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    // Machine::Sync always goes to "book/", so this test runs the whole session, which takes the
    // address book from the settings kept for `bookPath`. The request is moved into the call and
    // so is built anew each time.
    const auto session = [&] {
        sync::SessionRequest request;
        request.bookPath = a.path;
        request.account = {server.url, kUser, kPassword, false};
        request.saveBook = [&a] { return a.doc.OnSaveDocument(a.path); };
        return sync::RunSyncSession(a.doc, std::move(request));
    };
    EXPECT_EQ(session().report.sent, a.doc.Contacts().Count());
    const auto before = a.Seen();
    {
        // Made only after the first session, so that session, which had no address book chosen,
        // cannot have picked this one.
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        sync::CCardDav(http).CreateAddressBook(server.home + "work/", "Work");
    }
    sync::SaveAccountSettings(a.path, {server.url, kUser, server.home + "work/", false});
    // The new address book is empty: nothing here is taken for deleted on the server.
    const sync::SessionResult moved = session();
    EXPECT_EQ(moved.report.deletedHere, 0u);
    EXPECT_EQ(moved.report.sent, a.doc.Contacts().Count());
    EXPECT_EQ(a.Seen(), before);
    sync::CHttpClient http({server.url, kUser, kPassword, false});
    EXPECT_EQ(sync::CCardDav(http).List(server.home + "work/").size(), a.doc.Contacts().Count());
    // The old address book keeps all its cards: moving the book deletes nothing there.
    EXPECT_EQ(sync::CCardDav(http).List(book).size(), a.doc.Contacts().Count());
}

}  // namespace
}  // namespace orbly::test
