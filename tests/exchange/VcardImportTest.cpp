/*
 * Checks how vCard text becomes contacts, first on short cards written in the tests and then on
 * sample files. Most tests pass text through ReadVCards and compare names, lists and notes. The
 * fixture tests go on to ImportVCFFile and ImportVCards, which also merge with a stored book,
 * count the values left out and fill groups. Expected texts appear either as the bytes stored,
 * Windows-1252 where the text fits and UTF-8 otherwise, or as UTF-8 after a call to Utf8(), so the
 * two must not be mixed up when a case is added.
 */
#include "exchange/VcardImport.h"

#include <algorithm>

#include "exchange/ExchangeFixture.h"
#include "platform/TextEncoding.h"

namespace orbly::exchange {
namespace {

using List = CStringList;

// Any count other than one is a failure, but the test goes on: with several cards the first is
// used, with none an empty contact, so the caller's checks fail without an invalid access.
CData One(const std::string& text) {
    const auto cards = ReadVCards(text);
    EXPECT_EQ(cards.size(), 1u);
    return cards.empty() ? CData{} : cards[0];
}

TEST(VcardImport, LineRules) {
    // Version 2.1 allows bare types, so WORK and CELL stand here without "TYPE=".
    const CData c =
        One("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ann Lee\r\nORG:Acme\r\nTITLE:Boss\r\n"
            "EMAIL;INTERNET:first@x\r\nEMAIL;INTERNET:second@x\r\n"
            "TEL;WORK;VOICE:555-0100\r\nTEL;HOME;FAX:555-0101\r\nTEL;CELL:555-0102\r\n"
            "ADR;HOME:;;12 Elm St;Springfield;IL;10001;USA\r\nURL:http://x\r\nEND:VCARD\r\n");
    EXPECT_EQ(c.GetName(), "Ann Lee");
    // The organisation and the title each bring their own CR LF, so the notes end in a line break
    // even with nothing after it.
    EXPECT_EQ(c.GetNotes(), "Acme\r\nBoss\r\n");
    // Values keep the card's order.
    EXPECT_EQ(c.GetEmailArr(), (List{"first@x", "second@x"}));
    // The type becomes a label after the number. VOICE adds none, so WORK and VOICE together give
    // just " Work".
    EXPECT_EQ(c.GetPhoneArr(), (List{"555-0100 Work", "555-0102 Cellular"}));
    EXPECT_EQ(c.GetFaxArr(), List{"555-0101 Home"});  // a fax number goes to the fax list
    // The address value starts with two empty parts, which leave no empty lines. The other parts
    // take one line each, and HOME becomes the prefix "Home: ".
    EXPECT_EQ(c.GetAddressArr(), List{"Home: 12 Elm St\r\nSpringfield\r\nIL\r\n10001\r\nUSA"});
    EXPECT_EQ(c.GetURLArr(), List{"http://x"});
}

TEST(VcardImport, NothingTheCardHoldsIsLost) {
    // A company card has no FN or N: its organisation names it, else its nickname, else its
    // first email address; its values come along.
    const CData company = One("BEGIN:VCARD\nVERSION:3.0\nORG:Acme Ltd;Sales\nTEL:555\nEND:VCARD\n");
    // The units of an organisation are joined with a comma and a blank.
    EXPECT_EQ(company.GetName(), "Acme Ltd, Sales");
    EXPECT_EQ(company.GetPhoneArr(), List{"555"});
    EXPECT_EQ(One("BEGIN:VCARD\nNICKNAME:Bo\nEMAIL:b@x\nEND:VCARD\n").GetName(), "Bo");
    EXPECT_EQ(One("BEGIN:VCARD\nEMAIL:a@x\nEMAIL:b@x\nEND:VCARD\n").GetName(), "a@x");
    // With no name, organisation, nickname or email address, the telephone number names the
    // contact, so the card is not dropped.
    EXPECT_EQ(One("BEGIN:VCARD\nTEL:555-0100\nEND:VCARD\n").GetName(), "555-0100");

    // The preferred number and address come first, wherever they stand in the card.
    const CData pref =
        One("BEGIN:VCARD\nVERSION:4.0\nFN:Ann\nTEL;PREF=1:111\nTEL:222\nEMAIL;TYPE=pref:a@x\n"
            "EMAIL:b@x\nEND:VCARD\n");
    EXPECT_EQ(pref.GetPhoneArr(), (List{"111", "222"}));
    EXPECT_EQ(pref.GetEmailArr(), (List{"a@x", "b@x"}));

    // An address given only as a label; several notes, each on a line of its own.
    const CData label =
        One("BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nLABEL:1 Main St\\nTown\nNOTE:one\nNOTE:two\n"
            "END:VCARD\n");
    EXPECT_EQ(label.GetAddressArr(), List{"1 Main St\r\nTown"});
    // Notes are separated by CR LF with none after the last one, unlike organisation and title
    // lines, which end in one.
    EXPECT_EQ(label.GetNotes(), "one\r\ntwo");

    // An organisation that fits Windows-1252 and a note that does not: the notes read as both.
    const CData mixed =
        One("BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nORG:Caf\xC3\xA9 Z\xC3\xBCrich\n"
            "NOTE:\xD0\x9F\xD1\x80\xD0\xB8\n"
            "END:VCARD\n");
    // Each part could be stored in a different encoding. Joining their bytes as they are would
    // garble one of them, so the result is compared as UTF-8.
    EXPECT_EQ(mixed.GetNotes().Utf8(), "Caf\xC3\xA9 Z\xC3\xBCrich\r\n\xD0\x9F\xD1\x80\xD0\xB8");
}

TEST(VcardImport, FaultsFoundInRealFiles) {
    struct Case {
        const char* what;
        std::string file;
        std::string name, notes;
        List addresses;
    };
    // The third case needs the version to be known before any value is decoded: its note a\nb\, c
    // becomes two lines, "a" and "b, c". In the last case the value starts at the first colon
    // outside quotes, not at the one in "Rear: door 2", and the address comes from its parts, not
    // from that label.
    const Case cases[] = {
        {"CR CR LF line ends leave no CR in a value",
         "BEGIN:VCARD\r\r\nVERSION:3.0\r\r\nFN:Name Surname\r\r\nNOTE:n\r\r\nEND:VCARD\r\r\n",
         "Name Surname",
         "n",
         {}},
        {"lines ending in CR alone",
         "BEGIN:VCARD\rVERSION:2.1\rFN:Ann\rNOTE:n\rEND:VCARD\r",
         "Ann",
         "n",
         {}},
        {"VERSION after the values still decides their decoding",
         "BEGIN:VCARD\nFN:Ann\nNOTE:a\\nb\\, c\nVERSION:3.0\nEND:VCARD\n",
         "Ann",
         "a\r\nb, c",
         {}},
        {"a colon inside a quoted parameter value",
         "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nADR;LABEL=\"Rear: door 2\":;;1 Main St;Town\n"
         "END:VCARD\n",
         "Ann", "", List{"1 Main St\r\nTown"}},
    };
    for (const Case& c : cases) {
        const CData card = One(c.file);
        EXPECT_EQ(card.GetName(), c.name) << c.what;
        EXPECT_EQ(card.GetNotes(), c.notes) << c.what;
        EXPECT_EQ(card.GetAddressArr(), c.addresses) << c.what;
    }
}

TEST(VcardImport, QuotedPrintableAndCharsets) {
    // The name states its character set and the note does not. The "=" at a line's end joins the
    // next line, while =0D=0A is a line break that belongs to the text.
    const CData qp =
        One("BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen\n"
            "NOTE;ENCODING=QUOTED-PRINTABLE:one=0D=0Atwo =\nthree =\n four\n"
            "item1.EMAIL;TYPE=INTERNET:j@x\nEND:VCARD\n");
    EXPECT_EQ(qp.GetName(), "J\xFCrgen");                // stored as Windows-1252
    // The pieces are "two ", "three " and " four"; joined, they leave two blanks before "four".
    EXPECT_EQ(qp.GetNotes(), "one\r\ntwo three  four");  // the blank is content, not a fold
    // The group name "item1." in front of the property is not part of its name.
    EXPECT_EQ(qp.GetEmailArr(), List{"j@x"});

    const CData modern =
        One("BEGIN:VCARD\nVERSION:3.0\nN:Lef\xC3\xA8vre;Fran\xC3\xA7oise;;Dr.;\n"
            "NOTE:line one\\nline two\\, still\nADR;TYPE=work:;;1 Rue\\; B\xC3\xA2t 2;Paris\n"
            " ;75005\nEND:VCARD\n");
    // N lists family, given, additional, prefix and suffix. The name puts the prefix first and the
    // family name last, and the empty parts leave no double blanks.
    EXPECT_EQ(modern.GetName(), "Dr. Fran\xE7oise Lef\xE8vre");  // made from N
    EXPECT_EQ(modern.GetNotes(), "line one\r\nline two, still");
    // The escaped semicolon stays in the street instead of starting a new part. The line that
    // begins with a blank is a fold: the blank goes, and ";75005" continues the address after
    // "Paris".
    EXPECT_EQ(modern.GetAddressArr(), List{"Office: 1 Rue; B\xE2t 2\r\nParis\r\n75005"});

    const CData greek =
        One("BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=ISO-8859-7:\xC1\xED\xED\xE1\nEND:VCARD\n");
    // The bytes C1 ED ED E1 are four Greek letters in ISO-8859-7 and take two bytes each in UTF-8.
    EXPECT_EQ(greek.GetName(), "\xCE\x91\xCE\xBD\xCE\xBD\xCE\xB1");  // UTF-8: not in 1252
}

TEST(VcardImport, EveryCardOfAFileAndNothingFromJunk) {
    const auto cards = ReadVCards(
        "BEGIN:VCARD\nFN:One\nEND:VCARD\n\nbegin:vcard \nfn:Two\nend:vcard\n"
        "BEGIN:VCARD\nN:;;\nEND:VCARD\nBEGIN:VCARD\nFN:Four\nPHOTO;ENCODING=b:AAAA==\n\nEND:VCARD\n"
        "BEGIN:VCARD\nFN:Five without end\n");
    // Five cards begin but four count: the one with only an empty N holds nothing to keep. Lower
    // case, a blank after "vcard", an empty line after the photo and a missing END do not cost a
    // card.
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0].GetName(), "One");
    EXPECT_EQ(cards[1].GetName(), "Two");
    EXPECT_EQ(cards[2].GetName(), "Four");
    EXPECT_EQ(cards[3].GetName(), "Five without end");
    EXPECT_TRUE(ReadVCards("").empty());
    // A text that starts with something else is not taken for a vCard file, even if a card follows
    // further down.
    EXPECT_TRUE(ReadVCards("Name,Phone\nAnn,1\nBEGIN:VCARD\nFN:x\nEND:VCARD\n").empty());
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end.
    EXPECT_TRUE(ReadVCards(std::string("\0\x01\xFF\xFE garbage", 12)).empty());
}

class VcardFiles : public test::ExchangeTest {};

TEST_F(VcardFiles, ImportMergesCardsNamedLikeStoredOnesAsCsvDoes) {
    const auto david = Add("David L. Norris", {"555-0000"});
    const std::string path = dir.File("cards.vcf");
    test::WriteFile(path, Data("turba_foo.vcf"));
    const auto added = ImportVCFFile(doc, path);
    // Only new contacts are returned; a card merged into a stored one is seen through that contact
    // instead, as with david below.
    ASSERT_EQ(added.size(), 1u);
    const CData* larry = doc.GetEntry(added[0]);
    EXPECT_EQ(larry->GetName(), "Lawrence Sica");
    EXPECT_EQ(larry->GetPhoneArr(), List{"858-793-4060 Work"});
    EXPECT_EQ(larry->GetFaxArr(), List{"858-793-4069"});
    EXPECT_EQ(larry->GetAddressArr(),
              List{"2444b Carmel Valley Rd\r\nDel Mar\r\nCA\r\n92014\r\nUSA"});
    EXPECT_EQ(larry->GetNotes(), "Interactivate, Inc.\r\nSystems Administrator\r\n");
    EXPECT_GT(doc.GetEntry(david)->GetPhoneArr().size(), 1u);  // merged, not asked about
    EXPECT_TRUE(ui.sounds.empty());
    // A file that does not exist gives an empty list.
    EXPECT_TRUE(ImportVCFFile(doc, dir.File("missing.vcf")).empty());
    EXPECT_TRUE(IsVCardFileName("/x/Card.VCF"));
    // The extension must be the last one, though its case does not matter.
    EXPECT_FALSE(IsVCardFileName("/x/card.vcf.txt"));
}

TEST_F(VcardFiles, TheReportCountsWhatTheBookCannotKeepAndGroupsFollow) {
    const auto ann = Add("Ann Lee", {"111"});
    // The three cards take different paths: Ann has the name of a stored contact, Bob is new, and
    // Team is a group whose member is named by Bob's UID.
    const std::string cards =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nUID:a-1\r\nTEL:222\r\nBDAY:1990-01-01\r\n"
        "PHOTO;ENCODING=b:AAAA\r\nCATEGORIES:Friends,Book Club\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nUID:b-2\r\nNICKNAME:Bobby\r\nBDAY:1991-02-02\r\n"
        "END:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nKIND:group\r\nFN:Team\r\nMEMBER:urn:uuid:b-2\r\n"
        "END:VCARD\r\n";
    const ImportReport report = ImportVCards(doc, cards);
    EXPECT_EQ(report.merged, std::vector<std::uint32_t>{ann});
    ASSERT_EQ(report.added.size(), 1u);
    // Merging keeps the stored number first and appends the card's number.
    EXPECT_EQ(doc.GetEntry(ann)->GetPhoneArr(), (List{"111", "222"}));
    // Values are counted over all cards, so the two birthdays make one entry. UID and CATEGORIES
    // are missing from the list because the import uses them.
    EXPECT_EQ(LeftOutPropertiesText(report.leftOutProperties),
              "BDAY (2 values), NICKNAME (1 value), PHOTO (1 value)");
    // Gives the names of the groups that hold a contact, sorted so that the order in which groups
    // are walked does not matter.
    const auto groupsOf = [this](std::uint32_t id) {
        std::vector<std::string> names;
        doc.Groups().Walk([&](std::uint32_t, const CGroup& g) {
            if (std::find(g.arrMembers.begin(), g.arrMembers.end(), id) != g.arrMembers.end()) {
                names.push_back(g.strName.Bytes());
            }
        });
        std::sort(names.begin(), names.end());
        return names;
    };
    // Each category becomes a group, for a merged contact just as for a new one.
    EXPECT_EQ(groupsOf(ann), (std::vector<std::string>{"Book Club", "Friends"}));
    // The member "urn:uuid:b-2" is matched with the UID "b-2", which is Bob. Team itself is no
    // contact, since only one was added.
    EXPECT_EQ(groupsOf(report.added[0]), std::vector<std::string>{"Team"});

    // Without merging, a card named like a stored contact is added when the user says so.
    ui.entryExistsAnswers = {true};
    // Searching from position 10 skips the BEGIN at position 0 and finds that of the second card,
    // so just Ann's card is imported. The last argument turns merging off, and the prepared answer
    // stands in for the user's.
    const ImportReport again = ImportVCards(doc, cards.substr(0, cards.find("BEGIN", 10)), false);
    EXPECT_EQ(again.added.size(), 1u);
    EXPECT_TRUE(again.merged.empty());

    EXPECT_TRUE(ImportVCards(doc, "Name,Phone\nAnn,1\n").notVcard);
    // The flag depends on the text being a vCard, not on how much is imported from it.
    EXPECT_FALSE(ImportVCards(doc, "BEGIN:VCARD\nFN:x\nEND:VCARD\n").notVcard);
}

TEST_F(VcardFiles, RealFilesKeepTheirValues) {
    const auto outlook = One(Data("ezvcard_John_Doe_MS_OUTLOOK.vcf"));
    EXPECT_EQ(outlook.GetName(), "Mr. John Richter James Doe Sr.");
    EXPECT_EQ(outlook.GetEmail(), "john.doe@ibm.cm");
    EXPECT_EQ(outlook.GetPhoneArr(), (List{"(905) 555-1234 Work", "(905) 666-1234 Home"}));
    EXPECT_EQ(outlook.GetURL(), "http://www.ibm.com");
    // The first line takes 15 characters, the line break 2 and "Money Co" 8, which makes the 25
    // compared.
    EXPECT_EQ(outlook.GetNotes().Bytes().substr(0, 25), "IBM, Accounting\r\nMoney Co");

    const auto folded = One(Data("kcontacts_vcard2.vcf"));
    EXPECT_EQ(folded.GetName(), "Tim Howes");
    // The blank before 94043 is part of the expected text: address parts are not trimmed.
    EXPECT_EQ(folded.GetAddress(),
              "Office: 501 E. Middlefield Rd.\r\nMountain View\r\nCA\r\n 94043\r\nU.S.A.");
    EXPECT_EQ(folded.GetPhone(), "+1-415-937-3419 Work");
    EXPECT_EQ(folded.GetFax(), "+1-415-528-4164 Work");

    const auto qpAddress = One(Data("turba_dimitris.vcf"));
    EXPECT_EQ(qpAddress.GetName(), "Dimitris Daskopoulos");
    EXPECT_EQ(qpAddress.GetAddress(),
              "Biology Building, 1st Floor\r\n(or PO Box 888)\r\n\r\nThessaloniki\r\nMacedonia\r\n"
              "540 06\r\nGreece");

    const auto german = ReadVCards(Data("fkvcards_MultiAnsi_German.vcf"));
    ASSERT_FALSE(german.empty());
    EXPECT_EQ(german[0].GetName(), "S\xF6ren T\xE4ve N\xFC\xDFlebaum");

    const auto android = One(Data("android_v30_simple.vcf"));
    EXPECT_EQ(android.GetName(), "And Roid");
    EXPECT_EQ(android.GetPhone(), "0300000000");
    EXPECT_EQ(android.GetNotes(), "Open, Handset,  Alliance\r\n");
}

// Texts read back as they were written, whatever bytes their letters take in Windows-1252.
TEST(VcardImport, TextsAreNeverMisread) {
    // In the second case the bytes DF 96 would also form one valid UTF-8 character, yet they must
    // be read as ß and a dash. The byte EB before a line end in its note is not valid UTF-8.
    const struct {
        std::string card;
        std::string name;   // UTF-8
        std::string notes;  // UTF-8
    } cases[] = {
        {"BEGIN:VCARD\nVERSION:3.0\nFN:Gro\xC3\x9F\xE2\x80\x93Gerau Autohaus\n"
         "NOTE:JOS\xC3\x89\xE2\x80\x99S order\nEND:VCARD\n",
         "Gro\xC3\x9F\xE2\x80\x93Gerau Autohaus", "JOS\xC3\x89\xE2\x80\x99S order"},
        // A Windows-1252 file: its values are Windows-1252 even where their bytes form UTF-8.
        {"BEGIN:VCARD\nVERSION:2.1\nFN:Gro\xDF\x96Gerau Autohaus\nNOTE:Zo\xEB\nEND:VCARD\n",
         "Gro\xC3\x9F\xE2\x80\x93Gerau Autohaus", "Zo\xC3\xAB"},
        // Quoted-printable, with and without a character set.
        {"BEGIN:VCARD\nVERSION:2.1\nFN:Ann\nNOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Caf=C3=A9="
         "0D=0A="
         "\nnext line\nEND:VCARD\n",
         "Ann", "Caf\xC3\xA9\r\nnext line"},
        {"BEGIN:VCARD\nVERSION:2.1\nFN:Ann\nNOTE;ENCODING=QUOTED-PRINTABLE:Caf=E9\nEND:VCARD\n",
         "Ann", "Caf\xC3\xA9"},
        // Blank lines between the pieces of a soft line break; a stray byte in UTF-8 text.
        {"BEGIN:VCARD\nVERSION:2.1\nFN:Ann\nNOTE;CHARSET=utf-8;ENCODING=QUOTED-PRINTABLE:K "
         "=C3=84=C3=\n"
         "\n=84 end\nEND:VCARD\n",
         "Ann", "K \xC3\x84\xC3\x84 end"},
        {"BEGIN:VCARD\nVERSION:2.1\nFN:Ann\nNOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=91="
         "80\n"
         "END:VCARD\n",
         "Ann", "\xC3\x91\xE2\x82\xAC"},
        // A note first and an organisation after it: each on a line of its own.
        {"BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nNOTE:F\xC3\xB8rste linje\nORG:Fjord & S\xC3\xB8n AS\n"
         "END:VCARD\n",
         "Ann", "F\xC3\xB8rste linje\r\nFjord & S\xC3\xB8n AS\r\n"},
    };
    // Among the quoted-printable cases, one splits the two bytes of "Ä" over a soft line break, so
    // the pieces must be joined before the characters are decoded. In another, C3 91 is read as
    // UTF-8 and the stray 80 after it as the Windows-1252 euro sign.
    for (const auto& c : cases) {
        const CData card = One(c.card);
        EXPECT_EQ(card.GetName().Utf8(), c.name) << c.card;
        EXPECT_EQ(card.GetNotes().Utf8(), c.notes) << c.card;
    }
    // A soft line break before a blank line and a property: the property is read as one.
    const CData cut =
        One("BEGIN:VCARD\nVERSION:2.1\nFN:Ann\nNOTE;QUOTED-PRINTABLE:a=\n\nTEL:5\nEND:VCARD\n");
    // The text after the blank line is a property here and ends the note. In the split "Ä" case
    // above, what follows the blank line is no property, so it continues the value.
    EXPECT_EQ(cut.GetNotes(), "a");
    EXPECT_EQ(cut.GetPhoneArr(), List{"5"});
}

TEST(VcardImport, TypesComeOnlyFromTypeParameters) {
    const CData c = One(
        "BEGIN:VCARD\nVERSION:4.0\nFN:Ann\nADR;LABEL=\"12 work street^nTown\":;;12 work "
        "street;Town;;;\n"
        "TEL;VALUE=text;TYPE=\"voice,work\":+1 555 0100\nTEL;TYPE=fax,home:555 0101\nEND:VCARD\n");
    // The word "work" in the street and in the label must not produce the prefix "Office: ". The
    // empty parts at the end of the address leave no empty lines.
    EXPECT_EQ(c.GetAddressArr(), List{"12 work street\r\nTown"});
    // The quoted "voice,work" counts as two types, just like the unquoted "fax,home" on the next
    // line.
    EXPECT_EQ(c.GetPhoneArr(), List{"+1 555 0100 Work"});
    EXPECT_EQ(c.GetFaxArr(), List{"555 0101 Home"});
}

TEST_F(VcardFiles, AndroidAddressLinesAndNestedCards) {
    // Version 2.1 as Android writes it: an address going on over lines that end in a backslash.
    const CData android = One(Data("android_v21_adr_multiple_line.vcf"));
    // The empty line between Hamburg and 99999 stays, in contrast to empty parts at the start or
    // end of an address.
    EXPECT_EQ(android.GetAddressArr(),
              (List{"Home: Grindelberg 999\r\nHamburg\r\n\r\n99999\r\nDeutschland",
                    "Home: Hermann v. Brevern\r\n9999999\r\nPackstation 999\r\nHamburg\r\n\r\n"
                    "99999\r\nDeutschland"}));
    // Cards inside a card: each is a card of its own, and the outer one keeps its values.
    const auto nested = ReadVCards(Data("android_v21_nest.vcf"));
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_EQ(nested[0].GetName(), "nest1");
    EXPECT_EQ(nested[1].GetName(), "nest2");
    // The inner cards come before the card that holds them, so the parent is last although it
    // begins first.
    EXPECT_EQ(nested[2].GetName(), "parent");
    EXPECT_EQ(nested[2].GetPhoneArr(), List{"1"});
}

}  // namespace
}  // namespace orbly::exchange
