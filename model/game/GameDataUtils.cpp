/*
 * Classifies design ids by fixed number ranges, derives related ids by adding or subtracting
 * constants, and draws random values. The id rules are pure arithmetic without table lookups, so
 * they answer for ids that no table holds. GenUuid, SeedRandom and RandomIndex share one engine
 * and take its mutex for every use.
 */
#include "model/game/GameDataUtils.h"

#include <array>
#include <mutex>
#include <random>

namespace Zentro::Glimmark::Model {

namespace {

// One generator for the process: seeded once, so picks in the same clock tick still differ.
struct SharedRandom {
    std::mutex mutex;
    std::mt19937 engine = FromDevice();

    // Eight 32-bit device words go through a seed_seq, which spreads them over the engine's much
    // larger state.
    static std::mt19937 FromDevice() {
        std::random_device device;
        std::array<uint32_t, 8> words{};
        for (uint32_t& w : words) w = device();
        std::seed_seq seq(words.begin(), words.end());
        return std::mt19937(seq);
    }
};

// The local static is built on the first call, and the language makes that initialisation
// thread-safe.
SharedRandom& Shared() {
    static SharedRandom shared;
    return shared;
}

}  // namespace

// The tests run upwards and each relies on the earlier ones having failed. Levels and sub-levels
// alternate: 20100 is a level, 20101 a sub-level, 25001 a level again and 25101 a sub-level.
ObjectType GameDataUtils::getTypeById(int32_t id) {
    if (id <= 5000) return ObjectType::otCard;
    if (id <= 10000) return ObjectType::otSkill;
    if (id <= 20000) return ObjectType::otItem;
    if (id <= 20100) return ObjectType::otLevel;
    if (id <= 25000) return ObjectType::otSubLevel;
    if (id <= 25100) return ObjectType::otLevel;
    if (id <= 30000) return ObjectType::otSubLevel;
    return ObjectType::otNone;
}

// Levels and their sub-levels share a range here: 20001 and 20101 are both normal.
LevelType GameDataUtils::getLevelTypeById(int32_t id) {
    if (id >= 20001 && id <= 25000) return LevelType::lltNormal;
    if (id >= 25001 && id <= 30000) return LevelType::lltNightmare;
    if (id >= 30001) return LevelType::lltSpecial;
    return LevelType::lltNone;
}

// Two blocks with different offsets: 14001 gives 10001 and 16000 gives 12000, then 16001 gives
// 13001 and 17000 gives 14000.
int32_t GameDataUtils::getItemIdByDebrisId(int32_t debrisId) {
    if (debrisId >= 14001 && debrisId <= 16000) return debrisId - 4000;
    if (debrisId >= 16001 && debrisId <= 17000) return debrisId - 3000;
    return 0;
}

int32_t GameDataUtils::getFirstLevelId(LevelType levelType) {
    const auto kind = static_cast<int32_t>(levelType);
    // Kind 2 gives 2 * 5000 + 15001 = 25001.
    return kind >= 1 && kind <= 3 ? kind * 5000 + 15001 : 0;
}

int32_t GameDataUtils::getFirstSubLevelId(LevelType levelType) {
    const auto kind = static_cast<int32_t>(levelType);
    return kind >= 1 && kind <= 3 ? kind * 5000 + 15101 : 0;
}

int32_t GameDataUtils::getNormalIdByNightmareId(int32_t id) {
    // Wraps like the 32-bit subtraction it stands for instead of overflowing near the minimum.
    return static_cast<int32_t>(static_cast<uint32_t>(id) - 5000u);
}

std::string GameDataUtils::GenUuid() {
    std::array<uint8_t, 16> bytes{};
    {
        // The inner block releases the lock before the text is formatted.
        SharedRandom& shared = Shared();
        std::lock_guard<std::mutex> lock(shared.mutex);
        for (size_t i = 0; i < bytes.size(); i += 4) {
            const uint32_t word = shared.engine();
            for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
        }
    }
    // Keeps the low four bits: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits: 0xFF becomes 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint8_t b : bytes) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0x0F]);
    }
    return text;
}

void GameDataUtils::SeedRandom(uint32_t seed) {
    SharedRandom& shared = Shared();
    std::lock_guard<std::mutex> lock(shared.mutex);
    // GenUuid draws from this engine too, so a call to it between two picks shifts the repeated
    // sequence.
    shared.engine.seed(seed);
}

size_t GameDataUtils::RandomIndex(size_t n) {
    SharedRandom& shared = Shared();
    std::lock_guard<std::mutex> lock(shared.mutex);
    // Both bounds are inclusive, hence n - 1; for 0 that would wrap to the largest size_t, so
    // RandomItem returns before calling when the list is empty.
    return std::uniform_int_distribution<size_t>(0, n - 1)(shared.engine);
}

}  // namespace Zentro::Glimmark::Model
