#pragma once
// A small string-keyed map that keeps insertion order; writing an existing key replaces its value
// in place. Lookup is linear: these maps hold a handful of entries (unknown columns, custom values).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zentro::Glimmark::Model {

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    V* Find(std::string_view key) {
        for (Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string_view key, V value) {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            entries_.emplace_back(std::string(key), std::move(value));
    }
    V& operator[](std::string_view key) {
        if (V* v = Find(key)) return *v;
        return entries_.emplace_back(std::string(key), V{}).second;
    }
    bool Remove(std::string_view key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Zentro::Glimmark::Model
