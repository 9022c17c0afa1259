/*
 * Hashes byte strings and 64-bit ids by seeded multiply-and-fold rounds. Text is taken 16 bytes a
 * round, each round feeding the next, then a round for the tail and a last one for the length. The
 * seed is drawn on first use and shared by both hashes, so values hold only within the running
 * process and must not be stored or sent elsewhere.
 */
#include "model/core/KeyHash.h"

#include <cstring>
#include <random>

namespace Zentro::Glimmark::Model {

namespace {

__extension__ using Wide = unsigned __int128;

struct Seed {
    uint64_t a, b;
};

const Seed& ProcessSeed() {
    static const Seed seed = [] {
        std::random_device device;
        auto draw = [&] { return (static_cast<uint64_t>(device()) << 32) ^ device(); };
        // Setting the low bit keeps a from ever being zero.
        return Seed{draw() | 1, draw()};
    }();
    return seed;
}

// Multiply to 128 bits and fold: every input bit reaches every output bit, and the seed enters every
// round, so colliding keys cannot be chosen without it.
uint64_t Mix(uint64_t x, uint64_t y) {
    const Wide product = static_cast<Wide>(x) * y;
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

constexpr uint64_t kOdd1 = 0xa0761d6478bd642f;
constexpr uint64_t kOdd2 = 0xe7037ed1a0b428db;

}  // namespace

size_t KeyHash(std::string_view key) noexcept {
    const Seed& seed = ProcessSeed();
    uint64_t hash = seed.a ^ Mix(key.size() ^ kOdd1, seed.b ^ kOdd2);
    size_t i = 0;
    for (; i + 16 <= key.size(); i += 16) {
        uint64_t w0, w1;
        std::memcpy(&w0, key.data() + i, 8);
        std::memcpy(&w1, key.data() + i + 8, 8);
        hash = Mix(w0 ^ hash ^ kOdd1, w1 ^ seed.b ^ kOdd2);
    }
    uint64_t w0 = 0, w1 = 0;
    const size_t rest = key.size() - i;
    // Here rest is 0 to 15, and bytes not filled stay zero. A 40-byte key takes two full rounds
    // and leaves 8, so w1 remains 0.
    if (rest > 8) {
        std::memcpy(&w0, key.data() + i, 8);
        std::memcpy(&w1, key.data() + i + 8, rest - 8);
    } else if (rest > 0) {
        std::memcpy(&w0, key.data() + i, rest);
    }
    hash = Mix(w0 ^ hash ^ kOdd1, w1 ^ seed.b ^ kOdd2);
    // Zero padding gives "a" and "a" plus a zero byte the same words; the length tells them apart.
    return static_cast<size_t>(Mix(hash ^ seed.a, kOdd2 ^ key.size()));
}

size_t IdHash(uint64_t id) noexcept {
    const Seed& seed = ProcessSeed();
    return static_cast<size_t>(Mix(Mix(id ^ seed.a, kOdd1 ^ seed.b), kOdd2));
}

}  // namespace Zentro::Glimmark::Model
