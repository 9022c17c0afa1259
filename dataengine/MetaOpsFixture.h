#pragma once
// The fixture of the shop, payment, task and social operations: a guest logged in with the
// server's account loaded, the design fixture in the data manager, and one call that runs an
// operation to its completion or failure within the pump's bounds.
#include <functional>
#include <memory>
#include <string>

#include "dataengine/HttpAccountData.h"
#include "dataengine/ManagerRoadFixture.h"
#include "model/data/DesignTableTesting.h"

namespace Zentro::Glimmark::DataEngine::Testing {

class MetaOpsTest : public ManagerRoadTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void LoadDesign(const Model::GameCollection& design);

    // What an operation ended with: its completion's reply or its failure's.
    struct Outcome {
        Model::Ptr<Model::RespBase> done;
        Model::Ptr<Model::RespBase> failed;
        bool ok() const { return done && done->isSuccess() && !failed; }
        int32_t state() const { return done ? done->state() : failed ? failed->state() : 0; }
    };
    using Delegate = HttpCompletedEventHandler<Model::RespBase>;
    // `send(completed, failed)` starts the operation. The delegates take any reply, so each call
    // compiles only its own `send`.
    template <class Send>
    Outcome Run(Send send) {
        return RunDelegates([&send](Delegate completed, Delegate failed) { send(completed, failed); });
    }
    Outcome RunDelegates(const std::function<void(Delegate, Delegate)>& send);
    // The message of the last box the road showed; empty when none.
    std::string LastBox() const;

    // A whole number of a decoded payload; 0 when absent.
    static int64_t Number(const Model::JsonData& j, const char* key);

    Model::UserDetail& User();
    int32_t Held(int32_t itemId);
    int32_t Bought(Model::ActionType at, int32_t sourceId = 0);
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
