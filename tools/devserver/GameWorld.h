#pragma once
// What the loopback account centre and game server know: accounts, players with their account
// state, level progress, arena records and battle sessions, and the answers of the main-road
// operations. Replies are the model's reply records written in the compact list form. All calls
// are serialised by one lock.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/account/AccData.h"
#include "model/account/GameUser.h"
#include "model/account/RespBase.h"
#include "model/data/GameDictionary.h"
#include "model/data/ReqBase.h"
#include "model/session/PvpSession.h"

namespace Zentro::Glimmark::DevServer {

enum class Side { Center, Game };

// A request as the server read it.
struct WireRequest {
    Model::Ptr<Model::DeviceModel> device;  // null when the body held no envelope
    std::optional<std::string> payload;     // the decoded data text
    std::string className;
    bool tokenValid = false;
};

class GameWorld {
public:
    using Clock = std::function<int64_t()>;
    // `design` is the design-data update that "GameData/get_update_data" hands out.
    GameWorld(Model::Ptr<Model::GameDictionary> design, Clock clock);

    // The centre's own base (".../api/") and the game server's address without "/api/".
    void SetAddresses(std::string centerBase, std::string gameUrl);
    // A player who logs in by name and the password's digest.
    void AddNamedAccount(const std::string& userName, const std::string& pwdDigest);
    // The design version that the version check answers with, and whether it orders a reload.
    void SetDesignVersion(int32_t version, bool reload);
    // The address that "GameData/system_url" hands out; null restores the centre's own.
    void SetSystemUrl(std::optional<std::string> url);
    // The red dots that "Account/get_user_point" answers for that player; false without the player.
    bool SetPoints(int32_t userId, std::vector<int32_t> functionIds);
    // The check code that "Account/send_check_code" last sent to `phone`; empty when none.
    std::string CheckCodeOf(const std::string& phone);

    // The reply text; null when `op` belongs to the other server.
    std::optional<std::string> Handle(Side side, const std::string& op, const WireRequest& request);
    // The generic answer of an operation the servers do not play: state 1 and nothing else.
    std::string Generic() const;
    // Failures as the fault table injects them.
    std::string Failure(int32_t state, std::optional<int32_t> msgType, const std::string& errPath) const;
    std::string SuccessWithoutRecord() const;

    // Which server plays `op`; null for operations outside the main road.
    static std::optional<Side> SideOf(const std::string& op);

private:
    struct Player {
        int32_t userId = 0;
        int32_t accountId = 0;
        Model::Ptr<Model::AccData> acc;
        std::map<int32_t, int32_t> stars;  // sub-level -> best star
        std::string battleRecord;          // the last arena destroy record posted
        int32_t pvpWins = 0;
        int32_t energyBought = 0;
        std::string pushToken;
        std::vector<int32_t> points;  // function ids with news
    };
    struct LevelBattle {
        int32_t userId = 0;
        int32_t levelId = 0;
        int32_t subLevelId = 0;
    };

    std::string Write(const Model::Ptr<Model::RespBase>& reply) const;
    std::string DataFailure(int32_t state, const std::string& desc) const;
    std::string DesignFailure(int32_t errorPathId) const;
    Player* PlayerOf(const WireRequest& request);
    Player& NewPlayer(int32_t accountId);

    std::string SystemUrl();
    std::string Login(const WireRequest& request);
    std::string LoginUserServer(const WireRequest& request);
    std::string DataVersion();
    std::string UpdateData();
    std::string RegisterPushToken(const WireRequest& request);
    std::string CheckReportError(const WireRequest& request);
    std::string ReportError(const WireRequest& request);
    std::string RegisterUserName(const WireRequest& request);
    std::string GenAccountName();
    std::string CreateUserData(const WireRequest& request);
    std::string SendCheckCode(const WireRequest& request);
    std::string BindUserPhone(const WireRequest& request);
    std::string ResetUserPwd(const WireRequest& request);
    std::string ResetNickName(const WireRequest& request);
    std::string CommonList(const WireRequest& request);
    std::string SystemUpdate();
    std::string SystemInfo();
    std::string DownloadBattleRecord(const WireRequest& request);
    std::string UploadBattleRecord(const WireRequest& request);
    std::string SaveAccountConfig(Player& p, const WireRequest& request);
    std::string AccountData(Player& p);
    std::string TownTasks(Player& p);
    std::string UserDetail(Player& p);
    std::string UserPoints(Player& p);
    std::string SystemTime();
    std::string BattleLevels(Player& p);
    std::string BeginLevelBattle(Player& p, const WireRequest& request);
    std::string EndLevelBattle(Player& p, const WireRequest& request);
    std::string PvpInfo(Player& p);
    std::string BeginPvpBattle(Player& p, const WireRequest& request);
    std::string EndPvpBattle(Player& p, const WireRequest& request);
    std::string BuyEnergy(Player& p);
    std::string BuyShopItem(Player& p, const WireRequest& request);

    Model::Ptr<Model::GameDictionary> design_;
    Clock clock_;
    std::string centerBase_;
    std::string gameUrl_;
    std::mutex mutex_;
    std::map<int32_t, Model::Ptr<Model::GameUser>> accounts_;
    std::map<std::string, std::string> passwords_;  // user name -> digest
    std::map<int32_t, Player> players_;             // by user id
    std::map<std::string, LevelBattle> levelBattles_;
    std::map<std::string, Model::Ptr<Model::PvpSession>> pvpBattles_;
    std::set<std::string> reports_;
    std::map<std::string, std::string> checkCodes_;  // phone -> code last sent
    std::map<int32_t, std::string> battleRecords_;   // tid -> the record's text
    int32_t nextRecord_ = 1;
    int32_t nextCode_ = 4711;
    int32_t designVersion_ = 1;
    bool designReload_ = false;
    std::optional<std::string> systemUrl_;
    int32_t nextAccount_ = 1;
    int32_t nextSession_ = 1;
};

}  // namespace Zentro::Glimmark::DevServer
