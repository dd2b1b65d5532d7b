/*
 * Checks the logic between a stored contact and the form and menus that present it. A contact is
 * turned into form fields with `FieldsOf`, edited as a copy with `WithField` and written back with
 * `StoreFields`; the first value of each list is the one on show. The menu tests build a menu as
 * plain data, look up items by command number, and turn such numbers back into a value's index.
 * Which item is the default depends on the settings, so a test changes those before it builds the
 * menu.
 */
#include "core/ContactForm.h"

#include <gtest/gtest.h>

#include "core/BookFixture.h"
#include "core/CommandIds.h"
#include "core/DirectoryMenus.h"

namespace orbly {
namespace {

// The item of a menu that sends `command`, at any depth; nullptr when none does.
const MenuModelItem* ItemFor(const MenuModel& menu, int command) {
    // Searches depth first, testing an item before its sub-menu, and returns the first match. The
    // pointer leads into the menu passed in, so it is valid only as long as that menu lives
    // unchanged.
    for (const MenuModelItem& item : menu) {
        if (item.command == command) {
            return &item;
        }
        if (const MenuModelItem* inner = ItemFor(item.submenu, command)) {
            return inner;
        }
    }
    return nullptr;
}

// The sub-menu entry that holds the item sending `command`.
const MenuModelItem* SubmenuWith(const MenuModel& menu, int command) {
    // Only top-level entries are returned, even when the command sits deeper. A plain item has an
    // empty sub-menu, for which `ItemFor` finds nothing, so it is passed over.
    for (const MenuModelItem& item : menu) {
        if (ItemFor(item.submenu, command) != nullptr) {
            return &item;
        }
    }
    return nullptr;
}

class ContactFormTest : public test::BookTest {
protected:
    // The form showing a contact as it loads it.
    FormFields Shown(std::uint32_t id) { return FieldsOf(doc, *doc.GetEntry(id)); }
};

TEST_F(ContactFormTest, OnlyChangingExistingValuesAsks) {
    const auto id = Add("Ann", {"111", "222"});
    const CData& ann = *doc.GetEntry(id);
    struct Case {
        const char* what;
        FormFields (*edit)(FormFields);
        bool asks;
    };
    // The two cases that give false put a value into a field that was empty. The others give true,
    // even the untouched form, so true alone does not mean that something was changed.
    const Case cases[] = {
        {"a fax where there was none",
         [](FormFields f) {
             f.fax = "999";
             return f;
         },
         false},
        {"notes where there were none",
         [](FormFields f) {
             f.notes = "n";
             return f;
         },
         false},
        {"a changed voice number",
         [](FormFields f) {
             f.voice = "333";
             return f;
         },
         true},
        {"nothing", [](FormFields f) { return f; }, true},
        {"the address hint",
         [](FormFields f) {
             f.address = AddressHint();
             return f;
         },
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangesExistingInformation(ann, c.edit(Shown(id))), c.asks) << c.what;
    }
}

TEST_F(ContactFormTest, TypingANewValueAndChoosingAnOldOneReorderTheList) {
    const auto id = Add("Ann", {"111", "222"});
    CData& ann = *doc.GetEntry(id);
    StoreFields(ann, ann.GetName().Bytes(), WithField(Shown(id), FieldType::Voice, "333"));
    EXPECT_EQ(ann.GetPhoneArr(), (CStringList{"333", "111", "222"}));
    // "222" is already in {333, 111, 222}, so it is moved to the front and not added again; the
    // others keep their order.
    StoreFields(ann, ann.GetName().Bytes(), WithField(Shown(id), FieldType::Voice, "222"));
    EXPECT_EQ(ann.GetPhoneArr(), (CStringList{"222", "333", "111"}));
    // Removing the shown value shows the next.
    StoreFields(ann, ann.GetName().Bytes(), WithField(Shown(id), FieldType::Voice, ""));
    // Storing an empty voice number dropped "222", the one on show, from {222, 333, 111}, which
    // leaves "333" in front.
    EXPECT_EQ(ann.GetPhone(), "333");
    // The hint is never stored.
    StoreFields(ann, ann.GetName().Bytes(),
                WithField(Shown(id), FieldType::Address, AddressHint()));
    EXPECT_TRUE(ann.GetAddressArr().empty());
}

TEST_F(ContactFormTest, AReorderedDisplayNameKeepsTheStoredName) {
    settings.nOrganizeBy = 2;  // last names
    const auto id = Add("Anna Berg", {"1"});
    const FormFields shown = Shown(id);
    // If the form showed the name as stored, the next check would pass without proving anything,
    // so the test stops here.
    ASSERT_NE(shown.name, "Anna Berg");
    // Text that still equals the displayed name gives back the stored one; otherwise merely
    // updating a contact would save the reordered form. Any other text is taken as typed.
    EXPECT_EQ(NameToStore(doc, *doc.GetEntry(id), shown.name), "Anna Berg");
    EXPECT_EQ(NameToStore(doc, *doc.GetEntry(id), "Anna Lind"), "Anna Lind");
    // Shown unchanged, nothing to update; a changed value can be stored.
    EXPECT_FALSE(IsUpdateCommandValid(doc, id, shown));
    EXPECT_TRUE(IsUpdateCommandValid(doc, id, WithField(shown, FieldType::Fax, "2")));
    // A section always can (it adds); a group never.
    EXPECT_TRUE(IsUpdateCommandValid(doc, 3, shown));
    EXPECT_FALSE(IsUpdateCommandValid(doc, AddGroup("G"), shown));
}

TEST_F(ContactFormTest, FileNamesLoseTheFirstOfEachForbiddenCharacter) {
    // The slash occurs twice: the one after "a" becomes a space, the one before "i" stays.
    EXPECT_EQ(FilterForFileName("a/b\\c?d*e<f>g|h/i"), "a b c d e f g h/i");
    EXPECT_EQ(FieldTypeFor(6), std::nullopt);
    EXPECT_EQ(AddAnotherTexts(FieldType::Url).caption, StringId::AddUrlCaption);
}

TEST_F(ContactFormTest, MenusForOneAndThreeVoiceNumbers) {
    const auto one = Add("One", {"111"});
    const auto three = Add("Three & Co", {"1", "2", "3"});
    // Starts at a value that is neither expected result, so the 0 checked below proves that the
    // call wrote to it.
    std::uint32_t addTo = 99;
    MenuModel menu = BuildContactMenu(doc, one, addTo);
    ASSERT_NE(ItemFor(menu, cmd::ID_DIAL), nullptr);
    EXPECT_EQ(ItemFor(menu, cmd::ID_DIAL)->text, "&Call One");
    EXPECT_TRUE(ItemFor(menu, cmd::ID_DIAL)->isDefault);  // mode 0: calling is the double click
    // No groups: one disabled item, and nothing to add to.
    const MenuModelItem* addToMenu = SubmenuWith(menu, kNoGroupsCommand);
    ASSERT_NE(addToMenu, nullptr);
    EXPECT_EQ(addToMenu->submenu.size(), 1u);
    EXPECT_EQ(addToMenu->submenu[0].text, "No groups found");
    EXPECT_FALSE(addToMenu->submenu[0].enabled);
    EXPECT_EQ(addTo, 0u);

    const auto group = AddGroup("Friends");
    settings.nActiveView = 2;
    menu = BuildContactMenu(doc, three, addTo);
    // Three numbers: a sub-menu of them, the first the default.
    const MenuModelItem* calls = SubmenuWith(menu, 1034);
    ASSERT_NE(calls, nullptr);
    // A single & marks the access key in a menu text, so one that belongs to the name is doubled.
    EXPECT_EQ(calls->text, "&Call Three && Co");
    ASSERT_EQ(calls->submenu.size(), 3u);
    // Commands count up from the base 1034, so the third number has 1034 + 2 = 1036.
    EXPECT_EQ(calls->submenu[2].command, 1036);
    EXPECT_TRUE(calls->submenu[0].isDefault);
    EXPECT_TRUE(ItemFor(menu, cmd::ID_VISIT_WEBSITE)->isDefault);  // mode 2: the web page
    EXPECT_FALSE(calls->isDefault);
    EXPECT_EQ(SubmenuWith(menu, static_cast<int>(group))->text, "&Add Three && Co to");
    EXPECT_EQ(addTo, three);

    // 60 values: the menu holds the first 50, inside the kind's own range.
    CStringList many;
    for (int i = 0; i < 60; ++i) {
        many.push_back(std::to_string(i));
    }
    MenuModel big;
    PrepareContactEntryMenu(big, "x", many, cmd::ID_DIAL, 1034);
    EXPECT_EQ(big[0].submenu.size(), 50u);
    // The 50th value has 1034 + 49 = 1083, and `RouteValueCommand` turns that back into index 49.
    // The next number, 1084, routes to nothing, so a longer menu would hold items that do nothing.
    EXPECT_EQ(big[0].submenu.back().command, 1083);
    EXPECT_EQ(RouteValueCommand(1083)->index, 49u);
    EXPECT_EQ(RouteValueCommand(1084), std::nullopt);
    EXPECT_EQ(RouteValueCommand(1184)->assistant, Assistant::Web);
}

TEST_F(ContactFormTest, MemberListMenusFollowTheSelection) {
    const auto ann = Add("Ann", {"1"});
    const auto group = AddGroup("G");
    // The two numbers are the selected members and all members. One of 3 gives commands for that
    // contact, 2 of 3 deletes the selected ones from the group, and with 3 of 3 the same command
    // is labelled as deleting the group itself.
    const MenuModel one = BuildGroupWindowMenu(doc, 1, 3, ann);
    EXPECT_EQ(ItemFor(one, kGotoMemberCommand)->text, "&Goto Ann");
    EXPECT_TRUE(ItemFor(one, kGotoMemberCommand)->isDefault);
    EXPECT_EQ(ItemFor(one, 1034)->text, "&Call Ann");  // even one number is chosen by index
    // The menu is a temporary and `ItemFor` points into it, so the text has to be read within the
    // same expression.
    EXPECT_EQ(ItemFor(BuildGroupWindowMenu(doc, 2, 3, 0), cmd::ID_DELETE_CONTACT)->text,
              "Delete selected contacts from this group");
    EXPECT_EQ(ItemFor(BuildGroupWindowMenu(doc, 3, 3, 0), cmd::ID_DELETE_CONTACT)->text,
              "Delete this group");
    EXPECT_EQ(ItemFor(BuildGroupMenu(doc, group), cmd::ID_EDIT_GROUPS)->text, "&Edit G");
    EXPECT_EQ(DirectoryDoubleClick(settings, group), cmd::ID_EDIT_GROUPS);
    settings.nGroupDoubleClick = 1;
    EXPECT_EQ(DirectoryDoubleClick(settings, group), cmd::ID_SEND_MAIL);
    settings.nActiveView = 2;
    EXPECT_EQ(DirectoryDoubleClick(settings, ann), cmd::ID_VISIT_WEBSITE);
    // 4 is a letter section, not a contact or group, so a double click on it has no command.
    EXPECT_EQ(DirectoryDoubleClick(settings, 4), std::nullopt);
}

}  // namespace
}  // namespace orbly
