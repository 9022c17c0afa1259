/*
 * Checks the hero, cost, experience, town-task and level formulas of ProviderManage against values
 * worked out by hand. The shared ProviderManage instance reads the constants, design tables and
 * account through a data manager, so the fixture puts its own Services object there for the length
 * of a test. A test that needs other table rows edits `collection` and then calls Load(), which
 * rebuilds the game data and constants the formulas read. Expected values cover ordinary input as
 * well as missing rows, zero divisors, NaN and results beyond the int32 range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/account/AccData.h"
#include "model/account/CardAbility.h"
#include "model/account/CardDataEx.h"
#include "model/account/ProviderManage.h"
#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/Enumerations.h"
#include "model/data/GameConst.h"
#include "model/game/GameData.h"
#include "model/game/GameDataTesting.h"

// The hand derivations of the expected values are in testdata/README.md, "Game formulas".
namespace Zentro::Glimmark::Model {
namespace {

using Testing::Ids;
using Testing::Rows;
using Testing::Tids;

// The int32 limits serve both as extreme inputs and as the expected results where a formula clamps
// instead of wrapping around.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

Ptr<AccData> FixtureAccount() {
    std::ifstream in(std::string(GLIM_TESTDATA) + "/account/account.json");
    std::stringstream text;
    text << in.rdbuf();
    return LitConverter::ToSimplifyObject<Ptr<AccData>>(text.str(), true);
}

// The appended pointers are shared, not copied. A test calls this on a table of `collection` and
// then Load(), because the formulas read the game data built from the collection and not the
// collection itself.
template <class Row>
void Append(const Ptr<List<Ptr<Row>>>& table, std::string_view json) {
    const auto rows = Rows<Row>(json);
    table->insert(table->end(), rows->begin(), rows->end());
}

// The hero has no item collection yet; Wear() creates it. A hero straight from here therefore also
// covers the case of null cardItems.
Ptr<UserCard> Hero(int32_t cardId, int32_t qualityId, int32_t star, int32_t cardLv) {
    auto hero = std::make_shared<UserCard>(7, cardId);
    hero->qualityId(qualityId);
    hero->star(star);
    hero->cardLv(cardLv);
    return hero;
}

// The rates raise the item's values in the stat formulas, while strengLv and enchantStar matter to
// the ability score, so each test sets just the pair it needs.
void Wear(UserCard& hero, int32_t itemId, float strengRate = 0.0f, float enchantRate = 0.0f, int32_t strengLv = 0,
          int32_t enchantStar = 0) {
    // Created on first use, so repeated calls on one hero add further items instead of replacing
    // the earlier ones.
    if (!hero.cardItems()) hero.cardItems(std::make_shared<ObservableCollection<Ptr<CardItem>>>());
    auto item = std::make_shared<CardItem>(7, hero.cardId(), itemId);
    item->strengRate(strengRate);
    item->enchantRate(enchantRate);
    item->strengLv(strengLv);
    item->enchantStar(enchantStar);
    hero.cardItems()->Add(item);
}

// The formulas over the shared fixture, behind a data manager registered for one test; the
// previous registration comes back afterwards.
class Formulas : public ::testing::Test {
protected:
    // Hands out raw pointers to what its Ptr members own. A member that was never set comes out as
    // null, which is how the last test imitates services that have not been loaded.
    struct Services : IDataManage {
        Ptr<GameConst> config;
        Ptr<GameData> game;
        Ptr<AccData> account;
        GameConst* GameConfig() override { return config.get(); }
        GameData* GameInfo() override { return game.get(); }
        AccData* AccInfo() override { return account.get(); }
    };

    void SetUp() override {
        // The instance is shared by the whole process, so the old registration must be read before
        // it is overwritten; otherwise TearDown could not put it back and later tests would see a
        // dangling `services`.
        saved_ = pm().DataManage();
        pm().DataManage(&services);
        services.account = FixtureAccount();
        Load();
    }
    void TearDown() override { pm().DataManage(saved_); }

    // Rebuilds the design data and the constants from `collection`, as the data manager does.
    void Load() {
        // New objects are made on each call, so raw pointers from GameInfo() or GameConfig() taken
        // before a reload must not be used after it, and constants changed by hand on
        // services.config are lost. The account is left as it is.
        services.game = std::make_shared<GameData>();
        services.game->RegenGameData(*collection);
        services.config = std::make_shared<GameConst>();
        services.config->ResetConst(collection->System()->SystemConfigs());
    }

    static ProviderManage& pm() { return *ProviderManage::SharedInstance(); }
    // The index is a position in the account's list, not a hero id: position 0 holds hero 1. It
    // returns a reference into the account, so edits to it last for the rest of the test.
    UserCard& AccountHero(size_t i) { return *(*services.account->UserCards())[static_cast<int32_t>(i)]; }

    Ptr<GameCollection> collection = Testing::FixtureCollection();
    Services services;

private:
    // Not owned, and may be null when nothing was registered before the test.
    IDataManage* saved_ = nullptr;
};

// ---- hero stats

// Hero 1 at quality 2, star 2, level 5, bare.
void ExpectBareStats(const CardDataEx& s) {
    EXPECT_EQ(s.cardId(), 1);
    EXPECT_EQ(s.qualityId(), 2);
    // Level 1 gives 12, and the four levels up to 5 add 10 more, 2.5 each.
    EXPECT_EQ(s.endurance(), 22.0f);
    EXPECT_EQ(s.power(), 17.5f);
    EXPECT_EQ(s.intelligence(), 7.5f);
    EXPECT_EQ(s.agility(), 11.0f);
    EXPECT_EQ(s.PhysicalArmor(), 25.0f);
    EXPECT_EQ(s.MagicResistance(), 12.5f);
    // Base 500 plus 25 per point of endurance: 500 + 22 x 25 = 1050.
    EXPECT_EQ(s.MaxHp(), 1050.0f);
    // A third of MaxHp: 1050 / 3.
    EXPECT_EQ(s.Def(), 350.0f);
    EXPECT_EQ(s.PhysicalAttack(), 85.0f);
    EXPECT_EQ(s.MagicStrength(), 45.0f);
    EXPECT_EQ(s.attackSpeed(), 33.0f);  // the base row's 99 does not enter
    EXPECT_FLOAT_EQ(s.ComboRate(), 0.0044f);
    // A raw value v becomes the rate v / (v + 3500), here with v = 350.
    EXPECT_FLOAT_EQ(s.Critical(), 350.0f / 3850.0f);
    // Copied from the base row (quality 1), not from the quality-2 row.
    EXPECT_EQ(s.initHp(), 500.0f);
    EXPECT_EQ(s.initAttack(), 50.0f);
    EXPECT_EQ(s.initStrength(), 30.0f);
    EXPECT_EQ(s.initArmor(), 20.0f);
    EXPECT_EQ(s.initResistance(), 10.0f);
    EXPECT_EQ(s.criticalValue(), 350.0f);
    EXPECT_EQ(s.physicsCriticalDamage(), 2.0f);
    EXPECT_EQ(s.magicCriticalDamage(), 1.5f);
    // No raw hit or dodge values: the rates are the base row's.
    EXPECT_EQ(s.physicsHitVal() + s.magicHitVal() + s.physicsMissVal() + s.magicMissVal(), 0.0f);
    EXPECT_EQ(s.physicsHit(), 0.9f);
    EXPECT_EQ(s.magicHit(), 0.9f);
    EXPECT_EQ(s.physicsMiss(), 0.05f);
    EXPECT_EQ(s.magicMiss(), 0.05f);
}

// The first hero wears an item but is computed with the flag false, the second has no item
// collection and is computed with the flag true. Both must give the same bare stats, so the flag
// alone switches equipment off and a null collection counts as no equipment.
TEST_F(Formulas, HeroStatsAboveLevelOneWithoutEquipment) {
    Ptr<UserCard> worn = Hero(1, 2, 2, 5);
    Wear(*worn, 10001, 0.25f, 0.5f);
    Ptr<CardDataEx> left = pm().CelCardData(worn.get(), false);
    ASSERT_TRUE(left);
    ExpectBareStats(*left);
    Ptr<CardDataEx> bare = pm().CelCardData(Hero(1, 2, 2, 5).get(), true);
    ASSERT_TRUE(bare);
    ExpectBareStats(*bare);
    EXPECT_NE(left, bare);  // a new record each call
}

// Item 10006 gets one row for each way a property name can be handled: a stat that feeds other
// stats, a stat that is computed afterwards, a raw value behind a rate, an int property, an empty
// name and a name the record does not declare.
TEST_F(Formulas, HeroStatsWithEquipment) {
    Append(collection->Item()->ItemValues(), R"([
        {"tid":11,"sourceId":10006,"propertyName":"def","itemValue":500.0,"valueType":1},
        {"tid":12,"sourceId":10006,"propertyName":"comboRate","itemValue":9.0,"valueType":1},
        {"tid":13,"sourceId":10006,"propertyName":"criticalValue","itemValue":3150.0,"valueType":1},
        {"tid":14,"sourceId":10006,"propertyName":"physicsHitVal","itemValue":3500.0,"valueType":1},
        {"tid":15,"sourceId":10006,"propertyName":"endurance","itemValue":2.0,"valueType":1},
        {"tid":16,"sourceId":10006,"propertyName":"","itemValue":99.0,"valueType":1},
        {"tid":17,"sourceId":10006,"propertyName":"cardId","itemValue":7.0,"valueType":1},
        {"tid":18,"sourceId":10006,"propertyName":"tid","itemValue":5.0,"valueType":1},
        {"tid":19,"sourceId":10006,"propertyName":"hp","itemValue":40.0,"valueType":1},
        {"tid":20,"sourceId":10006,"propertyName":"magicMissVal","itemValue":-3500.0,"valueType":1}])");
    Load();
    Ptr<UserCard> hero = Hero(1, 2, 2, 5);
    Wear(*hero, 10001, 0.25f, 0.5f);  // maxHp 120 x 1.75
    Wear(*hero, 10005);               // physicalAttack 30; power 0.1 is a valueType-2 row
    Wear(*hero, 10006);
    Wear(*hero, 99999);  // no such item
    Ptr<CardDataEx> s = pm().CelCardData(hero.get(), true);
    ASSERT_TRUE(s);

    // Still the bare value, since the valueType-2 row of item 10005 adds nothing to power.
    EXPECT_EQ(s->power(), 17.5f);
    // 22 bare plus the item's 2. The item must be added before MaxHp is derived, or the extra 2 x
    // 25 health would be missing below.
    EXPECT_EQ(s->endurance(), 24.0f);
    EXPECT_EQ(s->MaxHp(), 1310.0f);             // 210 + 500 + 24 x 25
    EXPECT_FLOAT_EQ(s->Def(), 1310.0f / 3.0f);  // the flat 500 is overwritten
    EXPECT_EQ(s->PhysicalAttack(), 115.0f);
    EXPECT_EQ(s->MagicStrength(), 45.0f);
    EXPECT_FLOAT_EQ(s->ComboRate(), 0.0044f);  // the flat 9 is overwritten
    // 350 from the base row plus 3150 from the item. This makes the rate below 3500 / 7000 = 0.5.
    EXPECT_EQ(s->criticalValue(), 3500.0f);
    EXPECT_EQ(s->Critical(), 0.5f);
    EXPECT_EQ(s->physicsHitVal(), 3500.0f);
    // The rate from the raw value is added to the base row's: 0.9 + 3500 / (3500 + 3500). The sum
    // may exceed 1, so no clamp applies here.
    EXPECT_EQ(s->physicsHit(), 0.9f + 0.5f);
    // A divisor of 0 adds no rate.
    EXPECT_EQ(s->magicMissVal(), -3500.0f);
    // -3500 + 3500 would be the divisor, so the rate is skipped and the base row's 0.05 stays.
    EXPECT_EQ(s->magicMiss(), 0.05f);
    // Empty and non-float names are skipped; an undeclared name is a bag entry of its own.
    EXPECT_EQ(s->cardId(), 1);
    EXPECT_EQ(s->tid(), 0);
    EXPECT_EQ(s->_GP<float>("hp"), 40.0f);
    EXPECT_EQ(s->_GP<float>(""), 0.0f);
}

TEST_F(Formulas, FixtureHeroWearsItsRobe) {
    Ptr<CardDataEx> s = pm().CelCardData(&AccountHero(0), true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->endurance(), 18.0f);
    // 500 + 18 x 25 = 950 without the robe, and the robe adds 132.
    EXPECT_EQ(s->MaxHp(), 1082.0f);  // 120 x 1.1f rounds to 132
    EXPECT_FLOAT_EQ(s->Def(), 1082.0f / 3.0f);
    Ptr<CardDataEx> bare = pm().CelCardData(&AccountHero(0), false);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->MaxHp(), 950.0f);
}

TEST_F(Formulas, RatesOfRawValuesNeverDivideByZero) {
    // One item per case, each adding to criticalValue 350 or to a dodge value of 0.
    Append(collection->Item()->ItemValues(), R"([
        {"tid":11,"sourceId":10002,"propertyName":"criticalValue","itemValue":-350.0,"valueType":1},
        {"tid":12,"sourceId":10003,"propertyName":"criticalValue","itemValue":-3850.0,"valueType":1},
        {"tid":13,"sourceId":10004,"propertyName":"criticalValue","itemValue":-5000.0,"valueType":1},
        {"tid":14,"sourceId":10006,"propertyName":"physicsMissVal","itemValue":-4000.0,"valueType":1}])");
    Load();
    struct Case {
        int32_t itemId;
        float critical, physicsMiss;
    };
    // The items bring the critical value to 0, -3500 and -4650, and the dodge value to -4000. The
    // first gives 0 / 3500, the second a divisor of 0. The last two have a negative divisor, where
    // a plain division would yield a positive rate (-4650 / -1150 is about 4), yet no rate is
    // expected from them.
    for (const Case& c : {Case{10002, 0.0f, 0.05f}, Case{10003, 0.0f, 0.05f}, Case{10004, 0.0f, 0.05f},
                          Case{10006, 350.0f / 3850.0f, 0.05f}}) {
        SCOPED_TRACE(c.itemId);
        Ptr<UserCard> hero = Hero(1, 1, 1, 1);
        Wear(*hero, c.itemId);
        Ptr<CardDataEx> s = pm().CelCardData(hero.get(), true);
        ASSERT_TRUE(s);
        EXPECT_FLOAT_EQ(s->Critical(), c.critical);
        EXPECT_EQ(s->physicsMiss(), c.physicsMiss);
    }
}

TEST_F(Formulas, HeroStatsWithMissingRows) {
    struct Case {
        const char* what;
        Ptr<UserCard> hero;
        float endurance, armor;
    };
    // Each row takes away one input of the 22 endurance and 25 armor of the full hero. Without the
    // quality row only 2 endurance is lost and the growth stays. Without the star row the growth
    // is gone, so the result equals that of level 1.
    const Case cases[] = {
        {"level 1: no growth", Hero(1, 2, 2, 1), 12.0f, 20.0f},
        {"no quality row", Hero(1, 9, 2, 5), 20.0f, 25.0f},
        {"no star row", Hero(1, 2, 9, 5), 12.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ptr<CardDataEx> s = pm().CelCardData(c.hero.get(), false);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->endurance(), c.endurance);
        EXPECT_EQ(s->PhysicalArmor(), c.armor);
    }
    // The base row is the one row that cannot be missing: without it there is no record at all,
    // whereas other gaps only leave out their share.
    EXPECT_EQ(pm().CelCardData(Hero(4, 1, 1, 5).get(), false), nullptr);  // no base row
    EXPECT_EQ(pm().CelCardData(nullptr, true), nullptr);

    // Removes the growth row of hero 1, so a level 5 hero falls back to its level 1 values of 12,
    // 20 and 10.
    std::erase_if(*collection->Card()->CardUpgrades(), [](const Ptr<GDCardUpgrade>& row) { return row->tid() == 1; });
    Load();
    Ptr<CardDataEx> s = pm().CelCardData(Hero(1, 2, 2, 5).get(), false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->endurance(), 12.0f);
    EXPECT_EQ(s->PhysicalArmor(), 20.0f);
    EXPECT_EQ(s->MagicResistance(), 10.0f);
}

// ---- ability score

TEST_F(Formulas, AbilityScore) {
    struct Case {
        const char* what;
        int32_t cardLv, star, qualityId, skillPoint;
        bool equipped;
        int32_t score;
    };
    // The score is computed as a float and converted to int32 by dropping the fraction, so a
    // negative score moves up toward zero. Converting a float outside the int32 range is undefined
    // in C++, which is why the clamped cases matter.
    const Case cases[] = {
        {"no equipment", 10, 2, 3, 4, false, 200},   {"equipment, truncated", 10, 2, 3, 4, true, 210},
        {"toward zero", 0, -1, 0, -1, false, -2},    {"clamped high", 1, 1, 1, kMax, false, kMax},
        {"clamped low", 1, 1, 1, kMin, false, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ptr<UserCard> hero = Hero(1, c.qualityId, c.star, c.cardLv);
        if (c.equipped) {
            Wear(*hero, 10001, 0.0f, 0.0f, 2, 1);
            Wear(*hero, 10003, 0.0f, 0.0f, 3, 2);
            Wear(*hero, 99999, 0.0f, 0.0f, 9, 9);  // no such item
        }
        EXPECT_EQ(pm().CelCardAbility(hero.get(), c.skillPoint), c.score);
        // A CardAbility built directly on the same services must agree with the result that goes
        // through ProviderManage.
        EXPECT_EQ(CardAbility(&services).CelCardAbility(hero.get(), c.skillPoint), c.score);
    }

    // The weights are read at each call; a weight that makes the score NaN gives 0.
    Ptr<UserCard> hero = Hero(1, 3, 2, 10);
    // Shows that no weight is cached: four skill points scored 200 in total before, and 210 once
    // the weight is 5.
    services.config->AbilitySkillRate(5.0f);
    EXPECT_EQ(pm().CelCardAbility(hero.get(), 4), 210);
    services.config->AbilitySkillRate(std::numeric_limits<float>::infinity());
    EXPECT_EQ(pm().CelCardAbility(hero.get(), 0), 0);  // 0 x infinity
    // One point times infinity is infinity, not NaN, so it takes the clamp instead of the NaN
    // rule.
    EXPECT_EQ(pm().CelCardAbility(hero.get(), 1), kMax);
}

// ---- sweep check

TEST_F(Formulas, SweepCheck) {
    // VIP 0 to 3 allow 1, 3, 5 and 10 runs.
    EXPECT_EQ(pm().CheckLevelSweep(1, 3), nullptr);  // equal count
    EXPECT_EQ(pm().CheckLevelSweep(3, 10), nullptr);

    // Holding a Ptr to the table's row lets the test check below that the refusal did not write
    // its own text into the shared row.
    const Ptr<ErrorPath> row = services.game->System()->ErrorPaths[405];
    // VIP 1 allows 3 runs. The message names the lowest level that allows 10, which is VIP 3.
    Ptr<ErrorPath> vip3 = pm().CheckLevelSweep(1, 10);
    ASSERT_TRUE(vip3);
    EXPECT_NE(vip3, row);  // a copy
    EXPECT_EQ(vip3->tid(), 405);
    EXPECT_EQ(vip3->errPath(), "vip");
    EXPECT_EQ(vip3->errDesc(), "一键扫荡需要 VIP3 才能开启");
    EXPECT_EQ(row->errDesc(), "VIP level too low");

    // The text names a level only if there is a VIP above 0 that would allow the count. Otherwise
    // the row's own text stays. VIP -1 has no row and is refused even a single run.
    for (auto [vip, count] : {std::pair{1, 50}, std::pair{-1, 1}}) {  // no level allows it; VIP 0 does
        Ptr<ErrorPath> path = pm().CheckLevelSweep(vip, count);
        ASSERT_TRUE(path);
        EXPECT_EQ(path->tid(), 405);
        EXPECT_EQ(path->errDesc(), "VIP level too low");
    }

    // VIP 0 to 5 where VIP 2, 3 and 4 allow 3, 5 and 10 runs.
    collection->Daily()->VipPrivileges(Rows<GDVipPrivilege>(R"([
        {"tid":1,"vip":0,"sweepCount":1},{"tid":2,"vip":1,"sweepCount":2},{"tid":3,"vip":2,"sweepCount":3},
        {"tid":4,"vip":3,"sweepCount":5},{"tid":5,"vip":4,"sweepCount":10},{"tid":6,"vip":5,"sweepCount":20}])"));
    Load();
    // Both VIP 4 and VIP 5 allow 10 runs; the lower one is named. The run counts differ from the
    // fixture's, so the level must come from the table and not from a fixed number.
    Ptr<ErrorPath> vip4 = pm().CheckLevelSweep(2, 10);
    ASSERT_TRUE(vip4);
    EXPECT_EQ(vip4->errDesc(), "一键扫荡需要 VIP4 才能开启");

    // Without row 405 the refusal is a plain message box of that code.
    collection->System()->ErrorPaths(Rows<GDErrorPath>(R"([{"tid":402,"msgType":1,"errDesc":"coins"}])"));
    Load();
    Ptr<ErrorPath> fallback = pm().CheckLevelSweep(2, 10);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->tid(), 405);
    EXPECT_EQ(fallback->msgType(), static_cast<int32_t>(MessageBoxType::mbtSure));
    EXPECT_EQ(fallback->errDesc(), "一键扫荡需要 VIP4 才能开启");
    // An allowed sweep does not need row 405, so its absence changes nothing here.
    EXPECT_EQ(pm().CheckLevelSweep(2, 3), nullptr);
}

// ---- costs

TEST_F(Formulas, EnchantCoin) {
    EXPECT_EQ(pm().celEnchantCoin(5), 50);  // EnchantCoin 10
    EXPECT_EQ(pm().celEnchantCoin(0), 0);
    EXPECT_EQ(pm().celEnchantCoin(-3), 0);
    // kMax x 10 does not fit in int32 and is held at the limit.
    EXPECT_EQ(pm().celEnchantCoin(kMax), kMax);
}

TEST_F(Formulas, StrengtheningCostAndMaxLevel) {
    // Quality 1: initCoin 100, stepCoin 10, strengMax 10; quality 2: 200, 20, 20.
    Append(collection->Item()->ItemUpgrades(), R"([
        {"tid":4,"initCoin":2147483647,"stepCoin":2147483647,"strengMax":2147483647},
        {"tid":5,"initCoin":-2147483648,"stepCoin":-2147483648,"strengMax":10}])");
    Load();
    struct Cost {
        int32_t qualityType, startLv, addLv, coins;
    };
    // Level n costs initCoin + n x stepCoin, counted from startLv: 100 + 110 + 120 = 330. A start
    // at strengMax costs 0, but a start below it is not cut there: from 9 the three levels cost
    // 190 + 200 + 210 = 600. Negative arguments and unknown qualities cost 0, and sums out of
    // range stop at the limit. The kMax count also means that the cost cannot be built on a
    // wrapping startLv + addLv.
    for (const Cost& c : {Cost{1, 0, 3, 330}, Cost{1, 9, 3, 600}, Cost{2, 0, 2, 420}, Cost{1, 10, 1, 0},
                          Cost{1, 0, 0, 0}, Cost{1, -1, 3, 0}, Cost{0, 0, 3, 0}, Cost{9, 0, 3, 0}, Cost{4, 0, 2, kMax},
                          Cost{4, 0, kMax, kMax}, Cost{5, 0, 2, kMin}}) {
        SCOPED_TRACE(testing::Message() << c.qualityType << " " << c.startLv << " " << c.addLv);
        EXPECT_EQ(pm().celStrengCoin(c.qualityType, c.startLv, c.addLv), c.coins);
    }

    struct MaxLevel {
        int64_t coins;
        int32_t qualityType, startLv, levels;
    };
    // The expected counts fit step prices of 110, 120, 130 and so on from level 0: 330 coins cover
    // 110 + 120 but not the third step, 1000 cover seven steps (940), and 109 cover none. It is
    // thus not the exact inverse of celStrengCoin, which prices three levels at 330. The count
    // ends at strengMax, as with 10 - 8 = 2, even if money is left.
    for (const MaxLevel& c :
         {MaxLevel{330, 1, 0, 2}, MaxLevel{1000, 1, 0, 7}, MaxLevel{109, 1, 0, 0}, MaxLevel{1000, 1, 8, 2},
          MaxLevel{1000000000000, 1, 0, 10}, MaxLevel{1000, 1, 10, 0}, MaxLevel{1000, 0, 0, 0},
          MaxLevel{1000, 1, -1, 0}, MaxLevel{1000, 9, 0, 0}, MaxLevel{1000, 5, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " " << c.qualityType << " " << c.startLv);
        // The balance is wider than int32, as the case of 1000000000000 coins needs.
        services.account->UserInfo()->coin(c.coins);
        EXPECT_EQ(pm().celMaxStrengLevel(c.qualityType, c.startLv), c.levels);
    }
    // Without user details there is no balance, which counts as nothing affordable.
    services.account->UserInfo(nullptr);
    EXPECT_EQ(pm().celMaxStrengLevel(1, 0), 0);
}

TEST_F(Formulas, SkillQualityAndStarCosts) {
    // Skill type 1: initCoin 100, levelUp 50; type 2: 200, 100.
    EXPECT_EQ(pm().celSkillUpCoin(1, 1, 3), 600);
    // Each level costs initCoin + level x levelUp: (200 + 2 x 100) + (200 + 3 x 100) = 900.
    EXPECT_EQ(pm().celSkillUpCoin(2, 2, 2), 900);
    EXPECT_EQ(pm().celSkillUpCoin(3, 1, 1), 0);
    EXPECT_EQ(pm().celSkillUpCoin(1, 1, 0), 0);
    EXPECT_EQ(pm().celSkillUpCoin(1, 1, -2), 0);
    EXPECT_EQ(pm().celSkillUpCoin(1, kMax, 2), kMax);
    EXPECT_EQ(pm().celSkillUpCoin(1, 0, kMax), kMax);
    // A hugely negative level is not rejected; its sum is held at the lower limit.
    EXPECT_EQ(pm().celSkillUpCoin(1, kMin, 2), kMin);

    // Qualities 1-3 cost 1000, 2000, 0; stars 1-5 100, 200, 300, 400, 0.
    EXPECT_EQ(pm().celQualityUpCoin(1, 2), 3000);
    // The second argument is a count of grades, not a target: this asks for grades 2 to 6, of
    // which only 2 and 3 exist, at 2000 and 0.
    EXPECT_EQ(pm().celQualityUpCoin(2, 5), 2000);  // missing grades add 0
    EXPECT_EQ(pm().celQualityUpCoin(1, 0), 0);
    EXPECT_EQ(pm().celQualityUpCoin(3, -1), 0);
    EXPECT_EQ(pm().celStarUpCoin(1, 3), 600);
    EXPECT_EQ(pm().celStarUpCoin(4, 3), 400);
    // Start plus count would overflow int32 here. The call must still return, and with no such
    // star it adds up to 0.
    EXPECT_EQ(pm().celStarUpCoin(kMax, kMax), 0);

    // Two adjoining grades whose sum is just past the limit, so it is the running total that must
    // be clamped and not only a single row.
    Append(collection->Card()->CardQualitys(), R"([{"tid":10,"updateCoin":2147483647},{"tid":11,"updateCoin":2}])");
    Load();
    EXPECT_EQ(pm().celQualityUpCoin(10, 2), kMax);
}

TEST_F(Formulas, SubsidySoulCount) {
    // Soul stones 13001-13003 have callCount 30, 10 and 45; stars call 10, 30, 60, 100, 150.
    EXPECT_EQ(pm().celSubsidySoulCount(1), 15);
    // Half of the stone's callCount: 30 gives 15 and 10 gives 5.
    EXPECT_EQ(pm().celSubsidySoulCount(2), 5);
    // This stone's 45 equals none of the stars' call values, while the 30 and 10 of the other two
    // do, and the result is 0.
    EXPECT_EQ(pm().celSubsidySoulCount(3), 0);
    EXPECT_EQ(pm().celSubsidySoulCount(9), 0);
    EXPECT_EQ(pm().celSubsidySoulCount(kMax), 0);
}

// ---- experience

struct ExpCase {
    // Input: the player's level that limits a hero (unused for the user), the experience already
    // held and the amount gained.
    int32_t cap, have, exp;
    // Expected result: the level reached, the experience within it, the size of that level,
    // whether nothing more can be gained, and the total after any cut.
    int32_t level, inLevel, upgrade;
    bool full;
    int32_t endExp;
};

void ExpectExperience(const Experience& e, const ExpCase& c) {
    EXPECT_EQ(e.Level, c.level);
    EXPECT_EQ(e.Exp, c.inLevel);
    EXPECT_EQ(e.Upgrade, c.upgrade);
    EXPECT_EQ(e.IsFull, c.full);
    EXPECT_EQ(e.endExp, c.endExp);
    // ASSERT leaves only this helper, not the calling test; it is here to protect the dereference
    // on the next line.
    ASSERT_TRUE(e.expInfo);
    EXPECT_EQ(e.expInfo->tid(), c.level);
}

TEST_F(Formulas, UserAndCardExperience) {
    // The fixture's levels end at 100, 250, 450; the account holds 300 and hero 1 250.
    ExpectExperience(pm().AddUserExp(services.account->UserInfo().get(), 0), {0, 300, 0, 3, 50, 200, false, 300});
    // A total exactly at a level's end stays on that level: 250 is level 2 with 150 of 150. IsFull
    // is still false because level 3 follows.
    ExpectExperience(pm().AddCardExp(5, &AccountHero(0), 0), {5, 250, 0, 2, 150, 150, false, 250});

    // Only two levels, so the end of the table is close. Level 1 covers 0 to 100 and level 2 the
    // totals up to 250.
    collection->System()->UpgradeExps(Rows<GDUpgradeExp>(R"([
        {"tid":1,"userLv":100,"upUserLv":100,"cardLv":100,"upCardLv":100},
        {"tid":2,"userLv":250,"upUserLv":150,"cardLv":250,"upCardLv":150}])"));
    Load();
    // 100 + 30 = 130 is 30 into level 2. At the last level the total is cut to 250 and IsFull is
    // set, and reaching 250 exactly is enough. The gain may be negative, as in 300 - 170 = 130.
    // The sum with kMax or kMin must not wrap: one ends as a full level 2, the other stays at kMin
    // on level 1.
    const ExpCase userCases[] = {
        {0, 100, 30, 2, 30, 150, false, 130},   {0, 100, 0, 1, 100, 100, false, 100},
        {0, 100, 200, 2, 150, 150, true, 250},  {0, 250, 0, 2, 150, 150, true, 250},
        {0, 300, -170, 2, 30, 150, false, 130}, {0, 0, 0, 1, 0, 100, false, 0},
        {0, kMax, 1, 2, 150, 150, true, 250},   {0, kMin, -1, 1, kMin, 100, false, kMin},
    };
    for (const ExpCase& c : userCases) {
        SCOPED_TRACE(testing::Message() << "user " << c.have << " + " << c.exp);
        UserDetail user;
        user.userExp(c.have);
        ExpectExperience(pm().AddUserExp(&user, c.exp), c);
    }
    // A hero cannot pass the player's level. With the player at 1, a hero with 130 is cut to 100
    // and full, and one with exactly 100 is full too, although level 2 exists in the table. A
    // player level beyond the table leaves the table's last level as the limit.
    const ExpCase cardCases[] = {
        {1, 130, 0, 1, 100, 100, true, 100},  // cut at the player's level
        {2, 130, 0, 2, 30, 150, false, 130},   {2, 100, 200, 2, 150, 150, true, 250},
        {5, 100, 200, 2, 150, 150, true, 250}, {1, 50, 0, 1, 50, 100, false, 50},
        {1, 100, 0, 1, 100, 100, true, 100},
    };
    for (const ExpCase& c : cardCases) {
        SCOPED_TRACE(testing::Message() << "player " << c.cap << ", hero " << c.have << " + " << c.exp);
        UserCard hero;
        hero.cardExp(c.have);
        ExpectExperience(pm().AddCardExp(c.cap, &hero, c.exp), c);
    }

    // Past every level: the passed row with the largest total, the first of equal ones.
    collection->System()->UpgradeExps(Rows<GDUpgradeExp>(R"([
        {"tid":1,"userLv":100,"upUserLv":100},{"tid":2,"userLv":300,"upUserLv":200},
        {"tid":3,"userLv":200,"upUserLv":50},{"tid":4,"userLv":300,"upUserLv":70}])"));
    Load();
    UserDetail user;
    user.userExp(400);
    // The rows are not sorted by total, so taking the last row would be wrong. Rows 2 and 4 both
    // end at 300; row 2 comes first and supplies the level and the size of 200.
    ExpectExperience(pm().AddUserExp(&user, 0), {0, 400, 0, 2, 200, 200, true, 300});

    // With no levels there is no row to report, so callers must be ready for a null expInfo.
    collection->System()->UpgradeExps(std::make_shared<List<Ptr<GDUpgradeExp>>>());
    Load();
    const Experience none = pm().AddUserExp(&user, 0);
    EXPECT_EQ(none.Level + none.Exp + none.Upgrade + none.endExp, 0);
    EXPECT_FALSE(none.IsFull);
    EXPECT_EQ(none.expInfo, nullptr);
}

// ---- town-hall tasks

Ptr<TownTask> Task(std::string_view features, int32_t reqAbility, float abilityRate, float baseRate) {
    auto task = std::make_shared<TownTask>();
    task->features(std::string(features));
    task->reqAbility(reqAbility);
    task->abilityRate(abilityRate);
    task->baseRate(baseRate);
    return task;
}

// The values fit baseRate + abilityRate x (1 + (ability / reqAbility - 1) x TownAbilityRate), plus
// the rate of each requested feature that the team carries, with the result held between 0 and 1.
TEST_F(Formulas, TownTaskRate) {
    // TownAbilityRate 0.5; hero 1 carries 80001 (0.1) and 80002 (0.05), hero 2 80002, hero 3 none.
    const Ptr<TownTask> swift = Task("80002,80003", 1000, 0.5f, 0.25f);
    const Ptr<TownTask> brave = Task("80001", 0, 0.5f, 0.25f);
    const Ptr<TownTask> patrol = services.game->Daily()->TownTasks[1];  // 80001,80003; 1000; 0.5; 0.3
    const Ptr<TownTask> dig = services.game->Daily()->TownTasks[2];     // ""; 500; 0.2; 0.6
    struct Case {
        const char* what;
        Ptr<TownTask> task;
        int32_t ability;
        List<int32_t> cards;
        float rate;
    };
    // With ability equal to reqAbility the swift task gives 0.25 + 0.5 = 0.75, and feature 80002
    // adds 0.05 once however many heroes carry it. A reqAbility of 0 or less cannot be divided by,
    // so the ability is left out of the rate and abilityRate counts in full. Unknown hero ids such
    // as 99 add nothing.
    const Case cases[] = {
        {"feature once per team", swift, 1000, {1, 2}, 0.75f + 0.05f},
        {"repeated heroes", swift, 1000, {1, 1, 2, 2}, 0.75f + 0.05f},
        {"no heroes", swift, 1000, {}, 0.75f},
        {"no hero carries it", swift, 1000, {3, 99}, 0.75f},
        {"task asks for no feature", Task("", 1000, 0.5f, 0.25f), 1000, {1, 2}, 0.75f},
        {"above 1", patrol, 5000, {}, 1.0f},
        {"below 0", dig, -10000, {}, 0.0f},
        {"reqAbility 0", brave, 123, {1}, 0.75f + 0.1f},
        {"reqAbility below 0", Task("80001", -5, 0.5f, 0.25f), 123, {1}, 0.75f + 0.1f},
        {"reqAbility 0, clamped", Task("", 0, 0.5f, 0.9f), 0, {}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pm().CelTownTaskRateExt(c.task.get(), c.ability, c.cards), c.rate);
    }

    // From the heroes: their server-sent ability (900 and 500) and their ids.
    const List<Ptr<UserCard>> team1{(*services.account->UserCards())[0]};
    // 900 of 1000 ability: 0.3 + 0.5 x (1 - 0.1 x 0.5) = 0.775, plus 0.1 for feature 80001 of hero
    // 1.
    EXPECT_EQ(pm().CelTownTaskRate(patrol.get(), team1), 0.875f);
    const List<Ptr<UserCard>> team2{nullptr, (*services.account->UserCards())[1]};
    // The null hero is skipped. 500 of 1000 gives 0.3 + 0.5 x (1 - 0.5 x 0.5) = 0.675, and hero 2
    // carries only 80002, which this task does not ask for.
    EXPECT_FLOAT_EQ(pm().CelTownTaskRate(patrol.get(), team2), 0.675f);
    EXPECT_EQ(pm().CelTownTaskRate(nullptr, team1), 0.0f);

    services.config->TownAbilityRate(std::numeric_limits<float>::infinity());
    // An abilityRate of 0 times an infinite factor is NaN. NaN fails every ordering comparison, so
    // a plain clamp to 0 and 1 may let it through.
    EXPECT_EQ(pm().CelTownTaskRateExt(Task("", 1000, 0.0f, 0.3f).get(), 2000, {}), 0.0f);  // NaN
}

// ---- a level's heroes

TEST_F(Formulas, NecessaryAndRecommendedHeroes) {
    // 10004's features contain "80002" and "8000" as text only.
    Append(collection->Card()->CardInfos(), R"([
        {"tid":10003,"features":"80002"},{"tid":10004,"features":"800021,18000,8000"},
        {"tid":10005,"features":"80001"}])");
    Load();
    auto level = std::make_shared<LevelInfo>();
    level->necessaryFeatures("10003,80002");
    level->recommendFeatures("80002,2,x,,10003,80001,8000");
    // A list entry may be a hero id or a feature id, and heroes come in the order of the entries.
    // Hero 10003 is named first and also carries 80002, but is listed once.
    EXPECT_EQ(Tids(pm().GetNecessaryCards(level.get())), (Ids{10003, 1, 2}));
    // 80002 brings 1, 2 and 10003, so the later entries 2 and 10003 add nothing new. The entries
    // "x" and "" are skipped, and 80001 adds 10005. Hero 10004 stays out because 800021 merely
    // begins with 80002.
    EXPECT_EQ(Tids(pm().GetRecommendCards(level.get())), (Ids{1, 2, 10003, 10005}));

    const Ptr<LevelInfo> forest = services.game->Level()->LevelInfos[20001];  // "3,80001" and "80002"
    EXPECT_EQ(Tids(pm().GetNecessaryCards(forest.get())), (Ids{3, 1, 10005}));
    EXPECT_EQ(Tids(pm().GetRecommendCards(forest.get())), (Ids{1, 2, 10003}));

    level->necessaryFeatures("");
    // The element type is spelled out because it cannot be deduced from a pointer and nullptr
    // together. An empty list and a null level both give an empty list, not null, so callers can
    // iterate without a check.
    for (const LevelInfo* info : std::initializer_list<const LevelInfo*>{level.get(), nullptr}) {
        const auto heroes = pm().GetNecessaryCards(info);
        ASSERT_TRUE(heroes);
        EXPECT_TRUE(heroes->empty());
    }
}

// ---- without data

TEST_F(Formulas, MissingServicesGiveTheEmptyAnswer) {
    // The inputs are ones that give real results with the fixture's data, so the empty answers
    // below come from the missing services and not from the arguments.
    Ptr<UserCard> hero = Hero(1, 1, 1, 5);
    Wear(*hero, 10001);
    auto level = std::make_shared<LevelInfo>();
    level->necessaryFeatures("1,80002");
    level->recommendFeatures("1,80002");
    const Ptr<TownTask> task = Task("80001", 1000, 0.5f, 0.3f);
    UserDetail user;
    user.userExp(130);

    Services empty;  // no constants, design data or account
    // Differs from `empty` in that GameInfo() is not null, so the formulas must also check the
    // groups inside it before they read a table.
    Services unbuilt;
    unbuilt.game = std::make_shared<GameData>();  // no groups yet
    struct Case {
        const char* what;
        IDataManage* data;
    };
    for (const Case& c :
         {Case{"no data manager", nullptr}, Case{"nothing loaded", &empty}, Case{"design data not built", &unbuilt}}) {
        SCOPED_TRACE(c.what);
        // Only a raw pointer is registered, and `empty` and `unbuilt` are locals of this test, so
        // the registration is changed again before they go away.
        pm().DataManage(c.data);
        EXPECT_EQ(pm().CelCardData(hero.get(), true), nullptr);
        EXPECT_EQ(pm().CelCardAbility(hero.get(), 4), 0);
        EXPECT_EQ(pm().celEnchantCoin(5), 0);
        EXPECT_EQ(pm().celStrengCoin(1, 0, 3), 0);
        EXPECT_EQ(pm().celMaxStrengLevel(1, 0), 0);
        EXPECT_EQ(pm().celSkillUpCoin(1, 1, 3), 0);
        EXPECT_EQ(pm().celQualityUpCoin(1, 2), 0);
        EXPECT_EQ(pm().celStarUpCoin(1, 3), 0);
        EXPECT_EQ(pm().celSubsidySoulCount(1), 0);
        const Experience e = pm().AddUserExp(&user, 0);
        const Experience h = pm().AddCardExp(5, hero.get(), 100);
        EXPECT_EQ(e.Level + e.Exp + e.Upgrade + e.endExp + h.Level + h.Exp + h.Upgrade + h.endExp, 0);
        EXPECT_FALSE(e.IsFull || h.IsFull);
        EXPECT_EQ(pm().CelTownTaskRateExt(task.get(), 2000, {1}), 0.0f);
        EXPECT_TRUE(pm().GetNecessaryCards(level.get())->empty());
        EXPECT_TRUE(pm().GetRecommendCards(level.get())->empty());
        // A sweep is refused, never allowed, without the data to decide it.
        Ptr<ErrorPath> sweep = pm().CheckLevelSweep(3, 1);
        ASSERT_TRUE(sweep);
        EXPECT_EQ(sweep->tid(), 405);
        EXPECT_EQ(sweep->msgType(), static_cast<int32_t>(MessageBoxType::mbtSure));
        EXPECT_EQ(sweep->errDesc(), "");
    }
    // With the full data back in place, the null user and the null hero are the only reasons left
    // for an empty result.
    pm().DataManage(&services);
    EXPECT_EQ(pm().AddUserExp(nullptr, 0).expInfo, nullptr);
    EXPECT_EQ(pm().AddCardExp(5, nullptr, 0).expInfo, nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
