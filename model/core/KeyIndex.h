#pragma once
// A hashed index from key to position over entries kept in insertion order (the ordered maps of the
// model). Small sets are searched entry by entry; past kLinear entries an open-addressing table over
// the seeded KeyHash takes over, so any key set costs linear time. Not a template: the containers
// hand it their keys through a plain function.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Zentro::Glimmark::Model {

class KeyIndex {
public:
    static constexpr size_t kLinear = 16;
    using KeyAt = std::string_view (*)(const void* entries, size_t position);

    // The position of key among the first `count` entries, or -1.
    ptrdiff_t Find(std::string_view key, const void* entries, size_t count, KeyAt keyAt) const;
    // The entry at count - 1 has just been appended.
    void Appended(const void* entries, size_t count, KeyAt keyAt);
    // Entries were removed or reordered: the table is rebuilt on the next lookup.
    void Clear() noexcept { slots_.clear(); }

private:
    void Rebuild(const void* entries, size_t count, KeyAt keyAt) const;
    void Insert(std::string_view key, size_t position) const;

    mutable std::vector<uint32_t> slots_;  // position + 1, 0 = free
};

}  // namespace Zentro::Glimmark::Model
