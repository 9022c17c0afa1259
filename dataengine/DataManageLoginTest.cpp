// The login and loading chain over real HTTP against the loopback servers: its progress reports and
// senders, a failure at each step, a retry that continues, the server switch, and a second run from
// the cached design data.
#include <gtest/gtest.h>

#include "dataengine/HttpRetry.h"
#include "dataengine/HttpUserTown.h"
#include "dataengine/ManagerRoadFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;
using Steps = std::vector<int32_t>;

const Steps kWithUpdate = {0, 5, 30, 40, 50, 55, 60, 80, 95, 100};
const Steps kWithoutUpdate = {0, 5, 30, 40, 80, 95, 100};

class DataManageLoginTest : public ManagerRoadTest {
protected:
    void SetUp() override {
        ManagerRoadTest::SetUp();
        StorePictures();
        account = GuestAccount();
        ASSERT_TRUE(account);
        server = std::make_shared<ServerInfo>();
        server->tid(1);
    }

    // A new process: a new manager over `next` (the same store when null), the cache unread.
    void Restart(std::shared_ptr<MemoryPersistence> next = nullptr) {
        manager.reset();
        if (next) store = std::move(next);
        manager = std::make_unique<DataManage>();
        manager->Persistence(store);
        HttpGameData::isLoadLocal = true;
        StorePictures();
    }
    Ptr<GameUser> GuestAccount() {
        Ptr<HttpGameCenter::LoginReply> login;
        HttpGameCenter().doFastLogin([&](const auto& r) { login = r; });
        if (!PumpUntil([&] { return login != nullptr; }) || !login->obj()) return nullptr;
        return login->obj()->gameUser();
    }

    struct Run {
        Steps progress;
        std::vector<const void*> senders;
        std::vector<float> percents;
        std::vector<Ptr<RespBase>> completed;
        std::vector<Ptr<RespBase>> failed;
        bool Done() const { return !completed.empty() || !failed.empty(); }
    };
    // Starts the chain; `step` is pumped by the caller.
    void Start(Run& run, bool withProgress = true) {
        ProcessChangedEventHandler progress;
        if (withProgress)
            progress = [&run](const void* sender, const ProcessChangedEventArgs& e) {
                EXPECT_EQ(e.Total(), 100);
                run.progress.push_back(e.Process());
                run.senders.push_back(sender);
                run.percents.push_back(e.Percent());
            };
        manager->LoginUserServer(
            account, server, [&run](const Ptr<RespBase>& r) { run.completed.push_back(r); }, progress,
            [&run](const Ptr<RespBase>& r) { run.failed.push_back(r); });
    }
    Run Login(bool withProgress = true) {
        Run run;
        Start(run, withProgress);
        EXPECT_TRUE(PumpUntil([&run] { return run.Done(); }));
        return run;
    }
    // The operations the servers saw after the first `from` log entries.
    static std::vector<std::string> OpsSince(size_t from) {
        JsonData log = Log();
        std::vector<std::string> ops;
        for (size_t i = from; i < log.Count(); ++i) ops.emplace_back(log[i]["op"].GetString());
        return ops;
    }
    int32_t HeldVersion() const {
        const auto& c = manager->GameCollection();
        return c && c->version() ? c->version()->versionId() : -1;
    }
    std::string StoredVersion() {
        auto dic = store->GetDictionaryValue(HttpGameData::localKey);
        return dic && dic->count("version") ? dic->at("version") : std::string();
    }

    Ptr<GameUser> account;
    Ptr<ServerInfo> server;
};

TEST_F(DataManageLoginTest, ReportsEveryStepInOrderWithAndWithoutAnUpdate) {
    size_t mark = Log().Count();
    Run first = Login();
    ASSERT_EQ(first.completed.size(), 1u);
    EXPECT_TRUE(first.failed.empty());
    EXPECT_EQ(first.progress, kWithUpdate);
    EXPECT_EQ(OpsSince(mark), (std::vector<std::string>{"Account/login_user_server", "GameData/get_data_version",
                                                        "GameData/get_update_data", "Account/get_acc_data",
                                                        "Town/get_town_task_list"}));
    // The last reply of the chain is the town-task list's.
    EXPECT_TRUE(first.completed[0]->isSuccess());
    EXPECT_TRUE(std::dynamic_pointer_cast<HttpUserTown::TownListReply>(first.completed[0]));
    // The manager reports its own steps; the design sync reports as itself.
    for (size_t i = 0; i < first.progress.size(); ++i) {
        const bool own = first.progress[i] <= 5 || first.progress[i] >= 80;
        EXPECT_EQ(first.senders[i] == manager.get(), own) << first.progress[i];
        EXPECT_FLOAT_EQ(first.percents[i], static_cast<float>(first.progress[i]) / 100.0f);
        EXPECT_LE(first.percents[i], 1.0f);
    }
    // What the chain leaves behind: the user id, the player, the design dictionaries, the town list
    // restarting the countdowns.
    EXPECT_GT(manager->UserId(), 0);
    ASSERT_TRUE(manager->AccInfo()->UserInfo());
    EXPECT_EQ(manager->AccInfo()->UserInfo()->tid(), manager->UserId());
    EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);
    EXPECT_EQ(timers.townResets, (std::vector<int64_t>{0}));

    mark = Log().Count();
    Run second = Login();
    ASSERT_EQ(second.completed.size(), 1u);
    EXPECT_EQ(second.progress, kWithoutUpdate);
    EXPECT_EQ(OpsSince(mark), (std::vector<std::string>{"Account/login_user_server", "GameData/get_data_version",
                                                        "Account/get_acc_data", "Town/get_town_task_list"}));
}

TEST_F(DataManageLoginTest, WithoutAProgressHandlerTheRequestsAndTheEndAreTheSame) {
    size_t mark = Log().Count();
    Run run = Login(false);
    ASSERT_EQ(run.completed.size(), 1u);
    EXPECT_TRUE(run.completed[0]->isSuccess());
    EXPECT_TRUE(run.progress.empty());
    EXPECT_EQ(OpsSince(mark).size(), 5u);
    EXPECT_TRUE(manager->AccInfo()->UserInfo());
}

TEST_F(DataManageLoginTest, AFailureAtAnyStepStopsTheChainThere) {
    struct Case {
        const char* op;
        Steps progress;
    };
    const Case cases[] = {
        {"Account/login_user_server", {0}},
        {"GameData/get_data_version", {0, 5, 30}},
        {"GameData/get_update_data", {0, 5, 30, 40}},
        {"Account/get_acc_data", {0, 5, 30, 40, 50, 55, 60, 80}},
        {"Town/get_town_task_list", {0, 5, 30, 40, 50, 55, 60, 80, 95}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        Restart(std::make_shared<MemoryPersistence>());  // a fresh store: the chain always updates
        Fault(std::string(c.op) + "=error:0@1");
        Run run;
        Start(run);
        ASSERT_TRUE(PumpUntil([&run] { return !run.failed.empty(); }));
        // The step's completion never runs: nothing further is asked and nothing is reported.
        for (int i = 0; i < 20; ++i) stepper.Step();
        EXPECT_TRUE(run.completed.empty());
        ASSERT_EQ(run.failed.size(), 1u);
        EXPECT_EQ(run.failed[0]->state(), 10006);
        EXPECT_EQ(run.progress, c.progress);
    }
}

TEST_F(DataManageLoginTest, AnAccountReplyWithoutItsRecordNeitherClearsTheAccountNorGoesOn) {
    ASSERT_EQ(Login().completed.size(), 1u);
    const Ptr<UserDetail> player = manager->AccInfo()->UserInfo();
    ASSERT_TRUE(player);
    const int32_t userId = manager->UserId();
    Fault("Account/get_acc_data=norecord@1");
    Run run;
    Start(run);
    ASSERT_TRUE(PumpUntil([&run] { return !run.failed.empty(); }));
    EXPECT_TRUE(run.completed.empty());
    EXPECT_EQ(manager->AccInfo()->UserInfo(), player);
    EXPECT_EQ(manager->UserId(), userId);
}

TEST_F(DataManageLoginTest, AFailedAccountRequestRetriedContinuesWithTheTownTasks) {
    Fault("Account/get_acc_data=error:2@1");
    Run run;
    Start(run);
    ASSERT_TRUE(PumpUntil([&run] { return !run.failed.empty(); }));
    for (int i = 0; i < 20; ++i) stepper.Step();
    EXPECT_TRUE(run.completed.empty()) << "without a retry the chain waits";
    EXPECT_TRUE(run.failed[0]->IsCanRetry());
    ASSERT_EQ(views.Boxes().size(), 1u);
    ASSERT_TRUE(std::dynamic_pointer_cast<HttpRetry>(views.Boxes()[0]->handler));

    ASSERT_TRUE(views.Confirm(views.Boxes()[0]));
    ASSERT_TRUE(PumpUntil([&run] { return !run.completed.empty(); }));
    EXPECT_TRUE(run.completed[0]->isSuccess());
    EXPECT_EQ(run.failed.size(), 1u);
    EXPECT_EQ(run.progress, kWithUpdate);
    EXPECT_TRUE(manager->AccInfo()->UserInfo());
}

TEST_F(DataManageLoginTest, TheGameAddressFollowsTheJoinedServerAndAnEmptyOneKeepsIt) {
    // The join's reply names the game server: a dead address before it is replaced.
    ASSERT_TRUE(HttpBase::AccountBaseUrl("http://127.0.0.1:1/api/"));
    Run run = Login();
    ASSERT_EQ(run.completed.size(), 1u);
    EXPECT_TRUE(run.completed[0]->isSuccess());
    EXPECT_EQ(HttpBase::AccountBaseUrl(), Game());

    // From the switch on, with an empty address and no player record: both stay as they were.
    const int32_t userId = manager->UserId();
    auto emptyUrl = std::make_shared<ServerInfo>();
    emptyUrl->tid(1);
    Run again;
    manager->LoadHttpData(
        nullptr, emptyUrl, [&again](const Ptr<RespBase>& r) { again.completed.push_back(r); },
        [&again](const void*, const ProcessChangedEventArgs& e) { again.progress.push_back(e.Process()); },
        [&again](const Ptr<RespBase>& r) { again.failed.push_back(r); });
    ASSERT_TRUE(PumpUntil([&again] { return again.Done(); }));
    ASSERT_EQ(again.completed.size(), 1u);
    EXPECT_TRUE(again.completed[0]->isSuccess());
    EXPECT_EQ(again.progress, (Steps{5, 30, 40, 80, 95, 100}));
    EXPECT_EQ(HttpBase::AccountBaseUrl(), Game());
    EXPECT_EQ(manager->UserId(), userId);
}

TEST_F(DataManageLoginTest, ASecondRunReadsTheCacheAndAFailedUpdateKeepsTheOldData) {
    ASSERT_EQ(Login().completed.size(), 1u);
    const int32_t version = HeldVersion();
    ASSERT_GT(version, 0);
    const std::string stored = StoredVersion();
    ASSERT_FALSE(stored.empty());

    // A new process on the same store: the cache holds the server's version, so no download.
    Restart();
    size_t mark = Log().Count();
    Run cached = Login();
    ASSERT_EQ(cached.completed.size(), 1u);
    EXPECT_EQ(cached.progress, kWithoutUpdate);
    EXPECT_EQ(OpsSince(mark).size(), 4u);
    EXPECT_EQ(HeldVersion(), version);
    EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);
    JsonData asked = LastPayload("GameData/get_data_version");
    EXPECT_EQ(asked["versionId"].GetInt(), version);

    // A newer version whose download fails: the old tables stay, in memory and in the store.
    Control("design", std::to_string(version + 1));
    Fault("GameData/get_update_data=cut@1");
    Run failed;
    Start(failed);
    ASSERT_TRUE(PumpUntil([&failed] { return !failed.failed.empty(); }));
    for (int i = 0; i < 20; ++i) stepper.Step();
    EXPECT_TRUE(failed.completed.empty());
    EXPECT_EQ(failed.progress, (Steps{0, 5, 30, 40}));
    EXPECT_EQ(HeldVersion(), version);
    EXPECT_EQ(StoredVersion(), stored);
    EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);

    Restart();
    EXPECT_EQ(StoredVersion(), stored);
    Control("design", std::to_string(version));
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
