/*
 * Holds the address book: contacts and groups in two identifier tables, the operations that change
 * them, and the reading and writing of its file. Changes go through the tables and set the
 * modified flag, which SaveModified consults before a book is replaced. Opening and saving take a
 * file lock, run Serialize over an archive, and adopt the path, lock and disk identity only on
 * success. The prefix and postfix lists live in the settings but are saved in the book, so they
 * are cleared and loaded together with it.
 */
#include "core/OBDoc.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/Archive.h"
#include "core/CommandIds.h"
#include "core/FileErrorMessage.h"
#include "core/ProgramFiles.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"
#include "platform/TextEncoding.h"

namespace orbly {
namespace {

// The C library generator the book's identifiers were always drawn with: values 0 to 32767,
// so identifiers stay in the ranges existing books use.
class CRandom {
public:
    explicit CRandom(std::uint32_t seed) : m_state(seed) {}
    std::uint32_t Next() {
        // The multiplication is meant to wrap modulo 2^32, which unsigned arithmetic guarantees.
        // From seed 0 the state becomes 2531011, whose upper half is 38, so the first contact
        // identifier tried is 101 + 38 % 9899 = 139.
        m_state = m_state * 214013u + 2531011u;
        return (m_state >> 16) & 0x7FFF;
    }
    std::uint32_t State() const { return m_state; }

private:
    std::uint32_t m_state;
};

// Draws before a nearly full table is searched in order instead.
constexpr int kMaxDraws = 1 << 20;

}  // namespace

COBDoc::COBDoc(CSettings& settings, IDocumentUi& ui) : m_settings(settings), m_ui(ui) {}

// Draws identifiers from a generator seeded with the current second until one is free. Calls
// within the same second would repeat the same sequence and meet everything just added, so
// `resume` remembers how far the last call got. That shortcut holds only while the table's stamp
// is unchanged: with no removal, every identifier skipped earlier is still taken, and the result
// equals that of a full run from the seed.
template <class T>
std::optional<std::uint32_t> COBDoc::DrawFreeId(const CIdTable<T>& table, std::uint32_t first,
                                                std::uint32_t span, DrawResume& resume) const {
    // Fewer records than the range holds means a free identifier exists; only a table at least
    // that full needs counting (it may hold identifiers from outside the range).
    if (table.Count() >= span) {
        std::size_t used = 0;
        // Counts only identifiers inside the range, so strays from outside it do not make the
        // range look full.
        table.Walk([&](std::uint32_t id, const T&) { used += (id >= first && id < first + span); });
        if (used >= span) {
            return std::nullopt;
        }
    }
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    const bool resuming = resume.valid && resume.seed == seed && resume.tableStamp == table.Stamp();
    CRandom random(resuming ? resume.state : seed);
    // The state before each draw is what gets saved, not the state after it. If the caller stores
    // the identifier, the next call draws it again, finds it taken and moves on; if the caller
    // does not, the same identifier is offered again.
    std::uint32_t before = random.State();
    // The generator gives 32768 different values and the largest span is 10000, so every
    // identifier in the range can be drawn.
    std::uint32_t id = first + random.Next() % span;
    for (int draws = 1; table.Contains(id); ++draws) {
        if (draws == kMaxDraws) {
            // This search needs no upper bound: the count at the top has already shown that a free
            // identifier exists in the range.
            for (id = first; table.Contains(id); ++id) {
            }
            resume.valid = false;
            return id;
        }
        before = random.State();
        id = first + random.Next() % span;
    }
    resume = {seed, table.Stamp(), before, true};
    return id;
}

// Contacts have 9899 identifiers (101 to 9999) and groups 10000 (10001 to 20000). Each kind keeps
// its own resume state, because the state is tied to one table's stamp.
std::optional<std::uint32_t> COBDoc::GetUniqueID(RecordKind kind) const {
    if (kind == RecordKind::Contact) {
        return DrawFreeId(m_mapContacts, kFirstContactId, kLastContactId - kFirstContactId + 1,
                          m_contactDraw);
    }
    return DrawFreeId(m_mapGroups, kFirstGroupId, kLastGroupId - kFirstGroupId + 1, m_groupDraw);
}

// --- changes to the book ---

void COBDoc::PlayEventSound(EventSound sound) {
    if (!m_settings.bSoundsOff) {
        m_ui.PlaySound(GetSoundFileName(sound));
    }
}

// Gives identifiers rather than pointers, in walk order, so the list can outlive changes to the
// table; AddEntryAsking looks each one up again.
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
    // The matches are collected while the contact still has its name, before it is moved on.
    const auto sameName = ContactsNamedNoCase(contact.GetName());
    return AddEntryAsking(std::move(contact), playSound, sameName);
}

// Asks about each contact in sameName, and the first refusal ends the attempt. The result is 0
// when the user refuses or no identifier is free; 0 is outside the contact range, so it cannot be
// mistaken for a new entry.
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
    // A copy, because the record is gone by the time the status message names it.
    const std::string name = contact->GetName().Utf8();
    if (m_ui.MessageBox(FormatString(StringId::ConfirmDelete, {name}), MsgIcon::Question,
                        MsgButtons::YesNo) != MsgResult::Yes) {
        return false;
    }
    RemoveEntry(id);
    m_ui.ShowStatusMessage(FormatString(StringId::DeletedFromBook, {name}), false);
    return true;
}

// Removes without asking; DeleteEntry puts the question first and merging calls this directly. An
// unknown identifier leaves the groups and the modified flag alone.
void COBDoc::RemoveEntry(std::uint32_t id) {
    if (!m_mapContacts.RemoveKey(id)) {
        return;
    }
    // Every membership goes, even where a group listed the contact twice.
    m_mapGroups.Walk([id](std::uint32_t, CGroup& group) { std::erase(group.arrMembers, id); });
    SetModifiedFlag();
}

// An empty result has two causes: the name is taken, which is left to the caller to report, or no
// identifier is free, which is shown here. Names are compared with == and not with EqualsNoCase as
// for contacts.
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
    // The group carries its identifier itself as well as being stored under it: Serialize writes
    // no separate identifier for groups and reads it back from nID.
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
    // The message has to be made before RemoveKey, since `group` points into the table.
    m_ui.ShowStatusMessage(FormatString(StringId::DeletedFromBook, {group->strName.Utf8()}), false);
    m_mapGroups.RemoveKey(id);
    SetModifiedFlag();
}

// True only when the contact was really added. An unknown contact or group, an existing membership
// and a refused confirmation all give false and leave the book unchanged; only the existing
// membership can produce a message, when tellIfMember is set. Checking membership before
// confirming avoids asking about an addition that cannot happen.
bool COBDoc::AddToGroup(std::uint32_t contactId, std::uint32_t groupId, bool tellIfMember,
                        bool confirm) {
    const CData* contact = GetEntry(contactId);
    CGroup* group = GetGroup(groupId);
    if (contact == nullptr || group == nullptr) {
        return false;
    }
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

bool COBDoc::EditGroups(IGroupEditor& editor, std::uint32_t group) {
    const int soundsOff = m_settings.bSoundsOff;
    // PlayEventSound reads this setting, so additions the editor makes through this book stay
    // silent. The earlier value is put back afterwards, which keeps sounds off for a user who had
    // them off.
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
    // Group 0 lies outside the group range and so names no existing group; `member` is the contact
    // handed to the editor with it.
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
    std::erase_if(group->arrMembers, [&](std::uint32_t member) {
        return std::find(members.begin(), members.end(), member) != members.end();
    });
    // Counts list entries, not contacts: a contact listed twice in the group adds 2.
    const std::size_t removed = before - group->arrMembers.size();
    SetModifiedFlag();
    m_ui.ShowStatusMessage(
        FormatString(StringId::DeletedMembers, {std::to_string(removed), group->strName.Utf8()}),
        false);
    return removed;
}

// --- file ---

void COBDoc::SerializePrefixPostfixArrays(CArchive& ar) {
    // Postfixes come before prefixes in the file, and swapping them would exchange the two lists
    // of existing books. Reading appends, so the lists must be empty beforehand; OnOpenDocument
    // sees to that with DeleteContents.
    for (auto* list : {&m_settings.arrPostfixes, &m_settings.arrPrefixes}) {
        if (ar.IsStoring()) {
            ar.WriteCount(list->size());
            for (const auto& word : *list) {
                ar.WriteString(word);
            }
        } else {
            for (std::size_t n = ar.ReadCount(); n > 0; --n) {
                list->push_back(ar.ReadString());
            }
        }
    }
}

// Refuses a count above what the identifier range can hold, 9899 contacts or 10000 groups, before
// any record is read.
std::size_t ReadRecordCount(CArchive& ar, RecordKind kind) {
    const std::size_t count = ar.ReadCount();
    const std::size_t most = kind == RecordKind::Contact ? kLastContactId - kFirstContactId + 1
                                                         : kLastGroupId - kFirstGroupId + 1;
    if (count > most) {
        throw CArchiveException(CArchiveException::Cause::BadRecord);
    }
    return count;
}

std::uint32_t CheckedRecordId(std::uint32_t id, RecordKind kind) {
    if (kind == RecordKind::Contact ? !IsContactId(id) : !IsGroupId(id)) {
        throw CArchiveException(CArchiveException::Cause::BadRecord);
    }
    return id;
}

// The file holds the signature, the contact count, each contact's identifier and record, the
// postfixes and prefixes, then the group count and the groups. Both branches must keep the same
// order, since each read relies on where the previous one stopped.
void COBDoc::Serialize(CArchive& ar) {
    const std::string signature(LoadString(StringId::Signature));
    if (ar.IsStoring()) {
        ar.WriteString(signature);
        ar.WriteCount(m_mapContacts.Count());
        // Records are written in walk order, newest first within a bucket, and loading puts each
        // one at the front. A load therefore reverses each bucket: 101 and 102 share bucket 6, and
        // if 102 is written first, 101 comes first in the walk after loading.
        m_mapContacts.Walk([&](std::uint32_t id, CData& contact) {
            ar.WriteUInt(id);
            contact.Serialize(ar);
        });
        SerializePrefixPostfixArrays(ar);
        ar.WriteCount(m_mapGroups.Count());
        m_mapGroups.Walk([&](std::uint32_t, CGroup& group) { group.Serialize(ar); });
        return;
    }

    m_bSignatureRejected = false;
    if (ar.ReadString() != signature) {
        // A wrong signature is reported by flag and not by exception, because the user has already
        // been told here; OnOpenDocument checks the flag and shows no second message.
        m_bSignatureRejected = true;
        m_ui.MessageBox(std::string(LoadString(StringId::InvalidDataFile)), MsgIcon::Error,
                        MsgButtons::Ok);
        return;
    }
    // Identifiers outside their ranges, or more records than a book can hold, are damage like
    // any other: everything else in the program relies on telling records apart by range.
    for (std::size_t n = ReadRecordCount(ar, RecordKind::Contact); n > 0; --n) {
        const std::uint32_t id = CheckedRecordId(ar.ReadUInt(), RecordKind::Contact);
        CData contact;
        contact.Serialize(ar);
        // A contact without a name is dropped, but only after its whole record was read, so the
        // archive stands at the next one. An identifier that occurs twice keeps the later record.
        if (!contact.GetName().empty()) {
            m_mapContacts.SetAt(id, std::move(contact));
        }
    }
    SerializePrefixPostfixArrays(ar);
    for (std::size_t n = ReadRecordCount(ar, RecordKind::Group); n > 0; --n) {
        CGroup group;
        group.Serialize(ar);
        const std::uint32_t id = CheckedRecordId(group.nID, RecordKind::Group);
        m_mapGroups.SetAt(id, std::move(group));
    }
}

void COBDoc::DeleteContents() {
    m_mapContacts.RemoveAll();
    m_mapGroups.RemoveAll();
    m_settings.arrPrefixes.clear();
    m_settings.arrPostfixes.clear();
}

// The state of a new book, also used when a load fails part-way. Clearing the path makes the next
// save ask for one, and resetting the lock gives up the old file. The history is reset last, when
// the book is already empty.
void COBDoc::BecomeEmptyUntitled() {
    DeleteContents();
    m_strPathName.clear();
    m_lock.reset();
    m_diskIdentity.reset();
    SetModifiedFlag(false);
    m_history.Reset(*this);
}

void COBDoc::ReportFileError(const platform::FileError& error) {
    m_ui.MessageBox(FileErrorMessage(error), MsgIcon::Error, MsgButtons::Ok);
}

bool COBDoc::OnNewDocument() {
    BecomeEmptyUntitled();
    return true;
}

// Fills `lock` only when a new lock was taken; it stays empty when locking is off or this document
// already holds the lock for the path, so callers replace m_lock only if it is set. Of the
// outcomes, only HeldElsewhere stops the caller. The new lock stays with the caller until its work
// succeeds, so the document's current one is not given up early.
bool COBDoc::LockForThisDocument(const std::string& path,
                                 std::optional<platform::CFileLock>& lock) {
    if (!m_holdLock || (m_lock && m_lock->Path() == platform::CFileLock::LockPathFor(path))) {
        return true;
    }
    platform::CFileLock::Outcome outcome{};
    lock = platform::CFileLock::Acquire(path, std::chrono::seconds(3), outcome);
    if (outcome == platform::CFileLock::Outcome::HeldElsewhere) {
        m_ui.MessageBox(FormatString(StringId::BookLocked, {path}), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    if (lock) {
        // Holding the lock, no save of this book runs anywhere: what earlier saves left is stale.
        platform::RemoveStaleSaveFiles(path);
    }
    return true;
}

bool COBDoc::ConfirmSaveOverChangedFile(const std::string& path) {
    // The check applies only to saving over the book's own file. Another path, or a file whose
    // identity was not recorded, goes ahead without a question.
    if (path != m_strPathName || !m_diskIdentity) {
        return true;
    }
    const auto now = platform::IdentifyFile(path);
    if (!now || *now == *m_diskIdentity) {
        return true;  // as it was, or gone: nothing of someone else's is overwritten
    }
    switch (m_ui.MessageBox(FormatString(StringId::BookChangedOnDisk, {path}), MsgIcon::Warning,
                            MsgButtons::YesNoCancel)) {
        case MsgResult::Yes:
            return true;
        case MsgResult::No:
            OnOpenDocument(path);  // the other program's version, the changes here dropped
            // False in this case too: the book now holds the other version, so the save that asked
            // must not go on.
            return false;
        default:
            return false;
    }
}

// Loads without asking about unsaved changes; OpenDocument does that first. A failure to lock or
// open the file leaves the current book untouched, while a failure after the tables are emptied
// leaves an empty untitled book.
bool COBDoc::OnOpenDocument(const std::string& path) {
    std::optional<platform::CFileLock> lock;
    if (!LockForThisDocument(path, lock)) {
        return false;
    }
    std::optional<platform::FileReader> reader;
    try {
        reader.emplace(path);
    } catch (const platform::FileError& error) {
        if (lock && !platform::IdentifyFile(path)) {
            lock->Discard();  // no book there: no lock file either
        }
        ReportFileError(error);
        return false;
    }

    // The old records are freed only after the new ones are read: allocating into a heap full of
    // just-freed small blocks makes reading a large book several times slower.
    CIdTable<CData> oldContacts = std::exchange(m_mapContacts, {});
    CIdTable<CGroup> oldGroups = std::exchange(m_mapGroups, {});
    DeleteContents();
    SetModifiedFlag(true);
    // A file of zero bytes opens as an empty book under its own path. It has no signature, so
    // passing it to Serialize would end in an error.
    if (reader->Size() == 0) {
        m_strPathName = path;
        SetModifiedFlag(false);
        if (lock) {
            m_lock = std::move(lock);
        }
        m_diskIdentity = platform::IdentifyFile(path);
        m_history.Reset(*this);
        return true;
    }

    try {
        CArchive ar(*reader);
        Serialize(ar);
    } catch (const CArchiveException&) {
        BecomeEmptyUntitled();
        // The file's name first: at start-up the message comes before any window names it.
        m_ui.MessageBox(path + "\n\n" + std::string(LoadString(StringId::UnexpectedFormat)),
                        MsgIcon::Warning, MsgButtons::Ok);
        return false;
    } catch (const platform::FileError& error) {
        BecomeEmptyUntitled();
        ReportFileError(error);
        return false;
    }
    if (m_bSignatureRejected) {
        // The rejected file does not become the book's file, so no later save can overwrite it.
        BecomeEmptyUntitled();
        return false;
    }
    // The path, lock and identity are adopted only now that everything has been read. The identity
    // is what ConfirmSaveOverChangedFile later compares with the file on disk.
    m_strPathName = path;
    SetModifiedFlag(false);
    if (lock) {
        m_lock = std::move(lock);
    }
    m_diskIdentity = platform::IdentifyFile(path);
    m_history.Reset(*this);
    return true;
}

// Every check comes before the first byte is written: the file's status, changes made by others,
// then the lock. A target that cannot be examined or is read-only also posts the Save As command,
// so false may be followed by another save attempt.
bool COBDoc::OnSaveDocument(const std::string& path) {
    platform::FileStatus status;
    try {
        status = platform::QueryFileStatus(path);
    } catch (const platform::FileError&) {
        m_ui.MessageBox(FormatString(StringId::FileNotSaved, {path}), MsgIcon::Error,
                        MsgButtons::Ok);
        SetModifiedFlag(true);
        m_ui.PostCommand(cmd::ID_FILE_SAVE_AS);
        return false;
    }
    if (status.exists && status.readOnly) {
        m_ui.MessageBox(FormatString(StringId::ReadOnlyTarget, {path}), MsgIcon::Error,
                        MsgButtons::Ok);
        SetModifiedFlag(true);
        m_ui.PostCommand(cmd::ID_FILE_SAVE_AS);
        return false;
    }

    if (!ConfirmSaveOverChangedFile(path)) {
        return false;
    }
    std::optional<platform::CFileLock> lock;
    if (!LockForThisDocument(path, lock)) {
        return false;
    }

    // The book goes to a temporary file that replaces the old one only when all of it was
    // written: a failed save never leaves a damaged book where the good one was.
    try {
        platform::AtomicFileWriter writer(path);
        CArchive ar(writer);
        Serialize(ar);
        // The archive is finished before Commit puts the temporary file in place of the old one;
        // the other order could install an incomplete book.
        ar.Close();
        writer.Commit();
    } catch (const platform::FileError& error) {
        ReportFileError(error);
        return false;
    }
    // From here the document belongs to this path, which is how Save As moves it to a new file.
    m_strPathName = path;
    SetModifiedFlag(false);
    if (lock) {
        m_lock = std::move(lock);
    }
    // Read again after every save, because the file on disk is now a different one; with the old
    // identity the next save would warn about this program's own change.
    m_diskIdentity = platform::IdentifyFile(path);
    m_history.MarkSaved(*this);
    return true;
}

// An empty path means the user is asked for one. Cancelling that question gives false, like a
// failed save.
bool COBDoc::DoSave(const std::string& path) {
    std::string target = path;
    if (target.empty()) {
        const auto chosen = m_ui.AskSavePath(GetTitle(), SaveAsFolder(m_strPathName));
        if (!chosen || chosen->empty()) {
            return false;
        }
        target = *chosen;
    }
    return OnSaveDocument(target);
}

bool COBDoc::DoFileSave() {
    if (m_strPathName.empty()) {
        return DoSave("");
    }
    try {
        // A read-only book goes straight to the question for a new path, without the error message
        // OnSaveDocument would show first.
        if (platform::QueryFileStatus(m_strPathName).readOnly) {
            return DoSave("");
        }
    } catch (const platform::FileError&) {
        // OnSaveDocument reports a file that cannot be examined.
    }
    return DoSave(m_strPathName);
}

// True means the caller may go on and discard the book: it was unmodified, it was saved, or the
// user chose No. False means the changes must be kept, after Cancel or a failed save.
bool COBDoc::SaveModified() {
    // A call made while a question is still open returns true at once, so the user is not asked
    // twice.
    if (m_bInSaveModified || !IsModified()) {
        return true;
    }
    m_bInSaveModified = true;

    const auto askToSave = [this] {
        const auto answer = m_ui.MessageBox(FormatString(StringId::SaveChanges, {GetTitle()}),
                                            MsgIcon::Warning, MsgButtons::YesNoCancel);
        if (answer == MsgResult::Cancel) {
            return false;
        }
        if (answer == MsgResult::Yes) {
            return DoFileSave();
        }
        return true;  // No: the changes are discarded by the caller
    };

    bool answer = true;
    if (!m_settings.bAutoSave) {
        answer = askToSave();
    } else if (!m_strPathName.empty()) {
        // A failed automatic save has told the user and asked for Save As. The book keeps its
        // changes and the caller must not discard them.
        answer = OnSaveDocument(m_strPathName);
    } else {
        answer = askToSave();
        // Still no path means the book was not saved. SaveNow asks once more and takes that
        // answer; otherwise ID_AUTOSAVE is sent and the first answer stands.
        if (m_strPathName.empty()) {
            if (m_ui.AskAutoSaveWarning() == AutoSaveChoice::SaveNow) {
                answer = askToSave();
            } else {
                m_ui.SendCommand(cmd::ID_AUTOSAVE);
            }
        }
    }
    m_bInSaveModified = false;
    return answer;
}

// NewDocument and OpenDocument are the entry points that protect unsaved changes; OnNewDocument
// and OnOpenDocument replace the book without asking.
bool COBDoc::NewDocument() {
    if (!SaveModified()) {
        return false;
    }
    return OnNewDocument();
}

bool COBDoc::OpenDocument(const std::string& path) {
    if (!SaveModified()) {
        return false;
    }
    return OnOpenDocument(path);
}

std::string COBDoc::GetTitle() const {
    if (m_strPathName.empty()) {
        return std::string(LoadString(StringId::Untitled));
    }
    // "/books/family" gives "family"; a path without a slash is its own title.
    const auto slash = m_strPathName.find_last_of('/');
    return slash == std::string::npos ? m_strPathName : m_strPathName.substr(slash + 1);
}

}  // namespace orbly
