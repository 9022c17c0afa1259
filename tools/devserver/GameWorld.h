#pragma once
// The loopback account centre and game server behind their HTTP front: the world's state, the
// operations each controller plays on it (OpTable), and the control calls of the tests. All calls
// are serialised by one lock.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/devserver/OpTable.h"
#include "tools/devserver/World.h"

namespace Zentro::Glimmark::DevServer {

class GameWorld {
public:
    using Clock = World::Clock;
    // `design` is the design-data update that "GameData/get_update_data" hands out.
    GameWorld(Model::Ptr<Model::GameDictionary> design, Clock clock);

    // The centre's own base (".../api/") and the game server's address without "/api/".
    void SetAddresses(std::string centerBase, std::string gameUrl);
    // A player who logs in by name and the password's digest.
    void AddNamedAccount(const std::string& userName, const std::string& pwdDigest);
    // The design version that the version check answers with, every row changed at it, and whether
    // it orders a reload.
    void SetDesignVersion(int32_t version, bool reload);
    // A change of design rows in its JSON form (DesignHistory::Apply; std::invalid_argument).
    void ChangeDesign(std::string_view json);
    // The design fixture again, at version 1 without a reload order.
    void ResetDesign();
    // Every player back to a new player's state (the day's counters and battles in progress
    // included), keeping the accounts, the players' ids and names, so that a client logs in as before.
    void ResetPlayers();
    // The address that "GameData/system_url" hands out; null restores the centre's own.
    void SetSystemUrl(std::optional<std::string> url);
    // The red dots that "Account/get_user_point" answers for that player; false without the player.
    bool SetPoints(int32_t userId, std::vector<int32_t> functionIds);
    // What later login replies carry (LoginSetting.h); an empty setting gives the server's own answers.
    void SetLogin(LoginSetting setting);
    // The check code that "Account/send_check_code" last sent to `phone`; empty when none.
    std::string CheckCodeOf(const std::string& phone);

    // The reply text; null when `op` belongs to the other server.
    std::optional<std::string> Handle(Side side, const std::string& op, const WireRequest& request);
    // Failures as the fault table injects them.
    std::string Failure(int32_t state, std::optional<int32_t> msgType, const std::string& errPath) const;
    std::string SuccessWithoutRecord() const;

private:
    World world_;
    std::mutex mutex_;
};

}  // namespace Zentro::Glimmark::DevServer
