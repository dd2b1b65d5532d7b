// The address book document: owns every contact and group of the open book, hands them out by
// identifier, draws fresh identifiers, and reads and writes the address book file.
//
// File layout (archive encoding): signature, contact count, (identifier, contact) pairs in walk
// order, postfix list, prefix list, group count, groups in walk order.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/BookDirectory.h"
#include "core/BookHistory.h"
#include "core/Data.h"
#include "core/DirectoryTree.h"
#include "core/DocumentUi.h"
#include "core/EventSounds.h"
#include "core/Group.h"
#include "core/GroupEditor.h"
#include "core/IdTable.h"
#include "core/ItemKind.h"
#include "core/Settings.h"
#include "platform/File.h"
#include "platform/FileLock.h"

namespace orbly {

class CArchive;

enum class RecordKind { Contact, Group };

// Reading a book: the count of records of a kind that follows, refused as damage
// (CArchiveException) above what a book can hold.
std::size_t ReadRecordCount(CArchive& ar, RecordKind kind);
// An identifier read from a book, refused as damage outside its kind's range.
std::uint32_t CheckedRecordId(std::uint32_t id, RecordKind kind);

class COBDoc {
public:
    COBDoc(CSettings& settings, IDocumentUi& ui);
    COBDoc(const COBDoc&) = delete;
    COBDoc& operator=(const COBDoc&) = delete;

    // --- records ---
    CData* GetEntry(std::uint32_t id) { return m_mapContacts.Lookup(id); }
    const CData* GetEntry(std::uint32_t id) const { return m_mapContacts.Lookup(id); }
    CGroup* GetGroup(std::uint32_t id) { return m_mapGroups.Lookup(id); }
    const CGroup* GetGroup(std::uint32_t id) const { return m_mapGroups.Lookup(id); }
    CIdTable<CData>& Contacts() { return m_mapContacts; }
    const CIdTable<CData>& Contacts() const { return m_mapContacts; }
    CIdTable<CGroup>& Groups() { return m_mapGroups; }
    const CIdTable<CGroup>& Groups() const { return m_mapGroups; }
    CSettings& Settings() const { return m_settings; }
    // Where the document asks and tells the user; dialogs working on the book use it too.
    IDocumentUi& Ui() const { return m_ui; }

    // A free identifier of the kind, or nothing when the book holds the most records possible.
    // Reserves nothing: the caller stores its record under it at once.
    std::optional<std::uint32_t> GetUniqueID(RecordKind kind) const;

    // --- changes to the book (each marks it modified) ---
    // Adds a contact under a fresh identifier, asking first for every stored contact with the
    // same name (ignoring case). Returns the identifier, or 0 when the user declined or the book
    // is full; then `contact` is left to the caller untouched.
    std::uint32_t AddEntry(CData&& contact, bool playSound);
    // The same, with the stored contacts of the same name already found (in walk order): an
    // importer that keeps its own index of names asks for exactly these.
    std::uint32_t AddEntryAsking(CData&& contact, bool playSound,
                                 const std::vector<std::uint32_t>& sameName);
    // The stored contacts whose name equals `name` ignoring case, in walk order.
    std::vector<std::uint32_t> ContactsNamedNoCase(const StoredText& name) const;
    // Asks, then deletes the contact and takes it out of every group.
    bool DeleteEntry(std::uint32_t id);
    // Deletes the contact and takes it out of every group, without asking.
    void RemoveEntry(std::uint32_t id);
    // Creates an empty group; nothing when a group has exactly this name or the book is full.
    std::optional<std::uint32_t> AddGroup(const std::string& name);
    void DeleteGroup(std::uint32_t id);
    bool AddToGroup(std::uint32_t contact, std::uint32_t group, bool tellIfMember, bool confirm);
    // The group editor, with sounds held off while it runs.
    bool EditGroups(IGroupEditor& editor, std::uint32_t group);
    // The group editor, starting by creating a new group whose first member is `member` (none
    // for 0).
    bool CreateNewGroup(IGroupEditor& editor, std::uint32_t member);
    // Takes the contacts out of the group, marks the book modified and says how many went.
    // Returns that number.
    std::size_t RemoveMembers(std::uint32_t group, const std::vector<std::uint32_t>& members);
    // Plays an event sound unless sounds are shut off.
    void PlayEventSound(EventSound sound);

    // --- undo and redo ---
    // Starts recording changes for undo (the window does; the command line does not).
    void EnableHistory(std::size_t limit = CBookHistory::kDefaultLimit,
                       std::size_t budget = CBookHistory::kDefaultBudget) {
        m_history.Enable(*this, limit, budget);
    }
    const CBookHistory& History() const { return m_history; }
    // Records the changes since the last step as one undoable step.
    bool CommitStep(const StepLabel& label = {}) { return m_history.Checkpoint(*this, label); }
    // Takes the book as it stands without a step (a search reordering values).
    void AbsorbChanges() { m_history.Absorb(*this); }
    // Takes back or does again one step; the record it was about, nothing when there was none.
    std::optional<std::uint32_t> UndoStep() { return m_history.Undo(*this); }
    std::optional<std::uint32_t> RedoStep() { return m_history.Redo(*this); }

    // The book as the directory and the name lists show it.
    CBookDirectory Directory() const { return CBookDirectory(*this); }

    // --- file ---
    void Serialize(CArchive& ar);
    void SerializePrefixPostfixArrays(CArchive& ar);
    // Deletes every record and empties the prefix and postfix lists.
    void DeleteContents();

    // The document framework's operations.
    bool OnNewDocument();
    bool OnOpenDocument(const std::string& path);
    bool OnSaveDocument(const std::string& path);
    // Offers a modified book for saving; true when the caller may go on closing or replacing it.
    bool SaveModified();

    // The File menu's commands: each offers the current book for saving first.
    bool NewDocument();
    bool OpenDocument(const std::string& path);
    // Saves to `path`, or asks for a name (Save As) when it is empty.
    bool DoSave(const std::string& path);
    // Saves to the book's own file, or asks for a name when it has none or it is read-only.
    bool DoFileSave();

    // The window keeps the book it has open locked against other programs changing it (the
    // command line locks only for the time of its change).
    void HoldLockWhileOpen(bool hold) { m_holdLock = hold; }

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) {
        m_bModified = modified;
        ++m_revision;
    }
    // A number that changes whenever the book may have changed (every change sets the modified
    // flag): what keeps views' caches of the book.
    std::uint64_t Revision() const { return m_revision; }
    const std::string& GetPathName() const { return m_strPathName; }
    // The file name without its folder, or "Untitled".
    std::string GetTitle() const;

private:
    void ReportFileError(const platform::FileError& error);
    // Locks `path` when the document holds its book locked; false (after telling the user) when
    // another program holds it.
    bool LockForThisDocument(const std::string& path, std::optional<platform::CFileLock>& lock);
    // Before a save over the book's own file: whether the file is as it was read or last saved,
    // else the user's choice (save over it, reload it, or neither). False: do not save.
    bool ConfirmSaveOverChangedFile(const std::string& path);
    void BecomeEmptyUntitled();

    // Where the last identifier draw of a kind stopped. Every call seeds the generator with the
    // time in seconds, so calls within one second draw the same sequence again; while the
    // table lost nothing since, the draws before the last one are still taken and are skipped.
    struct DrawResume {
        std::uint32_t seed = 0;
        std::uint64_t tableStamp = 0;
        std::uint32_t state = 0;  // generator state before the last identifier returned
        bool valid = false;
    };
    template <class T>
    std::optional<std::uint32_t> DrawFreeId(const CIdTable<T>& table, std::uint32_t first,
                                            std::uint32_t span, DrawResume& resume) const;

    CSettings& m_settings;
    IDocumentUi& m_ui;
    mutable DrawResume m_contactDraw;
    mutable DrawResume m_groupDraw;
    CIdTable<CData> m_mapContacts;
    CIdTable<CGroup> m_mapGroups;
    CBookHistory m_history;

    std::string m_strPathName;
    bool m_holdLock = false;
    std::optional<platform::CFileLock> m_lock;
    std::optional<platform::FileIdentity>
        m_diskIdentity;  // of the book's file when last read or written
    bool m_bModified = false;
    std::uint64_t m_revision = 1;
    bool m_bInSaveModified = false;
    bool m_bSignatureRejected = false;
};

}  // namespace orbly
