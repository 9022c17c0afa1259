// The level operations: the sub-level building over the shared design fixture (with a few rows of
// its own for nightmare and weekday sub-levels), and every operation over real HTTP against the
// loopback server: what is sent, what the reply changes, and the refusals.
#include "dataengine/HttpBattleLevel.h"

#include <gtest/gtest.h>

#include "dataengine/ModesRoadFixture.h"
#include "model/account/GotCardItem.h"
#include "model/game/GameDataTesting.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;
using Model::Testing::Rows;

// The fixture behind all the tests here. State, Level and Special build records shaped like a
// server reply, so the static builders can be tested without a request, while FetchLevel,
// BeginInfo and WinThreeStars prepare or run real requests. The three design rows added in SetUp
// give both kinds of test a nightmare sub-level and weekday sub-levels with rising level
// requirements.
class HttpBattleLevelTest : public ModesRoadTest {
protected:
    // Nightmare sub-level 20201 in level 20001; weekday level 30001 gets 30102 (reqLv 20) and
    // 30103 (reqLv 25) after its 30101 (reqLv 15, sweepLv 20, limitCount 3).
    void SetUp() override {
        ModesRoadTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // asked for here; otherwise the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        auto collection = Model::Testing::FixtureCollection();
        ASSERT_TRUE(collection->Level() && collection->Level()->SubLevels());
        // The order of the weekday rows matters: 30102 comes before 30103, so the required levels
        // rise 15, 20, 25 along level 30001, and the tests below expect the sub-levels in that
        // order.
        auto added = Rows<GDSubLevel>(R"([{"levelId":20001,"levelType":2,"reqLv":1,"tid":20201},
                {"levelId":30001,"levelType":3,"reqLv":20,"tid":30102},
                {"levelId":30001,"levelType":3,"reqLv":25,"tid":30103}])");
        ASSERT_TRUE(added);
        auto& subs = *collection->Level()->SubLevels();
        subs.insert(subs.end(), added->begin(), added->end());
        // Handed over only after the rows are in, so that the builders find 20201, 30102 and 30103
        // when they look up design data.
        Design(collection);
    }

    // One sub-level as the server reports it. isLock 0 means open and 1 means shut, so a state is
    // open unless the caller says otherwise.
    static Ptr<BattleSubLevelBase> State(int32_t tid, int32_t star, int32_t lastCount, int32_t isLock = 0) {
        auto s = std::make_shared<BattleSubLevelBase>();
        s->tid(tid);
        s->star(star);
        s->lastCount(lastCount);
        s->isLock(isLock);
        return s;
    }
    // The tid is 20001 whatever the level type, so a nightmare level made here still matches the
    // design's level 20001, to which 20201 belongs.
    static Ptr<BattleLevel> Level(int32_t levelType, List<Ptr<BattleSubLevelBase>> states) {
        auto level = std::make_shared<BattleLevel>();
        level->tid(20001);
        level->levelType(levelType);
        level->_serverLevels(std::make_shared<List<Ptr<BattleSubLevelBase>>>(std::move(states)));
        return level;
    }
    // A weekday level with three attempts a day, of which battleCount are already used: a
    // battleCount of 1 leaves 3 - 1 = 2. With no states given the server list is empty but not
    // null.
    static Ptr<SpecialLevel> Special(int32_t tid, int32_t battleCount, List<Ptr<BattleSubLevelBase>> states) {
        auto level = std::make_shared<SpecialLevel>();
        level->tid(tid);
        level->levelType(3);
        level->battleCount(battleCount);
        level->lastMaxCount(3);
        level->_serverLevels(std::make_shared<List<Ptr<BattleSubLevelBase>>>(std::move(states)));
        return level;
    }

    // The player's levels as the server lists them, built.
    Ptr<BattleLevel> FetchLevel() {
        auto fetched = Run<HttpBattleLevel::LevelsReply>(
            [](auto done, auto failed) { HttpBattleLevel().GetBattleLevels(LevelType::lltNone, done, failed); });
        // A non-fatal check, because gtest's ASSERT macros can't be used in a function that
        // returns a value. A failed or empty fetch gives null instead, which the callers test
        // before they use the level.
        EXPECT_TRUE(fetched.done);
        return fetched.done && fetched.done->list() && !fetched.done->list()->empty() ? fetched.done->list()->front()
                                                                                      : nullptr;
    }
    // Needs a loaded account, since the player's cards are read through AccInfo. The list is a new
    // one, but its entries are the player's own card records. The ids 20001 and type 1 stay fixed
    // even when the sub-level belongs elsewhere.
    Ptr<BattleInfo> BeginInfo(int32_t subLevelId) {
        auto info = std::make_shared<BattleInfo>();
        info->levelId(20001);
        info->subLevelId(subLevelId);
        info->levelType(1);
        info->userCards(std::make_shared<List<Ptr<UserCard>>>(manager->AccInfo()->UserCards()->begin(),
                                                              manager->AccInfo()->UserCards()->end()));
        return info;
    }
    // A whole battle of 20101 won with all hit points: three stars.
    void WinThreeStars(const Ptr<BattleSubLevel>& level) {
        // The begin request must come first, because its reply holds the token that the end
        // request has to send back.
        auto begun = Run<HttpBattleLevel::SessionReply>(
            [&](auto done, auto failed) { HttpBattleLevel().BeginBattleLevels(BeginInfo(20101), done, failed); });
        ASSERT_TRUE(begun.done);
        auto info = BeginInfo(20101);
        info->token(begun.done->obj()->token());
        info->isWin(1);
        info->hpRate(1.0f);
        auto ended = Run<HttpBattleLevel::ResultReply>(
            [&](auto done, auto failed) { HttpBattleLevel().EndBattleLevels(level, info, done, failed); });
        ASSERT_TRUE(ended.done);
        // A failed assertion here leaves only this helper, so a test that relies on the win should
        // check its effects as well, as the sweep test does with energy and coins.
        ASSERT_EQ(ended.done->obj()->star(), 3);
    }
};

// Runs the normal and nightmare building on one server state at a time and checks each derived
// flag, without a request.
TEST_F(HttpBattleLevelTest, ServerStatesBecomePlayableSubLevels) {
    // serverCount is the number of attempts the server state carries, and lastCount is the number
    // the built sub-level should show. They differ for normal levels, where 3 becomes 99999, and
    // agree for nightmare ones.
    struct Case {
        const char* name;
        int32_t levelType, vip, tid, star, serverCount;
        int32_t lastCount;
        bool pass, autoBattle, sweep, buy, timeLimited, designed;
    };
    // One star passes a sub-level and allows auto battle, while sweeping takes all three. VIP 2
    // allows auto battle even at zero stars, where VIP 1 does not. A nightmare sub-level can have
    // attempts bought even without a design row, but it is time-limited only if it has one.
    const Case cases[] = {
        {"normal, no star", 1, 0, 20101, 0, 3, HttpBattleLevel::NormalLevelCount, false, false, false, false, false,
         true},
        {"normal, one star", 1, 0, 20101, 1, 3, HttpBattleLevel::NormalLevelCount, true, true, false, false, false,
         true},
        {"normal, full stars", 1, 0, 20102, 3, 3, HttpBattleLevel::NormalLevelCount, true, true, true, false, false,
         true},
        {"nightmare keeps the server's count", 2, 0, 20201, 0, 3, 3, false, false, false, true, true, true},
        {"VIP 1 has no auto battle", 1, 1, 20101, 0, 3, HttpBattleLevel::NormalLevelCount, false, false, false, false,
         false, true},
        {"VIP 2 battles automatically", 1, 2, 20101, 0, 3, HttpBattleLevel::NormalLevelCount, false, true, false, false,
         false, true},
        {"no design row: not time-limited", 2, 0, 20999, 0, 3, 3, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().vip(c.vip);
        // The state is shut, so that the isLock check below shows the flag being copied from the
        // server rather than left at a default.
        auto level = Level(c.levelType, {State(c.tid, c.star, c.serverCount, 1)});
        List<Ptr<BattleLevel>> list{level};
        HttpBattleLevel::RegenLevels(&list);
        // The server states are dropped once the sub-levels are built from them.
        EXPECT_EQ(level->_serverLevels(), nullptr);
        ASSERT_TRUE(level->userLevels());
        ASSERT_EQ(level->userLevels()->size(), 1u);
        const Ptr<BattleSubLevel>& sub = level->userLevels()->front();
        EXPECT_EQ(sub->tid(), c.tid);
        EXPECT_EQ(sub->isLock(), 1);
        EXPECT_EQ(sub->star(), c.star);
        EXPECT_EQ(sub->lastCount(), c.lastCount);
        EXPECT_EQ(sub->lastMaxCount(), 5);  // MaxLevelCount
        EXPECT_EQ(sub->levelPass(), c.pass);
        EXPECT_EQ(sub->canAutoBattle(), c.autoBattle);
        EXPECT_EQ(sub->canSweep(), c.sweep);
        EXPECT_EQ(sub->canBuyCount(), c.buy);
        EXPECT_EQ(sub->IsTimeLimited(), c.timeLimited);
        EXPECT_EQ(sub->subLevel() != nullptr, c.designed);
        // The null test comes first because a sub-level without a design row has no levelInfo to
        // read. For that case both sides of the comparison are false.
        EXPECT_EQ(sub->levelInfo() != nullptr && sub->levelInfo()->tid() == 20001, c.designed);
        // Each sub-level points back to the very record it was built for, which is how a battle's
        // bookkeeping can reach the level from a sub-level.
        EXPECT_EQ(sub->battleLevel(), level);
    }

    // A level without server states is left as received; a missing or empty list changes nothing.
    auto bare = std::make_shared<BattleLevel>();
    List<Ptr<BattleLevel>> list{bare};
    HttpBattleLevel::RegenLevels(&list);
    EXPECT_EQ(bare->userLevels(), nullptr);
    // There is nothing to compare here; the check is that a null list returns without a crash.
    HttpBattleLevel::RegenLevels(nullptr);
}

// Weekday sub-levels come from the design rows, in order, up to and including the first one the
// player's level does not reach. Server states only fill in stars for those the reply mentions.
TEST_F(HttpBattleLevelTest, WeekdayLevelsShowTheOpenSubLevelsAndOneShut) {
    // Below every sub-level's level, without server states: only the first design sub-level, shut.
    {
        List<Ptr<SpecialLevel>> list{Special(30001, 1, {})};
        HttpBattleLevel::RegenSpLevels(&list);
        ASSERT_EQ(list.size(), 1u);
        const auto& subs = list[0]->userLevels();
        ASSERT_TRUE(subs);
        ASSERT_EQ(subs->size(), 1u);
        EXPECT_EQ((*subs)[0]->tid(), 30101);
        EXPECT_EQ((*subs)[0]->isLock(), 1);
        // Worked out from the special level as lastMaxCount minus battleCount.
        EXPECT_EQ((*subs)[0]->lastCount(), 2);  // 3 a day, 1 fought
        EXPECT_EQ((*subs)[0]->lastMaxCount(), 3);
        EXPECT_TRUE((*subs)[0]->IsTimeLimited());
        EXPECT_FALSE((*subs)[0]->canBuyCount());
        EXPECT_EQ(list[0]->_serverLevels(), nullptr);
    }
    // At level 20 with a full-star state for 30101: it may be swept; 30102 opens, 30103 shows shut.
    struct Case {
        int32_t userLevel;
        bool sweep;
    };
    // At level 20, 30101 and 30102 are open and 30103 (25) ends the list shut, which makes three.
    // At level 19, 30102 (20) is already the shut one, which makes two. The same step decides the
    // sweep, as 30101 has full stars both times but needs level 20 for sweeping.
    for (const Case& c : {Case{20, true}, Case{19, false}}) {
        SCOPED_TRACE(c.userLevel);
        Player().userLevel(c.userLevel);
        // The state's count of 9 is deliberately out of line with the three daily attempts, so a
        // builder that copied it would be noticed.
        auto special = Special(30001, 0, {State(30101, 3, 9, 0)});
        List<Ptr<SpecialLevel>> list{special};
        HttpBattleLevel::RegenSpLevels(&list);
        ASSERT_EQ(list.size(), 1u);
        ASSERT_TRUE(special->userLevels());
        const auto& subs = *special->userLevels();
        ASSERT_EQ(subs.size(), c.userLevel >= 20 ? 3u : 2u);
        EXPECT_EQ(subs[0]->canSweep(), c.sweep);
        EXPECT_EQ(subs[0]->lastCount(), 3);  // the special level's count, not the state's
        EXPECT_TRUE(subs[0]->levelPass());
        EXPECT_EQ(subs[1]->isLock(), c.userLevel >= 20 ? 0 : 1);
        EXPECT_EQ(subs.back()->isLock(), 1);
        EXPECT_EQ(subs[0]->battleLevel(), special);
    }
    // A level the design does not know is left alone; the design's weekday levels the reply lacks
    // are added, shut.
    auto unknown = Special(30099, 0, {});
    // 30099 has no design row, and the reply does not mention 30001, so one call covers both the
    // level left alone and the level added.
    List<Ptr<SpecialLevel>> list{unknown};
    HttpBattleLevel::RegenSpLevels(&list);
    EXPECT_EQ(unknown->userLevels(), nullptr);
    // The builder appends to the list it is given, so the caller's reply grows from one entry to
    // two.
    ASSERT_EQ(list.size(), 2u);
    const Ptr<SpecialLevel>& added = list[1];
    EXPECT_EQ(added->tid(), 30001);
    EXPECT_EQ(added->levelType(), 3);
    EXPECT_EQ(added->isLock(), 1);
    EXPECT_EQ(added->lastMaxCount(), 3);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(*added->WeekDays(), (List<int32_t>{6, 7}));
    ASSERT_TRUE(added->userLevels());
    // An added level gets an empty list rather than a null one, unlike the unknown level above, so
    // its sub-levels can be walked without a null check.
    EXPECT_TRUE(added->userLevels()->empty());
}

// Calls the bookkeeping directly on a hand-made reply, first for a lost battle and then for a won
// one, so that the same records show what only a win changes.
TEST_F(HttpBattleLevelTest, AWonBattleSpendsAttemptsAndFlagsNewHeroes) {
    // Level 25 meets all three requirements (15, 20 and 25), so the whole weekday level is built
    // and the shared count can be checked on several sub-levels.
    Player().userLevel(25);
    auto special = Special(30001, 1, {});
    List<Ptr<SpecialLevel>> list{special};
    HttpBattleLevel::RegenSpLevels(&list);
    ASSERT_EQ(special->userLevels()->size(), 3u);

    auto reply = std::make_shared<HttpBattleLevel::ResultReply>();
    auto result = std::make_shared<BattleResult>();
    auto reward = std::make_shared<LevelReward>();
    reward->itemId(17001);  // the whole hero 1, newly gained
    result->rewards(std::make_shared<List<Ptr<LevelReward>>>(1, reward));
    result->finishTasks(std::make_shared<List<int32_t>>(1, 50001));
    reply->obj(result);
    // The reward names an item and this entry names a card. The new-hero flag needs both: the item
    // has to stand for card 1, and card 1 has to be listed as new.
    auto got = std::make_shared<GotCardItem>();
    got->cardId(1);
    got->isNew(true);
    reply->modData()->GotCards(std::make_shared<List<Ptr<GotCardItem>>>(1, got));
    int finished = 0;
    // Adds up list sizes rather than calls, so a final value of 1 means that one finished task was
    // reported in total. The handler writes to a local variable and must not outlive this test.
    auto tasks = HttpUserBase::TaskCompletedEvent::Scoped(HttpUserBase::TaskCompleted(),
                                                          [&](IDataManage*, const auto& l) { finished += l->size(); });

    BattleInfo lost;
    // The battle info has no win set, so no attempt is spent, no reward is flagged and no task is
    // announced, even though the reply holds all of these.
    HttpBattleLevel::AfterBattle(special->userLevels()->front(), lost, *reply);
    EXPECT_EQ(special->battleCount(), 1);
    EXPECT_EQ(special->userLevels()->back()->lastCount(), 2);
    EXPECT_FALSE(reward->isNewCard());
    EXPECT_EQ(finished, 0);

    BattleInfo won;
    won.isWin(1);
    HttpBattleLevel::AfterBattle(special->userLevels()->front(), won, *reply);
    EXPECT_EQ(special->battleCount(), 2);
    // Weekday sub-levels share the attempts of their level. Fighting the first one raises
    // battleCount from 1 to 2, and each sub-level then shows 3 - 2 = 1.
    for (const auto& sub : *special->userLevels()) EXPECT_EQ(sub->lastCount(), 1);
    EXPECT_TRUE(reward->isNewCard());
    EXPECT_EQ(finished, 1);

    // A sweep of 3 on a nightmare sub-level with 5 attempts leaves 2, and counts no battle.
    auto nightmare = Level(2, {State(20201, 3, 5)});
    List<Ptr<BattleLevel>> levels{nightmare};
    HttpBattleLevel::RegenLevels(&levels);
    // The reply is empty, so the attempts must go down by the sweep count passed in, not by the
    // number of results, and a missing result must be tolerated.
    HttpBattleLevel::AfterSweep(nightmare->userLevels()->front(), 3, HttpBattleLevel::SweepReply());
    EXPECT_EQ(nightmare->userLevels()->front()->lastCount(), 2);
}

// Follows one battle through fetch, begin and end, using the same info throughout as a real battle
// would, since begin writes into it values that end relies on.
TEST_F(HttpBattleLevelTest, ABattleBeginsAndEndsAfterTheServerClock) {
    Ptr<BattleLevel> level = FetchLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(LastPayload("BattleLevel/get_battle_level").Count(), 0u) << "the map asks with level type 0";
    ASSERT_TRUE(level->userLevels());
    ASSERT_EQ(level->userLevels()->size(), 2u);
    const Ptr<BattleSubLevel> first = (*level->userLevels())[0];
    EXPECT_EQ(first->tid(), 20101);
    EXPECT_EQ(first->lastCount(), HttpBattleLevel::NormalLevelCount);
    EXPECT_EQ((*level->userLevels())[1]->isLock(), 1);  // 20102 needs level 2

    auto info = BeginInfo(20101);
    // Counted relative to this point, because earlier requests may already have asked for the
    // clock.
    const size_t clocks = Seen("system/system_time");
    auto begun = Run<HttpBattleLevel::SessionReply>(
        [&](auto done, auto failed) { HttpBattleLevel().BeginBattleLevels(info, done, failed); });
    ASSERT_TRUE(begun.done);
    EXPECT_EQ(Seen("system/system_time"), clocks + 1);
    JsonData sent = LastPayload("BattleLevel/begin_level_battle");
    EXPECT_EQ(Number(sent, "subLevelId"), 20101);
    EXPECT_EQ(Text(sent, "cards"), "1,3");
    EXPECT_GT(Number(sent, "clientBeginTime"), 0);
    // Begin stores the clock's answer in the caller's info, and the next check shows that the same
    // value went out with the request.
    EXPECT_GT(info->serverTime(), 0);
    EXPECT_EQ(Number(sent, "serverTime"), info->serverTime());
    // Beginning costs 6 energy, from 60 down to 54.
    EXPECT_EQ(Player().energy(), 54);

    info->token(begun.done->obj()->token());
    info->isWin(1);
    info->hpRate(1.0f);
    // Stands for the time already measured by the caller. The end operation may add the clock's
    // round trip but must not overwrite it, hence the lower bound of 5000 below.
    info->clientOffsetTime(5000);
    auto ended = Run<HttpBattleLevel::ResultReply>(
        [&](auto done, auto failed) { HttpBattleLevel().EndBattleLevels(first, info, done, failed); });
    ASSERT_TRUE(ended.done);
    sent = LastPayload("BattleLevel/end_level_battle");
    EXPECT_EQ(Text(sent, "token"), begun.done->obj()->token());
    EXPECT_EQ(Number(sent, "isWin"), 1);
    EXPECT_GE(Number(sent, "clientOffsetTime"), 5000) << "the battle's length plus the clock's round trip";
    EXPECT_GE(Number(sent, "clientEndTime"), Number(sent, "clientBeginTime"));
    EXPECT_EQ(Player().coin(), 1100);
    EXPECT_EQ(Player().userExp(), 10);
    EXPECT_EQ(BagCount(10001), 1);
    EXPECT_EQ(first->lastCount(), HttpBattleLevel::NormalLevelCount) << "a normal level never runs out";
    for (const auto& reward : *ended.done->obj()->rewards()) EXPECT_FALSE(reward->isNewCard());
    EXPECT_TRUE(views.Boxes().empty());
}

// Runs begin and end against a clock that fails and expects each to end through its failure
// delegate without posting the battle.
TEST_F(HttpBattleLevelTest, AFailedClockFailsTheBattleAndPostsNothing) {
    struct Case {
        const char* name;
        const char* op;
        std::function<void(Outcome<RespBase>&)> send;
    };
    auto info = BeginInfo(20101);
    const Case cases[] = {
        {"begin", "BattleLevel/begin_level_battle",
         [&](Outcome<RespBase>& out) {
             HttpBattleLevel().BeginBattleLevels(
                 info, [&](const auto& r) { out.done = r; }, [&](const auto& r) { out.failed = r; });
         }},
        {"end", "BattleLevel/end_level_battle",
         [&](Outcome<RespBase>& out) {
             // A null sub-level is allowed here, so only the clock can be the cause of the
             // failure.
             HttpBattleLevel().EndBattleLevels(
                 nullptr, info, [&](const auto& r) { out.done = r; }, [&](const auto& r) { out.failed = r; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the boxes of the previous case, so the message checked below must come from this
        // one.
        views.ClearRecords();
        Fault("system/system_time=error:0@1");
        const size_t posted = Seen(c.op);
        Outcome<RespBase> out;
        c.send(out);
        ASSERT_TRUE(PumpUntil([&] { return out.Ended(); }));
        EXPECT_FALSE(out.done);
        ASSERT_TRUE(out.failed);
        // This is the state of the clock's own reply, passed on unchanged to the battle's failure
        // delegate.
        EXPECT_EQ(out.failed->state(), 10006);
        EXPECT_EQ(LastBox(), "Injected failure");
        // The condition is never true, so this pumps until its limit of 20 is used up. That gives
        // a wrongly sent battle request time to arrive before the count is compared.
        PumpUntil([] { return false; }, 20);
        EXPECT_EQ(Seen(c.op), posted);
    }
    // Still the full 60, where a begun battle would have left 54.
    EXPECT_EQ(Player().energy(), 60);
}

TEST_F(HttpBattleLevelTest, ABattleWithoutItsInfoFailsAtOnceAndSendsNothing) {
    const size_t clocks = Seen("system/system_time");
    const size_t begins = Seen("BattleLevel/begin_level_battle");
    const size_t ends = Seen("BattleLevel/end_level_battle");
    for (bool begin : {true, false}) {
        SCOPED_TRACE(begin ? "begin" : "end");
        Outcome<RespBase> out;
        // Generic because begin and end answer with different reply types; either one is stored as
        // the common base.
        auto done = [&](const auto& r) { out.done = r; };
        auto failed = [&](const Ptr<RespBase>& r) { out.failed = r; };
        if (begin) {
            HttpBattleLevel().BeginBattleLevels(nullptr, done, failed);
        } else {
            HttpBattleLevel().EndBattleLevels(nullptr, nullptr, done, failed);
        }
        // At once: the battle's end must not wait for a reply that never comes.
        ASSERT_TRUE(out.failed);
        EXPECT_FALSE(out.done);
        EXPECT_EQ(out.failed->state(), 300);
        EXPECT_NE(out.failed->failureDetail().find(begin ? "BattleLevel/begin_level_battle: not sent"
                                                         : "BattleLevel/end_level_battle: not sent"),
                  std::string::npos);
    }
    PumpUntil([] { return false; }, 20);
    // Not even the clock is asked, which means the info is checked before the first of the two
    // requests.
    EXPECT_EQ(Seen("system/system_time"), clocks);
    EXPECT_EQ(Seen("BattleLevel/begin_level_battle"), begins);
    EXPECT_EQ(Seen("BattleLevel/end_level_battle"), ends);
}

// The steps build on each other: the win earns the three stars that allow the sweep and open the
// first chest, and the refusals then start from the energy, coins and chest state left behind.
TEST_F(HttpBattleLevelTest, SweepsAndStarChestsAfterAFullStarWin) {
    Ptr<BattleLevel> level = FetchLevel();
    ASSERT_TRUE(level);
    const Ptr<BattleSubLevel> first = (*level->userLevels())[0];
    const Ptr<BattleSubLevel> second = (*level->userLevels())[1];
    WinThreeStars(first);
    // Also guards against a failure inside WinThreeStars, whose fatal assertions do not stop this
    // test.
    ASSERT_EQ(Player().energy(), 54);
    ASSERT_EQ(Player().coin(), 1100);

    auto swept = Run<HttpBattleLevel::SweepReply>(
        [&](auto done, auto failed) { HttpBattleLevel().SweepBattleLevel(first, 2, done, failed); });
    ASSERT_TRUE(swept.done);
    JsonData sent = LastPayload("BattleLevel/sweep_battle_level");
    EXPECT_EQ(Number(sent, "subLevelId"), 20101);
    EXPECT_EQ(Number(sent, "sweepCount"), 2);
    ASSERT_TRUE(swept.done->obj()->battleResults());
    EXPECT_EQ(swept.done->obj()->battleResults()->size(), 2u);
    EXPECT_EQ(swept.done->obj()->totalCoin(), 200);
    // Two sweeps cost 2 x 6 = 12 energy, from 54 to 42, and bring 2 x 100 coins, from 1100 to
    // 1300.
    EXPECT_EQ(Player().energy(), 42);
    EXPECT_EQ(Player().coin(), 1300);
    EXPECT_EQ(BagCount(10001), 3);
    EXPECT_EQ(first->lastCount(), HttpBattleLevel::NormalLevelCount);

    // Level 20001 has two sub-levels: chests at 3, 5 and 6 stars. Three stars open the first.
    auto picked = Run<HttpBattleLevel::ResultReply>(
        [&](auto done, auto failed) { HttpBattleLevel().PickupLevelTreasure(level, 1, done, failed); });
    ASSERT_TRUE(picked.done);
    sent = LastPayload("BattleLevel/pickup_level_treasure");
    EXPECT_EQ(Number(sent, "levelId"), 20001);
    EXPECT_EQ(Number(sent, "levelStar"), 1);
    EXPECT_EQ(level->stateStar1(), static_cast<int32_t>(TreasureState::tsPickup));
    // The first chest adds 500 coins to the 1300.
    EXPECT_EQ(Player().coin(), 1800);
    // Fetched anew, so the state comes from the server and not from the record that the pickup
    // changed.
    EXPECT_EQ(FetchLevel()->stateStar1(), static_cast<int32_t>(TreasureState::tsPickup)) << "the server keeps it";

    struct Refusal {
        const char* name;
        std::function<void(Outcome<RespBase>&)> send;
        int32_t state;
        const char* box;
    };
    // Both handlers hold a reference to the outcome, which must therefore live until the request
    // has ended. The loop below makes sure of this by pumping before the outcome goes out of
    // scope.
    auto note = [](Outcome<RespBase>& out) {
        return std::make_pair([&out](const auto& r) { out.done = r; }, [&out](const auto& r) { out.failed = r; });
    };
    const Refusal refusals[] = {
        {"sweep without full stars",
         [&](auto& out) {
             auto [d, f] = note(out);
             HttpBattleLevel().SweepBattleLevel(second, 1, d, f);
         },
         300, "Not allowed"},
        {"sweep beyond the energy",
         [&](auto& out) {
             auto [d, f] = note(out);
             // Eight sweeps would need 8 x 6 = 48 energy and only 42 is left. The sub-level has
             // full stars and its attempts never run out, so energy is what stops it.
             HttpBattleLevel().SweepBattleLevel(first, 8, d, f);
         },
         404, "Not enough energy"},
        {"a chest taken",
         [&](auto& out) {
             auto [d, f] = note(out);
             HttpBattleLevel().PickupLevelTreasure(level, 1, d, f);
         },
         410, "Already done"},
        {"a chest not reached",
         [&](auto& out) {
             auto [d, f] = note(out);
             // The second chest needs five stars and the level has three; sweeping added none.
             HttpBattleLevel().PickupLevelTreasure(level, 2, d, f);
         },
         300, "Not allowed"},
        {"a weekday level above the player",
         [&](auto& out) {
             auto [d, f] = note(out);
             HttpBattleLevel().BeginBattleLevels(BeginInfo(30101), d, f);
         },
         300, "Not allowed"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        views.ClearRecords();
        Outcome<RespBase> out;
        r.send(out);
        ASSERT_TRUE(PumpUntil([&] { return out.Ended(); }));
        ASSERT_TRUE(out.failed);
        EXPECT_EQ(out.failed->state(), r.state);
        ASSERT_TRUE(out.failed->errorPath());
        // The failure carries the error record that belongs to its state, and the box shows that
        // record's message to the player.
        EXPECT_EQ(out.failed->errorPath()->tid(), r.state);
        EXPECT_EQ(LastBox(), r.box);
    }
    // No refusal cost energy or coins, and the second chest is still untouched.
    EXPECT_EQ(Player().energy(), 42);
    EXPECT_EQ(Player().coin(), 1800);
    EXPECT_EQ(level->stateStar2(), 0);
}

// The full request path for weekday levels, where the single entry in the finished list was added
// by the builder and not sent by the server.
TEST_F(HttpBattleLevelTest, WeekdayLevelsTheServerDoesNotListAreAddedShut) {
    auto fetched = Run<HttpBattleLevel::SpecialLevelsReply>(
        [](auto done, auto failed) { HttpBattleLevel().GetSpecailLevels(done, failed); });
    ASSERT_TRUE(fetched.done);
    // The request carries no parameters, so the server picks the levels from the player alone.
    EXPECT_EQ(LastPayload("BattleLevel/get_special_level").Count(), 0u);
    ASSERT_TRUE(fetched.done->list());
    ASSERT_EQ(fetched.done->list()->size(), 1u);
    const Ptr<SpecialLevel>& level = fetched.done->list()->front();
    EXPECT_EQ(level->tid(), 30001);
    EXPECT_EQ(level->isLock(), 1);
    // The list is checked for null first, since an added level is expected to have a list with
    // nothing in it.
    ASSERT_TRUE(level->userLevels());
    EXPECT_TRUE(level->userLevels()->empty());
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
