/*
 * Runs tests against a real DataManage that saves into a MemoryPersistence, with helpers to log
 * in, send control requests and inspect the request log. SetUp builds on the base fixture, and
 * TearDown destroys the manager before the base is torn down.
 */
#include "dataengine/ManagerRoadFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {

ManagerRoadTest::ManagerRoadTest() = default;
ManagerRoadTest::~ManagerRoadTest() = default;

void ManagerRoadTest::SetUp() {
    RoadTest::SetUp();
    store = std::make_shared<MemoryPersistence>();
    manager = std::make_unique<DataManage>();  // registers itself in place of the fake
    manager->Persistence(store);
    HttpGameData::isLoadLocal = true;
    HttpGameData::ResetReportGate();
}
void ManagerRoadTest::TearDown() {
    manager.reset();
    RoadTest::TearDown();
}

Model::JsonData ManagerRoadTest::LastPayload(const std::string& op) {
    Model::JsonData log = Log();
    // Walks from newest to oldest; the test comes before the decrement, so with 3 entries i is 2,
    // 1, 0, and an empty log is skipped without the unsigned index wrapping.
    for (size_t i = log.Count(); i-- > 0;) {
        if (log[i]["op"].GetString() != op) continue;
        const Model::JsonData& p = log[i]["payload"];
        // A matching entry whose payload is not a string is passed over and the search goes on to
        // older ones.
        if (p.IsString()) return Model::LitConverter::ToObject(std::string(p.GetString()));
    }
    return Model::JsonData::FromMembers({});
}
void ManagerRoadTest::Control(const std::string& what, const std::string& body) {
    ASSERT_TRUE(Fetch(CenterRoot() + "control/" + what, body).ok()) << what;
}

void ManagerRoadTest::StorePictures() {
    for (const char* url : {"http://127.0.0.1:1/pictures/h/70001.png", "http://127.0.0.1:1/pictures/h/70002.png",
                            "http://127.0.0.1:1/pictures/loading.png"})
        std::ofstream(store->getFileNameByUrl(url).value()) << "picture";
}

int32_t ManagerRoadTest::GuestLogIn() {
    Model::Ptr<HttpGameCenter::LoginReply> login;
    HttpGameCenter().doFastLogin([&](const auto& r) { login = r; });
    if (!PumpUntil([&] { return login != nullptr; })) return 0;
    Model::Ptr<HttpGameCenter::ServerReply> server;
    HttpGameCenter().loginUserServer(
        login->obj()->gameUser()->tid(), 1, [&](const auto& r) { server = r; }, nullptr);
    if (!PumpUntil([&] { return server != nullptr; })) return 0;
    int32_t userId = server->obj()->userData()->tid();
    manager->UserId(userId);
    auto user = std::make_shared<Model::UserDetail>();
    user->tid(userId);
    manager->AccInfo()->UserInfo(user);
    views.ClearRecords();
    return userId;
}

}  // namespace Zentro::Glimmark::DataEngine::Testing
