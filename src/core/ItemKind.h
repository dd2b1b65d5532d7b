// What a directory item's datum, a view hint or a selection names, told by its range: the letter
// sections A-Z (0-25), " Other" (26), a contact (101-9999), the value just above the contacts that
// stands for "the groups" (10000), a group (10001-20000), or nothing.
#pragma once

#include <cstdint>

namespace orbly {

inline constexpr std::uint32_t kFirstContactId = 101;
inline constexpr std::uint32_t kLastContactId = 9999;
inline constexpr std::uint32_t kGroupsTop = 10000;
inline constexpr std::uint32_t kFirstGroupId = 10001;
inline constexpr std::uint32_t kLastGroupId = 20000;
inline constexpr std::uint32_t kOtherSection = 26;

enum class ItemKind { LetterSection, OtherSection, Contact, GroupsTop, Group, Nothing };

constexpr ItemKind KindOfItem(std::uint32_t datum) {
    if (datum < kOtherSection) {
        return ItemKind::LetterSection;
    }
    if (datum == kOtherSection) {
        return ItemKind::OtherSection;
    }
    if (datum >= kFirstContactId && datum <= kLastContactId) {
        return ItemKind::Contact;
    }
    if (datum == kGroupsTop) {
        return ItemKind::GroupsTop;
    }
    if (datum >= kFirstGroupId && datum <= kLastGroupId) {
        return ItemKind::Group;
    }
    return ItemKind::Nothing;
}

constexpr bool IsContactId(std::uint32_t id) {
    return KindOfItem(id) == ItemKind::Contact;
}
constexpr bool IsGroupId(std::uint32_t id) {
    return KindOfItem(id) == ItemKind::Group;
}
// A letter section, " Other", or a value that names nothing below the contacts: where Update
// adds instead and the directory removes nothing.
constexpr bool IsSectionOrNothing(std::uint32_t datum) {
    return datum < kFirstContactId;
}
// A group, or the groups as a whole: what the mail and print commands treat as a group
// selection.
constexpr bool IsGroupSide(std::uint32_t datum) {
    return datum >= kGroupsTop;
}

}  // namespace orbly
