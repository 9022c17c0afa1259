// The skill-promotion batch over real HTTP against the loopback server: taps applied at once, one
// request per batch, the server's confirmation, and every way a batch can end without it.
#include <gtest/gtest.h>

#include "dataengine/HeroRoadFixture.h"
#include "dataengine/HttpUserCard.h"
#include "dataengine/HttpUserSkill.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

// Shared by the fault rules, the request counter and the payload lookups, which must all name the
// same operation.
constexpr const char* kOp = "Card/promote_card_skill";

// Hero 2 summoned with its one skill 5002 at level 1 (skill type 1: the step from level L costs
// 50 × L + 100), 1000 coins and 10 skill points.
class HttpUserSkillTest : public HeroRoadTest {
protected:
    // The base fixture comes first, since the account and server it prepares are used by the steps
    // below. The asserts then pin the starting values that the tests calculate from.
    void SetUp() override {
        HeroRoadTest::SetUp();
        // The flag is static and outlives a test, so one that ended in mid-batch would otherwise
        // block the upgrades of the next.
        HttpUserSkill::_isSubmiss = false;
        Gm("item 13002 10");
        ASSERT_TRUE(Run<RespBase>([](auto d, auto f) { HttpUserCard().SummonUserCard(2, d, f); })->isSuccess());
        Gm("coin 1000");
        ASSERT_TRUE(Card(2) && Card(2)->cardSkills() && Card(2)->cardSkills()->Count() == 1);
        // This is the account's own record, not a copy, so the tests see level changes and
        // rollbacks directly through it.
        skill = (*Card(2)->cardSkills())[0];
        ASSERT_EQ(skill->skillLv(), 1);
        ASSERT_EQ(Player().skillPt(), 10);
        // Drops what the setup requests recorded, so box counts start from the test's own actions.
        views.ClearRecords();
    }
    void TearDown() override {
        HttpUserSkill::_isSubmiss = false;
        HeroRoadTest::TearDown();
    }

    // Submits and waits for the caller's completion or failure delegate.
    Ptr<RespBase> Submit(HttpUserCard& card) {
        Ptr<RespBase> out;
        card.SubmitPromoteSkill([&](const auto& r) { out = r; }, [&](const auto& r) { out = r; });
        // The flag must be up as soon as the call returns, before any reply is pumped.
        EXPECT_TRUE(HttpUserSkill::_isSubmiss);
        PumpUntil([&] { return out != nullptr; });
        return out;
    }

    Ptr<UserSkill> skill;
};

// Covers the plain successful path, from the taps through the request body to the state after the
// reply.
TEST_F(HttpUserSkillTest, TapsApplyAtOnceAndGoAsOneItemThatTheServerConfirms) {
    HttpUserCard card;
    // The costs follow the level steps: 50 × 1 + 100 = 150, then 200, then 250, or 600 of the 1000
    // coins.
    for (int32_t cost : {150, 200, 250}) card.AddCardSkill(skill, cost, 1);
    EXPECT_EQ(skill->skillLv(), 4);
    EXPECT_EQ(Player().coin(), 400);
    EXPECT_EQ(Player().skillPt(), 7);
    EXPECT_TRUE(timers.skillStopped) << "regeneration waits while the batch collects";
    // Three taps on one skill make one entry, and the recorded points stay at the 10 held before
    // the first tap.
    EXPECT_EQ(card.hus().batch()._listSkill.size(), 1u);
    EXPECT_EQ(card.hus().batch()._tmpSkillPt, 10);

    Ptr<RespBase> out;
    card.SubmitPromoteSkill([&](const auto& r) { out = r; }, nullptr);
    ASSERT_TRUE(HttpUserSkill::_isSubmiss);
    card.AddCardSkill(skill, 300, 1);  // dropped while the batch is on its way
    // A second controller is held back too, because the flag belongs to the process and not to one
    // object.
    HttpUserCard().AddCardSkill(skill, 300, 1);
    EXPECT_EQ(skill->skillLv(), 4);
    EXPECT_EQ(Player().coin(), 400);
    EXPECT_EQ(Player().skillPt(), 7);
    // Read before the reply is pumped, so the comparison below counts just the restart that the
    // reply causes.
    const int resets = timers.resets;
    ASSERT_TRUE(PumpUntil([&] { return out != nullptr; }));
    ASSERT_TRUE(out->isSuccess()) << out->state();

    JsonData sent = LastPayload(kOp);
    ASSERT_TRUE(sent.IsArray());
    ASSERT_EQ(sent.Count(), 1u);
    EXPECT_EQ(Number(sent[0], "cardId"), 2);
    EXPECT_EQ(Number(sent[0], "skillId"), 5002);
    EXPECT_EQ(Number(sent[0], "skillLv"), 4);
    // The gain is counted from the starting copy: level 4 now less level 1 before the first tap
    // gives 3.
    EXPECT_EQ(Number(sent[0], "upLv"), 3);
    EXPECT_FALSE(HttpUserSkill::_isSubmiss);
    EXPECT_TRUE(card.hus().batch()._listSkill.empty());
    EXPECT_EQ(card.hus().batch()._tmpSkillPt, 0);
    // The server charged the same: its values leave the account as the taps did.
    EXPECT_EQ(skill->skillLv(), 4);
    EXPECT_EQ(Player().coin(), 400);
    EXPECT_EQ(Player().skillPt(), 7);
    EXPECT_EQ(timers.resets, resets + 1) << "the reply's timer restarts skill-point regeneration";
    EXPECT_GT(Player().skillPtTime(), 0);
}

// Covers the guards of AddCardSkill and of an empty submission: no local change, no flag and no
// request.
TEST_F(HttpUserSkillTest, TapsThatCannotBePaidChangeNothingAndAnEmptyBatchSendsNothing) {
    const size_t sent = Seen(kOp);
    HttpUserCard card;
    card.SubmitPromoteSkill();
    EXPECT_FALSE(HttpUserSkill::_isSubmiss);
    card.AddCardSkill(skill, 150, 0);
    // One point is too few for an addLv of 2, so the upgrade is refused whole rather than cut down
    // to one level.
    Player().skillPt(1);
    card.AddCardSkill(skill, 150, 2);
    EXPECT_EQ(skill->skillLv(), 1);
    EXPECT_EQ(Player().coin(), 1000);
    EXPECT_EQ(Player().skillPt(), 1);
    EXPECT_TRUE(card.hus().batch()._listSkill.empty());
    card.SubmitPromoteSkill();
    EXPECT_FALSE(HttpUserSkill::_isSubmiss);
    // The condition never holds, so this pumps up to its limit and gives a wrongly sent request
    // time to show up.
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(Seen(kOp), sent);
}

// Covers two ends of a batch's life: a reply that arrives after the controller is destroyed, and a
// rollback with nothing collected.
TEST_F(HttpUserSkillTest, TheBatchEndsWhenItsScreenIsGoneAndAnEmptyRollbackTakesNothing) {
    Fault(std::string(kOp) + "=error:1@1");
    {
        // The inner scope destroys the controller right after submitting, leaving the batch to be
        // held by the request's handlers alone.
        HttpUserCard card;
        card.AddCardSkill(skill, 150, 1);
        card.SubmitPromoteSkill();
    }
    // With no delegates to wait on, the cleared flag is the sign that the batch has ended.
    ASSERT_TRUE(PumpUntil([] { return !HttpUserSkill::_isSubmiss; }));
    EXPECT_EQ(skill->skillLv(), 1);
    EXPECT_EQ(Player().coin(), 1000);

    HttpUserSkill::Batch empty;
    // A value unlike the batch's 0 makes a wrongly applied rollback visible.
    Player().skillPt(7);
    HttpUserSkill::rollbackCardSkill(empty);
    EXPECT_EQ(Player().skillPt(), 7) << "no start points to go back to";
    EXPECT_EQ(Player().coin(), 1000);
}

// Uses a batch of two heroes to check item order, the gain of each skill and a complete restore.
TEST_F(HttpUserSkillTest, ARefusalRestoresTheBatchStartThenAppliesWhatItCarries) {
    // Hero 1 holds skill 5003 on this device only, so the server refuses the batch.
    auto other = std::make_shared<UserSkill>();
    other->cardId(1);
    other->skillId(5003);
    other->skillLv(2);
    // The list is replaced before the record is added, because the rollback finds records through
    // the account's cards and not through the batch's pointers.
    Card(1)->cardSkills(std::make_shared<ObservableCollection<Ptr<UserSkill>>>());
    Card(1)->cardSkills()->Add(other);

    HttpUserCard card;
    card.AddCardSkill(other, 200, 1);
    card.AddCardSkill(skill, 150, 1);
    card.AddCardSkill(other, 250, 1);
    EXPECT_EQ(card.hus().batch()._listSkill.size(), 2u) << "one entry per hero";
    // 1000 less 200, 150 and 250 leaves 400; the rollback has to return all 600 at once.
    EXPECT_EQ(Player().coin(), 400);
    int32_t levelSeenByCaller = 0;
    Ptr<RespBase> failed;
    card.SubmitPromoteSkill(nullptr, [&](const auto& r) {
        failed = r;
        // Taken inside the delegate, as the level has already been restored once the wait below is
        // over.
        levelSeenByCaller = other->skillLv();
    });
    ASSERT_TRUE(PumpUntil([&] { return failed != nullptr; }));

    JsonData sent = LastPayload(kOp);
    ASSERT_EQ(sent.Count(), 2u);
    EXPECT_EQ(Number(sent[0], "cardId"), 1);
    // Items keep the order of each skill's first tap. Hero 1 rose from 2 to 4 over two taps,
    // though hero 2 was tapped in between.
    EXPECT_EQ(Number(sent[0], "upLv"), 2);
    EXPECT_EQ(Number(sent[1], "cardId"), 2);
    EXPECT_EQ(Number(sent[1], "upLv"), 1);
    EXPECT_EQ(failed->state(), 301);
    EXPECT_EQ(levelSeenByCaller, 4) << "the caller hears of the refusal before the rollback";
    ASSERT_EQ(views.Boxes().size(), 1u);
    EXPECT_EQ(views.Boxes()[0]->msg, "Not found or too few");

    EXPECT_EQ(other->skillLv(), 2);
    EXPECT_EQ(skill->skillLv(), 1);
    EXPECT_EQ(Player().coin(), 1000);
    EXPECT_EQ(Player().skillPt(), 10);
    EXPECT_FALSE(timers.skillStopped) << "regeneration resumes";
    EXPECT_FALSE(HttpUserSkill::_isSubmiss);
    EXPECT_TRUE(card.hus().batch()._listSkill.empty());
}

// Makes the device and the server disagree, so the restored values differ from those in the
// refusal and the order of the two steps shows.
TEST_F(HttpUserSkillTest, TheRefusalsValuesWinOverTheRollback) {
    HttpUserCard card;
    // Four paid steps bring both sides to level 5, which is the level the later refusal reports.
    for (int32_t cost : {150, 200, 250, 300}) card.AddCardSkill(skill, cost, 1);
    ASSERT_TRUE(Submit(card)->isSuccess());
    ASSERT_EQ(skill->skillLv(), 5);
    // The device believes in an older level and in points the server no longer has.
    Gm("skillpt 0");
    // Set locally after the confirmed batch, so the next batch starts from level 3 and 5 points,
    // values the server does not share.
    skill->skillLv(3);
    Player().skillPt(5);
    const int64_t coin = Player().coin();
    card.AddCardSkill(skill, 250, 1);
    ASSERT_EQ(skill->skillLv(), 4);
    Ptr<RespBase> refused = Submit(card);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->state(), 300);
    EXPECT_EQ(skill->skillLv(), 5) << "rolled back to 3, then the server's level";
    EXPECT_EQ(Player().skillPt(), 0) << "the refusal's timer points";
    // Coins come back through the rollback alone, to the amount held just before the last tap.
    EXPECT_EQ(Player().coin(), coin);
    EXPECT_FALSE(HttpUserSkill::_isSubmiss);
}

// Runs each kind of final failure through the same tap and expects the same clean start after
// each, whether or not a box appears.
TEST_F(HttpUserSkillTest, EveryFailureThatNoRetryFollowsEndsTheBatch) {
    struct Case {
        const char* fault;
        size_t boxes;
    };
    const Case cases[] = {
        {"state:10006@1", 0},          // no error path
        {"error:2:/Main/Altar@1", 1},  // a box that navigates instead of sending again
        {"error:1@1", 1},              // a plain refusal
        {"notjson@1", 1},              // a reply that cannot be read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Fault(std::string(kOp) + "=" + c.fault);
        // Boxes are counted per case, so those of the case before must go first.
        views.ClearRecords();
        HttpUserCard card;
        card.AddCardSkill(skill, 150, 1);
        // Proves that the case before restored level 1 and left the flag down; otherwise this tap
        // would not reach level 2.
        ASSERT_EQ(skill->skillLv(), 2);
        Ptr<RespBase> out = Submit(card);
        ASSERT_TRUE(out);
        EXPECT_FALSE(out->isSuccess());
        EXPECT_EQ(views.Boxes().size(), c.boxes);
        EXPECT_FALSE(HttpUserSkill::_isSubmiss);
        EXPECT_TRUE(card.hus().batch()._listSkill.empty());
        EXPECT_EQ(skill->skillLv(), 1);
        EXPECT_EQ(Player().coin(), 1000);
        EXPECT_EQ(Player().skillPt(), 10);
        EXPECT_FALSE(timers.skillStopped);
    }
    // Nothing stays blocked: the next batch goes through.
    HttpUserCard card;
    card.AddCardSkill(skill, 150, 1);
    ASSERT_TRUE(Submit(card)->isSuccess());
    EXPECT_EQ(skill->skillLv(), 2);
}

// Follows a batch through a failure that offers a retry, then through both ends of the request
// sent again. The second case starts where the first left off, at level 2 with 850 coins.
TEST_F(HttpUserSkillTest, ARetryBoxKeepsTheBatchSentUntilTheRequestSentAgainEnds) {
    struct Case {
        const char* name;
        std::optional<std::string> againFault;  // how the request sent again ends
        int32_t level;                          // the skill's level afterwards
        int64_t coin;
    };
    const Case cases[] = {
        {"accepted", std::nullopt, 2, 850},
        {"refused", std::string("error:1@1"), 2, 850},  // the level of the first case stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read in each case, because the accepted retry of the first case changes what the second
        // must return to.
        const int32_t start = skill->skillLv();
        const int64_t coin = Player().coin();
        Fault(std::string(kOp) + "=http500@1");
        views.ClearRecords();
        HttpUserCard card;
        card.AddCardSkill(skill, 150, 1);
        Ptr<RespBase> first = Submit(card);
        ASSERT_TRUE(first);
        ASSERT_EQ(views.Boxes().size(), 1u);
        EXPECT_EQ(views.Boxes()[0]->msgType, 2);
        EXPECT_TRUE(HttpUserSkill::_isSubmiss) << "the retry box is the batch's only way on";
        EXPECT_EQ(card.hus().batch()._listSkill.size(), 1u);
        EXPECT_EQ(skill->skillLv(), start + 1);
        // The batch is still in flight while the box waits, so this tap must be dropped.
        card.AddCardSkill(skill, 200, 1);
        EXPECT_EQ(skill->skillLv(), start + 1);

        // Set after the first failure has arrived, so that it strikes the request sent again and
        // not the first one.
        if (c.againFault) Fault(std::string(kOp) + "=" + *c.againFault);
        // Counted before the confirmation, so the wait below can be met just by a new request.
        const size_t sent = Seen(kOp);
        ASSERT_TRUE(PumpUntil([&] { return views.Boxes()[0]->shown; }));
        ASSERT_TRUE(views.Confirm(views.Boxes()[0]));
        ASSERT_TRUE(WaitUntilSeen(kOp, sent + 1));
        ASSERT_TRUE(PumpUntil([] { return !HttpUserSkill::_isSubmiss; }));
        EXPECT_TRUE(card.hus().batch()._listSkill.empty());
        if (c.againFault) {
            EXPECT_EQ(skill->skillLv(), start);
            EXPECT_EQ(Player().coin(), coin);
        } else {
            EXPECT_EQ(skill->skillLv(), start + 1) << "no rollback after a successful retry";
            // The coins taken at the tap stay taken: 1000 less 150 is the 850 of the table.
            EXPECT_EQ(Player().coin(), coin - 150);
        }
        EXPECT_EQ(skill->skillLv(), c.level);
        EXPECT_EQ(Player().coin(), c.coin);
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
