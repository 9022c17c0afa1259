#pragma once
// The game modes' fixture: the road with a real data manager holding the shared design fixture, a
// guest logged in whose account the client has loaded, and one call that waits for an operation's
// completion or failure.
#include <functional>
#include <memory>
#include <string>

#include "dataengine/HttpAccountData.h"
#include "dataengine/ManagerRoadFixture.h"
#include "model/data/DesignTableTesting.h"

namespace Zentro::Glimmark::DataEngine::Testing {

// What one operation ended with: its reply on completion, or the failure reply.
template <class R>
struct Outcome {
    Model::Ptr<R> done;
    Model::Ptr<Model::RespBase> failed;
    bool Ended() const { return done || failed; }
};

class ModesRoadTest : public ManagerRoadTest {
protected:
    void SetUp() override;

    void Design(const Model::Ptr<Model::GameCollection>& collection);
    Model::UserDetail& Player();
    int32_t BagCount(int32_t itemId) const;

    // A member of a decoded payload: its text, or its number (0 when missing, as the writer leaves
    // zeros out).
    static std::string Text(const Model::JsonData& j, const char* key);
    static int64_t Number(const Model::JsonData& j, const char* key);
    // The message of the last box shown; empty when none.
    std::string LastBox() const;

    // Sends with delegates that note the outcome and waits, bounded, until one of them ran.
    template <class R>
    Outcome<R> Run(
        const std::function<void(HttpCompletedEventHandler<R>, HttpCompletedEventHandler<Model::RespBase>)>& send) {
        auto out = std::make_shared<Outcome<R>>();
        send([out](const Model::Ptr<R>& r) { out->done = r; },
             [out](const Model::Ptr<Model::RespBase>& r) { out->failed = r; });
        PumpUntil([&] { return out->Ended(); });
        return *out;
    }

    int32_t userId = 0;
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
