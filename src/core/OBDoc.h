// The address book document: owns every contact and group of the open book, hands them out by
// identifier, draws fresh identifiers, and reads and writes the address book file.
//
// File layout (archive encoding): signature, contact count, (identifier, contact) pairs in walk
// order, postfix list, prefix list, group count, groups in walk order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Data.h"
#include "core/DocumentUi.h"
#include "core/Group.h"
#include "core/IdTable.h"
#include "core/Settings.h"
#include "platform/File.h"

namespace orbly {

class CArchive;

inline constexpr std::uint32_t kFirstContactId = 101;
inline constexpr std::uint32_t kLastContactId = 9999;
inline constexpr std::uint32_t kFirstGroupId = 10001;
inline constexpr std::uint32_t kLastGroupId = 20000;

inline bool IsContactId(std::uint32_t id) {
    return id >= kFirstContactId && id <= kLastContactId;
}
inline bool IsGroupId(std::uint32_t id) {
    return id >= kFirstGroupId && id <= kLastGroupId;
}

enum class RecordKind { Contact, Group };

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

    // A free identifier of the kind, or nothing when the book holds the most records possible.
    // Reserves nothing: the caller stores its record under it at once.
    std::optional<std::uint32_t> GetUniqueID(RecordKind kind) const;

    // The contact the directory's context menu remembered for a new group.
    std::uint32_t GetNewGroupContact() const { return m_nNewGroupContact; }
    void SetNewGroupContact(std::uint32_t id) { m_nNewGroupContact = id; }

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

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    const std::string& GetPathName() const { return m_strPathName; }
    // The file name without its folder, or "Untitled".
    std::string GetTitle() const;

private:
    void ReportFileError(const platform::FileError& error);
    void BecomeEmptyUntitled();

    CSettings& m_settings;
    IDocumentUi& m_ui;
    CIdTable<CData> m_mapContacts;
    CIdTable<CGroup> m_mapGroups;
    std::uint32_t m_nNewGroupContact = 0;

    std::string m_strPathName;
    bool m_bModified = false;
    bool m_bInSaveModified = false;
    bool m_bSignatureRejected = false;
};

}  // namespace orbly
