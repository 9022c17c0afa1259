#pragma once
// Id rules of the design data (object kinds, level kinds, first ids, piece to item), a random pick
// from a list and new unique ids.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/core/TypeOf.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {

class GameDataUtils {
public:
    // The sweep ticket (the same item as SpecialIds::SweepTicket).
    static constexpr int32_t SweepItemId = 12038;

    // 5000 and below (0 and negatives too) a card; above 30000 none, special levels included.
    static ObjectType getTypeById(int32_t id);
    static LevelType getLevelTypeById(int32_t id);
    // The equipment, scroll or soul stone that a piece makes; 0 for any other id.
    static int32_t getItemIdByDebrisId(int32_t debrisId);
    // 20001, 25001, 30001 for the three level kinds; 0 otherwise.
    static int32_t getFirstLevelId(LevelType levelType);
    // 20101, 25101, 30101 for the three level kinds; 0 otherwise.
    static int32_t getFirstSubLevelId(LevelType levelType);
    // A nightmare id is its normal twin's plus 5000; no range check.
    static int32_t getNormalIdByNightmareId(int32_t id);

    // A random (version 4) UUID as 32 lowercase hex digits, no dashes.
    static std::string GenUuid();

    // One element picked uniformly; the empty value for an absent or empty list, without drawing.
    template <class T>
    static T RandomItem(const List<T>& list) {
        if (list.empty()) return T{};
        return list[RandomIndex(list.size())];
    }
    template <class T>
    static T RandomItem(const std::shared_ptr<List<T>>& list) {
        return list ? RandomItem(*list) : T{};
    }

    // Reseeds the process-wide generator, so that tests can repeat a sequence of picks.
    static void SeedRandom(uint32_t seed);

private:
    // A uniform index from 0 to n - 1 (n at least 1) from the shared generator.
    static size_t RandomIndex(size_t n);
};

}  // namespace Zentro::Glimmark::Model
