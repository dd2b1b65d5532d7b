/*
 * Builds the directory's context menus as plain lists of items, read from the book at the moment
 * of the call. The contact menu and the member list's menu go through the assistants in kMenuOrder
 * and hand each one's values to a shared helper, which chooses between a plain entry and a
 * sub-menu. Default items are marked by position, so the order in which items are appended is part
 * of the logic. The double-click function reads the same settings that choose the default items of
 * the contact and group menus, and the two have to be changed together.
 */
#include "core/DirectoryMenus.h"

#include <algorithm>
#include <iterator>

#include "core/CommandIds.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "platform/TextEncoding.h"

namespace orbly {
namespace {

// Escapes the name itself, so callers pass it raw; a name escaped beforehand would show a doubled
// '&'.
std::string Text(StringId id, const std::string& name) {
    return FormatString(id, {EscapeMnemonics(name)});
}

MenuModelItem Item(std::string text, int command) {
    MenuModelItem item;
    item.text = std::move(text);
    item.command = command;
    return item;
}

// A default item has command 0, no text and no sub-menu, which is the combination IsSeparator()
// tests for.
MenuModelItem Separator() {
    return {};
}

// A position past the end marks nothing, so the menu is then left without a default.
void SetDefault(MenuModel& menu, std::size_t position) {
    if (position < menu.size()) {
        menu[position].isDefault = true;
    }
}

}  // namespace

// Works byte by byte, which suits UTF-8 because '&' does not occur inside a multi-byte character.
// "R&D" becomes "R&&D".
std::string EscapeMnemonics(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '&') {
            out += '&';
        }
    }
    return out;
}

void PrepareContactEntryMenu(MenuModel& menu, const std::string& text, const CStringList& values,
                             int command, int firstValueCommand) {
    // An empty list also ends here, so below this point there are at least two values and the
    // sub-menu has a front item.
    if (values.size() < 2) {
        menu.push_back(Item(text, command));
        return;
    }
    MenuModelItem sub = Item(text, 0);
    // The limit keeps the commands below firstValueCommand + kValuesPerKind; values beyond it get
    // no item.
    const std::size_t shown = std::min<std::size_t>(values.size(), kValuesPerKind);
    for (std::size_t i = 0; i < shown; ++i) {
        // A value is shown on one line.
        std::string value = EscapeMnemonics(values[i].Utf8());
        for (char& c : value) {
            if (c == '\r' || c == '\n') {
                c = ' ';
            }
        }
        // The offset is the value's index in `values`, so the third value sends firstValueCommand
        // + 2. Reordering or skipping values here would make the command point at another value.
        sub.submenu.push_back(Item(value, firstValueCommand + static_cast<int>(i)));
    }
    sub.submenu.front().isDefault = true;
    menu.push_back(std::move(sub));
}

// Clears `addToContact` before the lookup, so a missing contact leaves 0 there and not the
// identifier of an earlier menu.
MenuModel BuildContactMenu(const COBDoc& doc, std::uint32_t id, std::uint32_t& addToContact) {
    addToContact = 0;
    const CData* contact = doc.GetEntry(id);
    if (contact == nullptr) {
        return {};
    }
    const std::string name = contact->GetName().Utf8();
    MenuModel menu;
    // Each pass appends exactly one item, plain or with a sub-menu, so an assistant's index in
    // kMenuOrder is also its position in the menu. The default item below relies on that, so
    // nothing may be inserted ahead of these entries.
    for (const Assistant assistant : kMenuOrder) {
        const AssistantInfo& info = InfoFor(assistant);
        PrepareContactEntryMenu(menu, Text(info.menuText, name), contact->Values(info.field),
                                info.command, info.firstValueCommand);
    }
    menu.push_back(
        Item(std::string(LoadString(StringId::MenuRemoveContact)), cmd::ID_DELETE_CONTACT));
    menu.push_back(Separator());
    menu.push_back(Item(Text(StringId::MenuAddToNewGroup, name), cmd::ID_NEW_GROUP));
    MenuModelItem addTo = Item(Text(StringId::MenuAddTo, name), 0);
    // The group's identifier itself is the command. It says nothing about the contact, which is
    // why the caller gets that separately in `addToContact`.
    doc.Groups().Walk([&](std::uint32_t groupId, const CGroup& group) {
        addTo.submenu.push_back(
            Item(EscapeMnemonics(group.strName.Utf8()), static_cast<int>(groupId)));
    });
    // Without groups a disabled line fills the sub-menu and `addToContact` stays 0.
    if (addTo.submenu.empty()) {
        MenuModelItem none =
            Item(std::string(LoadString(StringId::MenuNoGroups)), kNoGroupsCommand);
        none.enabled = false;
        addTo.submenu.push_back(std::move(none));
    } else {
        addToContact = id;
    }
    menu.push_back(std::move(addTo));
    menu.push_back(Separator());
    menu.push_back(Item(Text(StringId::MenuPrint, name), cmd::ID_PRINT_CARD));
    menu.push_back(Item(Text(StringId::MenuExport, name), cmd::ID_EXPORT_CONTEXT));
    menu.push_back(Item(Text(StringId::MenuShowQrCode, name), cmd::ID_SHOW_QR_CODE));

    // The default item is the double-click action of the active mode.
    const Assistant active = AssistantForMode(doc.Settings().nActiveView);
    // The distance from the start of kMenuOrder is the menu position: Assistant::Letters is third
    // there and gives 2.
    SetDefault(menu, static_cast<std::size_t>(
                         std::find(std::begin(kMenuOrder), std::end(kMenuOrder), active) -
                         std::begin(kMenuOrder)));
    return menu;
}

// An unknown group gives an empty menu. The first two items must stay in this order, because their
// positions 0 and 1 are matched to nGroupDoubleClick below.
MenuModel BuildGroupMenu(const COBDoc& doc, std::uint32_t id) {
    const CGroup* group = doc.GetGroup(id);
    if (group == nullptr) {
        return {};
    }
    const std::string name = group->strName.Utf8();
    MenuModel menu;
    menu.push_back(
        Item(FormatString(StringId::MenuEditGroup, {EscapeMnemonics(name)}), cmd::ID_EDIT_GROUPS));
    menu.push_back(Item(Text(StringId::MenuEmailGroup, name), cmd::ID_SEND_MAIL));
    menu.push_back(Item(Text(StringId::MenuDeleteGroup, name), cmd::ID_DELETE_CONTACT));
    menu.push_back(Separator());
    menu.push_back(Item(Text(StringId::MenuPrint, name), cmd::ID_FILE_PRINT));
    menu.push_back(Item(Text(StringId::MenuExport, name), cmd::ID_EXPORT_CONTEXT));
    // Other values of nGroupDoubleClick leave the menu without a default, just as
    // DirectoryDoubleClick then returns nothing.
    if (doc.Settings().nGroupDoubleClick == 0) {
        SetDefault(menu, 0);
    } else if (doc.Settings().nGroupDoubleClick == 1) {
        SetDefault(menu, 1);
    }
    return menu;
}

MenuModel BuildGroupWindowMenu(const COBDoc& doc, std::size_t selected, std::size_t total,
                               std::uint32_t member) {
    MenuModel menu;
    // `member` is looked up only when exactly one is selected. If that contact is not found, the
    // choice falls through to the branches below: with several members in the group the menu is
    // for the selection, with one it is for the whole group.
    const CData* contact = selected == 1 ? doc.GetEntry(member) : nullptr;
    if (contact != nullptr) {
        const std::string name = contact->GetName().Utf8();
        // The plain command is the first value command: even one value is chosen by index.
        for (const Assistant assistant : kMenuOrder) {
            const AssistantInfo& info = InfoFor(assistant);
            PrepareContactEntryMenu(menu, Text(info.menuText, name), contact->Values(info.field),
                                    info.firstValueCommand, info.firstValueCommand);
        }
        menu.push_back(Item(Text(StringId::MenuRemoveFromGroup, name), cmd::ID_DELETE_CONTACT));
        menu.push_back(Item(Text(StringId::MenuGotoMember, name), kGotoMemberCommand));
        // Positions 0 to 3 are the four assistants and 4 is the removal, so 5 is the "Goto" item.
        // A change in the length of kMenuOrder has to be followed here.
        SetDefault(menu, 5);
    } else if (selected > 0 && selected < total) {
        menu.push_back(Item(std::string(LoadString(StringId::MenuDeleteSelectedMembers)),
                            cmd::ID_DELETE_CONTACT));
        menu.push_back(
            Item(std::string(LoadString(StringId::MenuEmailSelectedMembers)), cmd::ID_SEND_MAIL));
    } else {
        // Reached with nothing selected and also with all members selected, so selecting everyone
        // offers the commands for the group itself.
        menu.push_back(
            Item(std::string(LoadString(StringId::MenuDeleteThisGroup)), cmd::ID_DELETE_CONTACT));
        menu.push_back(
            Item(std::string(LoadString(StringId::MenuEmailWholeGroup)), cmd::ID_SEND_MAIL));
    }
    return menu;
}

// A contact gives the assistant's plain command even when it has several values and its menu entry
// is a sub-menu. Nothing is returned for data that is neither a contact nor a group, or for a
// group when the setting is neither 0 nor 1.
std::optional<int> DirectoryDoubleClick(const CSettings& settings, std::uint32_t itemData) {
    if (IsContactId(itemData)) {
        return InfoFor(AssistantForMode(settings.nActiveView)).command;
    }
    if (IsGroupId(itemData)) {
        if (settings.nGroupDoubleClick == 0) {
            return cmd::ID_EDIT_GROUPS;
        }
        if (settings.nGroupDoubleClick == 1) {
            return cmd::ID_SEND_MAIL;
        }
    }
    return std::nullopt;
}

}  // namespace orbly
