#pragma once
// Fixed item ids of resources and special items, the id ranges of item kinds, and the language and
// channel codes.
#include <cstdint>
#include <string_view>

#include "model/game/ItemRecords.h"

namespace Zentro::Glimmark::Model {

class SpecialIds {
public:
    // Resources as reward items.
    static constexpr int32_t Exp = 18001;
    static constexpr int32_t Coin = 18002;
    static constexpr int32_t Crystal = 18003;
    static constexpr int32_t Energy = 18004;
    static constexpr int32_t PvpHonor = 18006;
    static constexpr int32_t Expedition = 18007;
    static constexpr int32_t Bread = 18008;
    static constexpr int32_t SweepTicket = 12038;
    // Item id = card id + offset.
    static constexpr int32_t CardItemId = 17000;
    static constexpr int32_t SoulItemId = 13000;
    static constexpr int32_t AchievementId = 55001;
    // The head of hero 2039: the avatar every player has, first in the avatar list.
    static constexpr int32_t DefaultUserId = 2039;
    static constexpr int32_t VacantId = 12044;
    static constexpr int32_t VacantChipId = 12045;
    // Avatar ids below this are hero heads.
    static constexpr int32_t HeaderId = 70001;
    // In a level's feature lists, ids below this are hero ids.
    static constexpr int32_t FeatureId = 80001;

    // Language codes.
    static constexpr std::string_view Hans = "zh-Hans";
    static constexpr std::string_view Hant = "zh-Hant";
    static constexpr std::string_view en = "en";
    // Distribution channel codes.
    static constexpr std::string_view IASF = "IASF";
    static constexpr std::string_view IASP = "IASP";
    static constexpr std::string_view AOF = "AOF";
    static constexpr std::string_view AGPF = "AGPF";
    static constexpr std::string_view AWDJF = "AWDJF";
    static constexpr std::string_view AYYBF = "AYYBF";
    static constexpr std::string_view A360F = "A360F";
    static constexpr std::string_view DEV = "DEV";

    // Item kinds by id, bounds inclusive.
    static constexpr bool IsEquipment(int32_t id) { return id >= 10000 && id <= 11000; }
    static constexpr bool IsScroll(int32_t itemId) { return itemId >= 11001 && itemId <= 12000; }
    static constexpr bool IsConsumable(int32_t id) { return id >= 12001 && id <= 13000; }
    static constexpr bool IsStone(int32_t itemId) { return itemId >= 13001 && itemId <= 14000; }
    static constexpr bool IsPiece(int32_t itemId) { return itemId >= 14001 && itemId <= 17000; }
    static constexpr bool IsWholeCard(int32_t itemId) { return itemId >= 17001 && itemId <= 17999; }

    // Experience, coins, crystals, energy and whole cards; not the other resources.
    static constexpr bool IsSpecial(int32_t id) {
        return id == Exp || id == Coin || id == Crystal || id == Energy || IsWholeCard(id);
    }
    // Whether the item can be consumed to enchant equipment; false for no item and soul pieces.
    static bool IsEnchantsMaterial(const ItemInfo* item);
    // The resource named by an item-effect property ("userExp", "coin", "crystal", "energy"); else 0.
    static int32_t GetSpecialIdByName(std::string_view propertyName);
};

}  // namespace Zentro::Glimmark::Model
