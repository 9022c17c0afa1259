// The arena operations over real HTTP against the loopback server: the teams built from the
// player's cards and the team texts, the countdown, a battle's begin and end after the server
// clock, honour, rankings, replays and profiles, and the refusals.
#include "dataengine/HttpUserPvp.h"

#include <gtest/gtest.h>

#include "dataengine/ModesRoadFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

// The one opponent these tests look for among the arena's users. Its team text is "2", so its team
// has one card where the player's has two.
constexpr int32_t kRival = 999;

// The helpers return null instead of stopping the test, because the ASSERT macros of gtest work
// only in functions that return void. A caller therefore checks the result before using it.
class HttpUserPvpTest : public ModesRoadTest {
protected:
    // Asks the server anew on each call, so a test calls it again after a battle to see the new
    // count and record.
    Ptr<PvpResult> Arena() {
        auto got = Run<HttpUserPvp::InfoReply>([](auto done, auto failed) { HttpUserPvp().GetPvpInfo(done, failed); });
        EXPECT_TRUE(got.done);
        return got.done ? got.done->obj() : nullptr;
    }
    Ptr<UserPvpInfo> RivalOf(const PvpResult& arena) {
        // The arena must have its user list set. When the rival is not in that list the result is
        // null.
        for (const auto& u : *arena.battleUsers())
            if (u->userId() == kRival) return u;
        return nullptr;
    }
    // A battle begun against the rival with all the player's cards; null when it did not begin.
    Ptr<PvpSession> BeginAgainstTheRival() {
        Ptr<PvpResult> arena = Arena();
        if (!arena) return nullptr;
        // The team shares the account's card records and keeps their order, which is also the
        // order of the ids in the text sent: "1,3".
        auto team = std::make_shared<List<Ptr<UserCard>>>(manager->AccInfo()->UserCards()->begin(),
                                                          manager->AccInfo()->UserCards()->end());
        auto begun = Run<HttpUserPvp::BeginReply>(
            [&](auto done, auto failed) { HttpUserPvp().BeginPvpBattle(RivalOf(*arena), team, done, failed); });
        return begun.done ? begun.done->obj()->session() : nullptr;
    }
    // One whole battle against the rival; the end reply.
    Ptr<HttpUserPvp::EndReply> Fight(int32_t isWin) {
        // A complete call uses up one of the day's battles, whether it is won or lost.
        Ptr<PvpSession> session = BeginAgainstTheRival();
        if (!session) return nullptr;
        // The result, the record and the offset travel from the session object, so they have to be
        // set before EndPvpBattle is called.
        session->isWin(isWin);
        session->userRecord("900:1,3,2\n");
        session->clientOffsetTime(60000);
        auto ended = Run<HttpUserPvp::EndReply>(
            [&](auto done, auto failed) { HttpUserPvp().EndPvpBattle(session, done, failed); });
        return ended.done;
    }
};

// Needs no server: genOwerCards works on the objects built here, so this is a plain TEST without
// the HTTP fixture.
TEST(HttpUserPvpTeams, TheOwnTeamIsMadeOfThePlayersCards) {
    // A data manager of the test's own: the team is read from its account.
    struct Case {
        const char* name;
        const char* cards;
        std::vector<int32_t> team;
        int32_t ability;
    };
    // The account holds cards 3 and 5 with abilities 30 and 50. For "3,x,5" the middle piece is
    // skipped and the total is 80; for "5,9" only card 5 is found, so the total is 50 and nothing
    // stands in for 9. The empty text leaves both the team and its total as they were.
    const Case cases[] = {
        {"ids and a piece that is no number", "3,x,5", {3, 5}, 30 + 50},
        {"an id the player does not own is left out", "5,9", {5}, 50},
        {"an empty text keeps the old team", "", {7}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop so that the cards added for one case are not still in the account
        // for the next.
        DataManage manager;
        for (int32_t id : {3, 5}) {
            auto card = std::make_shared<UserCard>(1, id);
            // Ten times the id makes every sum tell which cards were counted.
            card->ability(id * 10);
            manager.AccInfo()->UserCards()->Add(card);
        }
        // The text is given together with an older team of card 7 and a total of 7. The player
        // does not own that card, so finding it afterwards means that the team was not rebuilt.
        auto own = std::make_shared<UserPvpInfo>();
        own->cards(c.cards);
        own->userCards(std::make_shared<ObservableCollection<Ptr<UserCard>>>());
        own->userCards()->Add(std::make_shared<UserCard>(1, 7));
        own->totalAbility(7);
        HttpUserPvp::genOwerCards(own);

        std::vector<int32_t> ids;
        for (const auto& card : *own->userCards()) ids.push_back(card->cardId());
        EXPECT_EQ(ids, c.team);
        EXPECT_EQ(own->totalAbility(), c.ability);
        if (c.team[0] != 7) {
            // Compares pointers, not ids. Card 3 was added first and sits at index 0, card 5 at
            // index 1, so the first case expects entry 0 and the second entry 1.
            EXPECT_EQ(own->userCards()->Items()[0], manager.AccInfo()->UserCards()->Items()[c.team[0] == 3 ? 0 : 1])
                << "the account's own record, not a copy";
        }
    }
}

TEST_F(HttpUserPvpTest, TheArenaStateBuildsTeamsAndKeepsTheCountdown) {
    Ptr<PvpResult> arena = Arena();
    ASSERT_TRUE(arena);
    ASSERT_TRUE(arena->owerPvp());
    ASSERT_TRUE(arena->owerPvp()->userCards());
    ASSERT_EQ(arena->owerPvp()->userCards()->Count(), 2);
    // The own team points at the account's records, so a change to a card there shows in the arena
    // too.
    EXPECT_EQ(arena->owerPvp()->userCards()->Items()[0], manager->AccInfo()->UserCards()->Items()[0]);
    Ptr<UserPvpInfo> rival = RivalOf(*arena);
    ASSERT_TRUE(rival && rival->userCards());
    ASSERT_EQ(rival->userCards()->Count(), 1);
    // The rival's card carries the rival's user id, unlike the own team, whose entries are the
    // player's records.
    EXPECT_EQ(rival->userCards()->Items()[0]->cardId(), 2);
    EXPECT_EQ(rival->userCards()->Items()[0]->userId(), kRival);
    EXPECT_EQ(arena->lastCount(), 5);
    // Battles are possible: the countdown is removed.
    ASSERT_EQ(timers.removed.size(), 1u);
    EXPECT_EQ(timers.removed[0].first, LastTimeType::lttPvp);
    EXPECT_TRUE(timers.pvpTimes.empty());

    // The rule on its own: no battle possible yet while battles are left restarts the countdown
    // from the cool-down stamp; with none left it is removed.
    struct Case {
        bool canBattle;
        int32_t lastCount;
        bool restarted;
    };
    // Only the first case restarts: no battle is possible and 3 are left, so the stamp 12345 is
    // recorded and nothing is removed. The second has none left and the third can battle at once,
    // so each records one removal and no stamp.
    for (const Case& c : {Case{false, 3, true}, Case{false, 0, false}, Case{true, 3, false}}) {
        // The timer fake is shared by all the cases and by the arena call above, so its lists are
        // emptied to count the calls of one case alone.
        timers.removed.clear();
        timers.pvpTimes.clear();
        HttpUserPvp::InfoReply reply;
        // Only the fields that the rule reads are filled in. The teams stay at their defaults, and
        // ApplyPvpInfo has to cope with that.
        reply.obj(std::make_shared<PvpResult>());
        reply.obj()->canBattle(c.canBattle);
        reply.obj()->lastCount(c.lastCount);
        reply.obj()->lastTime(12345);
        HttpUserPvp::ApplyPvpInfo(reply);
        EXPECT_EQ(timers.pvpTimes, c.restarted ? std::vector<int64_t>{12345} : std::vector<int64_t>{});
        EXPECT_EQ(timers.removed.size(), c.restarted ? 0u : 1u);
    }
}

TEST_F(HttpUserPvpTest, ABattleBeginsAndEndsAfterTheServerClock) {
    Ptr<PvpResult> arena = Arena();
    ASSERT_TRUE(arena);
    auto team = std::make_shared<List<Ptr<UserCard>>>(manager->AccInfo()->UserCards()->begin(),
                                                      manager->AccInfo()->UserCards()->end());
    auto begun = Run<HttpUserPvp::BeginReply>(
        [&](auto done, auto failed) { HttpUserPvp().BeginPvpBattle(RivalOf(*arena), team, done, failed); });
    ASSERT_TRUE(begun.done);
    JsonData sent = LastPayload("Pvp/begin_pvp_battle");
    // The opponent's user id travels under the name battleId.
    EXPECT_EQ(Number(sent, "battleId"), kRival);
    EXPECT_EQ(Text(sent, "cards"), "1,3");
    // Both times depend on the moment of the run, so the test only asks that they are filled in.
    EXPECT_GT(Number(sent, "clientBeginTime"), 0);
    EXPECT_GT(Number(sent, "serverTime"), 0);
    Ptr<PvpSession> session = begun.done->obj()->session();
    ASSERT_TRUE(session);
    // This is the server's record of the fight. The same text comes back later as battleRecord of
    // the replay, beside the userRecord that the client sends.
    EXPECT_EQ(begun.done->obj()->battleInfo()->battleRecord(), "500:1,3,0\n");

    session->isWin(1);
    session->userRecord("900:1,3,2\n");
    session->clientOffsetTime(60000);
    auto ended =
        Run<HttpUserPvp::EndReply>([&](auto done, auto failed) { HttpUserPvp().EndPvpBattle(session, done, failed); });
    ASSERT_TRUE(ended.done);
    sent = LastPayload("Pvp/end_pvp_battle");
    EXPECT_EQ(Text(sent, "token"), session->token());
    EXPECT_EQ(Text(sent, "userRecord"), "900:1,3,2\n");
    EXPECT_EQ(Number(sent, "isWin"), 1);
    // The value sent may be larger than the one set on the session, so only the lower bound is
    // fixed.
    EXPECT_GE(Number(sent, "clientOffsetTime"), 60000);
    EXPECT_EQ(Player().honor(), 10);
    // The own team of the end reply is the player's cards.
    const Ptr<UserPvpInfo>& own = ended.done->obj()->userPvpInfo();
    ASSERT_TRUE(own && own->userCards());
    EXPECT_EQ(own->userCards()->Count(), 2);

    arena = Arena();
    ASSERT_TRUE(arena);
    // One of the five battles is used: 5 - 1 = 4. The arena was asked again because the earlier
    // object keeps its old count.
    EXPECT_EQ(arena->lastCount(), 4);
    EXPECT_TRUE(arena->hasReplays());
    EXPECT_EQ(arena->owerPvp()->battleRecord(), "900:1,3,2\n");

    // A failed clock ends the begin there: the failure delegate runs and nothing is posted.
    Fault("system/system_time=error:0@1");
    // Counted after the successful begin above, so an equal count at the end means that the failed
    // one posted nothing.
    const size_t begins = Seen("Pvp/begin_pvp_battle");
    auto failed = Run<HttpUserPvp::BeginReply>(
        [&](auto done, auto fail) { HttpUserPvp().BeginPvpBattle(RivalOf(*arena), team, done, fail); });
    EXPECT_FALSE(failed.done);
    ASSERT_TRUE(failed.failed);
    EXPECT_EQ(failed.failed->state(), 10006);
    // The condition never holds, so the pump runs to its limit and gives a late request time to
    // arrive before the count is compared.
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(Seen("Pvp/begin_pvp_battle"), begins);
}

// Covers the two ways an end stops before its own request: the clock call fails, or there is no
// session to end.
TEST_F(HttpUserPvpTest, AnEndWithoutASessionOrWithAFailedClockPostsNothing) {
    Ptr<PvpSession> session = BeginAgainstTheRival();
    ASSERT_TRUE(session);
    const size_t ends = Seen("Pvp/end_pvp_battle");

    Fault("system/system_time=error:0@1");
    auto clockFailed =
        Run<HttpUserPvp::EndReply>([&](auto done, auto failed) { HttpUserPvp().EndPvpBattle(session, done, failed); });
    EXPECT_FALSE(clockFailed.done);
    ASSERT_TRUE(clockFailed.failed);
    EXPECT_EQ(clockFailed.failed->state(), 10006);

    // Taken after the failed clock call, which was itself a request. The call without a session
    // must not raise this count, since it stops before even asking for the time.
    const size_t clocks = Seen("system/system_time");
    Outcome<HttpUserPvp::EndReply> none;
    // Called directly and not through Run, so that nothing is pumped in between and the checks
    // below see whether the failure delegate ran before the call returned.
    HttpUserPvp().EndPvpBattle(
        nullptr, [&](const auto& r) { none.done = r; }, [&](const Ptr<RespBase>& r) { none.failed = r; });
    ASSERT_TRUE(none.failed);  // at once
    EXPECT_FALSE(none.done);
    EXPECT_EQ(none.failed->state(), 300);
    EXPECT_NE(none.failed->failureDetail().find("Pvp/end_pvp_battle: not sent"), std::string::npos);

    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(Seen("Pvp/end_pvp_battle"), ends);
    EXPECT_EQ(Seen("system/system_time"), clocks);
    // The battle was begun but its end never reached the server, so no honour was credited.
    EXPECT_EQ(Player().honor(), 0);
}

// The steps build on each other: the refusal needs an account without a win, and the collection,
// the rankings and the replay need the one battle won after it. Moving a step changes the numbers
// expected further down.
TEST_F(HttpUserPvpTest, HonourRanksReplaysAndProfiles) {
    // Nothing won yet: no honour to collect.
    auto refused =
        Run<HttpUserPvp::ItemsReply>([](auto done, auto failed) { HttpUserPvp().GotPvpHonor(done, failed); });
    ASSERT_TRUE(refused.failed);
    EXPECT_EQ(refused.failed->state(), 407);
    EXPECT_EQ(LastBox(), "Not enough honour");

    ASSERT_TRUE(Fight(1));
    auto honor =
        Run<HttpUserPvp::HonorReply>([](auto done, auto failed) { HttpUserPvp().RefreshUserPvpHonor(done, failed); });
    ASSERT_TRUE(honor.done);
    EXPECT_EQ(honor.done->obj()->honorPoint(), 50);  // the design's honour at rank 2
    // Collects the 50 points that the refresh just reported; they arrive as a single item line and
    // are added to the player's honour.
    auto got = Run<HttpUserPvp::ItemsReply>([](auto done, auto failed) { HttpUserPvp().GotPvpHonor(done, failed); });
    ASSERT_TRUE(got.done);
    ASSERT_EQ(got.done->list()->size(), 1u);
    EXPECT_EQ(got.done->list()->front()->itemCount(), 50);
    EXPECT_EQ(Player().honor(), 60);  // 10 for the win, 50 collected

    // Both rankings rebuild every entry's team from its text.
    for (const char* op : {"Pvp/get_pvp_rank", "Pvp/get_ability_rank"}) {
        SCOPED_TRACE(op);
        auto ranks = Run<HttpUserPvp::RankReply>([op](auto done, auto failed) {
            // The name picks the call and also labels the trace, so a failure tells which ranking
            // it came from.
            if (std::string(op) == "Pvp/get_pvp_rank") {
                HttpUserPvp().GetPvpRank(done, failed);
            } else {
                HttpUserPvp().GetAbilityRank(done, failed);
            }
        });
        ASSERT_TRUE(ranks.done);
        ASSERT_TRUE(ranks.done->obj()->ranks());
        ASSERT_GE(ranks.done->obj()->ranks()->size(), 2u);
        for (const auto& entry : *ranks.done->obj()->ranks()) {
            ASSERT_TRUE(entry->userCards());
            // The rival's entry has one card and any other entry has two.
            EXPECT_EQ(entry->userCards()->Count(), entry->userId() == kRival ? 1 : 2) << entry->userId();
        }
        // userIndex counts from zero and can be used directly as an index into the ranks.
        EXPECT_EQ((*ranks.done->obj()->ranks())[ranks.done->obj()->userIndex()]->userId(), userId);
    }

    // The replay list clears the mark on the state passed in; a replay is found by its token.
    Ptr<PvpResult> arena = Arena();
    // The mark has to be set beforehand, or finding it cleared afterwards would prove nothing.
    ASSERT_TRUE(arena && arena->hasReplays());
    auto replays = Run<HttpUserPvp::ReplaysReply>(
        [&](auto done, auto failed) { HttpUserPvp().GetPvpReplayList(arena, done, failed); });
    ASSERT_TRUE(replays.done);
    EXPECT_FALSE(arena->hasReplays());
    ASSERT_EQ(replays.done->list()->size(), 1u);
    const Ptr<PvpReplayInfo> replay = replays.done->list()->front();
    EXPECT_TRUE(replay->isUserWin());
    EXPECT_EQ(replay->battleId(), kRival);
    auto record = Run<HttpUserPvp::RecordReply>(
        [&](auto done, auto failed) { HttpUserPvp().GetPvpReplayInfo(replay, done, failed); });
    ASSERT_TRUE(record.done);
    EXPECT_EQ(Text(LastPayload("Pvp/get_pvp_replay_info"), "token"), replay->token());
    // The replay joins both sides: the text Fight sent at the end, and the one the server gave at
    // the begin.
    EXPECT_EQ(record.done->obj()->userRecord(), "900:1,3,2\n");
    EXPECT_EQ(record.done->obj()->battleRecord(), "500:1,3,0\n");

    auto profile =
        Run<HttpUserPvp::UserReply>([](auto done, auto failed) { HttpUserPvp().GetPvpUserInfo(kRival, done, failed); });
    ASSERT_TRUE(profile.done);
    EXPECT_EQ(Number(LastPayload("Pvp/get_pvp_user_info"), "battleId"), kRival);
    ASSERT_TRUE(profile.done->obj()->userCards());
    EXPECT_EQ(profile.done->obj()->userCards()->Count(), 1);
    // The team text stays in the profile beside the cards built from it.
    EXPECT_EQ(profile.done->obj()->cards(), "2");
}

TEST_F(HttpUserPvpTest, FiveBattlesADay) {
    // Alternates two losses and two wins, so the count of 5 - 4 = 1 left shows that both use up a
    // battle.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Fight(i % 2)) << i;
    Ptr<PvpResult> arena = Arena();
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->lastCount(), 1);
    ASSERT_TRUE(Fight(0));
    arena = Arena();
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->lastCount(), 0);
    EXPECT_FALSE(arena->canBattle());
    auto team = std::make_shared<List<Ptr<UserCard>>>(manager->AccInfo()->UserCards()->begin(),
                                                      manager->AccInfo()->UserCards()->end());
    // Begins although canBattle is already false. The refusal is thus the begin's own and does not
    // rest on the caller reading the flag first.
    auto refused = Run<HttpUserPvp::BeginReply>(
        [&](auto done, auto failed) { HttpUserPvp().BeginPvpBattle(RivalOf(*arena), team, done, failed); });
    ASSERT_TRUE(refused.failed);
    EXPECT_EQ(refused.failed->state(), 410);
    EXPECT_EQ(LastBox(), "Already done");
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
