/*
 * Decides whether an item can be used up for enchanting, by type and id range, and maps four
 * property names to resource ids.
 */
#include "model/game/SpecialIds.h"

#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {

bool SpecialIds::IsEnchantsMaterial(const ItemInfo* item) {
    // Tested before the ranges, because soul pieces such as 16001 have ids that IsPiece accepts.
    if (!item || item->itemTypeId() == static_cast<int32_t>(GameItemType::gitDebrisSoul)) return false;
    const int32_t id = item->tid();
    if (IsEquipment(id) || IsScroll(id) || IsPiece(id)) return true;
    return item->itemTypeId() == static_cast<int32_t>(GameItemType::gitConsumableEnchant);
}

int32_t SpecialIds::GetSpecialIdByName(std::string_view propertyName) {
    if (propertyName == "userExp") return Exp;
    if (propertyName == "coin") return Coin;
    if (propertyName == "crystal") return Crystal;
    if (propertyName == "energy") return Energy;
    return 0;
}

}  // namespace Zentro::Glimmark::Model
