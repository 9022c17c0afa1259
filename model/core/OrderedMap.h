#pragma once
// A string-keyed map that keeps insertion order; writing an existing key replaces its value in
// place. A few entries (unknown columns, custom values) are searched one by one; a larger map, such
// as a dictionary read from a reply, gets a hashed index (KeyIndex), so any key set reads in linear
// time.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/core/KeyIndex.h"

namespace Zentro::Glimmark::Model {

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    V* Find(std::string_view key) {
        const ptrdiff_t position = index_.Find(key, entries_.data(), entries_.size(), &KeyAt);
        return position >= 0 ? &entries_[static_cast<size_t>(position)].second : nullptr;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string_view key, V value) {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            Append(key, std::move(value));
    }
    V& operator[](std::string_view key) {
        if (V* v = Find(key)) return *v;
        return Append(key, V{});
    }
    bool Remove(std::string_view key) {
        const ptrdiff_t position = index_.Find(key, entries_.data(), entries_.size(), &KeyAt);
        if (position < 0) return false;
        entries_.erase(entries_.begin() + position);
        index_.Clear();
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.Clear();
    }
    size_t Count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    static std::string_view KeyAt(const void* entries, size_t position) {
        return static_cast<const Entry*>(entries)[position].first;
    }
    V& Append(std::string_view key, V value) {
        entries_.emplace_back(std::string(key), std::move(value));
        index_.Appended(entries_.data(), entries_.size(), &KeyAt);
        return entries_.back().second;
    }

    std::vector<Entry> entries_;
    KeyIndex index_;
};

}  // namespace Zentro::Glimmark::Model
