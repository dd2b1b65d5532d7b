/*
 * Checks how contacts entered twice are found, from the text keys for names and phone numbers up
 * to what the user is offered. Contacts go into the fixture's book through AddContact,
 * FindDuplicates gathers them into sets with the reasons for each match, and PreTicked and
 * MemberLabels then take one set together with the book. The title and suffix lists sit in the
 * fixture's settings, so a test that needs other lists has to change them before it searches. The
 * key functions are also called directly, which shows the exact text they compare.
 */
#include "core/Duplicates.h"

#include <algorithm>
#include <map>

#include "core/BookFixture.h"
#include "core/Settings.h"

namespace orbly::test {
namespace {

class DuplicatesTest : public BookTest {
protected:
    // The cases below depend on these lists: "Dr. Ann Lee Jr." equals "Ann Lee" only because both
    // "Dr." and "Jr." are listed here.
    DuplicatesTest() {
        settings.arrPrefixes = {"Dr.", "Mr.", "Mrs."};
        settings.arrPostfixes = {"Jr.", "PhD"};
    }
    std::uint32_t AddContact(const std::string& name, CStringList emails, CStringList phones,
                             CStringList faxes = {}) {
        CData c;
        c.SetName(name);
        c.GetEmailArr() = std::move(emails);
        c.GetPhoneArr() = std::move(phones);
        c.GetFaxArr() = std::move(faxes);
        // Assigning replaces what an earlier call left unused, so each addition starts with the
        // same two answers.
        ui.entryExistsAnswers = {true, true};  // a namesake is added beside the stored ones
        return doc.AddEntry(std::move(c), false);
    }
};

TEST_F(DuplicatesTest, PairsThatMatchAndPairsThatDoNot) {
    struct Person {
        // Not explicit and with defaults, so a case can write a bare name or skip a list with {},
        // as in {"Annie", {}, {"020-7946-0000"}}.
        Person(const char* n, CStringList e = {}, CStringList p = {}, CStringList f = {})
            : name(n), emails(std::move(e)), phones(std::move(p)), faxes(std::move(f)) {}
        std::string name;
        CStringList emails;
        CStringList phones;
        CStringList faxes;
    };
    struct Case {
        const char* what;
        Person a, b;
        std::vector<DuplicateReason> reasons;  // empty: not the same person
    };
    using R = DuplicateReason;
    // Phone numbers match on their last nine digits: "+44 20 7946 0000" and "020-7946-0000" both
    // end in 079460000, though one has a country code and the other a leading zero. 555 123 4567
    // and 555 123 4568 differ in the last digit and stay apart.
    const Case cases[] = {
        {"case and blanks", {"Ann  Lee"}, {"ann lee"}, {R::SameName}},
        {"accents, UTF-8 against Windows-1252",
         {"\xC3\x89lodie Marchand"},
         {"\xC9lodie marchand"},
         {R::SameName}},
        {"accents left out", {"Jos\xC3\xA9 \xC3\x81lvarez"}, {"Jose Alvarez"}, {R::SameName}},
        {"family name first", {"Lee, Ann"}, {"Ann Lee"}, {R::NameOrder}},
        {"title and suffix", {"Dr. Ann Lee Jr."}, {"Ann Lee"}, {R::NameOrder}},
        {"shared email, other case",
         {"Ann Lee", {"Ann@Example.org "}},
         {"A. Lee", {"ann@example.org"}},
         {R::SharedEmail}},
        {"international and local number",
         {"Ann Lee", {}, {"+44 20 7946 0000"}},
         {"Annie", {}, {"020-7946-0000"}},
         {R::SharedPhone}},
        {"a fax number shared with a voice number",
         {"Ann Lee", {}, {"(555) 123-4567"}},
         {"Lee Office", {}, {}, {"555.123.4567"}},
         {R::SharedPhone}},
        {"same family name, another person", {"Ann Lee"}, {"Bob Lee"}, {}},
        {"same given name", {"Ann Lee"}, {"Ann Smith"}, {}},
        {"short numbers are no evidence", {"A", {}, {"112"}}, {"B", {}, {"112"}}, {}},
        {"different numbers", {"A", {}, {"555 123 4567"}}, {"B", {}, {"555 123 4568"}}, {}},
        {"name and email at once",
         {"Ann Lee", {"ann@x.org"}},
         {"ANN LEE", {"ann@x.org"}},
         {R::SameName, R::SharedEmail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Names and numbers recur from case to case, so contacts left from the previous case would
        // join the sets of this one.
        doc.Contacts().RemoveAll();
        const auto a = AddContact(c.a.name, c.a.emails, c.a.phones, c.a.faxes);
        const auto b = AddContact(c.b.name, c.b.emails, c.b.phones, c.b.faxes);
        // A bystander that shares nothing with the pair; it must neither turn up in their set nor
        // form one of its own.
        AddContact("Someone Else", {"else@x.org"}, {"999 888 7777"});
        const std::vector<DuplicateSet> sets = FindDuplicates(doc);
        if (c.reasons.empty()) {
            EXPECT_TRUE(sets.empty());
            continue;
        }
        // ASSERT ends the test here if the count is wrong, since sets[0] below needs an element.
        ASSERT_EQ(sets.size(), 1u);
        // The members are expected in ascending id order, whichever of the two was added first.
        EXPECT_EQ(sets[0].contacts, (std::vector<std::uint32_t>{std::min(a, b), std::max(a, b)}));
        // Vectors compare in order, so a pair that matches twice must list SameName before
        // SharedEmail.
        EXPECT_EQ(sets[0].reasons, c.reasons);
    }
}

TEST_F(DuplicatesTest, ChainsMakeOneSetAndTheKeysReadAsDocumented) {
    // Ann shares a name with one entry and an email with another: one set of three.
    const auto ann = AddContact("Ann Lee", {"ann@x.org"}, {});
    const auto annToo = AddContact("ann lee", {}, {});
    // This entry and "ann lee" have nothing in common; only the first contact links them, by email
    // here and by name there.
    const auto mail = AddContact("A. L.", {"ann@x.org"}, {});
    AddContact("Bob", {}, {});
    const auto sets = FindDuplicates(doc);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].contacts.size(), 3u);
    EXPECT_NE(std::find(sets[0].contacts.begin(), sets[0].contacts.end(), ann),
              sets[0].contacts.end());
    EXPECT_NE(std::find(sets[0].contacts.begin(), sets[0].contacts.end(), annToo),
              sets[0].contacts.end());
    EXPECT_NE(std::find(sets[0].contacts.begin(), sets[0].contacts.end(), mail),
              sets[0].contacts.end());

    // The literal is split before the "d" because a hex escape takes in every hex digit that
    // follows, and "\xB3d" would be read as one escape. The accents go, and the apostrophe and the
    // hyphen each become a blank.
    EXPECT_EQ(NameLetters("  \xC5\x81\xC3\xB3"
                          "d\xC5\xBA, O'Brien-Smith! "),
              "lodz o brien smith");
    EXPECT_EQ(NameWords("Lee, Dr. Ann", settings.arrPrefixes, settings.arrPostfixes), "ann lee");
    // The digits are 15551234567; the last nine are kept, which drops the leading 15. Five digits,
    // as in the next check, are too few and give an empty key.
    EXPECT_EQ(PhoneKey("+1 (555) 123-4567"), "551234567");
    EXPECT_EQ(PhoneKey("12345"), "");
    EXPECT_EQ(ReasonText(DuplicateReason::SharedPhone), "shared phone");
}

TEST_F(DuplicatesTest, OnlyMembersWhoseSuffixesAgreeAreProposedAndNamesakesAreToldApart) {
    // With an empty list "Sr." and "III" are still recognized, so these suffixes do not depend on
    // the settings.
    EXPECT_EQ(NameSuffix("Robert Fairbanks Sr.", {}), "sr");
    EXPECT_EQ(NameSuffix("Robert Fairbanks, III", {}), "iii");
    EXPECT_EQ(NameSuffix("Ann Lee PhD", settings.arrPostfixes), "phd");
    EXPECT_EQ(NameSuffix("Ann Vee", {}), "");  // a last name that is no suffix
    EXPECT_EQ(NameSuffix("Robert", {}), "");

    settings.arrPostfixes = {"Sr.", "III", "PhD"};  // the same words once these are left out
    AddContact("Robert Fairbanks Sr.", {}, {"555 0100"});
    AddContact("Robert Fairbanks III", {}, {"555 0199"});
    AddContact("Robert Fairbanks", {}, {"555 0100"});
    const auto ann1 = AddContact("Ann Lee", {"ann@lee.org"}, {});
    const auto ann2 = AddContact("Ann Lee", {}, {"555 0142"});
    const auto ann3 = AddContact("Ann Lee", {}, {});
    auto sets = FindDuplicates(doc);
    ASSERT_EQ(sets.size(), 2u);
    // The order of the two sets is not part of the check, so the set holding the first Ann is
    // looked up and the other one must be the Roberts.
    const auto isAnns = [&](const DuplicateSet& set) {
        return std::find(set.contacts.begin(), set.contacts.end(), ann1) != set.contacts.end();
    };
    const DuplicateSet& anns = isAnns(sets[0]) ? sets[0] : sets[1];
    const DuplicateSet& roberts = isAnns(sets[0]) ? sets[1] : sets[0];
    ASSERT_EQ(roberts.contacts.size(), 3u);
    // Sr., III and none: three different suffixes, so only the first is proposed.
    const auto robertTicks = PreTicked(doc, roberts);
    EXPECT_EQ(std::count(robertTicks.begin(), robertTicks.end(), true), 1);
    EXPECT_TRUE(robertTicks[0]);
    // None of the three Anns has a suffix, so they agree and all are ticked.
    EXPECT_EQ(PreTicked(doc, anns), (std::vector<bool>{true, true, true}));
    // Namesakes are told apart by a value of their own, in the set's order.
    const auto labels = MemberLabels(doc, anns);
    // The email comes first, then a phone number, and the contact's id when it has neither. The
    // map is keyed by id because the labels follow the order of the set, not the order of adding.
    const std::map<std::uint32_t, std::string> expected = {
        {ann1, "Ann Lee (ann@lee.org)"},
        {ann2, "Ann Lee (555 0142)"},
        {ann3, "Ann Lee (#" + std::to_string(ann3) + ")"}};
    for (std::size_t i = 0; i < anns.contacts.size(); ++i) {
        EXPECT_EQ(labels[i], expected.at(anns.contacts[i]));
    }
    // The suffixes already make these names differ, so no value in brackets is added.
    for (const std::string& label : MemberLabels(doc, roberts)) {
        EXPECT_EQ(label.find('('), std::string::npos) << label;
    }
}

}  // namespace
}  // namespace orbly::test
