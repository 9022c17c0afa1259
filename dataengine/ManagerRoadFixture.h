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
    ManagerRoadTest();
    ~ManagerRoadTest() override;

    void SetUp() override;
    void TearDown() override;

    // The last payload of `op` that the servers decoded, as JSON; an empty object when none.
    static Model::JsonData LastPayload(const std::string& op);
    static void Control(const std::string& what, const std::string& body);

    // The design's pictures, stored so that a sync fetches none: their addresses lead nowhere.
    void StorePictures();

    // A guest login and the entry to server 1 through HttpGameCenter; the manager then holds the
    // player's id and a player record.
    int32_t GuestLogIn();

    std::shared_ptr<MemoryPersistence> store;
    std::unique_ptr<DataManage> manager;
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
