// A contact: one name, five ordered value lists and notes.
//
// The first value of each list is the contact's primary value of that kind: the one the form
// shows first and the one single-value exports, prints and dialing take.
#pragma once

#include <string>
#include <vector>

#include "core/FieldType.h"
#include "core/StoredText.h"

namespace orbly {

class CArchive;

using CStringList = std::vector<StoredText>;

// The form in which merging compares values: no spaces or line breaks, lower case.
std::string MergeKey(const StoredText& value);

class CData {
public:
    CData() = default;

    const StoredText& GetName() const { return m_strName; }
    const StoredText& GetNotes() const { return m_strNotes; }
    void SetName(StoredText name) { m_strName = std::move(name); }
    void SetNotes(StoredText notes) { m_strNotes = std::move(notes); }

    CStringList& GetPhoneArr() { return m_arrPhone; }
    CStringList& GetFaxArr() { return m_arrFax; }
    CStringList& GetEmailArr() { return m_arrEmail; }
    CStringList& GetAddressArr() { return m_arrAddress; }
    CStringList& GetURLArr() { return m_arrURL; }
    const CStringList& GetPhoneArr() const { return m_arrPhone; }
    const CStringList& GetFaxArr() const { return m_arrFax; }
    const CStringList& GetEmailArr() const { return m_arrEmail; }
    const CStringList& GetAddressArr() const { return m_arrAddress; }
    const CStringList& GetURLArr() const { return m_arrURL; }

    // The list of values of a kind.
    CStringList& Values(FieldType type);
    const CStringList& Values(FieldType type) const;

    // Primary values: the first of the list, or "".
    StoredText GetPhone() const { return First(m_arrPhone); }
    StoredText GetFax() const { return First(m_arrFax); }
    StoredText GetEmail() const { return First(m_arrEmail); }
    StoredText GetAddress() const { return First(m_arrAddress); }
    StoredText GetURL() const { return First(m_arrURL); }

    // All values joined with ", " (stored as one text, readable whatever form each value has).
    StoredText GetPhones() const { return Join(m_arrPhone); }
    StoredText GetFaxes() const { return Join(m_arrFax); }
    StoredText GetEmails() const { return Join(m_arrEmail); }
    StoredText GetAddresses() const { return Join(m_arrAddress); }
    StoredText GetURLs() const { return Join(m_arrURL); }

    // Makes `value` the primary value of `list`. An empty value removes the primary value. A value
    // already in the list (exact match) moves to the front; a new one pushes the others back.
    static void SetEntry(CStringList& list, const StoredText& value);

    // Stores what the form's single-line fields hold: name and notes are assigned, each of the
    // five values becomes the primary value of its list.
    void SetData(const StoredText& name, const StoredText& voice, const StoredText& fax,
                 const StoredText& email, const StoredText& address, const StoredText& notes,
                 const StoredText& url);
    void GetData(StoredText& name, StoredText& voice, StoredText& fax, StoredText& email,
                 StoredText& address, StoredText& notes, StoredText& url) const;

    // Name, notes and the five primary values are equal (exact comparison).
    bool CompareDisplayEntries(const CData& other) const;
    // Name and notes are equal and every value of each of this contact's lists occurs in the
    // other's list. One-sided: the other may hold more values.
    bool operator==(const CData& other) const;

    // Each moves the first value containing `text` (stored text, letter case ignored) to the front
    // of its list.
    bool SearchPhone(const std::string& text) { return SearchList(m_arrPhone, text); }
    bool SearchFax(const std::string& text) { return SearchList(m_arrFax, text); }
    bool SearchEmail(const std::string& text) { return SearchList(m_arrEmail, text); }
    bool SearchURL(const std::string& text) { return SearchList(m_arrURL, text); }
    bool SearchAddress(const std::string& text) { return SearchList(m_arrAddress, text); }

    // Appends each source value the target lacks, comparing without spaces, CR, LF and case.
    static bool MergeField(const CStringList& source, CStringList& target);
    // Merges the other contact's lists and notes into this one; the name is kept.
    bool Merge(const CData& other);

    // Table rows needed to print the flagged kinds one value per row (at least 1).
    int GetMaxRowsRequired(bool voice, bool fax, bool email, bool web, bool postal) const;

    void Serialize(CArchive& ar);

private:
    static StoredText First(const CStringList& list) { return list.empty() ? "" : list.front(); }
    static StoredText Join(const CStringList& list);
    static bool SearchList(CStringList& list, const std::string& text);

    StoredText m_strName;
    CStringList m_arrPhone;
    CStringList m_arrFax;
    CStringList m_arrEmail;
    CStringList m_arrAddress;
    CStringList m_arrURL;
    StoredText m_strNotes;
};

}  // namespace orbly
