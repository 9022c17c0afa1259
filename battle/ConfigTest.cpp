/*
 * Checks where the battle numbers come from: the game constants when a hook supplies them, the
 * built-in values otherwise. The fixture plays the data manager by hooking its own constants,
 * config rows and VIP record into BattleHooks; a test changes those and asks Config again. Hooks
 * and test mode are process-wide, so the fixture resets them before and after each test.
 * AutoBattleRange has tests of its own, since it reads config rows and the VIP grade instead of
 * the game constants.
 */
#include "battle/Config.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleHooks.h"
#include "model/data/GDSystemConfig.h"
#include "model/data/GDVipPrivilege.h"
#include "model/data/GameConst.h"

namespace Zentro::Glimmark {
namespace {

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        BattleHooks::Reset();
        Config::IsTestMode(false);
    }
    // Some hooks capture this, so they must be gone before the fixture is destroyed, or they would
    // point at a dead object.
    void TearDown() override {
        BattleHooks::Reset();
        Config::IsTestMode(false);
    }

    // Hands out the address of the member, so a test can change constants after this call and
    // Config sees the new value.
    void UseConstants() {
        BattleHooks::GameConfig([this] { return &constants; });
    }
    // The system-config rows of the design data, by (ckey, cvalue) in table order.
    void UseRows(const std::vector<std::pair<std::string, std::string>>& rows) {
        // Each call replaces the earlier rows. The loop over the range cases relies on it, as the
        // first matching row wins.
        system.clear();
        for (const auto& [key, value] : rows) {
            auto row = std::make_shared<Model::GDSystemConfig>();
            row->ckey(key);
            row->cvalue(value);
            system.push_back(row);
        }
        BattleHooks::SystemConfigs([this] { return system; });
    }
    void UseVip(int32_t autoBattleType) {
        auto vip = std::make_shared<Model::GDVipPrivilege>();
        vip->autoBattleType(autoBattleType);
        BattleHooks::VIPLevel([vip] { return vip; });
    }

    Model::GameConst constants;
    std::vector<Model::Ptr<Model::GDSystemConfig>> system;
};

TEST_F(ConfigTest, BuiltInValuesWithoutGameConstants) {
    EXPECT_FLOAT_EQ(Config::SuperModeMaxTimeScale(), 2);
    EXPECT_FLOAT_EQ(Config::SuperModeMax(), 40);
    EXPECT_FLOAT_EQ(Config::AttackFactor(), 3500);
    EXPECT_FLOAT_EQ(Config::SuperModeMaxAttack(), 2);
    EXPECT_FLOAT_EQ(Config::SuperModeCellPoint(), 1);
    EXPECT_FLOAT_EQ(Config::SuperModeChainPoint(), 2);
    EXPECT_FLOAT_EQ(Config::SuperModeDownSpeed(), 1.5f);
    EXPECT_EQ(Config::PvPBattleDuration(), 90);
    EXPECT_EQ(Config::PvPPuzzleDuration(), 30);
    EXPECT_FLOAT_EQ(Config::ComboAttackFactor(), 0.02f);
    EXPECT_FLOAT_EQ(Config::ChainAttackFactor(), 0.1f);
    EXPECT_FLOAT_EQ(Config::HPEnergyFactor(), 100);
    EXPECT_FLOAT_EQ(Config::KillEnergy(), 10);
    EXPECT_FLOAT_EQ(Config::PVPEnergyScale(), 1.5f);
    EXPECT_EQ(Config::GameConfig(), nullptr);
}

TEST_F(ConfigTest, GameConstantsAreReadAfreshAndAMissingOneIsZero) {
    UseConstants();
    constants.AttackFactor(1234.5f);
    constants.PvPBattleDuration(60);
    EXPECT_FLOAT_EQ(Config::AttackFactor(), 1234.5f);
    EXPECT_EQ(Config::PvPBattleDuration(), 60);
    // Never set, so it reads 0. KillEnergy accepts that, whereas the getters built on ReadPositive
    // would return their built-in value.
    EXPECT_FLOAT_EQ(Config::KillEnergy(), 0);
    constants.AttackFactor(10);
    EXPECT_FLOAT_EQ(Config::AttackFactor(), 10);
}

TEST_F(ConfigTest, PvpDurationsEnergyScaleAndDefenceOfZeroOrLessAreTheBuiltInOnes) {
    UseConstants();
    for (int32_t bad : {0, -5}) {
        constants.PvPBattleDuration(bad);
        constants.PvPPuzzleDuration(bad);
        constants.PVPEnergyScale(static_cast<float>(bad));
        constants.AttackFactor(static_cast<float>(bad));
        EXPECT_EQ(Config::PvPBattleDuration(), 90);
        EXPECT_EQ(Config::PvPPuzzleDuration(), 30);
        EXPECT_FLOAT_EQ(Config::PVPEnergyScale(), 1.5f);
        EXPECT_FLOAT_EQ(Config::AttackFactor(), 3500);
    }
    constants.PvPPuzzleDuration(20);
    constants.PVPEnergyScale(2);
    EXPECT_EQ(Config::PvPPuzzleDuration(), 20);
    EXPECT_FLOAT_EQ(Config::PVPEnergyScale(), 2);
}

TEST_F(ConfigTest, TestModeReadsBuiltInValues) {
    UseConstants();
    constants.KillEnergy(3);
    // From here GameConfig answers null, so the 3 set above is hidden and the built-in 10 comes
    // back.
    Config::IsTestMode(true);
    EXPECT_EQ(Config::GameConfig(), nullptr);
    EXPECT_FLOAT_EQ(Config::KillEnergy(), 10);
}

TEST_F(ConfigTest, ChainAttackFactorReadsThePvpKeyOnlyInPvpBattles) {
    UseConstants();
    constants.ChainAttackFactor(0.3f);
    constants.ChainAttackFactorPVP(0.7f);
    EXPECT_FLOAT_EQ(Config::ChainAttackFactor(), 0.3f);
    BattleHooks::CurrentBattleType([] { return BattleType::PVP; });
    EXPECT_FLOAT_EQ(Config::ChainAttackFactor(), 0.7f);
    BattleHooks::CurrentBattleType([] { return BattleType::PVE; });
    EXPECT_FLOAT_EQ(Config::ChainAttackFactor(), 0.3f);
}

TEST_F(ConfigTest, AutoBattleRangeFromTheVipGradesRow) {
    struct Case {
        const char* value;
        int32_t min, max;
    };
    // Malformed values fall back to 1..2.
    for (const Case& k :
         {Case{"2,4", 2, 4}, Case{" 3 , 3 ", 3, 3}, Case{"0,5", 0, 5}, Case{"2,100", 2, 100}, Case{"4,2", 1, 2},
          Case{"-1,3", 1, 2}, Case{"1,-3", 1, 2}, Case{"a,3", 1, 2}, Case{"3", 1, 2}, Case{"", 1, 2},
          Case{"1,101", 1, 2}, Case{"1,2147483647", 1, 2}, Case{"1,99999999999", 1, 2}, Case{"2.5,3", 1, 2}}) {
        // Without a VIP hook the grade is 0, hence key 1. Blanks around a number are accepted,
        // both ends may be equal, and the maximum may be 100 at most: 2,100 passes and 1,101 does
        // not.
        UseRows({{"AutoBattleRange1", k.value}});
        const Range r = Config::AutoBattleRange();
        EXPECT_EQ(r.Min(), k.min) << k.value;
        EXPECT_EQ(r.Max(), k.max) << k.value;
    }
}

TEST_F(ConfigTest, AutoBattleRangeKeyIsTheGradePlusOne) {
    // The first key differs in case and is passed over; the second gives 2..4, and its duplicate
    // with 7,8 is never reached.
    UseRows({{"autobattlerange1", "5,6"},
             {"AutoBattleRange1", "2,4"},
             {"AutoBattleRange1", "7,8"},
             {"AutoBattleRange3", "3,5"}});
    // No VIP hook yet: grade 0; the first exactly equal key wins.
    EXPECT_EQ(Config::AutoBattleRange().Min(), 2);
    EXPECT_EQ(Config::AutoBattleRange().Max(), 4);
    // Grade 2 looks for AutoBattleRange3, which holds 3,5.
    UseVip(2);
    EXPECT_EQ(Config::AutoBattleRange().Min(), 3);
    EXPECT_EQ(Config::AutoBattleRange().Max(), 5);
    UseVip(5);  // no such row
    EXPECT_EQ(Config::AutoBattleRange().Min(), 1);
    // A hook that answers null gives 1..2 without a look at the rows; grade 0 would have given a
    // maximum of 4.
    BattleHooks::VIPLevel([] { return Model::Ptr<Model::GDVipPrivilege>(); });  // no account
    EXPECT_EQ(Config::AutoBattleRange().Max(), 2);
    UseVip(0);
    // Test mode hides the game constants only. The rows still come through their hook, so the
    // maximum is 4 and not 2.
    Config::IsTestMode(true);
    EXPECT_EQ(Config::AutoBattleRange().Max(), 4);
}

}  // namespace
}  // namespace Zentro::Glimmark
