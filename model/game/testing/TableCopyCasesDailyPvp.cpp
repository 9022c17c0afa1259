/*
 * Appends a copy case for the tables of the Daily and Pvp groups, which also compiles their typed
 * copy and comparison in this unit.
 */
#include "model/game/DailyDictionary.h"
#include "model/game/PvpDictionary.h"
#include "model/game/testing/TableCopyCase.h"

namespace Zentro::Glimmark::Model::Testing {

// The macro uses the names collection and cases directly, so these parameters cannot be renamed
// alone.
void AddDailyPvpCases(const GameCollection& collection, std::vector<TableCopyCase>& cases) {
    // The macro brings its own semicolon. This line pushes CaseOf("VipPrivileges",
    // &DailyDictionary::VipPrivileges, collection.Daily()->VipPrivileges()), so the entries keep
    // the order written here.
    GLIM_TABLE_COPY_CASE(Daily, VipPrivileges)
    GLIM_TABLE_COPY_CASE(Daily, PayProducts)
    GLIM_TABLE_COPY_CASE(Daily, ProductItems)
    GLIM_TABLE_COPY_CASE(Daily, DailySigns)
    GLIM_TABLE_COPY_CASE(Daily, DailyTasks)
    GLIM_TABLE_COPY_CASE(Daily, DailyTaskItems)
    GLIM_TABLE_COPY_CASE(Daily, TaskActions)
    GLIM_TABLE_COPY_CASE(Daily, BuyConfigs)
    GLIM_TABLE_COPY_CASE(Daily, TaskInfos)
    GLIM_TABLE_COPY_CASE(Daily, Achievements)
    GLIM_TABLE_COPY_CASE(Daily, TaskItems)
    GLIM_TABLE_COPY_CASE(Daily, TaskStorys)
    GLIM_TABLE_COPY_CASE(Daily, ShopItems)
    GLIM_TABLE_COPY_CASE(Daily, TreasureInfos)
    GLIM_TABLE_COPY_CASE(Daily, TreasureItems)
    GLIM_TABLE_COPY_CASE(Daily, TownTasks)
    GLIM_TABLE_COPY_CASE(Daily, TownItems)
    GLIM_TABLE_COPY_CASE(Daily, TownAbilitys)
    GLIM_TABLE_COPY_CASE(Daily, TownQualitys)
    GLIM_TABLE_COPY_CASE(Daily, PayInfos)
    GLIM_TABLE_COPY_CASE(Daily, PayItems)
    GLIM_TABLE_COPY_CASE(Pvp, PvpHonors)
    GLIM_TABLE_COPY_CASE(Pvp, PvpBattleItems)
    GLIM_TABLE_COPY_CASE(Pvp, ExpeditionRewards)
}

}  // namespace Zentro::Glimmark::Model::Testing
