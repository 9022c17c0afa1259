/*
 * Checks the row classes of the level tables, together with those of the PvP honor, PvP battle
 * item and expedition reward tables. LevelTables supplies sample JSON that the shared Testing
 * helpers read, write back and try with values of the wrong kind. The other tests look closer at
 * single rules: strict checking of rows without column names, the reward rate computed from a
 * placement, and reward rows used through IItemInfo.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/GDExpeditionReward.h"
#include "model/data/GDLevelCard.h"
#include "model/data/GDLevelData.h"
#include "model/data/GDLevelInfo.h"
#include "model/data/GDLevelReward.h"
#include "model/data/GDLevelStar.h"
#include "model/data/GDLevelTreasure.h"
#include "model/data/GDPvpBattleItem.h"
#include "model/data/GDPvpHonor.h"
#include "model/data/GDSubLevel.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::Table;
using Testing::TableCase;

// The list is created once and used by both table tests. Each text names its columns in the first
// row only; the second row is matched to them by position, and the numbers at the end are the keys
// expected for the two rows. In LevelStars, {3,2.5000,0,0,8,"y"} has levelStar 3 and tid 8 and is
// expected under 3, not 8.
const std::vector<TableCase>& LevelTables() {
    static const std::vector<TableCase> tables = {
        Table<GDLevelCard>(
            "LevelCards",
            R"([{"vocationId":1,"levelCardName":"Goblin","physicsCritical":0.2500,"physicsCriticalDamage":1.5000,"physicsMiss":0.1250,"physicsHit":0.7500,"magicCritical":0.0625,"magicCriticalDamage":1.2500,"magicMiss":0.0500,"magicHit":0.5000,"imageId":17001,"shotInterval":2,"initHp":1000.0000,"initAttack":80.5000,"initArmor":30.2500,"initStrength":60.0000,"initResistance":20.7500,"attackType":1,"orientation":2,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({5,"Wisp",0.5000,2.0000,0.2500,1.0000,0.1250,1.7500,0.1000,0.6250,17002,3,500.5000,40.0000,10.0000,90.5000,45.0000,2,1,0,0,2,"y"}])",
            {1, 2}),
        Table<GDLevelInfo>(
            "LevelInfos",
            R"([{"levelName":"Forest","levelDesc":"a dark wood","recommendDesc":"bring healers","X":120.5000,"Y":-40.2500,"reqLv":5,"sweepLv":20,"limitCount":3,"openDays":"6,7","sceneId":2,"reqFriend":1,"necessaryFeatures":"10003,80002","recommendFeatures":"80001","teamNo":"forest","isDelete":0,"modType":0,"tid":10001,"newColumn":"x"},)"
            R"({"Cave","","",300.0000,80.5000,30,35,0,"",3,0,"","","cave",0,0,30001,"y"}])",
            {10001, 30001}),
        // levelType 12 has no name and stays 12.
        Table<GDSubLevel>(
            "SubLevels",
            R"([{"levelId":10001,"levelType":1,"reqLv":5,"subName":"Edge","subDesc":"first stage","round":3,"exp":50,"energy":6,"cardExp":40,"limitTime":90,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({30001,12,30,"Depths","",2,80,12,60,120,0,0,2,"y"}])",
            {1, 2}),
        // Filed by star count, whatever the tid.
        Table<GDLevelStar>("LevelStars",
                           R"([{"levelStar":1,"hpRate":1.5000,"isDelete":0,"modType":0,"tid":7,"newColumn":"x"},)"
                           R"({3,2.5000,0,0,8,"y"}])",
                           {1, 3}),
        Table<GDLevelData>(
            "LevelDatas",
            R"([{"subLevelId":1,"levelType":1,"levelCardId":3,"levelIndex":3,"orderIndex":2,"cardCount":2,"isShow":1,"qualityId":2,"star":1,"cardLv":12,"isBoss":1,"hpRate":1.5000,"attackRate":1.2500,"defenseRate":0.7500,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({1,1,4,1,1,1,0,1,0,10,0,1.0000,1.0000,1.0000,0,0,2,"y"}])",
            {1, 2}),
        Table<GDLevelReward>(
            "LevelRewards",
            R"([{"subLevelId":1,"itemId":11001,"itemRate":0.2500,"itemCount":2,"isShow":1,"isExtra":0,"criticalRate":0.1250,"criticalValue":2.0000,"isGal":0,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({1,18001,1.0000,500,0,1,0.0,0.0,1,0,0,2,"y"}])",
            {1, 2}),
        Table<GDLevelTreasure>(
            "LevelTreasures",
            R"([{"levelId":10001,"levelStar":1,"itemId":18002,"itemRate":1.0000,"itemCount":20,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({10001,3,13001,0.5000,5,0,0,2,"y"}])",
            {1, 2}),
        Table<GDPvpHonor>(
            "PvpHonors",
            R"([{"beginRank":1,"endRank":10,"honor":500,"addHonor":50,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({11,50,300,30,0,0,2,"y"}])",
            {1, 2}),
        // Its itemCount is a text.
        Table<GDPvpBattleItem>(
            "PvpBattleItems",
            R"([{"battleType":1,"itemId":18006,"itemCount":"10,20","isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({3,18006,"5",0,0,2,"y"}])",
            {1, 2}),
        Table<GDExpeditionReward>(
            "ExpeditionRewards",
            R"([{"expeditionIndex":1,"expeditionType":1,"items":"18001:100","beginLv":10,"endLv":30,"itemId":18007,"itemCount":40,"itemRate":1.0000,"criticalRate":0.2500,"criticalValue":1.5000,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({15,2,"",31,60,18007,80,0.5000,0.0,0.0,0,0,2,"y"}])",
            {1, 2}),
    };
    return tables;
}

TEST(LevelTablesTest, RowsReadAndWriteBackUnchanged) { Testing::ExpectRowsReadBack(LevelTables()); }

TEST(LevelTablesTest, WrongKindOfValueFailsInEveryColumn) { Testing::ExpectWrongKindsFail(LevelTables()); }

TEST(LevelTablesTest, BareLaterRowsAreCheckedAsStrictly) {
    // The second row has no names, so its values take the columns of the first: "2" lands in
    // levelIndex, which wants a number. The text is refused rather than converted.
    EXPECT_THROW(Testing::ReadRows<GDLevelData>(R"([{"subLevelId":1,"levelIndex":1,"tid":1},{1,"2",2}])"),
                 JsonException);
    // The reverse case: the bare 5 lands in itemCount, which is a text in this table, and a number
    // is not turned into one.
    EXPECT_THROW(Testing::ReadRows<GDPvpBattleItem>(R"([{"battleType":1,"itemCount":"5","tid":1},{1,5,2}])"),
                 JsonException);
}

TEST(LevelTablesTest, RewardRateOfAPlacement) {
    struct Case {
        int32_t levelIndex, isShow, isBoss;
        float rate;
    };
    // The expected rates follow 0.05 + 0.01 * levelIndex + 0.05 * isShow, plus 0.2 when isBoss is
    // exactly 1. For {10, 2, -1} that is 0.05 + 0.10 + 0.10 = 0.25, so isShow counts by its value
    // and not as a flag, and a negative isBoss adds nothing. For {1, 0, 1} it is 0.05 + 0.01 + 0.2
    // = 0.26.
    const Case cases[] = {
        {3, 1, 1, 0.33f},  // 0.03 + 0.05 + 0.05 + 0.2
        {3, 1, 2, 0.13f},  // a boss in battle, but only 1 adds the boss share
        {3, 1, 0, 0.13f}, {0, 0, 0, 0.05f}, {1, 0, 1, 0.26f}, {10, 2, -1, 0.25f},
    };
    for (const Case& c : cases) {
        GDLevelData d;
        d.levelIndex(c.levelIndex);
        d.isShow(c.isShow);
        d.isBoss(c.isBoss);
        // Sums of decimal fractions are not exact in a float, so the comparison allows a few units
        // in the last place.
        EXPECT_FLOAT_EQ(d.getRewardRate(), c.rate) << c.levelIndex << " " << c.isShow << " " << c.isBoss;
    }
}

// Reads a row as its own class and hands it back as the interface, which compiles only if T
// derives from IItemInfo. Every instance has the same signature, so the case table can hold them
// as plain function pointers.
template <class T>
Ptr<IItemInfo> ReadItemEntry(std::string_view text) {
    return LitConverter::ToObject<Ptr<T>>(text);
}

TEST(LevelTablesTest, ItemEntriesShowTheirColumnsThroughTheInterface) {
    struct Case {
        const char* table;
        Ptr<IItemInfo> (*read)(std::string_view);
    };
    const Case cases[] = {
        {"LevelRewards", &ReadItemEntry<GDLevelReward>},
        {"LevelTreasures", &ReadItemEntry<GDLevelTreasure>},
        {"ExpeditionRewards", &ReadItemEntry<GDExpeditionReward>},
    };
    for (const Case& c : cases) {
        // The same checks run for three row classes; the trace adds the table name to a failure,
        // which would otherwise not tell them apart.
        SCOPED_TRACE(c.table);
        Ptr<IItemInfo> item = c.read(R"({"itemId":13001,"itemCount":5,"tid":3})");
        EXPECT_EQ(item->itemId(), 13001);
        EXPECT_EQ(item->itemCount(), 5);

        std::vector<std::string> changed;
        item->PropertyChanged().Subscribe([&](const ObjectBase&, const ModelPropertyChangedEventArgs& e) {
            // Each entry records the name with the old and new value, so the test also notices an
            // event that carries the wrong previous value. Booleans print as "False" and "True".
            changed.push_back(e.PropertyName() + " " + e.OldValue().ToString() + "->" + e.NewValue().ToString());
        });
        // The count is set before the id, and the expected events follow that order of calls, not
        // the order of the columns.
        item->itemCount(7);
        item->itemId(13002);
        // The new-hero mark is the record's own and never goes to the wire.
        item->isNewCard(true);
        EXPECT_EQ(changed,
                  (std::vector<std::string>{"itemCount 5->7", "itemId 13001->13002", "isNewCard False->True"}));
        // IItemInfo is not related to ModelBase, so this casts across to another base of the same
        // object. Being a reference cast, it throws std::bad_cast if the row has no such base.
        EXPECT_TRUE(dynamic_cast<ModelBase&>(*item).isNewCard());
        // The interface pointer is cast to a record pointer for the writer and shares ownership
        // with item. Its static type is only GameDataBase, yet itemId and itemCount are expected
        // in the text, so the writer has to go by the actual class of the row.
        EXPECT_EQ(LitConverter::ToSimplifyJson(std::dynamic_pointer_cast<GameDataBase>(item), true, false),
                  R"({"itemId":13002,"itemCount":7,"tid":3})");
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
