#pragma once
// What the loopback account centre and game server know: accounts, players with their account
// state, level progress, arena records and battle sessions, and the ways every operation writes its
// reply. Operations run one at a time under the game world's lock, so nothing here locks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/account/AccData.h"
#include "model/account/GameUser.h"
#include "model/account/RespBase.h"
#include "model/account/ServerInfo.h"
#include "model/account/UserTown.h"
#include "model/data/Enumerations.h"
#include "model/data/GameDictionary.h"
#include "model/session/PvpSession.h"
#include "model/session/TreasureObject.h"
#include "tools/devserver/DesignHistory.h"
#include "tools/devserver/LoginSetting.h"
#include "tools/devserver/WireRequest.h"

namespace Zentro::Glimmark::DevServer {

struct MetaState;  // tools/devserver/MetaState.h
struct ModeState;  // tools/devserver/ModeState.h

struct Player {
    int32_t userId = 0;
    int32_t accountId = 0;
    Model::Ptr<Model::AccData> acc;
    std::map<int32_t, int32_t> stars;  // sub-level -> best star
    std::string battleRecord;          // the last arena destroy record posted
    int32_t pvpWins = 0;
    std::string pushToken;
    std::vector<int32_t> points;       // function ids with news
    std::shared_ptr<MetaState> meta;   // shops, payment, tasks, check-in, mail, friends: made on first use
    std::shared_ptr<ModeState> modes;  // weekday levels, chests, arena, expedition: made on first use
    // Town tasks started and not yet collected or cancelled; tids from nextTown.
    std::vector<Model::Ptr<Model::UserTown>> towns;
    int32_t nextTown = 1;
    // The chests' state by design id, made at the first list or purchase.
    std::map<int32_t, Model::Ptr<Model::TreasureObject>> chests;
    std::map<int32_t, int32_t> freeOpenings;  // chest -> free openings so far
    std::set<std::string> redeemed;           // gift codes taken
};

struct LevelBattle {
    int32_t userId = 0;
    int32_t levelId = 0;
    int32_t subLevelId = 0;
};

struct World {
    using Clock = std::function<int64_t()>;
    static constexpr int32_t kServerId = 1;

    World(Model::Ptr<Model::GameDictionary> design, Clock clock);

    // Replies are the model's reply records written in the compact list form, stamped with the clock.
    std::string Write(const Model::Ptr<Model::RespBase>& reply) const;
    // State 1 and nothing else.
    std::string Generic() const;
    // A refusal with an error path of the server's own making.
    std::string DataFailure(int32_t state, const std::string& desc) const;
    // A refusal with the design table's error path of that code.
    std::string DesignFailure(Model::ErrorPathType path) const;
    // The same on a reply that carries more (the values the client is to apply with the refusal).
    std::string DesignFailure(Model::ErrorPathType path, const Model::Ptr<Model::RespBase>& reply) const;

    Player* PlayerOf(const WireRequest& request);
    Player& NewPlayer(int32_t accountId);
    // A new account under the next tid, with its account-centre id "gc<tid>" unless `gcid` is given.
    Model::Ptr<Model::GameUser> NewAccount(const std::string& gcid = {});
    // The game servers the centre lists: the login setting's (game address filled in), else the one.
    Model::Ptr<Model::List<Model::Ptr<Model::ServerInfo>>> Servers() const;

    Model::Ptr<Model::GameDictionary> design;
    Clock clock;
    std::string centerBase;  // ".../api/"
    std::string gameUrl;     // without "/api/"
    std::map<int32_t, Model::Ptr<Model::GameUser>> accounts;
    std::map<std::string, std::string> passwords;  // user name -> digest
    std::map<int32_t, Player> players;             // by user id
    std::map<std::string, LevelBattle> levelBattles;
    std::map<std::string, Model::Ptr<Model::PvpSession>> pvpBattles;
    std::set<std::string> reports;
    std::map<std::string, std::string> checkCodes;  // phone -> code last sent
    std::map<int32_t, std::string> battleRecords;   // tid -> the record's text
    int32_t nextRecord = 1;
    int32_t nextCode = 4711;
    DesignHistory designs{design};  // the versions of `design`
    bool designReload = false;
    std::optional<std::string> systemUrl;
    LoginSetting login;
    int32_t nextAccount = 1;
    int32_t nextSession = 1;
};

}  // namespace Zentro::Glimmark::DevServer
