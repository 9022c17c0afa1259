#pragma once
// The fixture of the shop, payment, task and social operations: a guest logged in with the
// server's account loaded, the design fixture in the data manager, and one call that runs an
// operation to its completion or failure within the pump's bounds.
#include <memory>

#include "dataengine/HttpAccountData.h"
#include "dataengine/ManagerRoadFixture.h"
#include "model/data/DesignTableTesting.h"

namespace Zentro::Glimmark::DataEngine::Testing {

class MetaOpsTest : public ManagerRoadTest {
protected:
    void SetUp() override {
        // The data-access lookups read the process-wide manager, the road the registered one: the
        // process-wide one is made first, so the test's manager registers over it.
        DataManage::SharedInstance();
        ManagerRoadTest::SetUp();
        LoadDesign(*Model::Testing::FixtureCollection());
        ASSERT_GT(GuestLogIn(), 0);
        Model::Ptr<HttpAccountData::AccReply> acc;
        HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
        ASSERT_TRUE(acc->isSuccess());
        views.ClearRecords();
    }

    void TearDown() override {
        DataManage::SharedInstance().GameInfo()->RegenGameData(Model::GameCollection());
        ManagerRoadTest::TearDown();
    }
    void LoadDesign(const Model::GameCollection& design) {
        manager->GameInfo()->RegenGameData(design);
        DataManage::SharedInstance().GameInfo()->RegenGameData(design);
    }

    // What an operation ended with: its completion's reply or its failure's.
    struct Outcome {
        Model::Ptr<Model::RespBase> done;
        Model::Ptr<Model::RespBase> failed;
        bool ok() const { return done && done->isSuccess() && !failed; }
        int32_t state() const { return done ? done->state() : failed ? failed->state() : 0; }
    };
    // `send(completed, failed)` starts the operation.
    template <class Send>
    Outcome Run(Send send) {
        Outcome o;
        send([&o](const auto& r) { o.done = r; }, [&o](const auto& r) { o.failed = r; });
        EXPECT_TRUE(PumpUntil([&] { return o.done || o.failed; })) << "no reply within the bound";
        return o;
    }
    // The message of the last box the road showed; empty when none.
    std::string LastBox() const {
        auto boxes = views.Boxes();
        return boxes.empty() ? std::string() : boxes.back()->msg;
    }

    // A whole number of a decoded payload; 0 when absent.
    static int64_t Number(const Model::JsonData& j, const char* key) {
        const Model::JsonData* v = j.Find(key);
        if (!v) return 0;
        return v->IsLong() ? v->GetLong() : v->IsInt() ? v->GetInt() : 0;
    }

    Model::UserDetail& User() { return *manager->AccInfo()->UserInfo(); }
    int32_t Held(int32_t itemId) {
        int32_t n = 0;
        for (const auto& i : *manager->AccInfo()->UserItems())
            if (i->itemId() == itemId) n += i->itemCount();
        return n;
    }
    int32_t Bought(Model::ActionType at, int32_t sourceId = 0) {
        for (const auto& b : *manager->AccInfo()->BuyInfos())
            if (b->actionId() == static_cast<int32_t>(at) && b->sourceId() == sourceId) return b->sourceValue();
        return 0;
    }
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
