/*
 * Finds a key's position in a container the caller keeps, by a short scan or by linear probing in
 * a table that holds positions and no keys. Find builds the table when it is missing or too small;
 * Appended extends only a table that already exists.
 */
#include "model/core/KeyIndex.h"

#include <algorithm>
#include <bit>

#include "model/core/KeyHash.h"

namespace Zentro::Glimmark::Model {

ptrdiff_t KeyIndex::Find(std::string_view key, const void* entries, size_t count, KeyAt keyAt) const {
    if (count <= kLinear) {
        for (size_t i = 0; i < count; ++i)
            if (keyAt(entries, i) == key) return static_cast<ptrdiff_t>(i);
        return -1;
    }
    // A cleared table has size 0, so it is rebuilt here too. At 17 entries it gets bit_ceil(68) =
    // 128 slots; with slots at least twice the entries, a free one ends the probe.
    if (slots_.size() < count * 2) Rebuild(entries, count, keyAt);
    const size_t mask = slots_.size() - 1;
    for (size_t h = KeyHash(key) & mask; slots_[h] != 0; h = (h + 1) & mask) {
        const size_t position = slots_[h] - 1;
        if (position < count && keyAt(entries, position) == key) return static_cast<ptrdiff_t>(position);
    }
    return -1;
}

void KeyIndex::Appended(const void* entries, size_t count, KeyAt keyAt) {
    if (slots_.empty()) return;  // built on the first lookup that needs it
    if (count * 2 > slots_.size()) {
        Rebuild(entries, count, keyAt);
    } else {
        Insert(keyAt(entries, count - 1), count - 1);
    }
}

void KeyIndex::Rebuild(const void* entries, size_t count, KeyAt keyAt) const {
    slots_.assign(std::bit_ceil(std::max<size_t>(count * 4, 64)), 0);
    for (size_t i = 0; i < count; ++i) Insert(keyAt(entries, i), i);
}

void KeyIndex::Insert(std::string_view key, size_t position) const {
    const size_t mask = slots_.size() - 1;
    size_t h = KeyHash(key) & mask;
    while (slots_[h] != 0) h = (h + 1) & mask;
    slots_[h] = static_cast<uint32_t>(position + 1);
}

}  // namespace Zentro::Glimmark::Model
