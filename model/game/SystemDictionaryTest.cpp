/*
 * Builds a whole GameData from the fixture collection or a hand-made one and checks what arrives
 * in its system group. The cases cover lookup by key, the level order derived from the upgrade
 * rows, and a collection without a system part.
 */
#include "model/game/SystemDictionary.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/game/GameData.h"

namespace Zentro::Glimmark::Model {
namespace {

template <class Row>
Ptr<List<Ptr<Row>>> Rows(std::string_view json) {
    return LitConverter::ToObject<Ptr<List<Ptr<Row>>>>(json);
}

// A null row shows up as -1, so it fails the comparison instead of crashing the test.
std::vector<int32_t> Tids(const List<Ptr<UpgradeExp>>& list) {
    std::vector<int32_t> tids;
    for (const Ptr<UpgradeExp>& x : list) tids.push_back(x ? x->tid() : -1);
    return tids;
}

TEST(SystemDictionary, FilesTheFixtureTables) {
    GameData data;
    data.RegenGameData(*Testing::FixtureCollection());
    const SystemDictionary& system = *data.System();

    EXPECT_EQ(system.SystemConfigs.Count(), 20u);
    EXPECT_EQ(system.ErrorPaths.Count(), 9u);
    EXPECT_EQ(system.HeaderInfos.Count(), 2u);
    EXPECT_EQ(system.FunctionPaths.Count(), 3u);

    // ASSERT ends the test here on a missing row, before the next line dereferences it.
    ASSERT_TRUE(system.ErrorPaths[405]);
    EXPECT_EQ(system.ErrorPaths[405]->errPath(), "vip");
    // The dictionary is const, so asking for an absent key gives null and adds no entry.
    EXPECT_EQ(system.ErrorPaths[401], nullptr);
    ASSERT_TRUE(system.FunctionPaths[20]);
    EXPECT_EQ(system.FunctionPaths[20]->reqLv(), 15);
    EXPECT_EQ(system.HeaderInfos[70002]->reachType(), 2);
    EXPECT_EQ(system.ShopConfigs[3]->intervalTime(), 24);
    EXPECT_EQ(system.ShopConfigs[2], nullptr);
    EXPECT_EQ(system.SystemConfigs[19]->ckey(), "AutoBattleRange2");
    EXPECT_EQ(system.SystemConfigs[20]->cextend(), "img");

    EXPECT_EQ(Tids(system.OrderExps), (std::vector<int32_t>{1, 2, 3}));
    // OrderExps is indexed by position from 0, UpgradeExps by level: position 1 holds level 2.
    // Pointers are compared, so both must hold the very same record.
    EXPECT_EQ(system.OrderExps[1], system.UpgradeExps[2]);
    EXPECT_EQ(system.UpgradeExps[3]->maxEnergy(), 64);
}

TEST(SystemDictionary, OrdersTheLevelRowsByLevel) {
    GameCollection collection;
    // Five elements end as three records: the null leaves none, and the second level 1 replaces
    // maxEnergy 60 with 61.
    collection.System()->UpgradeExps(Rows<GDUpgradeExp>(R"([
        {"tid":3,"maxEnergy":64},{"tid":1,"maxEnergy":60},null,{"tid":2,"maxEnergy":62},
        {"tid":1,"maxEnergy":61}])"));
    GameData data;
    data.RegenGameData(collection);
    const SystemDictionary& system = *data.System();

    // A repeated level keeps the later row at the earlier one's place; OrderExps holds it once.
    EXPECT_EQ(Tids(system.UpgradeExps.List()), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(Tids(system.OrderExps), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(system.OrderExps[0]->maxEnergy(), 61);
}

TEST(SystemDictionary, AnAbsentPartLeavesEveryTableEmpty) {
    GameCollection collection;
    collection.System(nullptr);
    // The daily part stays filled, to show that a missing system part does not stop the other
    // groups from being built.
    collection.Daily()->ShopItems(Rows<GDShopItem>(R"([{"tid":1,"shopType":1}])"));
    GameData data;
    data.RegenGameData(collection, true);
    const SystemDictionary& system = *data.System();

    EXPECT_EQ(system.SystemConfigs.Count() + system.UpgradeExps.Count() + system.ErrorPaths.Count() +
                  system.ShopConfigs.Count() + system.HeaderInfos.Count() + system.FunctionPaths.Count(),
              0u);
    EXPECT_TRUE(system.OrderExps.empty());
    // The daily item names shop type 1, yet no shop is created on its behalf.
    EXPECT_EQ(system.ShopConfigs[1], nullptr);
    EXPECT_EQ(data.Daily()->ShopItems.Count(), 1u);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
