// The expedition operations over real HTTP against the loopback server: the one stored run kept
// current from every reply, a stage's battle begun and finished after the server clock, its reward,
// and the replies that cannot be placed in the stored run.
#include "dataengine/HttpUserExpedition.h"

#include <gtest/gtest.h>

#include "dataengine/ModesRoadFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

// The base fixture brings the account manager, the request counters and the Run helper. The
// helpers below create the HttpUserExpedition as a temporary that dies as soon as the call
// returns, so these tests also prove that an operation does not need its object to outlive the
// request.
class HttpUserExpeditionTest : public ModesRoadTest {
protected:
    // Asked anew each time, because beginning a run replaces the stored object.
    Ptr<ExpeditionInfo> Stored() { return manager->AccInfo()->expeditionInfo(); }
    Outcome<HttpUserExpedition::InfoReply> Info() {
        return Run<HttpUserExpedition::InfoReply>(
            [](auto done, auto failed) { HttpUserExpedition().GetExpeditionInfo(done, failed); });
    }
    Outcome<HttpUserExpedition::InfoReply> BeginRun() {
        return Run<HttpUserExpedition::InfoReply>(
            [](auto done, auto failed) { HttpUserExpedition().BeginExpeditionSession(done, failed); });
    }
    Outcome<HttpUserExpedition::BattleReply> BeginBattle() {
        return Run<HttpUserExpedition::BattleReply>(
            [](auto done, auto failed) { HttpUserExpedition().BeginExpeditionBattle(done, failed); });
    }
    // Builds a battle report with one card on each side. A win gives the player's card 0.5, 0.75
    // and 0.25 and the rival's card zeros; a loss gives the player's card 0, 0 and 0.25 and the
    // rival's card 0.5 first. These numbers come back in the card strings that the fight test
    // compares.
    Outcome<HttpUserExpedition::FinishReply> Finish(const std::string& token, int32_t isWin) {
        auto info = std::make_shared<ExpeditionBattleInfo>();
        info->token(token);
        info->isWin(isWin);
        auto mine = std::make_shared<BattleCardInfo>(1, isWin ? 0.5f : 0.0f, 0.25f);
        // Set apart from the constructor's two values, and written between them: card 1 of a win
        // reads 1_0.50_0.75_0.25.
        mine->cardDef(isWin ? 0.75f : 0.0f);
        info->userBattleCards(std::make_shared<List<Ptr<BattleCardInfo>>>(1, mine));
        auto theirs = std::make_shared<BattleCardInfo>(2, isWin ? 0.0f : 0.5f, 0.0f);
        info->expeditionBattleCards(std::make_shared<List<Ptr<BattleCardInfo>>>(1, theirs));
        // A non-zero start shows that the clock's round trip is added to the battle's length and
        // does not replace it.
        info->clientOffsetTime(30000);
        return Run<HttpUserExpedition::FinishReply>(
            [info](auto done, auto failed) { HttpUserExpedition().FinishExpeditionBattle(info, done, failed); });
    }
    // A run loaded and begun: one stage, against the rival, without its record yet.
    void StoreARun() {
        // The load has to come before the begin, since a begun run only replaces one that is
        // already stored. A failed ASSERT here ends this helper, not the test that called it.
        ASSERT_TRUE(Info().done);
        ASSERT_TRUE(BeginRun().done);
        ASSERT_TRUE(Stored());
        ASSERT_EQ(Stored()->userExpedition()->sessions()->Count(), 1);
    }
    // Needs a stored run with at least one stage, so call it after StoreARun.
    Ptr<ExpeditionSession> LastStage() {
        const auto& stages = Stored()->userExpedition()->sessions();
        return (*stages)[stages->Count() - 1];
    }
};

// Counters are compared with their values at the start, so requests made earlier do not matter.
TEST_F(HttpUserExpeditionTest, TheFullStateOnceThenRefreshesOfTheStoredRun) {
    const size_t full = Seen("Expedition/get_expedition_info");
    const size_t refreshes = Seen("Expedition/refresh_expedition_state");

    // A run begun before the first load is not stored.
    ASSERT_TRUE(BeginRun().done);
    // The plain begin sends the normal type, which is 1 on the wire.
    EXPECT_EQ(Number(LastPayload("Expedition/begin_expedition_session"), "expeditionType"), 1);
    EXPECT_EQ(Stored(), nullptr);

    auto first = Info();
    ASSERT_TRUE(first.done);
    EXPECT_EQ(Seen("Expedition/get_expedition_info"), full + 1);
    ASSERT_TRUE(Stored());
    // Pointer equality: the run handed to the caller is the stored one and not a copy.
    EXPECT_EQ(Stored(), first.done->obj());
    EXPECT_FALSE(Stored()->canReset()) << "a run is in progress";
    ASSERT_EQ(Stored()->userExpedition()->sessions()->Count(), 1);

    // Set to the opposite of what the server will answer, otherwise a refresh that changed nothing
    // would pass as well.
    Stored()->canReset(true);
    auto again = Info();
    ASSERT_TRUE(again.done);
    EXPECT_EQ(Seen("Expedition/refresh_expedition_state"), refreshes + 1);
    // The full count has not moved, which proves that the second call took the refresh branch.
    EXPECT_EQ(Seen("Expedition/get_expedition_info"), full + 1);
    EXPECT_EQ(again.done->obj(), Stored()) << "the caller receives the stored run";
    EXPECT_FALSE(Stored()->canReset()) << "only canReset is taken from the refresh";
    EXPECT_EQ(Stored()->userExpedition()->sessions()->Count(), 1);

    // A run cannot be begun while one is in progress.
    auto refused = BeginRun();
    // The refusal arrives through the failure delegate with state 300, and its text is shown in a
    // box.
    ASSERT_TRUE(refused.failed);
    EXPECT_EQ(refused.failed->state(), 300);
    EXPECT_EQ(LastBox(), "Not allowed");
}

// Follows one stage through a lost battle, a won battle and its reward. The stage pointer is taken
// once and compared throughout, so the test fails if a reply swaps the stored stage for a new
// object instead of changing it.
TEST_F(HttpUserExpeditionTest, AStageIsFoughtFinishedAndRewarded) {
    StoreARun();
    const Ptr<ExpeditionSession> stage = LastStage();
    ASSERT_TRUE(stage->battleRecord().empty());

    // Without a record the server's stage is merged into the stored one, and the reply points at it.
    auto begun = BeginBattle();
    ASSERT_TRUE(begun.done);
    JsonData sent = LastPayload("Expedition/get_expedition_battle_info");
    EXPECT_GT(Number(sent, "clientBeginTime"), 0);
    EXPECT_GT(Number(sent, "serverTime"), 0);
    // The merge filled the stored stage and put it into the reply, so both names lead to one
    // object.
    EXPECT_EQ(begun.done->obj()->battleSession(), stage);
    EXPECT_EQ(stage->battleRecord(), "500:1,3,0\n");
    ASSERT_TRUE(stage->battleCards());
    EXPECT_EQ(stage->battleCards()->Count(), 1);

    // A lost battle carries the states on but does not finish the stage.
    auto lost = Finish(begun.done->obj()->token(), 0);
    ASSERT_TRUE(lost.done);
    sent = LastPayload("Expedition/finish_expedition_battle");
    EXPECT_EQ(Text(sent, "token"), begun.done->obj()->token());
    // Not an exact value, because the round trip is added to the 30000 and may be as short as
    // zero.
    EXPECT_GE(Number(sent, "clientOffsetTime"), 30000);
    EXPECT_GT(Number(sent, "clientEndTime"), 0);
    EXPECT_EQ(stage->isFinish(), 0);
    // After a loss the rival's card state is kept on the stage, while the player's card state is
    // kept on the run, where the next battle finds it.
    EXPECT_EQ(stage->battleCardInfo(), "2_0.50_0.00_0.00");
    EXPECT_EQ(Stored()->userExpedition()->cards(), "1_0.00_0.00_0.25");

    // With its record the stage is fought as stored, whatever the server sends.
    auto again = BeginBattle();
    ASSERT_TRUE(again.done);
    // The record from the first battle is still there, so this begin takes the branch that skips
    // the merge.
    EXPECT_EQ(again.done->obj()->battleSession(), stage);
    auto won = Finish(again.done->obj()->token(), 1);
    ASSERT_TRUE(won.done);
    EXPECT_EQ(stage->isFinish(), 1);
    // The player's card now holds the values of the won battle; those of the lost one were
    // replaced, not added up.
    EXPECT_EQ(Stored()->userExpedition()->cards(), "1_0.50_0.75_0.25");

    auto reward = Run<HttpUserExpedition::RewardReply>(
        [](auto done, auto failed) { HttpUserExpedition().GotExpeditionReward(done, failed); });
    ASSERT_TRUE(reward.done);
    EXPECT_EQ(stage->isGotReward(), 1);
    EXPECT_EQ(Player().expedition(), 50);  // the design's first reward row
    // The reward reply also opens the next stage, so the run grows from one stage to two and
    // LastStage moves on to index 2.
    ASSERT_EQ(Stored()->userExpedition()->sessions()->Count(), 2);
    EXPECT_EQ(LastStage()->battleIndex(), 2);

    // The next stage is not won yet: no reward.
    auto refused = Run<HttpUserExpedition::RewardReply>(
        [](auto done, auto failed) { HttpUserExpedition().GotExpeditionReward(done, failed); });
    ASSERT_TRUE(refused.failed);
    EXPECT_EQ(refused.failed->state(), 300);
    // A refused reward must change neither the stages nor the player's balance.
    EXPECT_EQ(Stored()->userExpedition()->sessions()->Count(), 2);
    EXPECT_EQ(Player().expedition(), 50);
}

// No run is stored here, so neither delegate will run. That is why the test calls the operation
// directly and does not wait through Run for an end that never comes.
TEST_F(HttpUserExpeditionTest, ABattleWithoutAStoredStageSendsNothing) {
    const size_t clocks = Seen("system/system_time");
    Outcome<HttpUserExpedition::BattleReply> out;
    HttpUserExpedition().BeginExpeditionBattle([&](const auto& r) { out.done = r; },
                                               [&](const auto& r) { out.failed = r; });
    // The condition is never true, so the pump uses up its whole limit and gives a stray request
    // time to show in the counter.
    PumpUntil([] { return false; }, 20);
    EXPECT_FALSE(out.Ended());
    EXPECT_EQ(Seen("system/system_time"), clocks);
}

// A run is stored first, so that the missing info is the only reason left for the failure.
TEST_F(HttpUserExpeditionTest, AFinishWithoutItsInfoFailsAtOnceAndSendsNothing) {
    StoreARun();
    const size_t clocks = Seen("system/system_time");
    const size_t finishes = Seen("Expedition/finish_expedition_battle");
    Outcome<HttpUserExpedition::FinishReply> out;
    HttpUserExpedition().FinishExpeditionBattle(
        nullptr, [&](const auto& r) { out.done = r; }, [&](const Ptr<RespBase>& r) { out.failed = r; });
    // Checked without pumping: the failure delegate has to run before the call returns.
    ASSERT_TRUE(out.failed);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.failed->state(), 300);
    EXPECT_NE(out.failed->failureDetail().find("Expedition/finish_expedition_battle: not sent"), std::string::npos);
    PumpUntil([] { return false; }, 20);
    // Neither the clock nor the finish was asked, so the guard stands before the first of the two
    // requests.
    EXPECT_EQ(Seen("system/system_time"), clocks);
    EXPECT_EQ(Seen("Expedition/finish_expedition_battle"), finishes);
    EXPECT_EQ(LastStage()->isFinish(), 0);
}

TEST_F(HttpUserExpeditionTest, AReplyThatNamesNoStoredStageFailsAndLeavesTheRun) {
    StoreARun();
    const Ptr<ExpeditionSession> stage = LastStage();
    stage->battleIndex(7);  // the server's stage 1 now matches none of the stored ones
    auto begun = BeginBattle();
    // The step throws while placing the stage, so the success delegate must not run at all.
    EXPECT_FALSE(begun.done);
    ASSERT_TRUE(begun.failed);
    EXPECT_EQ(begun.failed->state(), 406);
    // The stored stage must not be half merged: its record is still empty and no stage was added.
    EXPECT_TRUE(stage->battleRecord().empty());
    EXPECT_EQ(Stored()->userExpedition()->sessions()->Count(), 1);

    // A reply without its record at all fails the same way.
    stage->battleIndex(1);
    Fault("Expedition/get_expedition_battle_info=norecord@1");
    auto empty = BeginBattle();
    ASSERT_TRUE(empty.failed);
    EXPECT_EQ(empty.failed->state(), 406);
    EXPECT_TRUE(stage->battleRecord().empty());
}

// Both battle operations ask the clock first, so one table covers them. A clock failure has to
// reach the caller's failure delegate, and the battle request must not be posted.
TEST_F(HttpUserExpeditionTest, AFailedClockFailsTheBattleAndPostsNothing) {
    StoreARun();
    struct Case {
        const char* name;
        const char* op;
        bool begin;
    };
    for (const Case& c : {Case{"begin", "Expedition/get_expedition_battle_info", true},
                          Case{"finish", "Expedition/finish_expedition_battle", false}}) {
        SCOPED_TRACE(c.name);
        // Armed inside the loop so that each case meets its own failing clock; StoreARun has
        // finished by then and is not disturbed.
        Fault("system/system_time=error:0@1");
        const size_t posted = Seen(c.op);
        Ptr<RespBase> failed;
        // The two operations return different outcome types, so the parts they share are copied
        // out and checked once below.
        bool done = false;
        if (c.begin) {
            auto out = BeginBattle();
            failed = out.failed;
            done = out.done != nullptr;
        } else {
            // The token is never judged by the server, because the finish is not posted.
            auto out = Finish("E0", 1);
            failed = out.failed;
            done = out.done != nullptr;
        }
        EXPECT_FALSE(done);
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->state(), 10006);
        // A late post would only show after some pumping, so the counter is read after it.
        PumpUntil([] { return false; }, 20);
        EXPECT_EQ(Seen(c.op), posted);
    }
    // The finish case reported a win, yet the stage stays open because no reply confirmed it.
    EXPECT_EQ(LastStage()->isFinish(), 0);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
