// The three result posts against the loopback servers: what each kind sends, and that every way a
// post can end reaches the caller through exactly one of its delegates, counting the posts the
// server got.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

#include "battle/DestroyRecord.h"
#include "battle/director/Director.h"
#include "battle/director/TestBattle.h"
#include "battle/units/DEF.h"
#include "battle/units/HP.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"
#include "client/battle/context/ArenaBattleContext.h"
#include "client/battle/context/ExpeditionBattleContext.h"
#include "client/battle/context/PVEBattleContext.h"
#include "dataengine/HttpBattleLevel.h"
#include "dataengine/HttpUserExpedition.h"
#include "dataengine/HttpUserPvp.h"
#include "dataengine/ModesRoadFixture.h"

namespace {

namespace G = Zentro::Glimmark;
namespace M = Zentro::Glimmark::Model;
namespace DE = Zentro::Glimmark::DataEngine;
using M::Ptr;

// These paths also name the requests to Fault, Seen and LastPayload, so they must match what the
// data engine sends.
constexpr const char* kLevelEnd = "BattleLevel/end_level_battle";
constexpr const char* kArenaEnd = "Pvp/end_pvp_battle";
constexpr const char* kExpeditionEnd = "Expedition/finish_expedition_battle";
// The user id BeginArena looks for among the arena's opponents.
constexpr int32_t kRival = 999;

// Filled by position: {500, 1000, 250, 1000} is 500 of 1000 HP and 250 of 1000 DEF, ratios 0.5 and
// 0.25.
struct TeamState {
    float hp, maxHp, def, maxDef;
};

// A test begins a battle over the loopback road with one of the Begin helpers, sets up a finished
// fight with Ended, and sends it with Post. The context and the director are made separately and
// meet only in the post, so one director can serve several contexts.
class ResultPostTest : public DE::Testing::ModesRoadTest {
protected:
    // What reached the caller's two delegates.
    struct Ends {
        std::vector<Ptr<M::RespBase>> done;
        std::vector<Ptr<M::RespBase>> failed;
        // Post waits on this sum, so either delegate ends the wait.
        size_t Count() const { return done.size() + failed.size(); }
    };

    void TearDown() override {
        // The director and the current context go before the base fixture is torn down. Current is
        // static, so a context left there would reach the next test.
        if (director) director->Dispose();
        BattleContext::Current(nullptr);
        ModesRoadTest::TearDown();
    }

    static void Fill(G::Team& team, const TeamState& s, int32_t imageId) {
        auto monster = std::make_shared<G::MonsterInfo>();
        monster->Id(imageId);
        // The monster carries the maximums, the team the present values. {300, 600, 100, 400}
        // therefore gives ratios 0.5 and 0.25.
        monster->HP(s.maxHp);
        monster->DEF(s.maxDef);
        team.AddMember(monster)->Energy().BaseValue(7.5f);
        team.HP()->HPValue(s.hp);
        team.DEF()->DEFValue(s.def);
    }
    // A battle the core has ended: the player's team and, unless `noStage`, one stage's enemies.
    Ptr<G::Director>& Ended(G::Side winner, TeamState player, TeamState enemy = {300, 600, 100, 400},
                            bool noStage = false) {
        // Tests call this once per case, so the director of the case before is disposed of first.
        if (director) director->Dispose();
        director = G::Director::CreatePVEDirector(std::make_shared<G::Testing::TestBattleHandler>(), nullptr);
        Fill(*director->PlayerTeam(), player, 1);
        if (!noStage) {
            auto stage = std::make_shared<G::Stage>();
            stage->EnemyTeam()->Union(true);  // as an arena or expedition stage's team
            Fill(*stage->EnemyTeam(), enemy, 2);
            director->Stages().push_back(stage);
        }
        // The winner is set by hand; no battle is played.
        director->Winner(winner);
        return director;
    }

    // The ends so far; later ones (a retried post's result) still arrive in it.
    std::shared_ptr<Ends> Post(BattleContext& context) {
        auto ends = std::make_shared<Ends>();
        // Weak: a failure's retry box holds the delegates, and the failure holds its box.
        std::weak_ptr<Ends> weak = ends;
        context.PostBattleResult(
            director,
            [weak](const Ptr<M::RespBase>& r) {
                if (auto e = weak.lock()) e->done.push_back(r);
            },
            [weak](const Ptr<M::RespBase>& r) {
                if (auto e = weak.lock()) e->failed.push_back(r);
            });
        // If neither delegate is called in time, the result comes back empty and the caller's size
        // checks fail.
        PumpUntil([&] { return ends->Count() > 0; });
        return ends;
    }

    // Reads a number whichever way the JSON holds it: single, double or integer. A missing key
    // reads as 0, so a check for 0 also passes when the field was left out.
    static double Float(const M::JsonData& j, const char* key) {
        const M::JsonData* v = j.Find(key);
        if (!v) return 0;  // the writer leaves zeros out
        if (v->IsSingle()) return v->GetSingle();
        if (v->IsDouble()) return v->GetDouble();
        return static_cast<double>(Number(j, key));
    }

    // ---- battles begun over the road, each in the context its mode makes
    Ptr<PVEBattleContext> BeginLevel(float offset = -1) {
        auto fetched = Run<DE::HttpBattleLevel::LevelsReply>(
            [](auto done, auto failed) { DE::HttpBattleLevel().GetBattleLevels(M::LevelType::lltNone, done, failed); });
        // Returns null when the list is missing or empty; the callers assert on the context.
        if (!fetched.done || !fetched.done->list() || fetched.done->list()->empty()) return nullptr;
        Ptr<M::BattleLevel> level = fetched.done->list()->front();
        auto info = std::make_shared<M::BattleInfo>();
        info->levelId(level->tid());
        info->subLevelId(20101);
        info->levelType(1);
        info->userCards(std::make_shared<M::List<Ptr<M::UserCard>>>(manager->AccInfo()->UserCards()->begin(),
                                                                    manager->AccInfo()->UserCards()->end()));
        auto begun = Run<DE::HttpBattleLevel::SessionReply>(
            [&](auto done, auto failed) { DE::HttpBattleLevel().BeginBattleLevels(info, done, failed); });
        if (!begun.done) return nullptr;
        // The context posts this record, so the token has to be copied from the begin reply before
        // the battle ends.
        info->token(begun.done->obj()->token());
        // A negative offset means the begin reply's own request time, turned from milliseconds
        // into seconds. A test that checks the clock passes a fixed offset instead.
        auto context = std::make_shared<PVEBattleContext>(
            offset >= 0 ? offset : static_cast<float>(begun.done->GetRequestOffset()) / 1000.0f, begun.done->obj());
        context->BattleInfo(info);
        context->Level(level);
        context->SubLevel(level->userLevels()->front());
        context->EntryUri("Map/Normal");
        return context;
    }
    Ptr<ArenaBattleContext> BeginArena() {
        auto arena =
            Run<DE::HttpUserPvp::InfoReply>([](auto done, auto failed) { DE::HttpUserPvp().GetPvpInfo(done, failed); });
        if (!arena.done) return nullptr;
        Ptr<M::UserPvpInfo> rival;
        // The rival stays null if no opponent has the wanted id.
        for (const auto& u : *arena.done->obj()->battleUsers())
            if (u->userId() == kRival) rival = u;
        auto team = std::make_shared<M::List<Ptr<M::UserCard>>>(manager->AccInfo()->UserCards()->begin(),
                                                                manager->AccInfo()->UserCards()->end());
        auto begun = Run<DE::HttpUserPvp::BeginReply>(
            [&](auto done, auto failed) { DE::HttpUserPvp().BeginPvpBattle(rival, team, done, failed); });
        if (!begun.done) return nullptr;
        // The context gets only the begin reply's object, so the team that was sent is attached to
        // it here.
        begun.done->obj()->userCards(team);
        auto context = std::make_shared<ArenaBattleContext>(0.0f, false);
        context->PvPBattleInfo(begun.done->obj());
        return context;
    }
    Ptr<ExpeditionBattleContext> BeginExpedition() {
        // When the account already holds expedition info, both requests are skipped and only the
        // battle is begun. This lets a test call the helper once per case.
        if (!manager->AccInfo()->expeditionInfo()) {
            if (!Run<DE::HttpUserExpedition::InfoReply>([](auto done, auto failed) {
                     DE::HttpUserExpedition().GetExpeditionInfo(done, failed);
                 }).done)
                return nullptr;
            if (!Run<DE::HttpUserExpedition::InfoReply>([](auto done, auto failed) {
                     DE::HttpUserExpedition().BeginExpeditionSession(done, failed);
                 }).done)
                return nullptr;
        }
        auto begun = Run<DE::HttpUserExpedition::BattleReply>(
            [](auto done, auto failed) { DE::HttpUserExpedition().BeginExpeditionBattle(done, failed); });
        if (!begun.done) return nullptr;
        auto context = std::make_shared<ExpeditionBattleContext>(0.0f);
        context->EntryUri("Main/Expedition");
        context->BattleInfo(begun.done->obj());
        return context;
    }

    // Confirms the retry box a few milliseconds later, so the re-send's time is newer than the last.
    bool ConfirmRetry() {
        std::shared_ptr<DE::Testing::HeadlessViewSystem::View> box;
        PumpUntil(
            [&] {
                // Only a box that is shown, still open and has a handler can be confirmed; if
                // several qualify, the last in the list is taken.
                for (const auto& b : views.Boxes())
                    if (b->shown && !b->closed && b->handler) box = b;
                return box != nullptr;
            },
            100);
        // False when no such box turned up within the pump's limit.
        if (!box) return false;
        // The stepper's wall clock and real time both move on by 5 ms.
        stepper.AdvanceWallMs(5);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return views.Confirm(box);
    }

    // Null until Ended is called, and replaced by each further call.
    Ptr<G::Director> director;
};

// Checks both parts of the clock: the offset given to the context and the time spent on the time
// request. With 12.3456 s and a 300 ms delay the sent value must be at least 12645, with 10
// seconds of room above for a slow run.
TEST_F(ResultPostTest, ALevelSendsItsHpRateWinAndTheClockWithTheTimeRequest) {
    struct Case {
        const char* name;
        G::Side winner;
        TeamState team;
        int32_t isWin;
        double hpRate;
    };
    // The last case guards the division: 0 of 0 must be sent as 0, even for a winning team.
    const Case cases[] = {
        {"won at 750 of 1000", G::Side::Ally, {750, 1000, 0, 0}, 1, 0.75},
        {"lost", G::Side::Enemy, {0, 1000, 0, 0}, 0, 0},
        {"a team whose maximum is 0", G::Side::Ally, {0, 0, 0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<PVEBattleContext> context = BeginLevel(12.3456f);
        ASSERT_TRUE(context);
        Ended(c.winner, c.team);
        // The time request takes at least 300 ms: its length is added to the battle's.
        Fault("system/system_time=delay:300@1");
        // Seen keeps counting across the cases, so each case compares with the count taken just
        // before its post.
        const size_t posts = Seen(kLevelEnd);
        // The copy lets the shared Ends go, and the weak delegates then ignore later calls. The
        // retry test keeps the pointer because it waits for a second result.
        Ends ends = *Post(*context);
        ASSERT_EQ(ends.done.size(), 1u);
        EXPECT_TRUE(ends.failed.empty());
        EXPECT_TRUE(std::dynamic_pointer_cast<DE::HttpBattleLevel::ResultReply>(ends.done[0])->obj());
        EXPECT_EQ(Seen(kLevelEnd), posts + 1);
        M::JsonData sent = LastPayload(kLevelEnd);
        EXPECT_EQ(Number(sent, "isWin"), c.isWin);
        EXPECT_NEAR(Float(sent, "hpRate"), c.hpRate, 1e-6);
        EXPECT_EQ(Text(sent, "token"), context->BattleInfo()->token());
        EXPECT_GE(Number(sent, "clientOffsetTime"), 12345 + 300);
        EXPECT_LT(Number(sent, "clientOffsetTime"), 12345 + 300 + 10000);
    }
    // The level's design record gives the scene; the fixture's level 20001 is scene 1.
    EXPECT_EQ(BeginLevel()->SceneId(), 1);
}

// The record makes a full round trip: it is parsed from text, posted, and compared both with
// ToString and with the text it was parsed from.
TEST_F(ResultPostTest, AnArenaFightSendsThePlayersDestroyRecord) {
    Ptr<ArenaBattleContext> context = BeginArena();
    ASSERT_TRUE(context);
    Ended(G::Side::Ally, {500, 1000, 0, 0});
    director->PlayerDestroyRecord(G::DestroyRecord::Parse("900:1,3,2\n1500:4,5,0\n"));
    Ends ends = *Post(*context);
    ASSERT_EQ(ends.done.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<DE::HttpUserPvp::EndReply>(ends.done[0])->obj());
    M::JsonData sent = LastPayload(kArenaEnd);
    EXPECT_EQ(Text(sent, "userRecord"), director->PlayerDestroyRecord()->ToString());
    EXPECT_EQ(Text(sent, "userRecord"), "900:1,3,2\n1500:4,5,0\n");
    EXPECT_EQ(Number(sent, "isWin"), 1);
    // The arena's token sits in the begin reply's session, not in a record filled by the test.
    EXPECT_EQ(Text(sent, "token"), context->PvPBattleInfo()->session()->token());
    EXPECT_GE(Number(sent, "clientOffsetTime"), 0);
}

// A lost fight sends the enemy's ratios as battleHp and battleDef and leaves the player's at 0; a
// won fight does the reverse. The player always has 500 of 1000 HP and 250 of 1000 DEF, so the
// zeros in the lost cases show that the player's ratios were held back.
TEST_F(ResultPostTest, AnExpeditionFightSendsTheRatiosOfTheLosingAndTheWinningSide) {
    struct Case {
        const char* name;
        G::Side winner;
        TeamState enemy;
        bool noStage;
        double userHp, userDef, battleHp, battleDef;
        size_t enemyCards;
    };
    // The lost ones first: a won fight finishes the stage.
    const Case cases[] = {
        {"lost: the enemy's ratios", G::Side::Enemy, {300, 600, 100, 400}, false, 0, 0, 0.5, 0.25, 1},
        {"lost against a team whose maximum is 0", G::Side::Enemy, {0, 0, 0, 0}, false, 0, 0, 0, 0, 1},
        {"lost without a stage", G::Side::Enemy, {}, true, 0, 0, 0, 0, 0},
        {"won: the player's ratios", G::Side::Ally, {0, 600, 0, 400}, false, 0.5, 0.25, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<ExpeditionBattleContext> context = BeginExpedition();
        ASSERT_TRUE(context);
        Ended(c.winner, {500, 1000, 250, 1000}, c.enemy, c.noStage);
        const size_t posts = Seen(kExpeditionEnd);
        Ends ends = *Post(*context);
        ASSERT_EQ(ends.Count(), 1u);
        // On a failure the message carries the first failure's detail, which says more than the
        // bare count.
        ASSERT_EQ(ends.done.size(), 1u) << (ends.failed.empty() ? "" : ends.failed[0]->failureDetail());
        EXPECT_EQ(Seen(kExpeditionEnd), posts + 1);
        M::JsonData sent = LastPayload(kExpeditionEnd);
        EXPECT_EQ(Text(sent, "token"), context->BattleInfo()->token());
        EXPECT_EQ(Number(sent, "isWin"), c.winner == G::Side::Ally ? 1 : 0);
        EXPECT_NEAR(Float(sent, "userHp"), c.userHp, 1e-6);
        EXPECT_NEAR(Float(sent, "userDef"), c.userDef, 1e-6);
        EXPECT_NEAR(Float(sent, "battleHp"), c.battleHp, 1e-6);
        EXPECT_NEAR(Float(sent, "battleDef"), c.battleDef, 1e-6);
        const M::JsonData* mine = sent.Find("userBattleCards");
        ASSERT_TRUE(mine && mine->IsArray());
        // Ended gives the player's team one member, so one card is expected whoever wins.
        EXPECT_EQ(mine->Count(), 1u);
        const M::JsonData* theirs = sent.Find("expeditionBattleCards");
        // A missing list counts as no cards, which is what the case without a stage expects.
        EXPECT_EQ(theirs && theirs->IsArray() ? theirs->Count() : 0u, c.enemyCards);
    }
}

// Every end of a post, per kind. A refused post leaves the battle open, so the next row posts it
// again; a row that may have ended it begins a new one.
TEST_F(ResultPostTest, EveryWayAPostEndsReachesTheCallerOnce) {
    // Both functions return the base context, so one loop can drive all three kinds.
    struct Kind {
        const char* name;
        const char* end;
        std::function<Ptr<BattleContext>()> begin;
        std::function<Ptr<BattleContext>()> empty;  // a context with nothing to send
    };
    const Kind kinds[] = {
        {"level", kLevelEnd, [&] { return Ptr<BattleContext>(BeginLevel()); },
         [] { return Ptr<BattleContext>(std::make_shared<PVEBattleContext>(0.0f, nullptr)); }},
        {"arena", kArenaEnd, [&] { return Ptr<BattleContext>(BeginArena()); },
         [] { return Ptr<BattleContext>(std::make_shared<ArenaBattleContext>(0.0f, false)); }},
        {"expedition", kExpeditionEnd, [&] { return Ptr<BattleContext>(BeginExpedition()); },
         [] { return Ptr<BattleContext>(std::make_shared<ExpeditionBattleContext>(0.0f)); }},
    };
    // The expected course of one fault. Each row sees exactly one failure first; a retry row then
    // also sees one success.
    struct Row {
        const char* name;
        const char* op;  // null: the kind's end
        const char* fault;
        bool retry;    // fails as retryable; Retry then brings the result
        int box;       // 1 a message view shown, 0 none, -1 either
        size_t posts;  // ends the server got
        bool renew;    // the battle may be over on the server afterwards
    };
    // The last two rows differ in posts because of where they fail. A retryable refusal comes from
    // the end request itself, so the server sees it twice. A failed time request stops the post
    // before it is sent, so only the retry arrives.
    const Row rows[] = {
        {"refused with a box", nullptr, "error:1@1", false, 1, 1, false},
        {"refused without an error path", nullptr, "state:10006@1", false, 0, 1, false},
        {"a reply that is not JSON", nullptr, "notjson@1", false, -1, 1, false},
        {"a success without its result record", nullptr, "norecord@1", false, -1, 1, true},
        {"a retryable refusal, then Retry", nullptr, "error:2@1", true, 1, 2, true},
        {"the time request fails, then Retry", "system/system_time", "http500@1", true, 1, 1, true},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        Ptr<BattleContext> context = k.begin();
        ASSERT_TRUE(context);
        // One finished fight serves all rows of a kind; only the context is renewed.
        Ended(G::Side::Enemy, {0, 1000, 0, 500});
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            // Boxes left by earlier rows must go, or ConfirmRetry could pick one of them.
            views.ClearRecords();
            Fault(std::string(r.op ? r.op : k.end) + "=" + r.fault);
            const size_t posts = Seen(k.end);
            std::shared_ptr<Ends> ends = Post(*context);
            ASSERT_EQ(ends->failed.size(), 1u);
            EXPECT_TRUE(ends->done.empty());
            const Ptr<M::RespBase> failure = ends->failed[0];
            EXPECT_FALSE(failure->isSuccess());
            EXPECT_EQ(failure->IsCanRetry(), r.retry);
            // A box value of -1 leaves this unchecked.
            if (r.box >= 0) {
                EXPECT_EQ(failure->failView() != nullptr, r.box == 1);
            }
            if (r.retry) {
                ASSERT_TRUE(ConfirmRetry());
                // The result arrives through the success delegate, once.
                ASSERT_TRUE(PumpUntil([&] { return !ends->done.empty(); }));
            }
            // The condition never holds, so this just pumps on for a while. It gives a second call
            // of a delegate the chance to arrive before the counts are checked.
            PumpUntil([] { return false; }, 30);
            EXPECT_EQ(ends->failed.size(), 1u);
            EXPECT_EQ(ends->done.size(), r.retry ? 1u : 0u);
            EXPECT_EQ(Seen(k.end), posts + r.posts);
            // The renewal comes after the checks, which still concern the old context's post.
            if (r.renew) {
                context = k.begin();
                ASSERT_TRUE(context);
            }
        }
        // Nothing to send: the caller hears at once, and nothing is posted.
        const size_t posts = Seen(k.end);
        // A plain local is enough here: the failure has to arrive during the call itself, as the
        // check follows without pumping.
        Ends ends;
        k.empty()->PostBattleResult(
            director, [&](const Ptr<M::RespBase>& r) { ends.done.push_back(r); },
            [&](const Ptr<M::RespBase>& r) { ends.failed.push_back(r); });
        ASSERT_EQ(ends.failed.size(), 1u);
        EXPECT_TRUE(ends.done.empty());
        // This failure carries no message view, so telling the player is left to the caller.
        EXPECT_FALSE(ends.failed[0]->failView());
        // Pumping first lets a post that was wrongly queued reach the server and show up in the
        // count.
        PumpUntil([] { return false; }, 10);
        EXPECT_EQ(Seen(k.end), posts);
    }
}

}  // namespace
