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
    void SetUp() override;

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
    void Gm(const std::string& cmd);

    Model::UserDetail& Player();
    Model::Ptr<Model::UserCard> Card(int32_t cardId);
    int32_t Own(int32_t itemId);

    static int64_t Number(const Model::JsonData& j, const char* key);
    static bool Has(const Model::JsonData& j, const char* key);
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
