/*
 * Appends a copy case for the tables of the Item and Level groups to the caller's list.
 */
#include "model/game/ItemDictionary.h"
#include "model/game/LevelDictionary.h"
#include "model/game/testing/TableCopyCase.h"

namespace Zentro::Glimmark::Model::Testing {

void AddItemLevelCases(const GameCollection& collection, std::vector<TableCopyCase>& cases) {
    // The group accessor is dereferenced, so the collection must have its Item and Level parts. A
    // single table may be null, and its case then holds null rows.
    GLIM_TABLE_COPY_CASE(Item, ItemInfos)
    GLIM_TABLE_COPY_CASE(Item, ItemTypes)
    GLIM_TABLE_COPY_CASE(Item, ItemValues)
    GLIM_TABLE_COPY_CASE(Item, ItemMixs)
    GLIM_TABLE_COPY_CASE(Item, ItemGifts)
    GLIM_TABLE_COPY_CASE(Item, QualityEvolutions)
    GLIM_TABLE_COPY_CASE(Item, EnchantEngrgys)
    GLIM_TABLE_COPY_CASE(Item, ItemUpgrades)
    GLIM_TABLE_COPY_CASE(Item, EnchantConfigs)
    GLIM_TABLE_COPY_CASE(Level, LevelCards)
    GLIM_TABLE_COPY_CASE(Level, LevelInfos)
    GLIM_TABLE_COPY_CASE(Level, SubLevels)
    GLIM_TABLE_COPY_CASE(Level, LevelStars)
    GLIM_TABLE_COPY_CASE(Level, LevelDatas)
    GLIM_TABLE_COPY_CASE(Level, LevelRewards)
    GLIM_TABLE_COPY_CASE(Level, LevelTreasures)
}

}  // namespace Zentro::Glimmark::Model::Testing
