/*
 * Lets an import look up namesakes by case-folded name and add contacts while the lookup stays
 * current. AddIndexed ties the two together: it asks the index, hands the contact to the book and
 * records the new identifier once the book has accepted it.
 */
#include "exchange/NameIndex.h"

#include <algorithm>

#include "core/TextCompare.h"

namespace orbly::exchange {

CNameIndex::CNameIndex(const COBDoc& doc) {
    doc.Contacts().Walk([&](std::uint32_t id, const CData& contact) {
        m_ids[FoldCaseKey(contact.GetName().Bytes())].push_back(id);
    });
}

std::vector<std::uint32_t> CNameIndex::Find(const StoredText& name) const {
    const auto it = m_ids.find(FoldCaseKey(name.Bytes()));
    if (it == m_ids.end()) {
        return {};
    }
    return it->second;
}

void CNameIndex::Add(std::uint32_t id, const StoredText& name) {
    // The newest of its bucket: it goes in front of that bucket's namesakes.
    auto& known = m_ids[FoldCaseKey(name.Bytes())];
    const auto bucket = CIdTable<CData>::BucketOf(id);
    // The binary search needs the list ordered by bucket. With buckets 2, 5, 5, 7, a new 5 goes in
    // at position 1.
    const auto place = std::partition_point(known.begin(), known.end(), [&](std::uint32_t other) {
        return CIdTable<CData>::BucketOf(other) < bucket;
    });
    known.insert(place, id);
}

bool BookIsFull(const COBDoc& doc) {
    return doc.Contacts().Count() >= kLastContactId - kFirstContactId + 1;
}

void TellBookFull(COBDoc& doc, int notImported) {
    if (notImported > 0) {
        doc.Ui().MessageBox(FormatString(StringId::ImportBookFull, {std::to_string(notImported)}),
                            MsgIcon::Error, MsgButtons::Ok);
    }
}

std::uint32_t AddIndexed(COBDoc& doc, CNameIndex& index, CData&& contact) {
    // Copied first, since the contact is moved from before the index needs its name.
    const StoredText name = contact.GetName();
    const std::uint32_t id = doc.AddEntryAsking(std::move(contact), false, index.Find(name));
    if (id != 0) {
        index.Add(id, name);
    }
    return id;
}

}  // namespace orbly::exchange
