// An identifier-keyed table of owned records with a fixed walk order.
//
// The table has 17 buckets; an identifier's bucket is (id / 16) % 17. A new entry goes to the
// front of its bucket. Walking visits buckets 0 to 16 and each bucket from its newest entry to
// its oldest. This order is the order of records in saved files and of every unsorted listing,
// so it must not change. Lookups go through a hash index, so they do not depend on bucket length.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orbly {

template <class T>
class CIdTable {
public:
    static constexpr std::size_t kBuckets = 17;

    static constexpr std::size_t BucketOf(std::uint32_t id) { return (id / 16) % kBuckets; }

    T* Lookup(std::uint32_t id) const {
        const auto it = m_records.find(id);
        return it == m_records.end() ? nullptr : it->second.get();
    }

    bool Contains(std::uint32_t id) const { return m_records.count(id) != 0; }
    std::size_t Count() const { return m_records.size(); }
    bool Empty() const { return m_records.empty(); }

    // Stores `record` under `id`. A record already stored under `id` is replaced in its place in
    // the walk order and deleted; a new identifier goes to the front of its bucket.
    T& SetAt(std::uint32_t id, std::unique_ptr<T> record) {
        auto& slot = m_records[id];
        if (!slot) {
            // Each bucket is kept oldest-first, so the chain's front is the vector's back.
            m_buckets[BucketOf(id)].push_back(id);
        }
        slot = std::move(record);
        return *slot;
    }

    // Removes and deletes the record stored under `id`; false when there is none.
    bool RemoveKey(std::uint32_t id) {
        if (m_records.erase(id) == 0) {
            return false;
        }
        auto& bucket = m_buckets[BucketOf(id)];
        for (auto it = bucket.begin(); it != bucket.end(); ++it) {
            if (*it == id) {
                bucket.erase(it);
                break;
            }
        }
        return true;
    }

    void RemoveAll() {
        m_records.clear();
        for (auto& bucket : m_buckets) {
            bucket.clear();
        }
    }

    // Calls f(id, record) for every entry in walk order. f must not add or remove entries.
    template <class F>
    void Walk(F&& f) const {
        for (const auto& bucket : m_buckets) {
            for (auto it = bucket.rbegin(); it != bucket.rend(); ++it) {
                f(*it, *m_records.find(*it)->second);
            }
        }
    }

    // The identifiers in walk order; safe to use while changing the table.
    std::vector<std::uint32_t> Ids() const {
        std::vector<std::uint32_t> ids;
        ids.reserve(Count());
        for (const auto& bucket : m_buckets) {
            ids.insert(ids.end(), bucket.rbegin(), bucket.rend());
        }
        return ids;
    }

private:
    std::array<std::vector<std::uint32_t>, kBuckets> m_buckets;
    std::unordered_map<std::uint32_t, std::unique_ptr<T>> m_records;
};

}  // namespace orbly
