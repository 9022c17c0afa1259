#include <gtest/gtest.h>

#include <vector>

#include "model/data/DesignTableTesting.h"
#include "model/data/GDCardData.h"
#include "model/data/GDCardFeature.h"
#include "model/data/GDCardInfo.h"
#include "model/data/GDCardQuality.h"
#include "model/data/GDCardResource.h"
#include "model/data/GDCardSkill.h"
#include "model/data/GDCardStar.h"
#include "model/data/GDCardUpgrade.h"
#include "model/data/GDCardVocation.h"
#include "model/data/GDSkillBuf.h"
#include "model/data/GDSkillConfig.h"
#include "model/data/GDSkillMap.h"
#include "model/data/GDSkillUpgrade.h"
#include "model/data/GDSkillValue.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::Table;
using Testing::TableCase;

const std::vector<TableCase>& CardSkillTables() {
    static const std::vector<TableCase> tables = {
        Table<GDCardInfo>(
            "CardInfos",
            R"([{"vocationId":1,"cardName":"Ember","vocationName":"Fire","features":"80001,80003","isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({5,"Moss","Wood","",0,0,2,"y"}])",
            {1, 2}),
        Table<GDCardData>(
            "CardDatas",
            R"([{"cardId":1,"qualityId":2,"endurance":2.5000,"power":3.5000,"intelligence":4.5000,"agility":5.5000,"attackSpeed":6.5000,"criticalValue":7.5000,"initHp":8.5000,"initAttack":9.5000,"initArmor":10.5000,"initStrength":11.5000,"initResistance":12.5000,"initDef":13.5000,"physicsCritical":14.5000,"physicsCriticalDamage":15.5000,"physicsMiss":16.5000,"physicsHit":17.5000,"magicCritical":18.5000,"magicCriticalDamage":19.5000,"magicMiss":20.5000,"magicHit":21.5000,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({11,12,3.5000,4.5000,5.5000,6.5000,7.5000,8.5000,9.5000,10.5000,11.5000,12.5000,13.5000,14.5000,15.5000,16.5000,17.5000,18.5000,19.5000,20.5000,21.5000,22.5000,0,0,2,"y"}])",
            {1, 2}),
        // 0x29410D, then a colour beyond the 32-bit range: the column is 64-bit.
        Table<GDCardQuality>(
            "CardQualitys",
            R"([{"qualityName":"Green","qualityDesc":"+1","qualityColor":2703629,"updateCoin":400,"itemQuality":2,"reqLv":10,"endurance":6.5000,"power":7.5000,"intelligence":8.5000,"agility":9.5000,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({"Blue","+2",4294967296,800,3,20,7.5000,8.5000,9.5000,10.5000,0,0,2,"y"}])",
            {1, 2}),
        Table<GDCardStar>(
            "CardStars",
            R"([{"updateCoin":1000,"updateNumber":10,"callNumber":10,"updateRate":1.2500,"subsidyNumber":5,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({2000,20,30,1.5000,15,0,0,2,"y"}])",
            {1, 2}),
        Table<GDCardVocation>(
            "CardVocations",
            R"([{"vocationName":"Fire","vocationDesc":"burns","isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({"Water","soaks",0,0,2,"y"}])",
            {1, 2}),
        Table<GDCardUpgrade>(
            "CardUpgrades",
            R"([{"endurance":0.5000,"power":1.5000,"intelligence":2.5000,"agility":3.5000,"armor":4.5000,"resistance":5.5000,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({1.5000,2.5000,3.5000,4.5000,5.5000,6.5000,0,0,2,"y"}])",
            {1, 2}),
        Table<GDCardFeature>(
            "CardFeatures",
            R"([{"featureName":"Brave","featureDesc":"never flees","featureRate":0.2500,"isDelete":0,"modType":0,"tid":80001,"newColumn":"x"},)"
            R"({"Swift","runs fast",0.1250,0,0,80002,"y"}])",
            {80001, 80002}),
        Table<GDCardResource>(
            "CardResources",
            R"([{"cardName":"Elder","orientation":2,"cardDesc":"an old sage","isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({"Scout",1,"",0,0,2,"y"}])",
            {1, 2}),
        Table<GDCardSkill>(
            "CardSkills",
            R"([{"skillName":"Mend","skillDesc":"heals","skillExt":"Heals %Heal% hit points","skillType":2,"triggerNumber":5,"skillIdentify":"Heal","skillReflect":"HealSpell","spellType":1,"damageType":0,"targetSide":0,"attackRange":5,"singCount":1,"isDelete":0,"modType":0,"tid":5001,"newColumn":"x"},)"
            R"({"Slash","cuts","",1,0,"Hit","HitSpell",0,1,1,1,0,0,0,5002,"y"}])",
            {5001, 5002}),
        Table<GDSkillConfig>(
            "SkillConfigs",
            R"([{"skillId":5001,"ckey":"range","cvalue":"3","isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({5002,"speed","1.5",0,0,2,"y"}])",
            {1, 2}),
        Table<GDSkillMap>(
            "SkillMaps",
            R"([{"cardId":1,"skillId":5001,"skillType":2,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({1,5002,1,0,0,2,"y"}])",
            {1, 2}),
        // valueType 6 has no name and stays 6.
        Table<GDSkillValue>(
            "SkillValues",
            R"([{"skillId":5001,"skillIdentify":"Heal","skillAttribute":"Heal","initValue":100.0000,"stepValue":12.5000,"valueType":1,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({5001,"Heal","Buff_Rate",0.5000,0.0625,6,0,0,2,"y"}])",
            {1, 2}),
        // Filed by skill type, whatever the tid.
        Table<GDSkillUpgrade>(
            "SkillUpgrades",
            R"([{"skillType":2,"initCoin":100,"levelUp":20,"reqQuality":1,"reqLv":1,"isDelete":0,"modType":0,"tid":7,"newColumn":"x"},)"
            R"({3,150,30,2,5,0,0,8,"y"}])",
            {2, 3}),
        Table<GDSkillBuf>(
            "SkillBufs",
            R"([{"imageId":12,"bufIdentify":"Stun","reflect":"StunBuff","bufName":"stun","canTrigger":1,"overlyType":2,"isDelete":0,"modType":0,"tid":1,"newColumn":"x"},)"
            R"({0,"Poison","PoisonBuff","poison",0,1,0,0,2,"y"}])",
            {1, 2}),
    };
    return tables;
}

TEST(CardSkillTablesTest, RowsReadAndWriteBackUnchanged) { Testing::ExpectRowsReadBack(CardSkillTables()); }

TEST(CardSkillTablesTest, WrongKindOfValueFailsInEveryColumn) { Testing::ExpectWrongKindsFail(CardSkillTables()); }

TEST(CardSkillTablesTest, BareLaterRowsAreCheckedAsStrictly) {
    EXPECT_THROW(Testing::ReadRows<GDSkillMap>(R"([{"cardId":1,"skillId":5001,"tid":1},{1,"5002",2}])"), JsonException);
    EXPECT_THROW(Testing::ReadRows<GDCardInfo>(R"([{"vocationId":1,"cardName":"a","tid":1},{2,3,2}])"), JsonException);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
