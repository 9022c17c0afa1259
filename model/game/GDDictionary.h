#pragma once
// The dictionary of every design table: enumerates in first-insertion order (replacing a value keeps
// its key's place), never removes, and reads a missing key as the empty value (null) without adding.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/core/KeyHash.h"

namespace Zentro::Glimmark::Model {

template <class K, class V>
class GDDictionary {
public:
    using Entry = std::pair<K, V>;

    // The value under the key, or the empty value when the key is missing.
    V operator[](const K& key) const {
        const V* v = Find(key);
        return v ? *v : V{};
    }
    const V* Find(const K& key) const {
        const uint32_t i = index_.empty() ? 0 : index_[SlotOf(key)];
        return i == 0 ? nullptr : &entries_[i - 1].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    // Adds the key, or replaces its value in place.
    void Set(const K& key, V value) {
        if (index_.size() < 2 * (entries_.size() + 1)) Rehash(entries_.size() + 1);
        uint32_t& slot = index_[SlotOf(key)];
        if (slot != 0) {
            entries_[slot - 1].second = std::move(value);
            return;
        }
        entries_.emplace_back(key, std::move(value));
        slot = static_cast<uint32_t>(entries_.size());
    }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    size_t Count() const { return entries_.size(); }
    void Reserve(size_t n) {
        entries_.reserve(n);
        if (index_.size() < 2 * n) Rehash(n);
    }

    // A new list of the values in enumeration order.
    std::vector<V> List() const {
        std::vector<V> values;
        values.reserve(entries_.size());
        for (const Entry& e : entries_) values.push_back(e.second);
        return values;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    // The index slot of the key: the one holding it, or the empty one where it would go.
    size_t SlotOf(const K& key) const {
        const size_t mask = index_.size() - 1;
        for (size_t at = KeyHasher{}(key)&mask;; at = (at + 1) & mask) {
            const uint32_t i = index_[at];
            if (i == 0 || entries_[i - 1].first == key) return at;
        }
    }
    // An index for at least `n` keys at most half full.
    void Rehash(size_t n) {
        size_t capacity = 8;
        while (capacity < 2 * n) capacity *= 2;
        index_.assign(capacity, 0);
        const size_t mask = capacity - 1;
        for (size_t e = 0; e < entries_.size(); ++e) {
            size_t at = KeyHasher{}(entries_[e].first) & mask;
            while (index_[at] != 0) at = (at + 1) & mask;
            index_[at] = static_cast<uint32_t>(e + 1);
        }
    }

    std::vector<Entry> entries_;
    // Open addressing over entries_ (entry number + 1, 0 empty), a power of two at most half full;
    // hashed with the seeded KeyHasher, so ids in a reply cannot be made to collide.
    std::vector<uint32_t> index_;
};

}  // namespace Zentro::Glimmark::Model
