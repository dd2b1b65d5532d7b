/*
 * Checks how the directory turns a book into a tree of 27 sections followed by groups, and into
 * tips, name lists and member lists. Each test fills the fixture's document, sets the options that
 * steer sorting or bold text, then asks doc.Directory() for the result. The tree is a CMemoryTree,
 * a snapshot from LoadTreeData, so later changes to the book do not show in it. Item data carries
 * the meaning: 0 to 26 name a section, and other values are record ids.
 */
#include <gtest/gtest.h>

#include "core/BookFixture.h"

namespace orbly {
namespace {

// Listing loads a fresh tree and returns it as text, with names passed through unconverted.
class Directory : public test::BookTest {
protected:
    std::string Listing() {
        CMemoryTree tree;
        doc.Directory().LoadTreeData(tree);
        return tree.Listing([](const std::string& s) { return s; });
    }
};

TEST_F(Directory, FilesContactsUnderTheirSections) {
    settings.nOrganizeBy = 2;
    settings.arrPrefixes = {"Dr."};
    settings.arrPostfixes = {"Jr."};
    const auto smith = Add("smith", {"555"});
    const auto berg = Add("Dr. Anna Berg");
    // Organised by last name, so the family name decides the section.
    const auto digit = Add("Service 3M");
    // The last name begins with a quotation mark, not a letter, so this contact belongs under
    // Other.
    const auto quote = Add("Someone \"Quoted\"");
    const auto accent = Add("Lodie \xC9lodie");  // É in Windows-1252
    // Nothing is left once the prefix and the postfix are taken away, so there is no letter to
    // file it by.
    const auto only = Add("Dr. Jr.");
    const auto blank = Add("   ");
    const auto apple = Add("Apple");
    const auto anna = Add("anna");
    const auto group = AddGroup("Berg");

    CMemoryTree tree;
    doc.Directory().LoadTreeData(tree);
    // 27 sections and the one group make at least 28 items at the top level.
    ASSERT_GE(tree.ChildCount(IDirectoryTree::kRoot), 28u);
    for (std::uint32_t i = 0; i < 27; ++i) {
        const auto section = tree.ChildAt(IDirectoryTree::kRoot, i);
        EXPECT_EQ(tree.ItemData(section), i);
        EXPECT_EQ(tree.ItemText(section), i < 26 ? "  " : " Other");
        // Letters use their own index as image, but Other, at index 26, uses image 28.
        EXPECT_EQ(tree.NodeOf(section).image, i < 26 ? static_cast<int>(i) : 28);
    }
    // Goes from a record's item to its parent and reads the section index there, so S is 18 and B
    // is 1.
    const auto sectionOf = [&](std::uint32_t id) {
        return tree.ItemData(tree.Parent(tree.Find(id)));
    };
    EXPECT_EQ(tree.ItemText(tree.Find(smith)), "Smith");
    // The capital belongs to the tree's text only; the stored name stays as it was typed.
    EXPECT_EQ(doc.GetEntry(smith)->GetName(), "smith");
    EXPECT_EQ(sectionOf(smith), 18u);
    EXPECT_EQ(tree.ItemText(tree.Find(berg)), "Berg, Anna (Dr.)");
    EXPECT_EQ(sectionOf(berg), 1u);
    EXPECT_EQ(sectionOf(accent), 4u);  // filed under its base letter, E
    for (const auto other : {digit, quote, only}) {
        EXPECT_EQ(sectionOf(other), kOtherSection) << doc.GetEntry(other)->GetName().Utf8();
    }
    // A name of spaces is accepted into the book but gets no item in the tree, and Find answers 0.
    EXPECT_EQ(tree.Find(blank), 0u);
    // Sorted ignoring case under "A": "anna" before "Apple".
    const auto a = tree.ChildAt(IDirectoryTree::kRoot, 0);
    ASSERT_EQ(tree.ChildCount(a), 2u);
    EXPECT_EQ(tree.ItemData(tree.ChildAt(a, 0)), anna);
    EXPECT_EQ(tree.ItemData(tree.ChildAt(a, 1)), apple);
    // Groups follow the sections at the top level, bold, with their image.
    const auto groupItem = tree.Find(group);
    EXPECT_EQ(tree.Parent(groupItem), IDirectoryTree::kRoot);
    // The sections take places 0 to 26, so the first group is child 27.
    EXPECT_EQ(tree.ChildAt(IDirectoryTree::kRoot, 27), groupItem);
    EXPECT_TRUE(tree.NodeOf(groupItem).bold);
    EXPECT_EQ(tree.NodeOf(groupItem).image, kImageGroup);
    // Bold: the dialer wants a voice number.
    EXPECT_TRUE(tree.NodeOf(tree.Find(smith)).bold);
    EXPECT_FALSE(tree.NodeOf(tree.Find(apple)).bold);
    EXPECT_EQ(tree.NodeOf(tree.Find(apple)).image, kImageContact);
}

TEST_F(Directory, BoldFollowsTheActiveAssistant) {
    CData c;
    c.SetName("Mailer");
    c.GetEmailArr() = {"m@example.com"};
    const auto id = doc.AddEntry(std::move(c), false);
    // The contact has an email address and no phone or fax number, so only view 1 can serve it.
    // The tree is loaded again for each view because bold is decided while loading.
    for (int view = 0; view < 4; ++view) {
        settings.nActiveView = view;
        CMemoryTree tree;
        doc.Directory().LoadTreeData(tree);
        EXPECT_EQ(tree.NodeOf(tree.Find(id)).bold, view == 1) << view;
    }
}

TEST_F(Directory, ListingForm) {
    Add("Bob", {"1"});
    AddGroup("Team");
    const std::string listing = Listing();
    // A row is the item data, a tab and the text, with children indented by two spaces. Section 0
    // is empty here, so section 1 follows at once, and the indented row after it is Bob's.
    EXPECT_NE(listing.find("0\t  \n1\t  \n  "), std::string::npos);
    EXPECT_NE(listing.find("\tBob\tbold\n"), std::string::npos);
    EXPECT_NE(listing.find("26\t Other\n"), std::string::npos);
    EXPECT_NE(listing.find("\tTeam\tbold\n"), std::string::npos);
}

TEST_F(Directory, TipTexts) {
    CData c;
    c.SetName("Ann Lee");
    c.GetPhoneArr() = {"1 2", "3\r\n4"};
    c.GetFaxArr() = {"9"};
    c.GetEmailArr() = {"a@x", "b@x"};
    c.GetAddressArr() = {"1 Road\r\nTown", "Other"};
    const auto ann = doc.AddEntry(std::move(c), false);
    const auto empty = AddGroup("Empty");
    const auto club = AddGroup("Club");
    // Holds Ann twice and an id without a record: the lost id is skipped in the tips, while the
    // duplicate is shown twice.
    doc.GetGroup(club)->arrMembers = {ann, 9998, ann};

    const std::string tip = doc.Directory().GetTipText(ann);
    // Phone and fax numbers are each followed by a space, but only the first email and the first
    // address appear. CR and LF each become a space, so "3\r\n4" turns into "3  4".
    EXPECT_EQ(tip,
              "Ann Lee\r\n\r\n1 2 3  4 \r\n9 \r\na@x\r\n1 Road  Town"
              "\r\n\r\nGroup Membership:\r\n\tClub\r\n\tClub");
    EXPECT_TRUE(ui.tips.empty()) << "a tip asked for by hovering is not the form's card";
    EXPECT_EQ(doc.Directory().SelectedCardText(ann), tip);
    EXPECT_EQ(doc.Directory().SelectedCardText(club), "");
    EXPECT_EQ(doc.Directory().GetTipText(club), "Members in this group\r\nAnn Lee\r\nAnn Lee\r\n");
    EXPECT_EQ(doc.Directory().GetTipText(empty),
              "This group contains no members, \r\nuse \"Edit Group\" command to add members in "
              "this group");
    // Small numbers are sections: 0 to 25 are the letters and 26 is Other. 27 is neither a section
    // nor a record and gives an empty tip.
    EXPECT_EQ(doc.Directory().GetTipText(0), "Contacts starting with A");
    EXPECT_EQ(doc.Directory().GetTipText(25), "Contacts starting with Z");
    EXPECT_EQ(doc.Directory().GetTipText(26),
              "Contacts starting with integer and alphanumeric characters");
    EXPECT_EQ(doc.Directory().GetTipText(27), "");
    EXPECT_EQ(doc.Directory().GetTipText(5000), "");
}

TEST_F(Directory, NameListsAndExportLoader) {
    settings.nOrganizeBy = 2;
    const auto ann = Add("Ann Lee");
    const auto bob = Add("Bob Ray");
    std::vector<std::pair<std::string, std::uint32_t>> combo;
    doc.Directory().LoadNamesCombo(
        [&](const std::string& name, std::uint32_t id) { combo.emplace_back(name, id); });
    EXPECT_EQ(combo.size(), 2u);
    EXPECT_NE(std::find(combo.begin(), combo.end(), std::make_pair(std::string("Lee, Ann"), ann)),
              combo.end());

    const auto group = AddGroup("G");
    // Bob comes before Ann although he was added later, so the result below shows that the group's
    // own order is kept and that the lost id 9998 is passed over.
    doc.GetGroup(group)->arrMembers = {bob, 9998, ann};
    std::vector<std::uint32_t> loaded;
    const auto collect = [&](std::uint32_t id, const CData&) { loaded.push_back(id); };
    doc.Directory().LoadDataInList(group, collect);
    EXPECT_EQ(loaded, (std::vector<std::uint32_t>{bob, ann}));
    loaded.clear();
    // Id 0 stands for the whole book here, and the contacts arrive in the order of Ids().
    doc.Directory().LoadDataInList(0, collect);
    EXPECT_EQ(loaded, doc.Contacts().Ids());
    loaded.clear();
    // An id that names no group loads nothing, rather than falling back to the whole book.
    doc.Directory().LoadDataInList(10999, collect);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(Directory, FindingItemsAgainAfterARebuild) {
    const auto lower = Add("mary o'brien");
    const auto other = Add("3M Service");
    const auto group = AddGroup("Family");
    CMemoryTree tree;
    doc.Directory().LoadTreeData(tree);
    auto sectionOf = [&](IDirectoryTree::Item item) {
        // The memory tree's items are node indexes; find the section holding the item.
        for (std::size_t i = 0; i < tree.ChildCount(IDirectoryTree::kRoot); ++i) {
            const auto section = tree.ChildAt(IDirectoryTree::kRoot, i);
            for (std::size_t j = 0; j < tree.ChildCount(section); ++j) {
                if (tree.ChildAt(section, j) == item) {
                    return tree.ItemData(section);
                }
            }
        }
        // No section has this number, so an item that is not found fails the comparisons below.
        return 999u;
    };
    // A lower-case name is found under its capital; a digit under Other.
    EXPECT_EQ(sectionOf(doc.Directory().GetHandleFromItemData(tree, lower)), 12u);  // M
    EXPECT_EQ(sectionOf(doc.Directory().GetHandleFromItemData(tree, other)), kOtherSection);
    EXPECT_EQ(doc.Directory().GetHandleFromItemData(tree, 9999), 0u);

    // What is selected again: the contact, the group, nothing for a section or a lost record.
    EXPECT_EQ(doc.Directory().ItemToReselect(tree, lower),
              doc.Directory().GetHandleFromItemData(tree, lower));
    EXPECT_EQ(tree.ItemData(doc.Directory().ItemToReselect(tree, group)), group);
    EXPECT_EQ(doc.Directory().ItemToReselect(tree, 3), 0u);
    EXPECT_EQ(doc.Directory().ItemToReselect(tree, 0), 0u);
    // The tree is not loaded again, so it still holds the group's item. ItemToReselect must
    // therefore look at the book as well and answer 0.
    doc.DeleteGroup(group);
    EXPECT_EQ(doc.Directory().ItemToReselect(tree, group), 0u);
}

TEST_F(Directory, GroupMemberListSkipsLostAndNamelessMembers) {
    settings.nActiveView = 1;  // email
    const auto withEmail = Add("Ann");
    doc.GetEntry(withEmail)->GetEmailArr() = {"ann@example.org"};
    const auto without = Add("Bob", {"555"});
    const auto nameless = Add("Nameless");
    // The name is emptied in the record itself, after the contact has been added under a proper
    // one.
    doc.GetEntry(nameless)->SetName("");
    const auto group = AddGroup("Club");
    // Four ids give two entries: 4242 has no record and one contact has no name. Bob stays in the
    // list without an email address, only marked as not servable, and the group's order is kept.
    doc.GetGroup(group)->arrMembers = {without, 4242, nameless, withEmail};
    const auto entries = doc.Directory().GroupMemberEntries(group);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, without);
    EXPECT_FALSE(entries[0].servable);
    EXPECT_EQ(entries[1].displayName, "Ann");
    EXPECT_TRUE(entries[1].servable);
    // The next id belongs to no group, which gives an empty list.
    EXPECT_TRUE(doc.Directory().GroupMemberEntries(group + 1).empty());
}

}  // namespace
}  // namespace orbly
