/*
 * Reads another address book file in its stored order and merges it record by record: contacts,
 * postfixes, prefixes, then groups. Contacts come first because they fill the map from file
 * identifiers to book identifiers that the groups need for their members. The preview runs the
 * same reading code with changes switched off, so it goes through the same records and meets the
 * same damage as the import. Messages are shown here, and callers get just the result and the
 * report.
 */
#include "exchange/OwnFormatImport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "core/Archive.h"
#include "core/FileErrorMessage.h"
#include "core/OBDoc.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"
#include "platform/File.h"

namespace orbly::exchange {
namespace {

// Each word has to be read even when the list already holds it, as the archive is read in
// sequence. The comparison is exact, so words differing in letter case are both kept.
void MergeList(std::vector<std::string>& list, CArchive& ar) {
    for (std::size_t n = ar.ReadCount(); n > 0; --n) {
        std::string word = ar.ReadString();
        if (std::find(list.begin(), list.end(), word) == list.end()) {
            list.push_back(std::move(word));
        }
    }
}

// Carries the state of one merge: the names seen so far, the new identifiers of the file's
// contacts and whether the user has been told that identifiers ran out. Read is meant for one pass
// over one file, since the map of identifiers belongs to that file.
class CMerger {
public:
    // With `change` false nothing of the book changes: the report says what a merge would do.
    CMerger(COBDoc& doc, IDocumentUi& ui, ImportReport& report, bool change)
        : m_doc(doc), m_ui(ui), m_report(report), m_change(change) {
        // The first contact of each exact name in walk order, found once instead of per record.
        doc.Contacts().Walk([this](std::uint32_t id, const CData& contact) {
            // try_emplace leaves an existing entry alone, which is what makes the first contact of
            // a name win.
            m_byName.try_emplace(contact.GetName().Bytes(), id);
        });
    }

    // Merges record by record. Identifiers outside their ranges, or more records than a book
    // holds, are damage like a file that ends early: the merge stops there.
    void Read(CArchive& ar) {
        for (std::size_t n = ReadRecordCount(ar, RecordKind::Contact); n > 0; --n) {
            const std::uint32_t id = CheckedRecordId(ar.ReadUInt(), RecordKind::Contact);
            CData contact;
            contact.Serialize(ar);
            MergeContact(id, std::move(contact));
        }
        // Works on copies and stores them after both lists have been read, so a file that ends
        // inside either list leaves the book's own lists as they were, and a preview can drop
        // them.
        std::vector<std::string> postfixes = m_doc.Settings().arrPostfixes;
        std::vector<std::string> prefixes = m_doc.Settings().arrPrefixes;
        MergeList(postfixes, ar);
        MergeList(prefixes, ar);
        if (m_change) {
            m_doc.Settings().arrPostfixes = std::move(postfixes);
            m_doc.Settings().arrPrefixes = std::move(prefixes);
        }
        for (std::size_t n = ReadRecordCount(ar, RecordKind::Group); n > 0; --n) {
            // The group is read and its identifier checked in a preview too, so that damage in
            // this part is found before the import.
            CGroup group;
            group.Serialize(ar);
            CheckedRecordId(group.nID, RecordKind::Group);
            if (m_change) {
                MergeGroup(std::move(group));
            }
        }
    }

private:
    // For example, if the file's contact 5 has a new name but the book already uses 5, it may be
    // stored as 12; the map then holds 5 -> 12, and a group listing member 5 gets 12.
    void MergeContact(std::uint32_t id, CData contact) {
        if (const auto same = m_byName.find(contact.GetName().Bytes()); same != m_byName.end()) {
            m_newIds[id] = same->second;  // its memberships go to the book's contact of that name
            ++m_report.skipped;
            ++m_report.sameName;
            return;
        }
        if (!m_change) {
            // Remembered here too, so that a second record of the same name in the file counts as
            // skipped, as it would in the real merge.
            m_byName.try_emplace(contact.GetName().Bytes(), id);
            m_report.added.push_back(id);  // the identifier it would have, or one like it
            return;
        }
        // Asked of the book as it now stands, which includes contacts stored earlier in this merge
        // under fresh identifiers.
        if (m_doc.GetEntry(id) != nullptr) {
            const auto fresh = m_doc.GetUniqueID(RecordKind::Contact);
            if (!fresh) {
                // No entry is made in the map, so groups lose this member.
                BookFull(StringId::NoFreeContactId);
                return;
            }
            m_newIds[id] = *fresh;
            id = *fresh;
        } else {
            m_newIds[id] = id;
        }
        m_byName.try_emplace(contact.GetName().Bytes(), id);
        m_doc.Contacts().SetAt(id, std::move(contact));
        m_doc.SetModifiedFlag();
        m_report.added.push_back(id);
    }

    // A group whose name is already in the book is left out whole: its members are not added to
    // the stored group. Groups stored earlier in this merge count as well, so the first of two
    // namesakes in the file wins.
    void MergeGroup(CGroup group) {
        bool exists = false;
        m_doc.Groups().Walk([&](std::uint32_t, const CGroup& stored) {
            exists |= EqualsNoCase(stored.strName.Bytes(), group.strName.Bytes());
        });
        if (exists) {
            return;
        }
        if (m_doc.GetGroup(group.nID) != nullptr) {
            const auto fresh = m_doc.GetUniqueID(RecordKind::Group);
            if (!fresh) {
                BookFull(StringId::NoFreeGroupId);
                return;
            }
            group.nID = *fresh;
        }
        // Members follow their contacts to where they now stand in the book; a member that
        // names no contact of the merged file goes.
        std::vector<std::uint32_t> members;
        for (const std::uint32_t member : group.arrMembers) {
            if (const auto to = m_newIds.find(member); to != m_newIds.end()) {
                members.push_back(to->second);
            }
        }
        group.arrMembers = std::move(members);
        // Taken before the group is moved into the table.
        const std::uint32_t id = group.nID;
        m_doc.Groups().SetAt(id, std::move(group));
        m_doc.SetModifiedFlag();
    }

    // Shows one message per merge, whether contacts or groups ran out first; later failures are
    // just counted.
    void BookFull(StringId message) {
        if (!m_toldFull) {
            m_ui.MessageBox(std::string(LoadString(message)), MsgIcon::Error, MsgButtons::Ok);
            m_toldFull = true;
        }
        ++m_report.skipped;
    }

    COBDoc& m_doc;
    IDocumentUi& m_ui;
    ImportReport& m_report;
    std::map<std::uint32_t, std::uint32_t> m_newIds;  // identifier in the file -> in the book
    std::unordered_map<std::string, std::uint32_t> m_byName;  // by the stored bytes
    bool m_change;
    bool m_toldFull = false;
};

}  // namespace

namespace {

bool ReadOwnFormat(COBDoc& doc, IDocumentUi& ui, const std::string& path, ImportReport* report,
                   bool change) {
    // Gives the merger a report to write to when the caller wants none.
    ImportReport local;
    ImportReport& result = report != nullptr ? *report : local;
    // Declared outside the first try block so that it outlives it: opening has its own message,
    // and the archive below reads from the same reader.
    std::optional<platform::FileReader> reader;
    try {
        reader.emplace(path);
    } catch (const platform::FileError&) {
        ui.MessageBox(std::string(LoadString(StringId::CannotOpenRequested)), MsgIcon::Error,
                      MsgButtons::Ok);
        return false;
    }
    try {
        CArchive ar(*reader);
        if (ar.ReadString() != LoadString(StringId::Signature)) {
            ui.MessageBox(std::string(LoadString(StringId::NotAnOrblyFile)), MsgIcon::Error,
                          MsgButtons::Ok);
            return false;
        }
        CMerger(doc, ui, result, change).Read(ar);
    } catch (const CArchiveException&) {
        ui.MessageBox(FormatString(StringId::FileEndOfFile, {LoadString(StringId::UnnamedFile)}),
                      MsgIcon::Error, MsgButtons::Ok);
        return false;
    } catch (const platform::FileError& error) {
        ui.MessageBox(FileErrorMessage(error), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    if (change) {
        // Contacts and groups set the flag as they are stored, while Read sets none for the
        // prefixes and postfixes; this call covers them.
        doc.SetModifiedFlag();
    }
    return true;
}

}  // namespace

bool ImportOwnFormat(COBDoc& doc, IDocumentUi& ui, const std::string& path, ImportReport* report) {
    return ReadOwnFormat(doc, ui, path, report, true);
}

std::optional<ImportReport> PreviewOwnFormat(COBDoc& doc, IDocumentUi& ui,
                                             const std::string& path) {
    ImportReport report;
    // A partly filled report is dropped here, so the caller gets a preview of the whole file or
    // nothing.
    if (!ReadOwnFormat(doc, ui, path, &report, false)) {
        return std::nullopt;
    }
    return report;
}

}  // namespace orbly::exchange
