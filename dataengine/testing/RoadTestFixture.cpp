/*
 * Runs the request code against a real server process on the loopback, with fakes in place of the
 * account data and the timers. One server serves the whole suite, while SetUp and TearDown fill
 * and empty the process-wide slots around each test. Fetch reaches the server's control paths with
 * a client of its own, and PumpUntil steps frames until a reply has been handled. LogIn builds on
 * both base addresses being set and leaves a user in the fake account.
 */
#include "dataengine/RoadTestFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {

Model::GameConst* FakeData::GameConfig() { return nullptr; }
Model::GameData* FakeData::GameInfo() { return game; }
Model::AccData* FakeData::AccInfo() { return acc.get(); }

bool FakeTimers::isUpdateTimer() const { return flag; }
void FakeTimers::isUpdateTimer(bool value) {
    flag = value;
    // Counts the calls that set the flag, not its changes: setting true twice counts two.
    if (value) ++pauses;
}
void FakeTimers::ResetUserTick(int64_t serverTime, int64_t, int64_t, int64_t) {
    ++resets;
    lastServerTime = serverTime;
    // Keeps the flag as it stood when the reset came, so a test can tell whether the pause was set
    // before it.
    flagDuringReset = flag;
}
void FakeTimers::StartTimerTick(LastTimeType timeType, int32_t) {
    // Only the skill timer is tracked; starts and stops of other kinds leave no trace.
    if (timeType == LastTimeType::lttSkill) skillStopped = false;
}
void FakeTimers::StopTimerTick(LastTimeType timeType, int32_t) {
    if (timeType == LastTimeType::lttSkill) skillStopped = true;
}
void FakeTimers::resetTownTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::UserTown>>* list) {
    lastServerTime = serverTime;
    // A null list is noted as -1, which keeps it apart from an empty one, noted as 0.
    townResets.push_back(list ? list->size() : -1);
}
void FakeTimers::resetTreasureTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::TreasureObject>>* list) {
    lastServerTime = serverTime;
    treasureResets.push_back(list ? list->size() : -1);
}
void FakeTimers::ResetPvpTimer(int64_t serverTime, int64_t pvpTime) {
    lastServerTime = serverTime;
    pvpTimes.push_back(pvpTime);
}
void FakeTimers::RemoveTimerTick(LastTimeType timeType, int32_t sourceId) { removed.emplace_back(timeType, sourceId); }

Platform::HttpResult Fetch(const std::string& url, const std::optional<std::string>& postBody) {
    static Platform::HttpClient client;
    std::mutex m;
    std::condition_variable cv;
    std::optional<Platform::HttpResult> out;
    auto done = [&](Platform::HttpResult r) {
        std::lock_guard lock(m);
        out = std::move(r);
        // Notified under the lock, since the condition variable is a local of Fetch: the waiter
        // cannot return and destroy it before this call is done.
        cv.notify_all();
    };
    Platform::HttpSettings s;
    s.timeoutMs = 5000;
    // An empty body is still a POST; only nullopt makes a GET. ClearFaults passes an empty string
    // for that reason.
    if (postBody) {
        client.Post(url, *postBody, {}, s, done);
    } else {
        // A GET of a text into memory: a download into a temporary file read back.
        std::string path =
            (std::filesystem::temp_directory_path() / ("glim-fetch-" + std::to_string(::getpid()))).string();
        // The path is captured by copy because it belongs to this block, which ends before the
        // wait below begins.
        client.Download(url, path, s, [&, path](Platform::HttpResult r) {
            if (r.ok()) {
                std::ifstream in(path, std::ios::binary);
                r.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                std::filesystem::remove(path);
            }
            done(std::move(r));
        });
    }
    std::unique_lock lock(m);
    // One second longer than the client's own limit of 5000 ms, so its own verdict has time to
    // arrive. The predicate also covers a reply that came before the wait.
    cv.wait_for(lock, std::chrono::seconds(6), [&] { return out.has_value(); });
    return out.value_or(Platform::HttpResult{Platform::HttpOutcome::TimedOut, 0, {}});
}

RoadTest::RoadTest() = default;
RoadTest::~RoadTest() = default;

void RoadTest::SetUpTestSuite() {
    Platform::EngineLog::SetEcho(false);
    server_ = Platform::Testing::LoopbackProcess::Start(GLIM_DEVSERVER, {"--quiet", "--with-parent"});
}
void RoadTest::TearDownTestSuite() { server_.reset(); }

void RoadTest::SetUp() {
    // The server outlives the single test, so each test in the process gets a device id of its
    // own, the first being 7000001.
    static int64_t nextDid = 7000000;
    ParamHelper::ClientDeviceId = ++nextDid;
    ParamHelper::UserIdSource = nullptr;
    pm()->DataManage(&data);
    pm()->IsAccountValid(std::nullopt);
    ITimerManage::Register(&timers);
    HttpBase::ClearDuplicateTable();
    ASSERT_TRUE(HttpBase::CenterBaseUrl(Center()));
    ASSERT_TRUE(HttpBase::AccountBaseUrl(Game()));
    views.Register();
    // Faults live in the shared server, so they are cleared at both ends of a test.
    ClearFaults();
}
void RoadTest::TearDown() {
    ClearFaults();
    // The slots hold addresses of this fixture's fakes and must be emptied before those are
    // destroyed.
    pm()->ViewSystem(nullptr);
    pm()->DataManage(nullptr);
    ITimerManage::Register(nullptr);
    ParamHelper::UserIdSource = nullptr;
    ParamHelper::ClientDeviceId = 0;
    // The limit is static: a test that shortened it would otherwise pass its value on to the next.
    AsyncWebClient::AysnTimeOut = 15000;
}

Model::ProviderManage* RoadTest::pm() { return Model::ProviderManage::SharedInstance(); }
std::string RoadTest::Center() { return server_->Address("center"); }
std::string RoadTest::Game() { return server_->Address("game"); }
// Cuts the last four characters of the centre address. What remains must end in a slash, because
// the control paths are appended without one.
std::string RoadTest::CenterRoot() { return Center().substr(0, Center().size() - 4); }

void RoadTest::Fault(const std::string& spec) { ASSERT_TRUE(Fetch(CenterRoot() + "control/fault", spec).ok()) << spec; }
void RoadTest::ClearFaults() { Fetch(CenterRoot() + "control/clear", std::string()); }
Model::JsonData RoadTest::Log() {
    Platform::HttpResult r = Fetch(CenterRoot() + "control/log", std::nullopt);
    return Model::LitConverter::ToObject(r.body);
}

bool RoadTest::PumpUntil(const std::function<bool()>& done, int frames) {
    // Frames and time both bound the loop: 1000 frames sleep at least 2 seconds in all, and slow
    // frames stop at the 10 second deadline.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0; i < frames && std::chrono::steady_clock::now() < deadline; ++i) {
        if (done()) return true;
        stepper.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Catches what the last step delivered; with zero frames it is the only check.
    return done();
}
void RoadTest::SkipSeconds(double seconds) { stepper.StepSeconds(seconds); }

int32_t RoadTest::LogIn() {
    HttpBase http;
    using LoginReply = Model::RespCommonObject<Model::Ptr<Model::LoginInfo>>;
    using ServerReply = Model::RespCommonObject<Model::Ptr<Model::RespUserData>>;
    Model::Ptr<LoginReply> login;
    http.doAsyncWeb<LoginReply>(
        http.getCenterByPath("Account/login"), ParamHelper::getObjectParam(std::make_shared<Model::GameUser>()),
        [&](const Model::Ptr<LoginReply>& r) { login = r; }, nullptr);
    // 0 means no reply came in time, so callers can test for an id above 0.
    if (!PumpUntil([&] { return login != nullptr; })) return 0;
    auto asked = std::make_shared<Model::UserData>();
    // The second request needs the account id from the first reply, so the two calls cannot be
    // swapped or sent together.
    asked->accountId(login->obj()->gameUser()->tid());
    asked->serverId(1);
    Model::Ptr<ServerReply> server;
    HttpBase http2;
    http2.doAsyncWeb<ServerReply>(
        http2.getCenterByPath("Account/login_user_server"), ParamHelper::getObjectParam(asked),
        [&](const Model::Ptr<ServerReply>& r) { server = r; }, nullptr);
    if (!PumpUntil([&] { return server != nullptr; })) return 0;
    int32_t userId = server->obj()->userData()->tid();
    // Captured by value, as the source is still asked after this function has returned.
    ParamHelper::UserIdSource = [userId] { return userId; };
    auto user = std::make_shared<Model::UserDetail>();
    user->tid(userId);
    // These amounts are set locally, not read from the server, so tests start from known figures.
    user->energy(60);
    user->crystal(100);
    user->coin(1000);
    data.acc->UserInfo(user);
    views.ClearRecords();
    return userId;
}

}  // namespace Zentro::Glimmark::DataEngine::Testing
