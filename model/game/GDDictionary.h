#pragma once
// The dictionary of every design table: enumerates in first-insertion order (replacing a value keeps
// its key's place), never removes, and reads a missing key as the empty value (null) without adding.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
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
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // Adds the key, or replaces its value in place.
    void Set(const K& key, V value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added)
            entries_.emplace_back(key, std::move(value));
        else
            entries_[it->second].second = std::move(value);
    }
    bool ContainsKey(const K& key) const { return index_.contains(key); }
    size_t Count() const { return entries_.size(); }
    void Reserve(size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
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
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t, KeyHasher> index_;  // seeded: ids in a reply cannot be made to collide
};

}  // namespace Zentro::Glimmark::Model
