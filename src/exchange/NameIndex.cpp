#include "exchange/NameIndex.h"

#include <algorithm>

#include "core/TextCompare.h"

namespace orbly::exchange {

CNameIndex::CNameIndex(const COBDoc& doc) : m_doc(doc) {
    doc.Contacts().Walk([this](std::uint32_t id, const CData& contact) {
        m_ids[FoldCaseKey(contact.GetName())].push_back(id);
    });
}

std::vector<std::uint32_t> CNameIndex::Find(const std::string& name) const {
    const auto it = m_ids.find(FoldCaseKey(name));
    if (it == m_ids.end()) {
        return {};
    }
    std::vector<std::uint32_t> ids = it->second;
    std::sort(ids.begin(), ids.end(), [this](std::uint32_t a, std::uint32_t b) {
        return m_doc.Contacts().WalkBefore(a, b);
    });
    return ids;
}

void CNameIndex::Add(std::uint32_t id, const std::string& name) {
    m_ids[FoldCaseKey(name)].push_back(id);
}

std::uint32_t AddIndexed(COBDoc& doc, CNameIndex& index, CData&& contact) {
    const std::string name = contact.GetName();
    const std::uint32_t id = doc.AddEntryAsking(std::move(contact), false, index.Find(name));
    if (id != 0) {
        index.Add(id, name);
    }
    return id;
}

}  // namespace orbly::exchange
