// The changes to the set of contacts and groups: add, delete, group and ungroup.
#include <algorithm>

#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"
#include "platform/TextEncoding.h"

namespace orbly {

// The sound setting is tested here, so callers need not look at it; EditGroups and CreateNewGroup
// silence whatever goes through here by setting bSoundsOff for a while.
void COBDoc::PlayEventSound(EventSound sound) {
    if (!m_settings.bSoundsOff) {
        m_ui.PlaySound(GetSoundFileName(sound));
    }
}

// Walks the whole table comparing stored bytes and returns identifiers in walk order, so the
// result holds no references into the table.
std::vector<std::uint32_t> COBDoc::ContactsNamedNoCase(const StoredText& name) const {
    std::vector<std::uint32_t> ids;
    m_mapContacts.Walk([&](std::uint32_t id, const CData& stored) {
        if (EqualsNoCase(stored.GetName().Bytes(), name.Bytes())) {
            ids.push_back(id);
        }
    });
    return ids;
}

std::uint32_t COBDoc::AddEntry(CData&& contact, bool playSound) {
    const auto sameName = ContactsNamedNoCase(contact.GetName());
    return AddEntryAsking(std::move(contact), playSound, sameName);
}

// Asks about each contact in sameName in turn, and the first refusal ends it: with two namesakes,
// yes then no returns 0 and adds nothing. 0 is also the result when no identifier is free. The
// contact is moved from only at SetAt, so on 0 the caller's object is unchanged.
std::uint32_t COBDoc::AddEntryAsking(CData&& contact, bool playSound,
                                     const std::vector<std::uint32_t>& sameName) {
    for (const std::uint32_t id : sameName) {
        if (const CData* stored = GetEntry(id);
            stored != nullptr && !m_ui.AskEntryExists(*stored)) {
            return 0;
        }
    }
    const auto id = GetUniqueID(RecordKind::Contact);
    if (!id) {
        m_ui.MessageBox(std::string(LoadString(StringId::NoFreeContactId)), MsgIcon::Error,
                        MsgButtons::Ok);
        return 0;
    }
    m_mapContacts.SetAt(*id, std::move(contact));
    if (playSound) {
        PlayEventSound(EventSound::Added);
    }
    SetModifiedFlag();
    return *id;
}

bool COBDoc::DeleteEntry(std::uint32_t id) {
    const CData* contact = GetEntry(id);
    if (contact == nullptr) {
        return false;
    }
    // The name is copied because RemoveEntry drops the contact it comes from, and the status
    // message still needs it.
    const std::string name = contact->GetName().Utf8();
    if (m_ui.MessageBox(FormatString(StringId::ConfirmDelete, {name}), MsgIcon::Question,
                        MsgButtons::YesNo) != MsgResult::Yes) {
        return false;
    }
    RemoveEntry(id);
    m_ui.ShowStatusMessage(FormatString(StringId::DeletedFromBook, {name}), false);
    return true;
}

// Asks nothing and shows nothing; DeleteEntry does both. An unknown identifier leaves the groups
// and the modified flag alone.
void COBDoc::RemoveEntry(std::uint32_t id) {
    if (!m_mapContacts.RemoveKey(id)) {
        return;
    }
    // Every membership goes, even where a group listed the contact twice.
    m_mapGroups.Walk([id](std::uint32_t, CGroup& group) { std::erase(group.arrMembers, id); });
    SetModifiedFlag();
}

// Nothing is returned both for a name already taken and for no free identifier; only the second
// shows a message.
std::optional<std::uint32_t> COBDoc::AddGroup(const std::string& name) {
    bool exists = false;
    m_mapGroups.Walk([&](std::uint32_t, const CGroup& group) { exists |= group.strName == name; });
    if (exists) {
        return std::nullopt;
    }
    const auto id = GetUniqueID(RecordKind::Group);
    if (!id) {
        m_ui.MessageBox(std::string(LoadString(StringId::NoFreeGroupId)), MsgIcon::Error,
                        MsgButtons::Ok);
        return std::nullopt;
    }
    CGroup group;
    // The identifier is kept both in the group and as its table key, so the two must be the same.
    group.nID = *id;
    group.strName = name;
    m_mapGroups.SetAt(*id, std::move(group));
    m_ui.ShowStatusMessage(FormatString(StringId::CreatedGroup, {name}), false);
    SetModifiedFlag();
    return id;
}

void COBDoc::DeleteGroup(std::uint32_t id) {
    const CGroup* group = GetGroup(id);
    if (group == nullptr) {
        return;
    }
    // Shown before RemoveKey because the name is read from the group that the call removes.
    m_ui.ShowStatusMessage(FormatString(StringId::DeletedFromBook, {group->strName.Utf8()}), false);
    m_mapGroups.RemoveKey(id);
    SetModifiedFlag();
}

bool COBDoc::AddToGroup(std::uint32_t contactId, std::uint32_t groupId, bool tellIfMember,
                        bool confirm) {
    const CData* contact = GetEntry(contactId);
    CGroup* group = GetGroup(groupId);
    if (contact == nullptr || group == nullptr) {
        return false;
    }
    // Membership is checked before the confirmation, so the user is not asked about an addition
    // that would change nothing. It also keeps this method from listing a contact twice.
    if (std::find(group->arrMembers.begin(), group->arrMembers.end(), contactId) !=
        group->arrMembers.end()) {
        if (tellIfMember) {
            m_ui.MessageBox(FormatString(StringId::AlreadyInGroup,
                                         {contact->GetName().Utf8(), group->strName.Utf8()}),
                            MsgIcon::Information, MsgButtons::Ok);
        }
        return false;
    }
    if (confirm && !m_ui.ConfirmDragToGroup(contact->GetName().Utf8(), group->strName.Utf8())) {
        return false;
    }
    group->arrMembers.push_back(contactId);
    m_ui.ShowStatusMessage(
        FormatString(StringId::AddedIntoGroup, {contact->GetName().Utf8(), group->strName.Utf8()}),
        false);
    SetModifiedFlag();
    PlayEventSound(EventSound::Group);
    return true;
}

// Any event sound played while the editor runs is silenced. Afterwards the earlier value is put
// back rather than 0, so a user who had sounds off keeps them off.
bool COBDoc::EditGroups(IGroupEditor& editor, std::uint32_t group) {
    const int soundsOff = m_settings.bSoundsOff;
    m_settings.bSoundsOff = 1;
    const bool changed = editor.Run(*this, group, std::nullopt);
    m_settings.bSoundsOff = soundsOff;
    if (changed) {
        SetModifiedFlag();
    }
    return changed;
}

bool COBDoc::CreateNewGroup(IGroupEditor& editor, std::uint32_t member) {
    const int soundsOff = m_settings.bSoundsOff;
    m_settings.bSoundsOff = 1;
    // Group 0 with a given member sets this run apart from EditGroups, which passes a group and no
    // member.
    const bool changed = editor.Run(*this, 0, member);
    m_settings.bSoundsOff = soundsOff;
    if (changed) {
        SetModifiedFlag();
    }
    return changed;
}

std::size_t COBDoc::RemoveMembers(std::uint32_t groupId,
                                  const std::vector<std::uint32_t>& members) {
    CGroup* group = GetGroup(groupId);
    if (group == nullptr) {
        return 0;
    }
    const std::size_t before = group->arrMembers.size();
    // Every occurrence goes, so the count is taken from the sizes: members 5, 7, 5, 9 with 5 to
    // remove leave 7, 9 and give 2.
    std::erase_if(group->arrMembers, [&](std::uint32_t member) {
        return std::find(members.begin(), members.end(), member) != members.end();
    });
    const std::size_t removed = before - group->arrMembers.size();
    SetModifiedFlag();
    m_ui.ShowStatusMessage(
        FormatString(StringId::DeletedMembers, {std::to_string(removed), group->strName.Utf8()}),
        false);
    return removed;
}

}  // namespace orbly
