#include <gtest/gtest.h>

#include "core/BookFixture.h"
#include "core/ContactSearch.h"

namespace orbly {
namespace {

class ContactSearch : public test::BookTest {
protected:
    std::uint32_t AddFull(const std::string& name, CStringList voice, CStringList fax,
                          CStringList email, CStringList url, CStringList address,
                          const std::string& notes) {
        CData c;
        c.SetName(name);
        c.GetPhoneArr() = std::move(voice);
        c.GetFaxArr() = std::move(fax);
        c.GetEmailArr() = std::move(email);
        c.GetURLArr() = std::move(url);
        c.GetAddressArr() = std::move(address);
        c.SetNotes(notes);
        return doc.AddEntry(std::move(c), false);
    }
    std::string Filtered(const std::string& typed) {
        CSearchIndex index;
        index.Build(doc);
        const CContactFilter filter(typed);
        const SearchResult found = index.Find(filter);
        CMemoryTree tree;
        doc.Directory().FillTree(tree, doc.Directory().SortedEntries(),
                                 filter.Empty() ? nullptr : &found);
        return tree.Listing([](const std::string& s) { return s; });
    }
};

TEST_F(ContactSearch, FindsContactsByEveryWordInAnyValue) {
    const auto elodie = AddFull("\xC9lodie Marchand", {"Office: +33 (1) 42-68-53-00"}, {},
                                {"elodie@example.fr"}, {}, {"12 rue de Rivoli\r\nParis"}, "");
    const auto lukasz =
        AddFull("\xC5\x81ukasz Nowak", {}, {"555 0199"}, {}, {"https://nowak.example.pl"}, {},
                "Met at the \xC3\xA9t\xC3\xA9 fair");
    const auto chen = AddFull("Chen Wei", {"(555) 123-4567"}, {}, {}, {}, {}, "");
    CSearchIndex index;
    index.Build(doc);

    struct Case {
        const char* typed;
        std::vector<std::uint32_t> found;
    };
    const Case cases[] = {
        {"", {elodie, lukasz, chen}},     // no words: everyone
        {"   ", {elodie, lukasz, chen}},  //
        {"elo", {elodie}},                // accent ignored (Windows-1252 É)
        {"\xC3\x89LO", {elodie}},         // typed with the accent, upper case
        {"luk", {lukasz}},                // Ł by its base letter (stored UTF-8)
        {"ete fair", {lukasz}},           // notes, several words in any order
        {"fair ete", {lukasz}},           //
        {"fair elodie", {}},              // every word must be found
        {"5551234", {chen}},              // digits against a number's digits
        {"555-123", {chen}},              // typed with the number's punctuation
        {"(555)", {lukasz, chen}},        // the fax number counts too
        {"5550199", {lukasz}},            //
        {"4268", {elodie}},               // digits across punctuation
        {"3500199", {}},                  // digits never run across two numbers
        {"rivoli paris", {elodie}},       // the address, over its lines
        {"example.pl", {lukasz}},         // the web address
        {"@example.fr", {elodie}},        // the email
        {"office", {elodie}},             // a number's label
        {"wei chen", {chen}},             //
        {"zq", {}},                       //
    };
    for (const Case& c : cases) {
        const SearchResult found = index.Find(CContactFilter(c.typed));
        EXPECT_EQ(found.contacts.size(), c.found.size()) << c.typed;
        for (const auto id : c.found) {
            EXPECT_TRUE(found.contacts.contains(id)) << c.typed << " " << id;
        }
    }
}

TEST_F(ContactSearch, DirectoryKeepsOnlyWhatWasFound) {
    const auto anna = Add("Anna Berg", {"555 1000"});
    const auto bob = Add("Bob Berg");
    Add("Carl Dahl");
    const auto family = AddGroup("Family");
    const auto bergs = AddGroup("Golf");
    doc.GetGroup(family)->arrMembers = {bob, anna};
    doc.GetGroup(bergs)->arrMembers = {anna};

    // Sections without a match are gone; groups holding a match show those members, sorted.
    EXPECT_EQ(Filtered("berg"),
              "0\t  \n"
              "  " +
                  std::to_string(anna) +
                  "\tAnna Berg\tbold\n"
                  "1\t  \n"
                  "  " +
                  std::to_string(bob) + "\tBob Berg\n" + std::to_string(family) +
                  "\tFamily\tbold\n"
                  "  " +
                  std::to_string(anna) +
                  "\tAnna Berg\tbold\n"
                  "  " +
                  std::to_string(bob) + "\tBob Berg\n" + std::to_string(bergs) +
                  "\tGolf\tbold\n"
                  "  " +
                  std::to_string(anna) + "\tAnna Berg\tbold\n");
    EXPECT_EQ(Filtered("bob"),
              "1\t  \n"
              "  " +
                  std::to_string(bob) + "\tBob Berg\n" + std::to_string(family) +
                  "\tFamily\tbold\n"
                  "  " +
                  std::to_string(bob) + "\tBob Berg\n");
    // A group found by its name shows all its members.
    EXPECT_EQ(Filtered("fam"), std::to_string(family) +
                                   "\tFamily\tbold\n"
                                   "  " +
                                   std::to_string(anna) +
                                   "\tAnna Berg\tbold\n"
                                   "  " +
                                   std::to_string(bob) + "\tBob Berg\n");
    EXPECT_EQ(Filtered("nobody"), "");
    // No words: the whole directory, as it is without a search.
    CMemoryTree whole;
    doc.Directory().LoadTreeData(whole);
    EXPECT_EQ(Filtered(""), whole.Listing([](const std::string& s) { return s; }));
}

}  // namespace
}  // namespace orbly
