// One address book shared by Orbly and other clients on every server the tests run: what one side
// removed, replaced or renamed stays so on the other, the server's cards are guarded as the book
// is, and a server that rewrites cards or forgets a collection loses nothing. The other client is
// khard with vdirsyncer, or plain HTTP where a card must be written as no client would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/TextEncoding.h"
#include "support/VdirClient.h"
#include "sync/SyncMachine.h"

namespace orbly::test {
namespace {

std::string Digits(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

// The value of a card's NOTE line.
std::string NoteOf(const std::string& card) {
    const std::size_t at = card.find("\nNOTE:");
    if (at == std::string::npos) {
        return {};
    }
    return card.substr(at + 6, card.find('\r', at) - at - 6);
}

std::vector<std::string> Sorted(std::vector<std::string> values) {
    std::sort(values.begin(), values.end());
    return values;
}

class SharedBookTest : public testing::TestWithParam<DavKind> {
protected:
    void SetUp() override {
        ASSERT_GT(server.port, 0);
        MakeCollection();
    }
    void MakeCollection() {
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        sync::CCardDav(http).CreateAddressBook(book, "Book");
    }
    // The collection deleted and made again, empty (a reset account).
    void ResetCollection() {
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        ASSERT_EQ(http.Request("DELETE", book).status / 100, 2);
        MakeCollection();
    }
    std::map<std::string, std::string> Listing() {
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        return sync::CCardDav(http).List(book);
    }
    std::string CardOnServer(const std::string& href) {
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        return http.Request("GET", href).body;
    }
    // Another client writes over a card, as its ETag is now.
    void OtherClientWrites(const std::string& href, const std::string& card) {
        sync::CHttpClient http({server.url, kUser, kPassword, false});
        const auto listing = Listing();
        const auto it = listing.find(href);
        const sync::WriteResult written =
            sync::CCardDav(http).Put(href, card, it == listing.end() ? std::string() : it->second);
        EXPECT_EQ(written.outcome, sync::WriteOutcome::Written) << href;
    }
    std::string HrefOf(const Machine& m, const std::string& name) {
        for (const auto& [href, card] : sync::LoadSyncState(sync::SyncStatePath(m.path)).cards) {
            if (card.contact == m.Named(name)) {
                return href;
            }
        }
        ADD_FAILURE() << name << " has no card";
        return {};
    }
    std::uint32_t GroupNamed(const Machine& m, const std::string& name) {
        std::uint32_t found = 0;
        m.doc.Groups().Walk([&](std::uint32_t id, const CGroup& g) {
            if (g.strName == name) {
                found = id;
            }
        });
        return found;
    }
    static void Add(Machine& m, const std::string& name, std::vector<std::string> phones,
                    std::vector<std::string> emails) {
        CData contact;
        contact.SetName(StoredText::FromUtf8(name));
        for (const auto& phone : phones) {
            contact.GetPhoneArr().push_back(StoredText::FromUtf8(phone));
        }
        for (const auto& email : emails) {
            contact.GetEmailArr().push_back(StoredText::FromUtf8(email));
        }
        m.doc.Contacts().SetAt(*m.doc.GetUniqueID(RecordKind::Contact), contact);
        m.doc.SetModifiedFlag();
    }

    TempDir dir;
    TempDir serverDir;
    DavServer server{serverDir, kUser, kPassword, GetParam()};
    const std::string book = server.home + "book/";
};

// A book emptied, mostly deleted or replaced by a new empty book does not delete the server's
// cards: the sync stops before changing anything and says so; keeping the server's cards brings
// them back. A book replaced by another book with contacts meets the server as at a first sync.
TEST_P(SharedBookTest, AnEmptiedOrReplacedBookDeletesNothingOnTheServer) {
    const struct {
        const char* what;
        std::function<void(Machine&)> change;
        bool refused;
    } cases[] = {
        {"every contact deleted",
         [](Machine& m) {
             for (const std::uint32_t id : m.doc.Contacts().Ids()) {
                 m.doc.RemoveEntry(id);
             }
         },
         true},
        {"nine in ten deleted",
         [](Machine& m) {
             const auto ids = m.doc.Contacts().Ids();
             for (std::size_t i = 0; i < ids.size() * 9 / 10; ++i) {
                 m.doc.RemoveEntry(ids[i]);
             }
         },
         true},
        {"the file replaced by a new empty book",
         [](Machine& m) {
             CSettings settings;
             ScriptedUi ui;
             COBDoc empty{settings, ui};
             ASSERT_TRUE(empty.OnSaveDocument(m.path));
             ASSERT_TRUE(m.doc.OnOpenDocument(m.path));
         },
         true},
        {"the file replaced by another book",
         [](Machine& m) {
             for (const std::uint32_t id : m.doc.Contacts().Ids()) {
                 m.doc.RemoveEntry(id);
             }
             Add(m, "Someone New", {"+1 555 0100"}, {});
             Add(m, "Another One", {}, {"another@example.org"});
         },
         false},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetCollection();
        Machine a(dir, "row" + std::to_string(row++), ORBLY_SAMPLE_BOOK);
        const std::size_t contacts = a.doc.Contacts().Count();
        const auto seen = a.Seen();
        a.Sync(server);
        ASSERT_EQ(Listing().size(), contacts);

        c.change(a);
        if (!c.refused) {
            const sync::SyncReport fresh = a.Sync(server);
            EXPECT_TRUE(fresh.freshStart);
            EXPECT_EQ(fresh.deletedThere, 0u);
            EXPECT_EQ(fresh.deletedHere, 0u);
            EXPECT_EQ(Listing().size(), contacts + 2);
            EXPECT_EQ(a.doc.Contacts().Count(), contacts + 2);
            continue;
        }
        try {
            a.Sync(server);
            ADD_FAILURE() << "the sync deleted the server's cards";
        } catch (const sync::MassDeletion& refused) {
            EXPECT_EQ(refused.Side(), sync::SyncSide::Server);
            EXPECT_NE(std::string(refused.what()).find("cards of the address book on the server"),
                      std::string::npos)
                << refused.what();
        }
        EXPECT_EQ(Listing().size(), contacts);

        sync::SyncOptions keep;
        keep.keepServerCards = true;
        const sync::SyncReport back = a.Sync(server, nullptr, keep);
        EXPECT_EQ(back.deletedThere, 0u);
        EXPECT_EQ(a.Seen(), seen) << "the server's cards came back into the book";
        EXPECT_EQ(Listing().size(), contacts);
        EXPECT_EQ(a.Sync(server).sent + a.Sync(server).received, 0u) << "in step";
    }
}

// Whether the server answers a write with the card's ETag or not (DAViCal does not when it
// rewrites the card as it stores it), what the user took out stays out: a number removed, a
// member taken out of a group. No ETag is ever kept empty.
TEST_P(SharedBookTest, WhatTheUserRemovedStaysRemovedWhateverTheServerAnswers) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    a.Sync(server);
    CData& chen = a.Contact("Chen Wei");
    ASSERT_FALSE(chen.GetPhoneArr().empty());
    const std::string removed = chen.GetPhoneArr().front().Utf8();
    chen.GetPhoneArr().erase(chen.GetPhoneArr().begin());
    const std::uint32_t family = GroupNamed(a, "Family");
    ASSERT_NE(family, 0u);
    CGroup& group = *a.doc.GetGroup(family);
    ASSERT_FALSE(group.arrMembers.empty());
    const std::string member = a.doc.GetEntry(group.arrMembers.front())->GetName().Utf8();
    group.arrMembers.erase(group.arrMembers.begin());
    a.doc.SetModifiedFlag();
    const auto seen = a.Seen();

    EXPECT_EQ(a.Sync(server).sent, 2u);
    for (int run = 0; run < 2; ++run) {
        const sync::SyncReport again = a.Sync(server);
        EXPECT_EQ(again.merged + again.received + again.sent, 0u) << "run " << run;
    }
    EXPECT_EQ(a.Seen(), seen);
    EXPECT_EQ(Digits(CardOnServer(HrefOf(a, "Chen Wei"))).find(Digits(removed)), std::string::npos);
    for (const auto& [href, card] : sync::LoadSyncState(sync::SyncStatePath(a.path)).cards) {
        EXPECT_FALSE(card.etag.empty()) << href;
    }
    Machine b(dir, "b");
    b.Sync(server);
    EXPECT_EQ(b.Seen(), seen) << member << " is out of Family on the other machine too";
}

// A card's company and title show in the notes here. Edited notes go back as NOTE without them,
// wherever the card has its NOTE; a company or title line the user changes changes ORG or TITLE.
TEST_P(SharedBookTest, CompanyAndTitleStayInTheirOwnProperties) {
    const std::string href = book + "ola.vcf";
    OtherClientWrites(href,
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:ola-1\r\nFN:Ola Nordmann\r\n"
                      "N:Nordmann;Ola;;;\r\nNOTE:Likes tea\r\nORG:Acme;Sales\r\n"
                      "TITLE:Engineer\r\nEND:VCARD\r\n");
    Machine a(dir, "a");
    a.Sync(server);
    CData& ola = a.Contact("Ola Nordmann");
    EXPECT_EQ(ola.GetNotes().Utf8(), "Likes tea\r\nAcme, Sales\r\nEngineer\r\n");

    ola.SetNotes("Likes coffee\r\nAcme, Sales\r\nEngineer");
    a.doc.SetModifiedFlag();
    EXPECT_EQ(a.Sync(server).sent, 1u);
    std::string card = CardOnServer(href);
    EXPECT_NE(card.find("ORG:Acme;Sales\r\n"), std::string::npos) << card;
    EXPECT_NE(card.find("TITLE:Engineer\r\n"), std::string::npos) << card;
    EXPECT_EQ(NoteOf(card), "Likes coffee") << card;

    // The title line changed: TITLE changes, the notes stay as they are.
    a.Contact("Ola Nordmann").SetNotes("Likes coffee\r\nAcme, Sales\r\nManager");
    a.doc.SetModifiedFlag();
    a.Sync(server);
    card = CardOnServer(href);
    EXPECT_NE(card.find("TITLE:Manager\r\n"), std::string::npos) << card;
    EXPECT_EQ(card.find("Engineer"), std::string::npos) << card;
    EXPECT_EQ(NoteOf(card), "Likes coffee") << card;

    Machine b(dir, "b");
    b.Sync(server);
    const std::string notes = b.Contact("Ola Nordmann").GetNotes().Utf8();
    for (const char* line : {"Likes coffee", "Acme, Sales", "Manager"}) {
        EXPECT_EQ(notes.find(line), notes.rfind(line)) << notes;
        EXPECT_NE(notes.find(line), std::string::npos) << notes;
    }
}

// An address edited here goes back into the components the card had: a new street changes the
// street component, nothing else, and no label is added.
TEST_P(SharedBookTest, AnEditedAddressChangesOnlyItsComponent) {
    const std::string href = book + "kari.vcf";
    OtherClientWrites(href,
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:kari-1\r\nFN:Kari Nordmann\r\n"
                      "N:Nordmann;Kari;;;\r\nADR;TYPE=home:;;Storgata 1;Oslo;;0155;Norway\r\n"
                      "REV:20260101T000000Z\r\nEND:VCARD\r\n");
    Machine a(dir, "a");
    a.Sync(server);
    CData& kari = a.Contact("Kari Nordmann");
    ASSERT_EQ(kari.GetAddressArr().size(), 1u);
    std::string address = kari.GetAddressArr().front().Utf8();
    EXPECT_EQ(address, "Home: Storgata 1\r\nOslo\r\n\r\n0155\r\nNorway");
    address.replace(address.find("Storgata 1"), 10, "Storgata 2");
    kari.GetAddressArr().front() = StoredText::FromUtf8(address);
    a.doc.SetModifiedFlag();
    EXPECT_EQ(a.Sync(server).sent, 1u);

    const std::string card = CardOnServer(href);
    EXPECT_NE(card.find("ADR;TYPE=home:;;Storgata 2;Oslo;;0155;Norway\r\n"), std::string::npos)
        << card;
    EXPECT_EQ(card.find("LABEL"), std::string::npos) << card;
    Machine b(dir, "b");
    b.Sync(server);
    EXPECT_EQ(b.Contact("Kari Nordmann").GetAddressArr().front().Utf8(), address);
}

// A collection deleted and made again is noticed whether the server refuses the old sync token
// or takes it and says nothing changed: the book is not emptied, and keeping the book's
// contacts sends them there again.
TEST_P(SharedBookTest, AResetCollectionIsNoticedAndTheBookSentAgain) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    const std::size_t contacts = a.doc.Contacts().Count();
    const auto seen = a.Seen();
    a.Sync(server);
    ResetCollection();

    try {
        a.Sync(server);
        ADD_FAILURE() << "the reset was not noticed";
    } catch (const sync::MassDeletion& refused) {
        EXPECT_EQ(refused.Side(), sync::SyncSide::Here);
        EXPECT_EQ(refused.Count(), contacts);
    }
    EXPECT_EQ(a.Seen(), seen);

    sync::SyncOptions keep;
    keep.keepBookContacts = true;
    EXPECT_EQ(a.Sync(server, nullptr, keep).sent, contacts);
    EXPECT_EQ(Listing().size(), contacts);
    Machine b(dir, "b");
    b.Sync(server);
    EXPECT_EQ(b.Seen(), seen);
}

// A server that keeps answering "no changes" is checked against its listing once a day (one
// that offers no sync token is listed at every sync anyway).
TEST_P(SharedBookTest, AQuietServerIsListedOnceADay) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    a.Sync(server);
    std::size_t quiet = 0;
    a.Sync(server, &quiet);
    EXPECT_EQ(quiet, 1u);
    sync::SyncStateData state = sync::LoadSyncState(sync::SyncStatePath(a.path));
    EXPECT_GT(state.listedAt, 0);
    state.listedAt -= 25 * 60 * 60;
    sync::SaveSyncState(sync::SyncStatePath(a.path), state);
    std::size_t dayLater = 0;
    a.Sync(server, &dayLater);
    EXPECT_EQ(dayLater, state.syncToken.empty() ? 1u : 2u) << "the changes, then the listing";
    EXPECT_GT(sync::LoadSyncState(sync::SyncStatePath(a.path)).listedAt, state.listedAt);
}

// Another client renames a group by changing its members' CATEGORIES: the group is renamed here,
// not left empty beside a new one. A card Orbly writes carries its REV.
TEST_P(SharedBookTest, AGroupRenamedThroughCategoriesIsRenamedHere) {
    Machine a(dir, "a", ORBLY_SAMPLE_BOOK);
    a.Sync(server);
    const std::uint32_t family = GroupNamed(a, "Family");
    ASSERT_NE(family, 0u);
    const std::size_t members = a.doc.GetGroup(family)->arrMembers.size();
    ASSERT_GT(members, 0u);
    for (const std::uint32_t id : a.doc.GetGroup(family)->arrMembers) {
        const std::string href = HrefOf(a, a.doc.GetEntry(id)->GetName().Utf8());
        std::string card = CardOnServer(href);
        const std::size_t at = card.find("Family", card.find("CATEGORIES"));
        ASSERT_NE(at, std::string::npos) << card;
        card.replace(at, 6, "Relatives");
        OtherClientWrites(href, card);
    }
    a.Sync(server);
    EXPECT_EQ(GroupNamed(a, "Family"), 0u);
    EXPECT_EQ(GroupNamed(a, "Relatives"), family) << "the same group, renamed";
    EXPECT_EQ(a.doc.GetGroup(family)->arrMembers.size(), members);

    a.Contact("Chen Wei").SetNotes("Changed here");
    a.doc.SetModifiedFlag();
    a.Sync(server);
    EXPECT_NE(CardOnServer(HrefOf(a, "Chen Wei")).find("\r\nREV:20"), std::string::npos);
}

// Orbly and khard (with vdirsyncer) share one address book for five rounds of edits on both
// sides: after each round the book, the server and khard hold the same contacts and values,
// nothing lost and nothing doubled; a value one side replaced is replaced on the other.
TEST_P(SharedBookTest, FiveRoundsWithAnotherClientLoseAndDoubleNothing) {
    Machine a(dir, "a");
    Add(a, "Ada Lovelace", {"+44 20 7946 0001"}, {"ada@example.org"});
    Add(a, "Alan Turing", {"+44 161 496 0002"}, {});
    Add(a, "Grace Hopper", {}, {"grace@example.org"});
    Add(a, "Linus Torvalds", {"+358 9 555 0003"}, {"linus@example.org"});
    a.Sync(server);
    VdirClient khard(dir, server.url, book, kUser, kPassword);
    khard.Sync();

    const auto agree = [&](int round) {
        SCOPED_TRACE("round " + std::to_string(round));
        a.Sync(server);
        khard.Sync();
        const sync::SyncReport last = a.Sync(server);
        EXPECT_EQ(last.sent + last.received + last.merged, 0u) << "in step";
        EXPECT_EQ(Listing().size(), a.doc.Contacts().Count());
        EXPECT_EQ(khard.Cards().size(), a.doc.Contacts().Count());
        a.Seen();  // no name twice
        a.doc.Contacts().Walk([&](std::uint32_t, const CData& c) {
            const std::string name = c.GetName().Utf8();
            std::vector<std::string> phones, emails;
            for (const StoredText& phone : c.GetPhoneArr()) {
                phones.push_back(Digits(phone.Utf8()));
            }
            for (const StoredText& email : c.GetEmailArr()) {
                emails.push_back(email.Utf8());
            }
            std::vector<std::string> theirs;
            for (const std::string& phone : khard.Phones(name)) {
                theirs.push_back(Digits(phone));
            }
            EXPECT_EQ(Sorted(theirs), Sorted(phones)) << name;
            EXPECT_EQ(Sorted(khard.Emails(name)), Sorted(emails)) << name;
        });
    };
    const auto edited = [&a](const std::string& name) -> CData& {
        a.doc.SetModifiedFlag();
        return a.Contact(name);
    };

    // 1: the same contact on both sides: khard replaces the number, Orbly adds an address.
    khard.Modify("Ada Lovelace", "+44 20 7946 0001", "+44 20 7946 0999");
    edited("Ada Lovelace").GetEmailArr().push_back("ada@work.example");
    khard.Sync();
    EXPECT_EQ(a.Sync(server).merged, 1u);
    agree(1);
    EXPECT_EQ(a.Contact("Ada Lovelace").GetPhoneArr().size(), 1u);
    EXPECT_EQ(Digits(a.Contact("Ada Lovelace").GetPhoneArr().front().Utf8()), "442079460999");

    // 2: a contact new on each side; Orbly takes a number out.
    khard.New(
        "Formatted name : Edsger Dijkstra\nFirst name : Edsger\nLast name : Dijkstra\n"
        "Phone :\n    cell : +31 20 555 0100\n");
    Add(a, "Barbara Liskov", {}, {"barbara@example.org"});
    edited("Alan Turing").GetPhoneArr().clear();
    a.Sync(server);
    khard.Sync();
    agree(2);
    EXPECT_TRUE(a.Contact("Alan Turing").GetPhoneArr().empty());

    // 3: khard deletes a contact, Orbly edits another.
    khard.Remove("Grace Hopper");
    edited("Linus Torvalds").SetNotes("Kernel");
    khard.Sync();
    a.Sync(server);
    agree(3);
    EXPECT_EQ(a.doc.Contacts().Count(), 5u);

    // 4: khard adds an address to a contact of Orbly's, Orbly to one of khard's.
    khard.Modify("Alan Turing", "Email:\n    home:", "Email:\n    home: alan@example.org");
    edited("Edsger Dijkstra").GetEmailArr().push_back("ewd@example.org");
    a.Sync(server);
    khard.Sync();
    agree(4);

    // 5: Orbly deletes a contact, khard replaces a number of another.
    a.doc.RemoveEntry(a.Named("Barbara Liskov"));
    khard.Modify("Linus Torvalds", "+358 9 555 0003", "+358 9 555 0033");
    khard.Sync();
    a.Sync(server);
    agree(5);
    EXPECT_EQ(a.doc.Contacts().Count(), 4u);
    EXPECT_EQ(a.Contact("Linus Torvalds").GetNotes(), "Kernel");
}

INSTANTIATE_TEST_SUITE_P(Servers, SharedBookTest,
                         testing::Values(DavKind::Radicale, DavKind::Xandikos, DavKind::Sabre,
                                         DavKind::Davical),
                         [](const auto& server) { return NameOf(server.param); });

}  // namespace
}  // namespace orbly::test
