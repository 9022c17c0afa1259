#pragma once
// The hero, equipment and bag tests' fixture: a guest with the loopback server's account loaded
// into the real data manager, staff commands that set the player up on the server, and a bounded
// wait for one reply.
#include <functional>
#include <string>

#include "dataengine/HttpAccountData.h"
#include "dataengine/ManagerRoadFixture.h"
#include "model/core/JsonData.h"

namespace Zentro::Glimmark::DataEngine::Testing {

class HeroRoadTest : public ManagerRoadTest {
protected:
    void SetUp() override {
        ManagerRoadTest::SetUp();
        ASSERT_GT(GuestLogIn(), 0);
        Model::Ptr<HttpAccountData::AccReply> acc;
        HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
        views.ClearRecords();
    }

    // Runs `send` with a completion and a failure delegate and waits for one of them; the reply, or
    // null when none came.
    template <class T>
    Model::Ptr<Model::RespBase> Run(
        const std::function<void(HttpCompletedEventHandler<T>, HttpCompletedEventHandler<Model::RespBase>)>& send) {
        Model::Ptr<Model::RespBase> out;
        send([&](const Model::Ptr<T>& r) { out = r; }, [&](const Model::Ptr<Model::RespBase>& r) { out = r; });
        PumpUntil([&] { return out != nullptr; });
        return out;
    }

    // A staff command that sets the player up on the server; the delta reaches the account.
    void Gm(const std::string& cmd) {
        auto r = Run<Model::RespBase>([&](auto done, auto failed) { HttpAccountData().ExecGmCmd(cmd, done, failed); });
        ASSERT_TRUE(r && r->isSuccess()) << cmd << " " << (r ? r->state() : 0);
    }

    Model::UserDetail& Player() { return *manager->AccInfo()->UserInfo(); }
    Model::Ptr<Model::UserCard> Card(int32_t cardId) {
        for (const auto& c : *manager->AccInfo()->UserCards())
            if (c->cardId() == cardId) return c;
        return nullptr;
    }
    int32_t Own(int32_t itemId) {
        for (const auto& i : *manager->AccInfo()->UserItems())
            if (i->itemId() == itemId) return i->itemCount();
        return 0;
    }

    static int64_t Number(const Model::JsonData& j, const char* key) {
        const Model::JsonData* v = j.Find(key);
        if (!v) return 0;
        return v->IsLong() ? v->GetLong() : v->IsInt() ? v->GetInt() : 0;
    }
    static bool Has(const Model::JsonData& j, const char* key) { return j.Find(key) != nullptr; }
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
