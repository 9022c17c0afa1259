// The town-hall operations over real HTTP against the loopback servers: the team text, the
// countdown rebuild from the list, and the view's list after collecting or cancelling.
#include <gtest/gtest.h>

#include "dataengine/HttpUserTown.h"
#include "dataengine/ManagerRoadFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

// Logs a guest in before each test and wraps the asynchronous calls so that a test reads in order:
// start a request, pump until a delegate has fired, look at what it left.
class HttpUserTownTest : public ManagerRoadTest {
protected:
    void SetUp() override {
        ManagerRoadTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can take the login
        // for granted.
        ASSERT_GT(GuestLogIn(), 0);
    }
    // Catches whichever delegate fires. The handlers capture this, so the object must stay in
    // place, neither moved nor destroyed, until the request has ended.
    template <class Reply>
    struct Outcome {
        Ptr<Reply> completed;
        Ptr<RespBase> failed;
        bool Done() const { return completed || failed; }
        HttpCompletedEventHandler<Reply> OnDone() {
            return [this](const Ptr<Reply>& r) { completed = r; };
        }
        HttpCompletedEventHandler<RespBase> OnFail() {
            return [this](const Ptr<RespBase>& r) { failed = r; };
        }
    };
    template <class Reply>
    void Wait(Outcome<Reply>& o) {
        // A time-out here ends only Wait, not the test, so callers go on to check completed or
        // failed themselves.
        ASSERT_TRUE(PumpUntil([&o] { return o.Done(); }));
    }
    // Empty braces give a list without cards, which is a different input from a null team.
    static Ptr<HttpUserTown::CardList> Team(std::initializer_list<int32_t> ids) {
        auto team = std::make_shared<HttpUserTown::CardList>();
        for (int32_t id : ids) {
            auto card = std::make_shared<UserCard>();
            card->cardId(id);
            team->push_back(card);
        }
        return team;
    }
    // Returns the record from the reply, or null when the start was refused.
    Ptr<UserTown> Start(int32_t townId, const Ptr<HttpUserTown::CardList>& team) {
        auto town = std::make_shared<UserTown>();
        town->townId(townId);
        Outcome<HttpUserTown::TownReply> o;
        HttpUserTown().StartTownTask(town, team, o.OnDone(), o.OnFail());
        Wait(o);
        return o.completed ? o.completed->obj() : nullptr;
    }
    // A successful call also rebuilds the countdowns and so adds an entry to townResets; null
    // stands for a failed request.
    Ptr<HttpUserTown::TownList> List() {
        Outcome<HttpUserTown::TownListReply> o;
        HttpUserTown().GetTownTaskList(o.OnDone(), o.OnFail());
        Wait(o);
        return o.completed ? o.completed->list() : nullptr;
    }
};

TEST_F(HttpUserTownTest, TheTeamTextIsWrittenBeforeSendingAndAnEmptyTeamSendsNone) {
    for (const auto& team : {Ptr<HttpUserTown::CardList>(), Team({})}) {
        auto town = std::make_shared<UserTown>();
        town->townId(2);
        town->cards("9");
        Outcome<HttpUserTown::TownReply> o;
        HttpUserTown().StartTownTask(town, team, o.OnDone(), o.OnFail());
        Wait(o);
        // The request does go out and the refusal comes back as a reply, which is why a payload
        // can be read below.
        ASSERT_TRUE(o.failed);
        EXPECT_EQ(o.failed->state(), RespBase::ParamError);
        EXPECT_EQ(town->cards(), "");
        JsonData sent = LastPayload("Town/start_town_task");
        EXPECT_EQ(sent["townId"].GetInt(), 2);
        EXPECT_EQ(sent.Find("cards"), nullptr);
    }
    // Refused by the server, the text stays in the record.
    auto town = std::make_shared<UserTown>();
    town->townId(2);
    Outcome<HttpUserTown::TownReply> o;
    HttpUserTown().StartTownTask(town, Team({1, 99}), o.OnDone(), o.OnFail());
    Wait(o);
    ASSERT_TRUE(o.failed);
    // genCards joins the ids with a comma in team order, 1 then 99.
    EXPECT_EQ(town->cards(), "1,99");
}

TEST_F(HttpUserTownTest, AStartedTaskIsListedWithItsCountdownAndCollectedOnlyWhenDone) {
    EXPECT_EQ(List()->size(), 0u);
    Ptr<UserTown> started = Start(2, Team({1}));
    ASSERT_TRUE(started);
    EXPECT_EQ(started->cards(), "1");
    EXPECT_EQ(started->taskState(), static_cast<int32_t>(TaskState::tsUnCompleted));
    EXPECT_GT(started->beginTime(), 0);

    Ptr<HttpUserTown::TownList> list = List();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->tid(), started->tid());
    // One entry per list reply, holding its length: 0 from the first List() call, 1 from the one
    // just made. Start adds none.
    EXPECT_EQ(timers.townResets, (std::vector<int64_t>{0, 1}));
    EXPECT_GT(timers.lastServerTime, 0);

    // Thirty minutes to go: refused, and the list keeps the task.
    Outcome<HttpUserTown::ResultReply> got;
    HttpUserTown().GotTownItem(list, (*list)[0], got.OnDone(), got.OnFail());
    Wait(got);
    ASSERT_TRUE(got.failed);
    // Erasing waits for success, so a refused collection can be tried again with the same list.
    EXPECT_EQ(list->size(), 1u);

    // Cancelled: it leaves the list, and the server's list.
    Outcome<RespBase> cancelled;
    HttpUserTown().CancelTownTask(list, (*list)[0], cancelled.OnDone(), cancelled.OnFail());
    Wait(cancelled);
    ASSERT_TRUE(cancelled.completed);
    EXPECT_TRUE(list->empty());
    // A fresh request, so this checks the server's state and not the list edited above.
    EXPECT_EQ(List()->size(), 0u);
}

TEST_F(HttpUserTownTest, ATaskNotInThePassedListChangesNoList) {
    Ptr<UserTown> started = Start(2, Team({1}));
    ASSERT_TRUE(started);
    auto other = std::make_shared<HttpUserTown::TownList>();
    // Same tid but a separate object, which the pointer search must not match.
    auto sameTid = std::make_shared<UserTown>();
    sameTid->tid(started->tid());
    other->push_back(sameTid);
    Outcome<RespBase> cancelled;
    HttpUserTown().CancelTownTask(other, started, cancelled.OnDone(), cancelled.OnFail());
    Wait(cancelled);
    ASSERT_TRUE(cancelled.completed);
    ASSERT_EQ(other->size(), 1u);
    EXPECT_EQ((*other)[0], sameTid);

    // Without a list, or without a task (nothing is sent), nothing breaks.
    Outcome<RespBase> none;
    HttpUserTown().CancelTownTask(nullptr, started, none.OnDone(), none.OnFail());
    Wait(none);
    EXPECT_TRUE(none.failed) << "already cancelled";
    const size_t sent = Seen("Town/got_town_item");
    Outcome<HttpUserTown::ResultReply> missing;
    HttpUserTown().GotTownItem(other, nullptr, missing.OnDone(), missing.OnFail());
    // No Wait: the missing task is reported before GotTownItem returns.
    ASSERT_TRUE(missing.failed);
    EXPECT_EQ(missing.failed->state(), static_cast<int32_t>(ErrorPathType::eptParamError));
    EXPECT_EQ(Seen("Town/got_town_item"), sent);
}

TEST_F(HttpUserTownTest, AFailedListLeavesTheCountdowns) {
    Fault("Town/get_town_task_list=error:0@1");
    Outcome<HttpUserTown::TownListReply> o;
    HttpUserTown().GetTownTaskList(o.OnDone(), o.OnFail());
    Wait(o);
    ASSERT_TRUE(o.failed);
    // SetUp leaves townResets empty, so a reset made by the failed reply would show.
    EXPECT_TRUE(timers.townResets.empty());
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
