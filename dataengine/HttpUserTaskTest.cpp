// Quests, achievements, daily tasks, activities and the check-in over real HTTP against the
// loopback game server: the requests sent, the records marked, the rewards merged, the tasks
// announced and the refusals.
#include <gtest/gtest.h>

#include "dataengine/HttpDailyTask.h"
#include "dataengine/HttpUserActivity.h"
#include "dataengine/HttpUserSign.h"
#include "dataengine/HttpUserTask.h"
#include "dataengine/MetaOpsFixture.h"
#include "model/session/BattleInfo.h"
#include "model/session/LevelSession.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

// Records each TaskCompleted event as its own list of task ids, so a test can tell one
// announcement of two tasks from two announcements.
class HttpUserTaskTest : public MetaOpsTest {
protected:
    void SetUp() override {
        MetaOpsTest::SetUp();
        // The handler captures this fixture, so the subscription must not outlive it; the Scoped
        // object ties the two together.
        announced = std::make_unique<HttpUserBase::TaskCompletedEvent::Scoped>(
            HttpUserBase::TaskCompleted(), [this](IDataManage*, const Ptr<List<Ptr<TaskInfo>>>& tasks) {
                std::vector<int32_t> ids;
                for (const auto& t : *tasks) ids.push_back(t->tid());
                announcements.push_back(ids);
            });
    }
    void TearDown() override {
        // Unsubscribes before the base fixture is taken down, so nothing raised during that can
        // reach the recorder.
        announced.reset();
        MetaOpsTest::TearDown();
    }

    // Asks the server anew on each call, so the state it returns is the server's view and not that
    // of a record the test already holds.
    Ptr<TaskObject> Quest(int32_t id) {
        Outcome o = Run([](auto d, auto f) { HttpUserTask().GetTaskList(d, f); });
        EXPECT_TRUE(o.ok());
        if (!o.ok()) return nullptr;
        for (const auto& q : *std::static_pointer_cast<HttpUserTask::TasksReply>(o.done)->list())
            if (q->taskId() == id) return q;
        // An absent id gives null without failing the test, which lets a test assert that a quest
        // is not offered yet.
        return nullptr;
    }
    // A three-star win of stage 1-1 through the level operations.
    void WinFirstStage() {
        // The battle must be begun first, because ending it needs the token from the session that
        // this request returns.
        HttpBase begin;
        auto asked = std::make_shared<BattleInfo>();
        asked->subLevelId(20101);
        Ptr<RespCommonObject<Ptr<LevelSession>>> session;
        begin.doAsyncWeb<RespCommonObject<Ptr<LevelSession>>>(
            begin.getAccountByPath("BattleLevel/begin_level_battle"), ParamHelper::getObjectParam(asked),
            [&](const auto& r) { session = r; }, nullptr);
        // A refusal leaves the session null and fails here. The assert returns from this helper
        // alone, so the calling test would carry on.
        ASSERT_TRUE(PumpUntil([&] { return session != nullptr; }));
        auto end = std::make_shared<BattleInfo>();
        end->isWin(1);
        end->hpRate(1.0f);
        end->subLevelId(20101);
        end->token(session->obj()->token());
        HttpBase post;
        Ptr<RespBase> result;
        post.doAsyncWeb<RespBase>(
            post.getAccountByPath("BattleLevel/end_level_battle"), ParamHelper::getObjectParam(end),
            [&](const auto& r) { result = r; }, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return result != nullptr; }));
        ASSERT_TRUE(result->isSuccess());
    }

    // Declared before the subscription and therefore destroyed after it, so the handler never
    // writes to a list that is gone.
    std::vector<std::vector<int32_t>> announcements;
    std::unique_ptr<HttpUserBase::TaskCompletedEvent::Scoped> announced;
};

// Takes one quest through its whole life, with a refused request wherever a step is repeated or
// comes too early.
TEST_F(HttpUserTaskTest, AQuestIsAcceptedFinishedByItsStoryAndRewardedOnce) {
    Ptr<TaskObject> quest = Quest(50001);
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->taskState(), static_cast<int32_t>(TaskState::tsCanAccept));
    EXPECT_EQ(Quest(50002), nullptr) << "it waits for the first quest";

    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserTask().AcceptTaskItem(quest, d, f); }).ok());
    EXPECT_EQ(Number(LastPayload("Task/accept_task_item"), "taskId"), 50001);
    EXPECT_EQ(quest->taskState(), static_cast<int32_t>(TaskState::tsUnCompleted));
    // The second acceptance is refused, as the quest is no longer waiting to be accepted.
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserTask().AcceptTaskItem(quest, d, f); }).state(), 410);
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserTask().GotTaskItem(quest, d, f); }).state(), 410) << "not done yet";
    // The refused claim must not mark the record, since GotTaskItem's step acts on success alone.
    EXPECT_EQ(quest->isGotItem(), 0);

    // The story manager reports the closing story without delegates; twice, the story is kept once.
    manager->AccInfo()->finishStorys(std::make_shared<ObservableCollection<int32_t>>());
    for (int i = 0; i < 2; ++i) {
        // Counted in each pass, so the wait needs this pass's own request and is not met by the
        // earlier one.
        const size_t seen = Seen("Task/finish_task_story");
        HttpUserTask().FinishTaskStory(2);
        ASSERT_TRUE(WaitUntilSeen("Task/finish_task_story", seen + 1));
        // The first pass stops at the first announcement. The second expects none and pumps to its
        // limit, so that an extra one would be caught.
        PumpUntil([&] { return !announcements.empty() && i == 0; }, 200);
    }
    PumpUntil([] { return false; }, 30);
    // The type of 0 given to the task object does not appear in the body; the story id is all that
    // is sent.
    EXPECT_EQ(LastPayload("Task/finish_task_story").ToJson(), R"({"taskId":2})");
    EXPECT_EQ(manager->AccInfo()->finishStorys()->Count(), 1);
    EXPECT_TRUE(manager->AccInfo()->finishStorys()->Contains(2));
    ASSERT_EQ(announcements, (std::vector<std::vector<int32_t>>{{50001}})) << "announced once, when it finished";

    // Cleared so that the next check sees just the announcement that collecting the reward makes.
    announcements.clear();
    Outcome got = Run([&](auto d, auto f) { HttpUserTask().GotTaskItem(quest, d, f); });
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(quest->isGotItem(), 1);
    EXPECT_EQ(User().coin(), 1200);
    EXPECT_EQ(Held(17002), 1);
    EXPECT_EQ(announcements, (std::vector<std::vector<int32_t>>{{50001}}));
    // A second claim is refused by the server, even though the local record already says it was
    // collected.
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserTask().GotTaskItem(quest, d, f); }).state(), 410);

    // The second quest, null at the start of the test, is offered now that the first one is over.
    Ptr<TaskObject> next = Quest(50002);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->taskState(), static_cast<int32_t>(TaskState::tsCanAccept));
}

// Reaches the completed state by winning the level instead of reporting the story.
TEST_F(HttpUserTaskTest, AnAcceptedLevelQuestIsDoneOnceItsLevelIsWon) {
    Ptr<TaskObject> quest = Quest(50001);
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserTask().AcceptTaskItem(quest, d, f); }).ok());
    WinFirstStage();
    // Fetched again, because nothing in the win updates the record the test accepted with.
    EXPECT_EQ(Quest(50001)->taskState(), static_cast<int32_t>(TaskState::tsCompleted));
}

// Checks progress on an unfinished achievement, then two refusals with different states: 410 for
// one not yet done and 301 for an id the server doesn't know.
TEST_F(HttpUserTaskTest, AchievementsAreMeasuredOnTheAccount) {
    Outcome o = Run([](auto d, auto f) { HttpUserTask().GetAchievementList(d, f); });
    ASSERT_TRUE(o.ok());
    auto list = std::static_pointer_cast<HttpUserTask::TasksReply>(o.done)->list();
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->taskId(), 55001);
    EXPECT_EQ((*list)[0]->doneValue(), 2) << "two heroes of three";
    EXPECT_EQ((*list)[0]->isDone(), 0);
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserTask().GotTaskItem((*list)[0], d, f); }).state(), 410);
    auto unknown = std::make_shared<TaskObject>(59999, static_cast<int32_t>(TaskType::ttAchievement));
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserTask().GotTaskItem(unknown, d, f); }).state(), 301);
    // A refused claim returns from the step before doFinishTask, so nothing may have been
    // announced.
    EXPECT_TRUE(announcements.empty());
}

// Claims the same task before the win, after it and once more, so just the middle claim may pay.
TEST_F(HttpUserTaskTest, ADailyTaskIsCollectedOnceItsStarsAreWon) {
    Outcome listed = Run([](auto d, auto f) { HttpDailyTask().GetDailyTask(d, f); });
    ASSERT_TRUE(listed.ok());
    auto list = std::static_pointer_cast<HttpDailyTask::DailyReply>(listed.done)->list();
    ASSERT_EQ(list->size(), 1u) << "the lunch task opens at level 10";
    Ptr<DailyInfo> wins = (*list)[0];
    EXPECT_EQ(wins->dailyTaskId(), 2);
    EXPECT_EQ(wins->taskValue(), 3);
    EXPECT_EQ(Run([&](auto d, auto f) { HttpDailyTask().GotDailyTaskItem(wins, d, f); }).state(), 410);
    // Still unmarked after the refusal, so the later claim starts from a clean record.
    EXPECT_EQ(wins->isGotItem(), 0);

    WinFirstStage();
    // Read after the win, so coins gained from the stage itself don't count towards the 500 of the
    // task.
    const int64_t coin = User().coin();
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpDailyTask().GotDailyTaskItem(wins, d, f); }).ok());
    EXPECT_EQ(Number(LastPayload("DailyTask/got_daily_task_item"), "dailyTaskId"), 2);
    EXPECT_EQ(wins->isGotItem(), 1);
    EXPECT_EQ(User().coin(), coin + 500);
    EXPECT_EQ(User().crystal(), 100) << "the VIP 3 line is not given at VIP 0";
    EXPECT_EQ(Run([&](auto d, auto f) { HttpDailyTask().GotDailyTaskItem(wins, d, f); }).state(), 410);
}

// Starts with activity 7 already held, so the order of new and known records can be seen.
TEST_F(HttpUserTaskTest, NewActivitiesGoFirstInTheOrderReceivedAndKnownOnesKeepTheirText) {
    if (!manager->AccInfo()->GameActivitys())
        manager->AccInfo()->GameActivitys(std::make_shared<ObservableCollection<Ptr<GameActivity>>>());
    auto older = std::make_shared<GameActivity>();
    older->tid(7);
    manager->AccInfo()->GameActivitys()->Add(older);

    ASSERT_TRUE(Run([](auto d, auto f) { HttpUserActivity().GetActivityList(d, f); }).ok());
    auto& held = *manager->AccInfo()->GameActivitys();
    // Two received plus the one already held. The new ones stand first as 1, 2, and not reversed
    // as they would be if each were put at the front in turn.
    ASSERT_EQ(held.Count(), 3);
    EXPECT_EQ(held[0]->tid(), 1);
    EXPECT_EQ(held[1]->tid(), 2);
    EXPECT_EQ(held[2]->tid(), 7);

    Ptr<GameActivity> gift = held[1];
    // Marks both texts to show which one a second list replaces: the name is refreshed, while the
    // description stays.
    gift->actDesc("read before");
    gift->actName("stale");
    ASSERT_TRUE(Run([](auto d, auto f) { HttpUserActivity().GetActivityList(d, f); }).ok());
    EXPECT_EQ(held.Count(), 3);
    EXPECT_EQ(held[1], gift) << "the known record is updated in place";
    EXPECT_EQ(gift->actName(), "Weekend Gift");
    EXPECT_EQ(gift->actDesc(), "read before");

    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserActivity().GetActivityInfo(held[0], d, f); }).ok());
    EXPECT_EQ(LastPayload("Activity/get_activity_info").ToJson(), R"({"tid":1})");
    // The description arrives with the single request, which also marks the record as read.
    EXPECT_EQ(held[0]->actDesc(), "Every level drops twice the items this week.");
    EXPECT_EQ(held[0]->isRead(), 1);

    // The server knows no activity 7; one it knows but the account does not is not added.
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserActivity().GetActivityInfo(older, d, f); }).state(), 301);
    // Removes activity 2 from the account while the server still knows it, which sets up the
    // request below.
    held.RemoveAt(1);
    auto probe = std::make_shared<GameActivity>();
    probe->tid(2);
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserActivity().GetActivityInfo(probe, d, f); }).ok());
    EXPECT_EQ(held.Count(), 2);
    // A null record ends with an error state that the caller can read, like any other refusal.
    EXPECT_EQ(Run([](auto d, auto f) { HttpUserActivity().GetActivityInfo(nullptr, d, f); }).state(),
              static_cast<int32_t>(ErrorPathType::eptParamError));
}

// Checks in twice on one day, then reads the state back from the server to confirm that it counted
// one.
TEST_F(HttpUserTaskTest, TheDayIsCheckedInOnceWithoutSendingTheRecord) {
    Outcome state = Run([](auto d, auto f) { HttpUserSign().GetSignInfo(d, f); });
    ASSERT_TRUE(state.ok());
    Ptr<SignInfo> info = std::static_pointer_cast<HttpUserSign::SignReply>(state.done)->obj();
    EXPECT_FALSE(info->isTodaySign());
    EXPECT_EQ(info->signIndex(), 0);
    // No month is shorter than 28 days, so the check holds on whatever date the test runs.
    EXPECT_GE(info->monthDays(), 28);

    Outcome signed_ = Run([&](auto d, auto f) { HttpUserSign().UserDailySign(info, d, f); });
    ASSERT_TRUE(signed_.ok());
    EXPECT_EQ(LastPayload("Sign/user_daily_sign").Count(), 0u) << "the record is not sent";
    EXPECT_TRUE(info->isTodaySign());
    EXPECT_EQ(User().coin(), 2000);

    // A fresh record starts unmarked, so its flag shows that the refused second check-in left it
    // alone.
    auto other = std::make_shared<SignInfo>();
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserSign().UserDailySign(other, d, f); }).state(), 410);
    EXPECT_FALSE(other->isTodaySign());
    Outcome again = Run([](auto d, auto f) { HttpUserSign().GetSignInfo(d, f); });
    auto now = std::static_pointer_cast<HttpUserSign::SignReply>(again.done)->obj();
    EXPECT_TRUE(now->isTodaySign());
    // The index moved from 0 to 1 despite two attempts.
    EXPECT_EQ(now->signIndex(), 1);
}

// The record serves for local marking alone. The coins match those of a check-in with a record,
// although the step stops early on null, so they do not depend on it.
TEST_F(HttpUserTaskTest, ACheckInWithoutARecordStillChecksIn) {
    ASSERT_TRUE(Run([](auto d, auto f) { HttpUserSign().UserDailySign(nullptr, d, f); }).ok());
    EXPECT_EQ(User().coin(), 2000);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
