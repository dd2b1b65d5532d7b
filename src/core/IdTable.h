// An identifier-keyed table of owned records with a fixed walk order.
//
// The table has 17 buckets; an identifier's bucket is (id / 16) % 17. A new entry goes to the
// front of its bucket. Walking visits buckets 0 to 16 and each bucket from its newest entry to
// its oldest. This order is the order of records in saved files and of every unsorted listing,
// so it must not change. Lookups go through a hash index, so they do not depend on bucket length.
// Records are held by value in the table and stay at the same address until removed.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orbly {

template <class T>
class CIdTable {
public:
    static constexpr std::size_t kBuckets = 17;

    static constexpr std::size_t BucketOf(std::uint32_t id) { return (id / 16) % kBuckets; }

    CIdTable() : m_stamp(NextStamp()) {}
    CIdTable(const CIdTable&) = delete;
    CIdTable& operator=(const CIdTable&) = delete;
    CIdTable(CIdTable&& other) noexcept
        : m_buckets(std::move(other.m_buckets)),
          m_records(std::move(other.m_records)),
          m_stamp(NextStamp()) {}
    CIdTable& operator=(CIdTable&& other) noexcept {
        m_buckets = std::move(other.m_buckets);
        m_records = std::move(other.m_records);
        m_stamp = NextStamp();
        return *this;
    }

    // Changes whenever an identifier may have become free (a removal, a new table); unique
    // across all tables of the run.
    std::uint64_t Stamp() const { return m_stamp; }

    T* Lookup(std::uint32_t id) {
        const auto it = m_records.find(id);
        return it == m_records.end() ? nullptr : &it->second;
    }
    const T* Lookup(std::uint32_t id) const {
        const auto it = m_records.find(id);
        return it == m_records.end() ? nullptr : &it->second;
    }

    bool Contains(std::uint32_t id) const { return m_records.count(id) != 0; }
    std::size_t Count() const { return m_records.size(); }
    bool Empty() const { return m_records.empty(); }

    // Stores `record` under `id`. A record already stored under `id` is replaced in its place in
    // the walk order; a new identifier goes to the front of its bucket.
    T& SetAt(std::uint32_t id, T record) {
        const auto [it, added] = m_records.try_emplace(id, std::move(record));
        if (added) {
            // Each bucket is kept oldest-first, so the chain's front is the vector's back.
            // The map's nodes never move, so the bucket can hold a pointer to the record.
            m_buckets[BucketOf(id)].push_back({id, &it->second});
        } else {
            it->second = std::move(record);
        }
        return it->second;
    }

    // Removes the record stored under `id`; false when there is none.
    bool RemoveKey(std::uint32_t id) {
        auto& bucket = m_buckets[BucketOf(id)];
        for (auto it = bucket.begin(); it != bucket.end(); ++it) {
            if (it->id == id) {
                bucket.erase(it);
                m_records.erase(id);
                m_stamp = NextStamp();
                return true;
            }
        }
        return false;
    }

    void RemoveAll() {
        m_stamp = NextStamp();
        for (auto& bucket : m_buckets) {
            bucket.clear();
        }
        m_records.clear();
    }

    // Calls f(id, record) for every entry in walk order. f must not add or remove entries.
    template <class F>
    void Walk(F&& f) {
        for (const auto& bucket : m_buckets) {
            for (auto it = bucket.rbegin(); it != bucket.rend(); ++it) {
                f(it->id, *it->record);
            }
        }
    }
    template <class F>
    void Walk(F&& f) const {
        for (const auto& bucket : m_buckets) {
            for (auto it = bucket.rbegin(); it != bucket.rend(); ++it) {
                f(it->id, static_cast<const T&>(*it->record));
            }
        }
    }

    // Whether `a` comes before `b` in the walk; both must be stored.
    bool WalkBefore(std::uint32_t a, std::uint32_t b) const {
        const std::size_t bucketA = BucketOf(a), bucketB = BucketOf(b);
        if (bucketA != bucketB) {
            return bucketA < bucketB;
        }
        // Within a bucket the newer entry, nearer the vector's back, comes first.
        for (auto it = m_buckets[bucketA].rbegin(); it != m_buckets[bucketA].rend(); ++it) {
            if (it->id == a || it->id == b) {
                return it->id == a && a != b;
            }
        }
        return false;
    }

    // The identifiers in walk order; safe to use while changing the table.
    std::vector<std::uint32_t> Ids() const {
        std::vector<std::uint32_t> ids;
        ids.reserve(Count());
        Walk([&ids](std::uint32_t id, const T&) { ids.push_back(id); });
        return ids;
    }

    // The identifiers of one bucket, oldest first: with the records, all that decides where
    // they come in the walk.
    std::vector<std::uint32_t> BucketIds(std::size_t bucket) const {
        std::vector<std::uint32_t> ids;
        ids.reserve(m_buckets[bucket].size());
        for (const Entry& entry : m_buckets[bucket]) {
            ids.push_back(entry.id);
        }
        return ids;
    }

    // Puts the bucket's entries into the order given (oldest first). `ids` must name exactly
    // the identifiers the bucket holds; anything else leaves the bucket as it is.
    bool ReorderBucket(std::size_t bucket, const std::vector<std::uint32_t>& ids) {
        auto& entries = m_buckets[bucket];
        if (ids.size() != entries.size()) {
            return false;
        }
        std::vector<Entry> reordered;
        reordered.reserve(ids.size());
        for (const std::uint32_t id : ids) {
            const auto it = m_records.find(id);
            if (it == m_records.end() || BucketOf(id) != bucket) {
                return false;
            }
            reordered.push_back({id, &it->second});
        }
        entries = std::move(reordered);
        return true;
    }

private:
    struct Entry {
        std::uint32_t id;
        T* record;
    };
    static std::uint64_t NextStamp() {
        static std::uint64_t next = 0;  // tables belong to the user-interface thread
        return ++next;
    }

    std::array<std::vector<Entry>, kBuckets> m_buckets;
    std::unordered_map<std::uint32_t, T> m_records;
    std::uint64_t m_stamp;
};

}  // namespace orbly
