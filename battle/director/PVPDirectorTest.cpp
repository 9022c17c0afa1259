#include "battle/director/PVPDirector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/DestroyRecord.h"
#include "battle/DestroyRecordBuilder.h"
#include "battle/RandomHelper.h"
#include "battle/SeededRandomSource.h"
#include "battle/actions/AttackAction.h"
#include "battle/actions/MemberAction.h"
#include "battle/director/PVPActionQueue.h"
#include "battle/director/TestScene.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"
#include "model/data/GameConst.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;
using Testing::Hero;

Ptr<SpellInfo> Unique(int32_t energyNeeded) { return Testing::Unique("Unique", energyNeeded, 10); }

Ptr<DestroyRecord> Record(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> items) {
    auto r = std::make_shared<DestroyRecord>();
    for (const auto& [stamp, color, count] : items) r->Record(stamp, color, count, 0);
    return r;
}

const int32_t Fire = static_cast<int32_t>(Element::Fire);
const int32_t Water = static_cast<int32_t>(Element::Water);

class PvpBattle : public ::testing::Test {
protected:
    void Make(Ptr<DestroyRecord> enemyRecord) {
        director = std::static_pointer_cast<PVPDirector>(Director::CreatePVPDirector(scene, std::move(enemyRecord)));
        stage = std::make_shared<Stage>();
        stage->EnemyTeam()->Union(true);
        director->Stages().push_back(stage);
    }
    void TearDown() override {
        if (!director) return;
        scene->Drain(*director);
        director->Dispose();
    }
    Ptr<Member> Ally(Ptr<MonsterInfo> m) {
        auto member = director->PlayerTeam()->AddMember(m);
        director->PlayerTeam()->RefreshHP();
        return member;
    }
    Ptr<Member> Foe(Ptr<MonsterInfo> m) {
        auto member = stage->EnemyTeam()->AddMember(m);
        stage->EnemyTeam()->RefreshHP();
        return member;
    }
    bool Run(int32_t maxTicks = 20000) {
        return scene->RunUntil(
            *director, [this] { return director->IsEnded(); }, maxTicks);
    }

    SeededRandomSource random{4117};
    RandomHelper::Scope randomScope{&random};
    Ptr<Testing::TestScene> scene = std::make_shared<Testing::TestScene>();
    Ptr<PVPDirector> director;
    Ptr<Stage> stage;
};

TEST(PvpDirectorFactory, ANullRendererIsRefused) {
    auto before = Director::Current();
    try {
        Director::CreatePVPDirector(nullptr, std::make_shared<DestroyRecord>());
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "renderer");
    }
    EXPECT_EQ(Director::Current(), before);
}

TEST_F(PvpBattle, BuiltInTimesEnergyScaleAndNoScoreBeforeTheActionPhase) {
    Make(Record({{100, Fire, 3}}));
    EXPECT_EQ(Director::Current(), director);
    EXPECT_EQ(director->BattleType(), BattleType::PVP);
    auto ally = Ally(Hero("ally", Element::Fire, 1000, 10));
    auto foe = Foe(Hero("foe", Element::Water, 1000, 10));
    EXPECT_EQ(director->BattleRemainTime(), 90000);
    // Hits before any action phase find no score, and nothing breaks.
    EXPECT_EQ(director->GetDestroyScore(*director->PlayerTeam()), nullptr);
    EXPECT_EQ(director->GetDestroyScore(*stage->EnemyTeam()), nullptr);

    director->Action();
    EXPECT_FLOAT_EQ(ally->Energy().Scale(), 1.5f);
    EXPECT_FLOAT_EQ(foe->Energy().Scale(), 1.5f);
    // The battle clock waits for the stage animation, which completes at the next tick.
    for (int i = 0; i < 10; ++i) director->Update(16);
    EXPECT_EQ(director->BattleRemainTime(), 90000);
    EXPECT_FALSE(director->IsBattleProcessing());
    scene->Tick(*director);
    EXPECT_TRUE(director->IsPlayingPuzzle());
    EXPECT_EQ(director->RoundRemainTime(), 30000 - 16);
    EXPECT_EQ(director->BattleRemainTime(), 90000 - 16);
    EXPECT_EQ(director->Puzzle()->Stamp(), 16);
    // No unique spell by hand: the gem phase starts at once.
    EXPECT_FALSE(director->LaunchUniqueSpell(ally));
    director->StartAutoBattle();
    EXPECT_FALSE(director->IsAutoBattle());
    director->Giveup();
}

TEST_F(PvpBattle, TheReplayShowsOneItemPerUpdateOnceItsStampIsReached) {
    auto record = Record({{0, Fire, 3}, {40, Water, 3}, {40, Fire, 4}, {100, Water, 5}});
    PVPDirector::RecordPlayer player(record, scene);
    player.Start();
    std::vector<std::pair<int32_t, int32_t>> shown;  // (replay clock, stamp)
    for (int i = 0; i < 20 && !player.IsEOF(); ++i) {
        const size_t before = scene->shownEnemyItems.size();
        player.Update(16);
        ASSERT_LE(scene->shownEnemyItems.size(), before + 1);
        if (scene->shownEnemyItems.size() > before)
            shown.emplace_back(player.Stamp(), scene->shownEnemyItems.back().second->Stamp());
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{16, 0}, {48, 40}, {64, 40}, {112, 100}}));
    EXPECT_TRUE(player.IsEOF());
    player.Start();
    EXPECT_FALSE(player.IsEOF());
    EXPECT_EQ(player.Stamp(), 0);

    PVPDirector::RecordPlayer none(nullptr, scene);
    none.Start();
    EXPECT_TRUE(none.IsEOF());
}

TEST_F(PvpBattle, RecordsMergeByStampThenColourAndThePlayersIsSortedInPlace) {
    Make(nullptr);
    auto player = Record({{1500, 1, 3}, {1200, 4, 3}, {1200, 4, 5}, {300, 2, 3}});
    auto enemy = Record({{1200, 2, 3}, {100, 5, 3}});
    const auto sameA = player->DestroyRecordItems()[1];
    const auto sameB = player->DestroyRecordItems()[2];
    PVPActionQueue queue(player, enemy);
    std::vector<std::pair<int32_t, int32_t>> merged;
    for (const auto& item : queue.UnionDestroyRecord()) merged.emplace_back(item->Stamp(), item->Color());
    EXPECT_EQ(merged, (std::vector<std::pair<int32_t, int32_t>>{
                          {100, 5}, {300, 2}, {1200, 2}, {1200, 4}, {1200, 4}, {1500, 1}}));
    EXPECT_EQ(queue.GetRecordSide(queue.UnionDestroyRecord()[2]), Side::Enemy);
    EXPECT_EQ(queue.GetRecordSide(queue.UnionDestroyRecord()[3]), Side::Ally);
    // Stable: equal items keep their order; the record is posted in this order.
    EXPECT_EQ(player->DestroyRecordItems()[1], sameA);
    EXPECT_EQ(player->DestroyRecordItems()[2], sameB);
    EXPECT_EQ(player->ToString(), "300:2,3,0\n1200:4,3,0\n1200:4,5,0\n1500:1,3,0\n");
    // The side is the item object's, not its numbers'.
    EXPECT_EQ(queue.GetRecordSide(std::make_shared<DestroyRecordItem>(1200, 2, 3)), Side::Ally);
}

TEST_F(PvpBattle, TheQueueChargesEachItemsSideAndGoesRoundAgain) {
    Make(nullptr);
    auto fire = Ally(Hero("fire", Element::Fire, 1000, 10, Unique(100)));
    auto deadFire = Foe(Hero("deadFire", Element::Fire, 1000, 10, Unique(2)));
    auto foeFire = Foe(Hero("foeFire", Element::Fire, 1000, 10, Unique(100)));
    deadFire->Die();
    PVPActionQueue queue(Record({{100, Fire, 3}}), Record({{200, Fire, 4}}));
    // The player's item: its fire hero acts.
    auto a1 = queue.Next();
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->Actor(), fire.get());
    EXPECT_FLOAT_EQ(fire->Energy().NoScaleValue(), 3);
    // The opponent's: a dead member still takes what its spell needs, first in team order.
    auto a2 = queue.Next();
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->Actor(), foeFire.get());
    EXPECT_FLOAT_EQ(deadFire->Energy().NoScaleValue(), 2);
    EXPECT_FLOAT_EQ(foeFire->Energy().NoScaleValue(), 2);
    // Round again from the first item, which charges again.
    auto a3 = queue.Next();
    ASSERT_NE(a3, nullptr);
    EXPECT_EQ(a3->Actor(), fire.get());
    EXPECT_EQ(queue.Index(), 0);
    EXPECT_FLOAT_EQ(fire->Energy().NoScaleValue(), 6);
    EXPECT_TRUE(queue.HasNext());
}

// No action phase runs here, so the default turns find no score and are waits.
TEST_F(PvpBattle, AUniqueSpellFollowsTheDefaultActionThatFilledItOnlyOnce) {
    Make(nullptr);
    auto filled = Ally(Hero("filled", Element::Fire, 1000, 10, Unique(3)));
    auto free = Ally(Hero("free", Element::Water, 1000, 10, Unique(0)));
    PVPActionQueue queue(Record({{100, Fire, 3}, {200, Water, 3}}), nullptr);
    std::vector<std::pair<Member*, std::string>> got;
    for (int i = 0; i < 6; ++i) {
        auto action = queue.Next();
        ASSERT_NE(action, nullptr);
        auto attack = std::dynamic_pointer_cast<AttackAction>(action);
        got.emplace_back(action->Actor(), attack ? attack->SpellInfo()->Name() : action->ToString());
        // As the executor would: an active spell empties the energy.
        if (attack && attack->SpellInfo()->TriggerType() == TriggerType::Active) action->Actor()->Energy().Gain(0);
    }
    const std::vector<std::pair<Member*, std::string>> expected{{filled.get(), "Wait"}, {filled.get(), "Unique"},
                                                                {free.get(), "Wait"},   {free.get(), "Unique"},
                                                                {filled.get(), "Wait"}, {filled.get(), "Unique"}};
    EXPECT_EQ(got, expected);
}

TEST_F(PvpBattle, AQueueWithNothingToActEndsInsteadOfLoopingForever) {
    Make(nullptr);
    Ally(Hero("fire", Element::Fire, 1000, 10));
    auto water = Foe(Hero("water", Element::Water, 1000, 10));
    struct Case {
        const char* name;
        Ptr<DestroyRecord> player, enemy;
    };
    for (const Case& c :
         {Case{"both empty", Record({}), Record({})},
          Case{"no member of the colours", Record({{10, Water, 3}, {20, 5, 4}}), Record({{15, Fire, 3}})},
          Case{"only dead members", Record({}), Record({{15, Water, 3}})}}) {
        if (std::string(c.name) == "only dead members") water->Die();
        PVPActionQueue queue(c.player, c.enemy);
        EXPECT_TRUE(queue.HasNext()) << c.name;
        EXPECT_EQ(queue.Next(), nullptr) << c.name;
        EXPECT_FALSE(queue.HasNext()) << c.name;
        EXPECT_EQ(queue.Next(), nullptr) << c.name;
    }
    PVPActionQueue empty(nullptr, nullptr);
    EXPECT_EQ(empty.NextRecord(), nullptr);
    EXPECT_EQ(empty.Index(), -1);
}

TEST_F(PvpBattle, APlayerWhoPlaysWinsBeforeTheClockRunsOut) {
    Make(Record({{500, Fire, 3}, {500, Water, 3}, {2000, 5, 4}}));
    Ally(Hero("fire", Element::Fire, 3000, 80));
    Ally(Hero("water", Element::Water, 3000, 80));
    Ally(Hero("light", Element::Light, 3000, 80));
    Ally(Hero("dark", Element::Dark, 3000, 80));
    Ally(Hero("nature", Element::Nature, 3000, 80));
    Foe(Hero("foe", Element::Fire, 600, 5));
    scene->bot = true;
    director->Action();
    ASSERT_TRUE(Run());
    EXPECT_EQ(director->Winner(), Side::Ally);
    EXPECT_GT(director->BattleRemainTime(), 0);
    EXPECT_FALSE(director->IsBattleProcessing());
    // The gem phase lasts 30 s from the round begin; the action phase waits for the replay too.
    EXPECT_EQ(scene->TimeOf("EndPuzzle") - scene->TimeOf("BeginPuzzle"), 30000);
    ASSERT_EQ(scene->shownEnemyItems.size(), 3u);
    EXPECT_GE(scene->TimeOf("BeginTeamAction"), scene->shownEnemyItems.back().first);
    EXPECT_GE(scene->TimeOf("BeginTeamAction"), scene->TimeOf("EndPuzzle"));
    // The board's clock restarted with the round: the player's stamps are round times, sorted.
    const auto& items = director->PlayerDestroyRecord()->DestroyRecordItems();
    ASSERT_FALSE(items.empty());
    for (size_t i = 1; i < items.size(); ++i) EXPECT_LE(items[i - 1]->Stamp(), items[i]->Stamp());
    EXPECT_LT(items.back()->Stamp(), 40000);
    EXPECT_EQ(scene->Count("EndBattle"), 1);
}

TEST_F(PvpBattle, RunningOutOfTimeLosesTheBattle) {
    Make(Record({{100, Water, 3}}));
    // Hits that do no harm: the sides act pass after pass until the clock ends it.
    auto harmless = [](Ptr<MonsterInfo> m) {
        m->Spells()[0]->AdditionalValues().Set("Damage", StepValue(0, 0));
        return m;
    };
    Ally(harmless(Hero("fire", Element::Fire, 1000, 0)));
    Foe(harmless(Hero("water", Element::Water, 1000, 0)));
    scene->bot = true;
    director->Action();
    ASSERT_TRUE(Run(10000));
    EXPECT_EQ(director->Winner(), Side::Enemy);
    EXPECT_EQ(director->BattleRemainTime(), 0);
    EXPECT_TRUE(director->IsGiveup());
    // 90 s of battle clock from the first round begin.
    EXPECT_EQ(scene->TimeOf("EndBattle") - scene->TimeOf("BeginRound"), 90000);
    EXPECT_EQ(scene->Count("EndBattle"), 1);
    EXPECT_FALSE(director->PlayerTeam()->IsAllDead());
    // One action phase, pass after pass through the merged record, until the clock ended it.
    EXPECT_EQ(scene->Count("BeginRound"), 1);
    EXPECT_EQ(scene->Count("BeginTeamAction"), 1);
    EXPECT_GT(scene->tracingCards->attackers.size(), 10u);
}

// Nothing to act on ends the action phase; the next round gives the player another gem phase.
TEST_F(PvpBattle, AnEmptyRecordAndNoPlayMakesRoundsUntilTheClockEnds) {
    Make(std::make_shared<DestroyRecord>());
    Ally(Hero("fire", Element::Fire, 1000, 10));
    Foe(Hero("water", Element::Water, 1000, 10));
    director->Action();
    ASSERT_TRUE(Run(10000));
    EXPECT_EQ(director->Winner(), Side::Enemy);
    EXPECT_EQ(director->BattleRemainTime(), 0);
    // Gem phases at 0, 30 and 60 s; the fourth round had just begun when the clock ran out.
    EXPECT_EQ(scene->Count("BeginTeamAction"), 3);
    EXPECT_EQ(scene->Count("BeginRound"), 4);
    EXPECT_TRUE(director->PlayerDestroyRecord()->IsEmpty());
}

// Heroes of no gem colour: every pass through the merged record is dry, so each action phase ends
// at once and another round begins. The clock (75 s here) cuts the third gem phase short, and the
// posted record is still sorted.
TEST_F(PvpBattle, DryPassesEndTheActionPhaseAndThePostedRecordStaysSorted) {
    Model::GameConst constants;
    constants.PvPBattleDuration(75);
    constants.PvPPuzzleDuration(30);
    constants.PVPEnergyScale(2);
    BattleHooks::GameConfig([&constants] { return &constants; });
    Make(Record({{100, Water, 3}}));
    BattleHooks::Reset();
    EXPECT_EQ(director->BattleRemainTime(), 75000);
    Ally(Hero("colourless", Element{}, 1000, 10));
    Foe(Hero("colourless", Element{}, 1000, 10));
    scene->bot = true;
    director->Action();
    ASSERT_TRUE(Run(10000));
    EXPECT_EQ(director->Winner(), Side::Enemy);
    EXPECT_EQ(director->BattleRemainTime(), 0);
    EXPECT_EQ(scene->Count("BeginRound"), 3);
    EXPECT_EQ(scene->Count("BeginTeamAction"), 2);
    EXPECT_TRUE(scene->tracingCards->attackers.empty());
    const auto& items = director->PlayerDestroyRecord()->DestroyRecordItems();
    ASSERT_GT(items.size(), 3u);
    EXPECT_GT(items.front()->Stamp(), 0);
    for (size_t i = 1; i < items.size(); ++i) {
        EXPECT_LE(items[i - 1]->Stamp(), items[i]->Stamp());
        if (items[i - 1]->Stamp() == items[i]->Stamp()) {
            EXPECT_LE(items[i - 1]->Color(), items[i]->Color());
        }
    }
}

// The record one battle posts drives the opponent of the next, item by item in its order.
TEST_F(PvpBattle, APostedRecordIsReplayedAsTheOpponent) {
    Make(DestroyRecord::Parse(DestroyRecordBuilder::Create(*DestroyRecordBuilderConfig::Default())));
    Ally(Hero("fire", Element::Fire, 1e6f, 40));
    Ally(Hero("water", Element::Water, 1e6f, 40));
    Foe(Hero("foe", Element::Fire, 1e6f, 40));
    scene->bot = true;
    director->Action();
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return scene->Count("BeginTeamAction") == 1; }, 5000));
    director->Giveup();
    const std::string posted = director->PlayerDestroyRecord()->ToString();
    ASSERT_FALSE(posted.empty());
    scene->Drain(*director);
    director->Dispose();

    scene = std::make_shared<Testing::TestScene>();
    Make(DestroyRecord::Parse(posted));
    Ally(Hero("fire", Element::Fire, 1e6f, 40));
    Foe(Hero("foe", Element::Fire, 1e6f, 40));
    director->Action();
    ASSERT_TRUE(scene->RunUntil(
        *director, [&] { return scene->Count("BeginTeamAction") == 1; }, 5000));
    const int64_t roundBegin = scene->TimeOf("BeginRound");
    std::string replayed;
    int64_t lastShown = -1;
    for (const auto& [time, item] : scene->shownEnemyItems) {
        // The replay clock counts from the first update of the round.
        EXPECT_GE(time - roundBegin, item->Stamp());
        EXPECT_GT(time, lastShown);
        lastShown = time;
        replayed += std::to_string(item->Stamp()) + ":" + std::to_string(item->Color()) + "," +
                    std::to_string(item->Count()) + "," + std::to_string(item->ChainCount()) + "\n";
    }
    EXPECT_EQ(replayed, posted);
    director->Giveup();
}

}  // namespace
}  // namespace Zentro::Glimmark
