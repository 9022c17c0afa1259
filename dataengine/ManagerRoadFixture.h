#pragma once
// The road's fixture with a real data manager in place of the fake one, over an in-memory store, and
// a guest logged in through the account-centre operations.
#include <fstream>
#include <memory>
#include <string>

#include "dataengine/DataManage.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/HttpGameData.h"
#include "dataengine/RoadTestFixture.h"
#include "dataengine/testing/MemoryPersistence.h"

namespace Zentro::Glimmark::DataEngine::Testing {

class ManagerRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        store = std::make_shared<MemoryPersistence>();
        manager = std::make_unique<DataManage>();  // registers itself in place of the fake
        manager->Persistence(store);
        HttpGameData::isLoadLocal = true;
        HttpGameData::ResetReportGate();
    }
    void TearDown() override {
        manager.reset();
        RoadTest::TearDown();
    }

    // The last payload of `op` that the servers decoded, as JSON; an empty object when none.
    static Model::JsonData LastPayload(const std::string& op) {
        Model::JsonData log = Log();
        for (size_t i = log.Count(); i-- > 0;) {
            if (log[i]["op"].GetString() != op) continue;
            const Model::JsonData& p = log[i]["payload"];
            if (p.IsString()) return Model::LitConverter::ToObject(std::string(p.GetString()));
        }
        return Model::JsonData::FromMembers({});
    }
    static void Control(const std::string& what, const std::string& body) {
        ASSERT_TRUE(Fetch(CenterRoot() + "control/" + what, body).ok()) << what;
    }

    // The design's pictures, stored so that a sync fetches none: their addresses lead nowhere.
    void StorePictures() {
        for (const char* url : {"http://127.0.0.1:1/pictures/h/70001.png", "http://127.0.0.1:1/pictures/h/70002.png",
                                "http://127.0.0.1:1/pictures/loading.png"})
            std::ofstream(store->getFileNameByUrl(url).value()) << "picture";
    }

    // A guest login and the entry to server 1 through HttpGameCenter; the manager then holds the
    // player's id and a player record.
    int32_t GuestLogIn() {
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

    std::shared_ptr<MemoryPersistence> store;
    std::unique_ptr<DataManage> manager;
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
