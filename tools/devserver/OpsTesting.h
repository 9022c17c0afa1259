#pragma once
// A fixture that plays the game server's operations directly on a world of the test's own, with the
// shared design fixture and a clock the test sets.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "model/account/RespBase.h"
#include "model/account/UserDetail.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/OpTable.h"

namespace Zentro::Glimmark::DevServer::Testing {

class OpsTest : public ::testing::Test {
protected:
    static Model::Ptr<Model::GameDictionary> Design() {
        std::ifstream in(GLIM_TESTDATA "/design/GameDictionary.json", std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return Model::LitConverter::ToSimplifyObject<Model::Ptr<Model::GameDictionary>>(text, true);
    }

    // The reply text of a game-server operation for the player, with that payload.
    std::string Run(const std::string& op, const std::string& payload = {}) {
        WireRequest r;
        r.device = std::make_shared<Model::DeviceModel>();
        r.device->userId(player.userId);
        if (!payload.empty()) r.payload = payload;
        return OpTable::All().Find(op)->game(world, player, r);
    }
    // The reply's state: 1 for a success, else the refusal's error path.
    static int32_t StateOf(const std::string& reply) {
        return Model::LitConverter::ToSimplifyObject<Model::Ptr<Model::RespBase>>(reply, true)->state();
    }
    Model::UserDetail& User() { return *player.acc->UserInfo(); }

    int64_t now = 1700000000000;
    World world{Design(), [this] { return now; }};
    Player& player = world.NewPlayer(1);
};

}  // namespace Zentro::Glimmark::DevServer::Testing
