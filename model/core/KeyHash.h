#pragma once
// Hashes of the keys that outside text chooses (member names, dictionary keys, record ids). Each is
// keyed with a random seed drawn once per process, so a reply cannot be crafted whose keys collide.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zentro::Glimmark::Model {

size_t KeyHash(std::string_view key) noexcept;
size_t IdHash(uint64_t id) noexcept;

// For hashed containers keyed by text or by an integer id.
struct KeyHasher {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return KeyHash(key); }
    size_t operator()(const std::string& key) const noexcept { return KeyHash(key); }
    size_t operator()(const char* key) const noexcept { return KeyHash(key); }
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> size_t operator()(T id) const noexcept {
        return IdHash(static_cast<uint64_t>(id));
    }
};

}  // namespace Zentro::Glimmark::Model
