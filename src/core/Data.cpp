/*
 * Keeps a contact's value lists in order, with the primary value in front, and compares, merges
 * and serializes them. SetData and the searches change which value is primary by moving it to the
 * front, while merging appends at the end and so leaves an existing primary value in place.
 * Updates and comparisons match values exactly; only merging and searching ignore letter case.
 */
#include "core/Data.h"

#include <algorithm>

#include "core/Archive.h"
#include "core/TextCompare.h"

namespace orbly {

CStringList& CData::Values(FieldType type) {
    switch (type) {
        case FieldType::Voice:
            return m_arrPhone;
        case FieldType::Fax:
            return m_arrFax;
        case FieldType::Email:
            return m_arrEmail;
        case FieldType::Url:
            return m_arrURL;
        case FieldType::Address:
            break;
    }
    return m_arrAddress;
}

// The cast lets both overloads share one switch. The other overload only picks a list and changes
// nothing, and the result is const again.
const CStringList& CData::Values(FieldType type) const {
    return const_cast<CData&>(*this).Values(type);
}

// "06 12" and "0612" get the same key, while "06-12" keeps its hyphen and counts as another value.
// Tabs are kept too.
std::string MergeKey(const StoredText& value) {
    std::string key;
    key.reserve(value.Bytes().size());
    for (const char c : value.Bytes()) {
        if (c != ' ' && c != '\r' && c != '\n') {
            key += c;
        }
    }
    return FoldCaseKey(key);
}

namespace {

bool Contains(const CStringList& list, const StoredText& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool ContainsAll(const CStringList& part, const CStringList& whole) {
    return std::all_of(part.begin(), part.end(),
                       [&](const StoredText& v) { return Contains(whole, v); });
}

// Reading appends to the list without clearing it, so a contact should be loaded into empty lists.
void SerializeList(CArchive& ar, CStringList& list) {
    if (ar.IsStoring()) {
        ar.WriteCount(list.size());
        for (const auto& value : list) {
            ar.WriteString(value.Bytes());
        }
    } else {
        const std::size_t count = ar.ReadCount();
        // The count comes from the file: reserve only what a sane contact holds.
        list.reserve(std::min<std::size_t>(count, 16));
        for (std::size_t n = count; n > 0; --n) {
            list.push_back(ar.ReadString());
        }
    }
}

}  // namespace

StoredText CData::Join(const CStringList& list) {
    StoredText joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first value is taken as it is, so the joined text does not begin with a separator.
        joined = i == 0 ? list[i] : JoinStored(joined, list[i], ", ");
    }
    return joined;
}

// From {A, B, C}, setting C gives {C, A, B}, setting D gives {D, A, B, C}, and setting an empty
// value gives {B, C}, with B now primary. `value` must not refer to an element of `list`, because
// the erase shifts the elements before the insert reads it.
void CData::SetEntry(CStringList& list, const StoredText& value) {
    if (value.empty()) {
        if (!list.empty()) {
            list.erase(list.begin());
        }
        return;
    }
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) {
        list.erase(found);
    }
    list.insert(list.begin(), value);
}

void CData::SetData(const StoredText& name, const StoredText& voice, const StoredText& fax,
                    const StoredText& email, const StoredText& address, const StoredText& notes,
                    const StoredText& url) {
    m_strName = name;
    m_strNotes = notes;
    SetEntry(m_arrPhone, voice);
    SetEntry(m_arrFax, fax);
    SetEntry(m_arrEmail, email);
    SetEntry(m_arrURL, url);
    SetEntry(m_arrAddress, address);
}

void CData::GetData(StoredText& name, StoredText& voice, StoredText& fax, StoredText& email,
                    StoredText& address, StoredText& notes, StoredText& url) const {
    name = m_strName;
    voice = GetPhone();
    fax = GetFax();
    email = GetEmail();
    address = GetAddress();
    notes = m_strNotes;
    url = GetURL();
}

// Contacts with the phones {A, B} and {A} are equal here, as only the first values count.
bool CData::CompareDisplayEntries(const CData& other) const {
    return m_strName == other.m_strName && m_strNotes == other.m_strNotes &&
           GetPhone() == other.GetPhone() && GetFax() == other.GetFax() &&
           GetEmail() == other.GetEmail() && GetURL() == other.GetURL() &&
           GetAddress() == other.GetAddress();
}

// With phones {A} on the left and {A, B} on the right this is true; with the sides swapped it is
// false. Order within the lists does not matter, so callers that need real equality must compare
// both ways.
bool CData::operator==(const CData& other) const {
    return m_strName == other.m_strName && m_strNotes == other.m_strNotes &&
           ContainsAll(m_arrPhone, other.m_arrPhone) && ContainsAll(m_arrFax, other.m_arrFax) &&
           ContainsAll(m_arrEmail, other.m_arrEmail) && ContainsAll(m_arrURL, other.m_arrURL) &&
           ContainsAll(m_arrAddress, other.m_arrAddress);
}

bool CData::SearchList(CStringList& list, const std::string& text) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const StoredText& value) {
        return ContainsNoCase(value.Bytes(), text);
    });
    if (found == list.end()) {
        return false;
    }
    // Moves the match to the front and keeps the others in order: with C found, {A, B, C, D}
    // becomes {C, A, B, D}. A match already in front leaves the list as it was, and the result is
    // still true.
    std::rotate(list.begin(), found, found + 1);
    return true;
}

bool CData::MergeField(const CStringList& source, CStringList& target) {
    std::vector<std::string> keys;
    keys.reserve(target.size());
    for (const auto& value : target) {
        keys.push_back(MergeKey(value));
    }
    bool appended = false;
    for (const auto& value : source) {
        std::string key = MergeKey(value);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            target.push_back(value);
            // Adding the key at once keeps out repeats within the source as well: merging {"06
            // 12", "0612"} into an empty list appends only "06 12".
            keys.push_back(std::move(key));
            appended = true;
        }
    }
    return appended;
}

bool CData::Merge(const CData& other) {
    bool changed = false;
    // Each list is merged in a statement of its own; chaining the calls with || would skip the
    // remaining lists after the first change.
    changed |= MergeField(other.m_arrPhone, m_arrPhone);
    changed |= MergeField(other.m_arrFax, m_arrFax);
    changed |= MergeField(other.m_arrEmail, m_arrEmail);
    changed |= MergeField(other.m_arrURL, m_arrURL);
    changed |= MergeField(other.m_arrAddress, m_arrAddress);
    // The other's notes follow on a line of their own, unless one side's notes already hold
    // the other's: then the longer stand, and no text is ever there twice.
    const std::string& mine = m_strNotes.Bytes();
    const std::string& theirs = other.m_strNotes.Bytes();
    if (theirs.empty() || EqualsNoCase(mine, theirs) || mine.find(theirs) != std::string::npos) {
        return changed;
    }
    // Reached only when the other's notes add something. Empty notes, or notes contained in the
    // other's, are replaced by them; otherwise "A" and "B" become "A", a line break and "B".
    m_strNotes = mine.empty() || theirs.find(mine) != std::string::npos
                     ? other.m_strNotes
                     : JoinStored(m_strNotes, other.m_strNotes, "\r\n");
    return true;
}

int CData::GetMaxRowsRequired(bool voice, bool fax, bool email, bool web, bool postal) const {
    // Starting at 1 leaves a row for a contact without values or with no kind flagged. The longest
    // flagged list decides: 3 phones and 1 fax need 3 rows, but only 1 if just fax is flagged.
    std::size_t rows = 1;
    const auto consider = [&rows](bool flag, const CStringList& list) {
        if (flag) {
            rows = std::max(rows, list.size());
        }
    };
    consider(voice, m_arrPhone);
    consider(fax, m_arrFax);
    consider(email, m_arrEmail);
    consider(web, m_arrURL);
    consider(postal, m_arrAddress);
    return static_cast<int>(rows);
}

// The order is the stored format: name, phones, faxes, emails, addresses, notes and then URLs.
// Nothing written here labels a field, so reading and writing must keep the same order, or texts
// end up in the wrong lists and data already stored can no longer be read properly.
void CData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteString(m_strName.Bytes());
    } else {
        m_strName = ar.ReadString();
    }
    SerializeList(ar, m_arrPhone);
    SerializeList(ar, m_arrFax);
    SerializeList(ar, m_arrEmail);
    SerializeList(ar, m_arrAddress);
    if (ar.IsStoring()) {
        ar.WriteString(m_strNotes.Bytes());
    } else {
        m_strNotes = ar.ReadString();
    }
    SerializeList(ar, m_arrURL);
}

}  // namespace orbly
