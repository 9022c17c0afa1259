#include "tools/devserver/GameWorld.h"

#include <algorithm>
#include <exception>

#include "model/account/AccountConfig.h"
#include "model/account/AppVersion.h"
#include "model/account/ComItem.h"
#include "model/account/LoginInfo.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/RespGameCollection.h"
#include "model/account/RespUserData.h"
#include "model/account/ServerInfo.h"
#include "model/account/SystemInfo.h"
#include "model/account/SystemUrl.h"
#include "model/account/UserData.h"
#include "model/account/UserTown.h"
#include "model/core/LitConverter.h"
#include "model/data/ErrorReport.h"
#include "model/data/GameVersion.h"
#include "model/data/ReqShopItem.h"
#include "model/game/LevelRecords.h"
#include "model/game/SystemRecords.h"
#include "model/session/BattleInfo.h"
#include "model/session/BattleLevel.h"
#include "model/session/BattleRecord.h"
#include "model/session/BattleResult.h"
#include "model/session/LevelSession.h"
#include "model/session/PvpBattleInfo.h"
#include "model/session/PvpBattleResult.h"
#include "model/session/PvpResult.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kServerId = 1;
constexpr int32_t kArenaBattles = 5;
constexpr int32_t kLevelBattles = 5;
constexpr int32_t kRivalId = 999;
constexpr int32_t kEnergyAction = 1;  // the design's BuyConfigs row of energy purchases

struct BadRequest : std::exception {
    explicit BadRequest(std::string m) : message(std::move(m)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

template <class T>
Ptr<T> PayloadOf(const WireRequest& r) {
    if (!r.payload) throw BadRequest("The request carries no payload");
    auto p = LitConverter::ToObject<Ptr<T>>(*r.payload);
    if (!p) throw BadRequest("The payload is empty");
    return p;
}

template <class T>
auto ObjectReply(const T& obj) {
    auto r = std::make_shared<RespCommonObject<T>>();
    r->obj(obj);
    return r;
}

template <class T>
auto ListReply(Ptr<List<T>> list) {
    auto r = std::make_shared<RespCommonList<T>>();
    r->list(std::move(list));
    return r;
}

// The design row with this tid (the last one, should a table hold it twice); null when none has it.
template <class Row>
Ptr<Row> RowByTid(const Ptr<List<Ptr<Row>>>& rows, int32_t tid) {
    Ptr<Row> found;
    if (rows)
        for (const auto& r : *rows)
            if (r->tid() == tid) found = r;
    return found;
}

Ptr<UserDetail> Delta(int32_t userId) {
    auto d = std::make_shared<UserDetail>();
    d->tid(userId);
    d->modType(1);  // the values are added
    return d;
}

std::string CardIds(const AccData& acc) {
    std::string ids;
    for (const auto& c : *acc.UserCards()) ids += (ids.empty() ? "" : ",") + std::to_string(c->cardId());
    return ids;
}

// Adds `count` of an item to the player's bag (a new bag row when none holds it) and answers the
// delta row that says so.
Ptr<UserItem> GiveItem(AccData& acc, int32_t userId, int32_t itemId, int32_t count) {
    Ptr<UserItem> held;
    for (const auto& i : *acc.UserItems())
        if (i->itemId() == itemId) held = i;
    if (!held) {
        held = std::make_shared<UserItem>();
        held->tid(acc.UserItems()->Count() + 1);
        held->userId(userId);
        held->itemId(itemId);
        acc.UserItems()->Add(held);
    }
    held->itemCount(held->itemCount() + count);
    auto delta = std::make_shared<UserItem>();
    delta->tid(held->tid());
    delta->modType(1);
    delta->itemId(itemId);
    delta->itemCount(count);
    return delta;
}

std::string CardsText(const AccData& acc) {
    std::string text;
    for (const auto& c : *acc.UserCards()) {
        text += (text.empty() ? "" : ",") + std::to_string(c->cardId()) + "_" + std::to_string(c->cardLv()) + "_" +
                std::to_string(c->star()) + "_" + std::to_string(c->qualityId());
    }
    return text;
}

}  // namespace

GameWorld::GameWorld(Ptr<GameDictionary> design, Clock clock) : design_(std::move(design)), clock_(std::move(clock)) {}

void GameWorld::SetAddresses(std::string centerBase, std::string gameUrl) {
    std::lock_guard lock(mutex_);
    centerBase_ = std::move(centerBase);
    gameUrl_ = std::move(gameUrl);
}

void GameWorld::AddNamedAccount(const std::string& userName, const std::string& pwdDigest) {
    std::lock_guard lock(mutex_);
    auto u = std::make_shared<GameUser>();
    u->tid(nextAccount_++);
    u->userName(userName);
    accounts_[u->tid()] = u;
    passwords_[userName] = pwdDigest;
}

std::optional<Side> GameWorld::SideOf(const std::string& op) {
    static const std::map<std::string, Side> sides = {
        {"GameData/system_url", Side::Center},
        {"Account/login", Side::Center},
        {"Account/login_user_server", Side::Center},
        {"GameData/get_data_version", Side::Center},
        {"GameData/get_update_data", Side::Center},
        {"Account/register_push_token", Side::Center},
        {"GameData/check_report_error", Side::Center},
        {"GameData/report_error", Side::Center},
        {"Account/register_user_name", Side::Center},
        {"Account/gen_account_name", Side::Center},
        {"Account/create_user_data", Side::Center},
        {"Account/send_check_code", Side::Center},
        {"Account/bind_user_phone", Side::Center},
        {"Account/reset_user_pwd", Side::Center},
        {"Account/reset_nick_name", Side::Center},
        {"common/get_common_list", Side::Center},
        {"system/system_update", Side::Center},
        {"system/system_info", Side::Center},
        {"GameData/download_battle_record", Side::Center},
        {"GameData/upload_battle_record", Side::Center},
        {"Account/save_account_config", Side::Game},
        {"Account/get_acc_data", Side::Game},
        {"Town/get_town_task_list", Side::Game},
        {"Account/get_user_detail", Side::Game},
        {"Account/get_user_point", Side::Game},
        {"system/system_time", Side::Game},
        {"BattleLevel/get_battle_level", Side::Game},
        {"BattleLevel/begin_level_battle", Side::Game},
        {"BattleLevel/end_level_battle", Side::Game},
        {"Pvp/get_pvp_info", Side::Game},
        {"Pvp/begin_pvp_battle", Side::Game},
        {"Pvp/end_pvp_battle", Side::Game},
        {"Point/buy_user_engery", Side::Game},
        {"Shop/buy_shop_item", Side::Game},
    };
    auto it = sides.find(op);
    return it == sides.end() ? std::nullopt : std::optional(it->second);
}

std::string GameWorld::Write(const Ptr<RespBase>& reply) const {
    reply->time(clock_());
    return LitConverter::ToSimplifyJson(reply, true, true);
}

std::string GameWorld::Generic() const { return Write(std::make_shared<RespBase>()); }

std::string GameWorld::SuccessWithoutRecord() const { return Generic(); }

std::string GameWorld::Failure(int32_t state, std::optional<int32_t> msgType, const std::string& errPath) const {
    auto r = std::make_shared<RespBase>();
    r->state(state);
    if (msgType) {
        auto path = std::make_shared<ErrorPath>();
        path->tid(state);
        path->msgType(*msgType);
        path->errDesc("Injected failure");
        path->errPath(errPath);
        r->errorPath(path);
    }
    return Write(r);
}

std::string GameWorld::DataFailure(int32_t state, const std::string& desc) const {
    auto r = std::make_shared<RespBase>();
    r->state(state);
    auto path = std::make_shared<ErrorPath>();
    path->tid(state);
    path->errDesc(desc);
    r->errorPath(path);
    return Write(r);
}

std::string GameWorld::DesignFailure(int32_t errorPathId) const {
    auto r = std::make_shared<RespBase>();
    r->state(errorPathId);
    if (design_->ErrorPaths()) {
        for (const auto& row : *design_->ErrorPaths()) {
            if (row->tid() != errorPathId) continue;
            auto path = std::make_shared<ErrorPath>();
            path->tid(row->tid());
            path->msgType(row->msgType());
            path->errDesc(row->errDesc());
            path->errPath(row->errPath());
            r->errorPath(path);
        }
    }
    return Write(r);
}

std::optional<std::string> GameWorld::Handle(Side side, const std::string& op, const WireRequest& request) {
    std::optional<Side> owner = SideOf(op);
    if (!owner) return Generic();
    if (*owner != side) return std::nullopt;
    std::lock_guard lock(mutex_);
    try {
        if (!request.device) return DataFailure(RespBase::ParamError, "The request holds no device block");
        if (side == Side::Center) {
            if (op == "GameData/system_url") return SystemUrl();
            if (op == "Account/login") return Login(request);
            if (op == "Account/login_user_server") return LoginUserServer(request);
            if (op == "GameData/get_data_version") return DataVersion();
            if (op == "GameData/get_update_data") return UpdateData();
            if (op == "Account/register_push_token") return RegisterPushToken(request);
            if (op == "GameData/check_report_error") return CheckReportError(request);
            if (op == "Account/register_user_name") return RegisterUserName(request);
            if (op == "Account/gen_account_name") return GenAccountName();
            if (op == "Account/create_user_data") return CreateUserData(request);
            if (op == "Account/send_check_code") return SendCheckCode(request);
            if (op == "Account/bind_user_phone") return BindUserPhone(request);
            if (op == "Account/reset_user_pwd") return ResetUserPwd(request);
            if (op == "Account/reset_nick_name") return ResetNickName(request);
            if (op == "common/get_common_list") return CommonList(request);
            if (op == "system/system_update") return SystemUpdate();
            if (op == "system/system_info") return SystemInfo();
            if (op == "GameData/download_battle_record") return DownloadBattleRecord(request);
            if (op == "GameData/upload_battle_record") return UploadBattleRecord(request);
            return ReportError(request);
        }
        Player* p = PlayerOf(request);
        if (!p) return DataFailure(400, "Please log in again");
        if (op == "Account/get_acc_data") return AccountData(*p);
        if (op == "Town/get_town_task_list") return TownTasks(*p);
        if (op == "Account/get_user_detail") return UserDetail(*p);
        if (op == "Account/get_user_point") return UserPoints(*p);
        if (op == "Account/save_account_config") return SaveAccountConfig(*p, request);
        if (op == "system/system_time") return SystemTime();
        if (op == "BattleLevel/get_battle_level") return BattleLevels(*p);
        if (op == "BattleLevel/begin_level_battle") return BeginLevelBattle(*p, request);
        if (op == "BattleLevel/end_level_battle") return EndLevelBattle(*p, request);
        if (op == "Pvp/get_pvp_info") return PvpInfo(*p);
        if (op == "Pvp/begin_pvp_battle") return BeginPvpBattle(*p, request);
        if (op == "Pvp/end_pvp_battle") return EndPvpBattle(*p, request);
        if (op == "Shop/buy_shop_item") return BuyShopItem(*p, request);
        return BuyEnergy(*p);
    } catch (const BadRequest& e) {
        return DataFailure(RespBase::ParamError, e.message);
    } catch (const std::exception&) {
        return DataFailure(RespBase::ParamError, "The payload cannot be read");
    }
}

GameWorld::Player* GameWorld::PlayerOf(const WireRequest& request) {
    auto it = players_.find(request.device->userId());
    return it == players_.end() ? nullptr : &it->second;
}

GameWorld::Player& GameWorld::NewPlayer(int32_t accountId) {
    Player& p = players_[1000 + accountId];
    p.userId = 1000 + accountId;
    p.accountId = accountId;
    p.acc = std::make_shared<AccData>();
    auto u = std::make_shared<Model::UserDetail>();
    u->tid(p.userId);
    u->accountId(accountId);
    u->serverId(kServerId);
    u->nickName("Player" + std::to_string(p.userId));
    u->userLevel(1);
    u->coin(1000);
    u->crystal(100);
    u->energy(60);
    u->maxEnergy(60);
    u->skillPt(10);
    u->maxSkillPt(10);
    u->bread(10);
    u->maxBread(10);
    p.acc->UserInfo(u);
    auto items = std::make_shared<ObservableCollection<Ptr<UserItem>>>();
    auto item = std::make_shared<UserItem>();
    item->tid(1);
    item->userId(p.userId);
    item->itemId(12001);
    item->itemCount(3);
    items->Add(item);
    p.acc->UserItems(items);
    auto cards = std::make_shared<ObservableCollection<Ptr<UserCard>>>();
    auto card = std::make_shared<UserCard>();
    card->tid(1);
    card->userId(p.userId);
    card->qualityId(1);
    card->star(1);
    card->cardId(1);
    card->cardLv(1);
    cards->Add(card);
    p.acc->UserCards(cards);
    // Mails and activities come with requests of their own, not with the account.
    p.acc->UserMails(nullptr);
    p.acc->GameActivitys(nullptr);
    p.acc->BuyInfos(std::make_shared<ObservableCollection<Ptr<BuyInfo>>>());
    p.acc->UserHeaders(std::make_shared<ObservableCollection<Ptr<UserHeader>>>());
    p.acc->AccountConfigs(std::make_shared<ObservableCollection<Ptr<AccountConfig>>>());
    p.acc->finishStorys(std::make_shared<ObservableCollection<int32_t>>());
    return p;
}

// ---------------------------------------------------------------- account centre

void GameWorld::SetDesignVersion(int32_t version, bool reload) {
    std::lock_guard lock(mutex_);
    designVersion_ = version;
    designReload_ = reload;
}

void GameWorld::SetSystemUrl(std::optional<std::string> url) {
    std::lock_guard lock(mutex_);
    systemUrl_ = std::move(url);
}

bool GameWorld::SetPoints(int32_t userId, std::vector<int32_t> functionIds) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(userId);
    if (it == players_.end()) return false;
    it->second.points = std::move(functionIds);
    return true;
}

std::string GameWorld::CheckCodeOf(const std::string& phone) {
    std::lock_guard lock(mutex_);
    auto it = checkCodes_.find(phone);
    return it == checkCodes_.end() ? std::string() : it->second;
}

std::string GameWorld::SystemUrl() {
    auto url = std::make_shared<Model::SystemUrl>();
    url->url(systemUrl_.value_or(centerBase_));
    return Write(ObjectReply(url));
}

std::string GameWorld::Login(const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    Ptr<GameUser> account;
    auto find = [&](auto&& match) {
        for (auto& [id, a] : accounts_)
            if (match(*a)) return a;
        return Ptr<GameUser>();
    };
    if (!asked->userName().empty()) {
        auto pwd = passwords_.find(asked->userName());
        if (pwd == passwords_.end() || pwd->second != asked->pwd())
            return DataFailure(RespBase::UserPwdError, "Wrong user name or password");
        account = find([&](const GameUser& a) { return a.userName() == asked->userName(); });
    } else if (!asked->gcid().empty()) {
        account = find([&](const GameUser& a) { return a.gcid() == asked->gcid(); });
    } else if (!asked->uuid().empty()) {
        account = find([&](const GameUser& a) { return a.uuid() == asked->uuid() && a.accType() == asked->accType(); });
    } else {
        int64_t did = request.device->did();
        if (did != 0) account = find([&](const GameUser& a) { return a.did() == did && a.userName().empty(); });
    }
    if (!account) {
        account = std::make_shared<GameUser>();
        account->tid(nextAccount_++);
        // Only what identifies the account is kept; an empty text would go on the wire as "".
        if (!asked->gcid().empty()) account->gcid(asked->gcid());
        if (!asked->uuid().empty()) account->uuid(asked->uuid());
        account->accType(asked->accType());
        if (asked->gcid().empty() && asked->uuid().empty()) account->did(request.device->did());
        accounts_[account->tid()] = account;
    }
    auto info = std::make_shared<LoginInfo>();
    info->time(clock_());
    info->gameUser(account);
    auto server = std::make_shared<ServerInfo>();
    server->tid(kServerId);
    server->serverName("Loopback");
    server->serverUrl(gameUrl_);
    info->servers(std::make_shared<List<Ptr<ServerInfo>>>(1, server));
    auto datas = std::make_shared<List<Ptr<UserData>>>();
    for (auto& [id, p] : players_) {
        if (p.accountId != account->tid()) continue;
        auto d = std::make_shared<UserData>();
        d->tid(p.userId);
        d->accountId(p.accountId);
        d->serverId(kServerId);
        d->nickName(p.acc->UserInfo()->nickName());
        d->userLevel(p.acc->UserInfo()->userLevel());
        datas->push_back(d);
    }
    info->userDatas(datas);
    info->recommendServerId(kServerId);
    return Write(ObjectReply(info));
}

std::string GameWorld::LoginUserServer(const WireRequest& request) {
    auto asked = PayloadOf<UserData>(request);
    if (!accounts_.count(asked->accountId())) return DataFailure(RespBase::ParamError, "No such account");
    if (asked->serverId() != kServerId) return DataFailure(RespBase::ParamError, "No such server");
    auto it = players_.find(1000 + asked->accountId());
    Player& p = it != players_.end() ? it->second : NewPlayer(asked->accountId());
    auto reply = std::make_shared<RespUserData>();
    reply->time(clock_());
    auto d = std::make_shared<UserData>();
    d->tid(p.userId);
    d->accountId(p.accountId);
    d->serverId(kServerId);
    d->nickName(p.acc->UserInfo()->nickName());
    reply->userData(d);
    auto server = std::make_shared<ServerInfo>();
    server->tid(kServerId);
    server->serverName("Loopback");
    server->serverUrl(gameUrl_);
    reply->server(server);
    return Write(ObjectReply(reply));
}

std::string GameWorld::DataVersion() {
    auto v = std::make_shared<RespGameVersion>();
    v->versionId(designVersion_);
    v->versionName(std::to_string(designVersion_));
    if (designReload_) v->isReload(1);
    return Write(ObjectReply(v));
}

std::string GameWorld::UpdateData() {
    auto reply = std::make_shared<RespGameCollection>();
    auto v = std::make_shared<GameVersion>();
    v->versionId(designVersion_);
    v->versionName(std::to_string(designVersion_));
    reply->version(v);
    reply->dic(design_);
    return Write(reply);
}

std::string GameWorld::RegisterPushToken(const WireRequest& request) {
    auto asked = PayloadOf<UserData>(request);
    auto it = players_.find(asked->tid());
    if (it == players_.end()) return DataFailure(RespBase::ParamError, "No such player");
    it->second.pushToken = asked->nickName();
    return Generic();
}

std::string GameWorld::CheckReportError(const WireRequest& request) {
    auto asked = PayloadOf<ErrorReport>(request);
    auto r = std::make_shared<RespBase>();
    if (reports_.count(asked->token())) r->desc("1");
    return Write(r);
}

std::string GameWorld::ReportError(const WireRequest& request) {
    auto asked = PayloadOf<ErrorReport>(request);
    reports_.insert(asked->token());
    return Generic();
}

std::string GameWorld::RegisterUserName(const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    if (asked->userName().empty() || asked->pwd().empty())
        return DataFailure(RespBase::ParamError, "A name and a password are needed");
    if (passwords_.count(asked->userName())) return DataFailure(RespBase::ParamError, "The name is taken");
    Ptr<GameUser> account;
    // A guest account of this device, or the one of that gcid, takes the name; else a new account.
    for (auto& [id, a] : accounts_) {
        bool same = !asked->gcid().empty() ? a->gcid() == asked->gcid()
                                           : a->did() == request.device->did() && a->userName().empty();
        if (same) {
            account = a;
            break;
        }
    }
    if (!account) {
        account = std::make_shared<GameUser>();
        account->tid(nextAccount_++);
        if (!asked->gcid().empty()) account->gcid(asked->gcid());
        accounts_[account->tid()] = account;
    }
    account->userName(asked->userName());
    passwords_[asked->userName()] = asked->pwd();
    return Generic();
}

std::string GameWorld::GenAccountName() {
    auto names = std::make_shared<List<std::string>>();
    for (int32_t n = nextAccount_; names->size() < 3; ++n) {
        std::string name = "hero" + std::to_string(n);
        if (!passwords_.count(name)) names->push_back(name);
    }
    return Write(ListReply(names));
}

std::string GameWorld::CreateUserData(const WireRequest& request) {
    auto asked = PayloadOf<UserData>(request);
    if (!accounts_.count(asked->accountId())) return DataFailure(RespBase::ParamError, "No such account");
    if (asked->serverId() != kServerId) return DataFailure(RespBase::ParamError, "No such server");
    if (players_.count(1000 + asked->accountId())) return DataFailure(RespBase::ParamError, "The player exists");
    Player& p = NewPlayer(asked->accountId());
    if (!asked->nickName().empty()) p.acc->UserInfo()->nickName(asked->nickName());
    auto reply = std::make_shared<RespUserData>();
    auto d = std::make_shared<UserData>();
    d->tid(p.userId);
    d->accountId(p.accountId);
    d->serverId(kServerId);
    d->nickName(p.acc->UserInfo()->nickName());
    reply->userData(d);
    return Write(reply);
}

std::string GameWorld::SendCheckCode(const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    if (asked->phone().empty()) return DataFailure(RespBase::ParamError, "No phone number");
    checkCodes_[asked->phone()] = std::to_string(nextCode_++);
    return Generic();
}

std::string GameWorld::BindUserPhone(const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    auto code = checkCodes_.find(asked->phone());
    if (code == checkCodes_.end() || code->second != asked->checkCode())
        return DataFailure(RespBase::ParamError, "Wrong check code");
    for (auto& [id, a] : accounts_) {
        if (a->userName() != asked->userName() || asked->userName().empty()) continue;
        a->phone(asked->phone());
        a->isBind(1);
        checkCodes_.erase(code);
        return Generic();
    }
    return DataFailure(RespBase::ParamError, "No such account");
}

std::string GameWorld::ResetUserPwd(const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    auto code = checkCodes_.find(asked->phone());
    if (code == checkCodes_.end() || code->second != asked->checkCode())
        return DataFailure(RespBase::ParamError, "Wrong check code");
    if (asked->pwd().empty()) return DataFailure(RespBase::ParamError, "No password");
    for (auto& [id, a] : accounts_) {
        if (a->phone() != asked->phone() || a->userName().empty()) continue;
        passwords_[a->userName()] = asked->pwd();
        checkCodes_.erase(code);
        return Generic();
    }
    return DataFailure(RespBase::ParamError, "No account holds this phone");
}

std::string GameWorld::ResetNickName(const WireRequest& request) {
    auto asked = PayloadOf<UserData>(request);
    auto it = players_.find(request.device->userId());
    if (it == players_.end()) return DataFailure(400, "Please log in again");
    if (asked->nickName().empty()) return DataFailure(RespBase::ParamError, "No nickname");
    it->second.acc->UserInfo()->nickName(asked->nickName());
    return Write(ListReply(std::make_shared<List<Ptr<ComItem>>>()));
}

std::string GameWorld::CommonList(const WireRequest& request) {
    if (request.className == "ServerInfo") {
        auto server = std::make_shared<ServerInfo>();
        server->tid(kServerId);
        server->serverName("Loopback");
        server->serverUrl(gameUrl_);
        return Write(ListReply(std::make_shared<List<Ptr<ServerInfo>>>(1, server)));
    }
    if (request.className == "SystemConfig") {
        auto rows = design_->SystemConfigs() ? design_->SystemConfigs() : std::make_shared<List<Ptr<GDSystemConfig>>>();
        return Write(ListReply(rows));
    }
    return DataFailure(RespBase::ParamError, "No such list: " + request.className);
}

std::string GameWorld::SystemUpdate() {
    auto v = std::make_shared<AppVersion>();
    v->osType(2);
    v->versionName("1.0.1");
    return Write(ObjectReply(v));
}

std::string GameWorld::SystemInfo() {
    auto info = std::make_shared<Model::SystemInfo>();
    info->serverVersion("loopback");
    return Write(ObjectReply(info));
}

std::string GameWorld::DownloadBattleRecord(const WireRequest& request) {
    auto asked = PayloadOf<BattleRecord>(request);
    auto it = battleRecords_.find(asked->tid());
    if (it == battleRecords_.end()) return DataFailure(RespBase::ParamError, "No such battle record");
    return Write(ObjectReply(LitConverter::ToObject<Ptr<BattleRecord>>(it->second)));
}

std::string GameWorld::UploadBattleRecord(const WireRequest& request) {
    auto record = PayloadOf<BattleRecord>(request);
    record->tid(nextRecord_++);
    battleRecords_[record->tid()] = LitConverter::ToJson(record, true);
    return Write(ObjectReply(record));
}

// ---------------------------------------------------------------- game server

std::string GameWorld::AccountData(Player& p) { return Write(ObjectReply(p.acc)); }

std::string GameWorld::TownTasks(Player&) { return Write(ListReply(std::make_shared<List<Ptr<UserTown>>>())); }

std::string GameWorld::UserDetail(Player& p) { return Write(ObjectReply(p.acc->UserInfo())); }

std::string GameWorld::UserPoints(Player& p) {
    return Write(ListReply(std::make_shared<List<int32_t>>(p.points.begin(), p.points.end())));
}

std::string GameWorld::SaveAccountConfig(Player& p, const WireRequest& request) {
    auto asked = PayloadOf<AccountConfig>(request);
    if (asked->ckey().empty()) return DataFailure(RespBase::ParamError, "The setting has no key");
    auto& rows = *p.acc->AccountConfigs();
    for (int32_t i = 0; i < rows.Count(); ++i) {
        if (rows[i]->ckey() != asked->ckey()) continue;
        if (asked->cvalue().empty()) {
            rows.RemoveAt(i);
        } else {
            rows[i]->cvalue(asked->cvalue());
        }
        return Generic();
    }
    auto row = std::make_shared<AccountConfig>();
    row->userId(p.userId);
    row->ckey(asked->ckey());
    row->cvalue(asked->cvalue());
    rows.Add(row);
    return Generic();
}

std::string GameWorld::SystemTime() { return Generic(); }

std::string GameWorld::BattleLevels(Player& p) {
    auto levels = std::make_shared<List<Ptr<BattleLevel>>>();
    if (design_->LevelInfos() && design_->SubLevels()) {
        for (const auto& info : *design_->LevelInfos()) {
            auto level = std::make_shared<BattleLevel>();
            level->tid(info->tid());
            auto subs = std::make_shared<List<Ptr<BattleSubLevelBase>>>();
            for (const auto& sub : *design_->SubLevels()) {
                if (sub->levelId() != info->tid()) continue;
                level->levelType(sub->levelType());
                auto s = std::make_shared<BattleSubLevelBase>();
                s->tid(sub->tid());
                auto star = p.stars.find(sub->tid());
                s->star(star == p.stars.end() ? 0 : star->second);
                s->lastCount(kLevelBattles);
                s->isLock(p.acc->UserInfo()->userLevel() < sub->reqLv() ? 1 : 0);
                subs->push_back(s);
            }
            if (level->levelType() != 1) continue;  // special levels have a request of their own
            level->_serverLevels(subs);
            levels->push_back(level);
        }
    }
    return Write(ListReply(levels));
}

std::string GameWorld::BeginLevelBattle(Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleInfo>(request);
    Ptr<GDSubLevel> sub = RowByTid(design_->SubLevels(), asked->subLevelId());
    if (!sub) return DataFailure(RespBase::ParamError, "No such level");
    auto user = p.acc->UserInfo();
    if (user->energy() < sub->energy()) return DesignFailure(404);
    user->energy(user->energy() - sub->energy());

    std::string token = "L" + std::to_string(nextSession_++);
    levelBattles_[token] = {p.userId, sub->levelId(), sub->tid()};
    auto session = std::make_shared<LevelSession>();
    session->userId(p.userId);
    session->levelId(sub->levelId());
    session->subLevelId(sub->tid());
    session->levelType(sub->levelType());
    session->token(token);
    session->beginTime(clock_());
    session->cards(asked->cards());
    auto reply = ObjectReply(session);
    auto delta = Delta(p.userId);
    delta->energy(-sub->energy());
    reply->modData()->UserInfo(delta);
    return Write(reply);
}

std::string GameWorld::EndLevelBattle(Player& p, const WireRequest& request) {
    auto asked = PayloadOf<BattleInfo>(request);
    auto battle = levelBattles_.find(asked->token());
    if (battle == levelBattles_.end() || battle->second.userId != p.userId)
        return DataFailure(RespBase::ParamError, "No such battle");
    int32_t subLevelId = battle->second.subLevelId;
    levelBattles_.erase(battle);

    auto result = std::make_shared<BattleResult>();
    auto reply = ObjectReply(result);
    if (asked->isWin() < 1) return Write(reply);

    int32_t star = 0;
    if (design_->LevelStars())
        for (const auto& row : *design_->LevelStars())
            if (row->hpRate() <= asked->hpRate()) ++star;
    star = std::clamp(star, 1, 3);
    result->star(star);
    auto user = p.acc->UserInfo();
    auto delta = Delta(p.userId);
    if (Ptr<GDSubLevel> sub = RowByTid(design_->SubLevels(), subLevelId)) result->gotExp(sub->exp());
    auto rewards = std::make_shared<List<Ptr<LevelReward>>>();
    auto itemDelta = std::make_shared<List<Ptr<UserItem>>>();
    if (design_->LevelRewards()) {
        for (const auto& row : *design_->LevelRewards()) {
            if (row->subLevelId() != subLevelId) continue;
            auto reward = std::make_shared<LevelReward>();
            reward->tid(row->tid());
            reward->subLevelId(subLevelId);
            reward->itemId(row->itemId());
            reward->itemCount(row->itemCount());
            rewards->push_back(reward);
            if (row->itemId() == 18002) {
                result->gotCoin(result->gotCoin() + row->itemCount());
            } else if (row->itemId() == 18003) {
                result->gotCrystal(result->gotCrystal() + row->itemCount());
            } else if (row->itemId() == 18001) {
                result->gotExp(result->gotExp() + row->itemCount());
            } else if (row->itemId() < 18000) {
                itemDelta->push_back(GiveItem(*p.acc, p.userId, row->itemId(), row->itemCount()));
            }
        }
    }
    result->rewards(rewards);
    user->coin(user->coin() + result->gotCoin());
    user->crystal(user->crystal() + result->gotCrystal());
    user->userExp(user->userExp() + result->gotExp());
    delta->coin(result->gotCoin());
    delta->crystal(result->gotCrystal());
    delta->userExp(result->gotExp());
    reply->modData()->UserInfo(delta);
    if (!itemDelta->empty()) reply->modData()->UserItems(itemDelta);
    int32_t& best = p.stars[subLevelId];
    best = std::max(best, star);
    if (subLevelId > user->maxNormalId() && subLevelId < 30000) {
        user->maxNormalId(subLevelId);
        auto timer = std::make_shared<UserTimer>();
        timer->maxNormalId(subLevelId);
        reply->modData()->UserTimer(timer);
    }
    return Write(reply);
}

namespace {

Ptr<UserPvpInfo> Rival() {
    auto r = std::make_shared<UserPvpInfo>();
    r->userId(kRivalId);
    r->rank(1);
    r->nickName("Rival");
    r->userLevel(1);
    r->cards("2");
    r->cardsStr("2_1_1_1");
    r->battleRecord("500:1,3,0\n");
    return r;
}

}  // namespace

std::string GameWorld::PvpInfo(Player& p) {
    auto own = std::make_shared<UserPvpInfo>();
    own->userId(p.userId);
    own->rank(2);
    own->successCount(p.pvpWins);
    own->nickName(p.acc->UserInfo()->nickName());
    own->userLevel(p.acc->UserInfo()->userLevel());
    own->cards(CardIds(*p.acc));
    own->cardsStr(CardsText(*p.acc));
    if (!p.battleRecord.empty()) own->battleRecord(p.battleRecord);
    auto result = std::make_shared<PvpResult>();
    result->totalCount(kArenaBattles);
    result->lastCount(kArenaBattles);
    result->canBattle(true);
    result->owerPvp(own);
    auto users = std::make_shared<List<Ptr<UserPvpInfo>>>(1, Rival());
    for (auto& [id, other] : players_) {
        if (id == p.userId) continue;
        auto u = std::make_shared<UserPvpInfo>();
        u->userId(id);
        u->rank(3);
        u->nickName(other.acc->UserInfo()->nickName());
        u->userLevel(other.acc->UserInfo()->userLevel());
        u->cards(CardIds(*other.acc));
        u->cardsStr(CardsText(*other.acc));
        if (!other.battleRecord.empty()) u->battleRecord(other.battleRecord);
        users->push_back(u);
    }
    result->battleUsers(users);
    return Write(ObjectReply(result));
}

std::string GameWorld::BeginPvpBattle(Player& p, const WireRequest& request) {
    auto asked = PayloadOf<PvpSession>(request);
    Ptr<UserPvpInfo> opponent;
    auto cards = std::make_shared<List<Ptr<UserCard>>>();
    if (asked->battleId() == kRivalId) {
        opponent = Rival();
        auto card = std::make_shared<UserCard>();
        card->userId(kRivalId);
        card->qualityId(1);
        card->star(1);
        card->cardId(2);
        card->cardLv(1);
        cards->push_back(card);
    } else if (auto it = players_.find(asked->battleId()); it != players_.end() && it->first != p.userId) {
        opponent = std::make_shared<UserPvpInfo>();
        opponent->userId(it->first);
        opponent->nickName(it->second.acc->UserInfo()->nickName());
        opponent->cards(CardIds(*it->second.acc));
        if (!it->second.battleRecord.empty()) opponent->battleRecord(it->second.battleRecord);
        for (const auto& c : *it->second.acc->UserCards()) cards->push_back(c);
    } else {
        return DataFailure(RespBase::ParamError, "No such opponent");
    }
    auto session = std::make_shared<PvpSession>();
    session->token("P" + std::to_string(nextSession_++));
    session->userId(p.userId);
    session->battleId(asked->battleId());
    session->cards(asked->cards());
    session->beginTime(clock_());
    pvpBattles_[session->token()] = session;
    auto info = std::make_shared<PvpBattleInfo>();
    info->battleInfo(opponent);
    info->userCards(cards);
    info->session(session);
    return Write(ObjectReply(info));
}

std::string GameWorld::EndPvpBattle(Player& p, const WireRequest& request) {
    auto asked = PayloadOf<PvpSession>(request);
    auto it = pvpBattles_.find(asked->token());
    if (it == pvpBattles_.end() || it->second->userId() != p.userId)
        return DataFailure(RespBase::ParamError, "No such battle");
    auto session = it->second;
    pvpBattles_.erase(it);
    p.battleRecord = asked->userRecord();
    session->isWin(asked->isWin());
    session->endTime(clock_());
    auto reply = ObjectReply(std::make_shared<PvpBattleResult>());
    if (asked->isWin() >= 1) {
        ++p.pvpWins;
        auto user = p.acc->UserInfo();
        user->honor(user->honor() + 10);
        auto delta = Delta(p.userId);
        delta->honor(10);
        reply->modData()->UserInfo(delta);
    }
    auto own = std::make_shared<UserPvpInfo>();
    own->userId(p.userId);
    own->rank(2);
    own->successCount(p.pvpWins);
    own->cards(CardIds(*p.acc));
    if (!p.battleRecord.empty()) own->battleRecord(p.battleRecord);
    reply->obj()->userPvpInfo(own);
    reply->obj()->session(session);
    return Write(reply);
}

std::string GameWorld::BuyEnergy(Player& p) {
    Ptr<GDBuyConfig> config = RowByTid(design_->BuyConfigs(), kEnergyAction);
    if (!config) return DataFailure(RespBase::ServerError, "Energy is not for sale");
    int32_t price = config->PriceOf(p.energyBought + 1);
    auto user = p.acc->UserInfo();
    if (user->crystal() < price) return DesignFailure(403);
    ++p.energyBought;
    Ptr<BuyInfo> held;
    for (const auto& b : *p.acc->BuyInfos())
        if (b->actionId() == kEnergyAction && b->sourceId() == 0) held = b;
    if (!held) {
        held = std::make_shared<BuyInfo>();
        held->actionId(kEnergyAction);
        p.acc->BuyInfos()->Add(held);
    }
    held->sourceValue(held->sourceValue() + 1);
    user->crystal(user->crystal() - price);
    user->energy(user->energy() + config->itemCount());
    auto reply = std::make_shared<RespBase>();
    auto delta = Delta(p.userId);
    delta->crystal(-price);
    delta->energy(config->itemCount());
    reply->modData()->UserInfo(delta);
    auto bought = std::make_shared<BuyInfo>();
    bought->modType(1);
    bought->actionId(kEnergyAction);
    bought->sourceValue(1);
    reply->modData()->BuyInfos(std::make_shared<List<Ptr<BuyInfo>>>(1, bought));
    return Write(reply);
}

// A purchase of goods from a shop: the design's shop rows name the goods, their count and price.
std::string GameWorld::BuyShopItem(Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqShopItem>(request);
    Ptr<GDShopItem> row;
    if (design_->ShopItems()) {
        for (const auto& s : *design_->ShopItems()) {
            if (s->shopType() != asked->shopType()) continue;
            std::string ids = "," + s->items() + ",";
            if (ids.find("," + std::to_string(asked->itemId()) + ",") != std::string::npos) row = s;
        }
    }
    if (!row || asked->itemId() <= 0) return DataFailure(RespBase::ParamError, "No such goods");
    auto user = p.acc->UserInfo();
    auto delta = Delta(p.userId);
    const int32_t price = row->price();
    switch (row->priceType()) {
        case 1:
            if (user->coin() < price) return DesignFailure(402);
            user->coin(user->coin() - price);
            delta->coin(-price);
            break;
        case 2:
            if (user->crystal() < price) return DesignFailure(403);
            user->crystal(user->crystal() - price);
            delta->crystal(-price);
            break;
        case 3:
            if (user->honor() < price) return DesignFailure(407);
            user->honor(user->honor() - price);
            delta->honor(-price);
            break;
        default: return DataFailure(RespBase::ServerError, "The goods have no price");
    }
    Ptr<UserItem> bought = GiveItem(*p.acc, p.userId, asked->itemId(), row->itemCount());
    auto reply = ListReply(std::make_shared<List<Ptr<UserItem>>>(1, bought));
    reply->modData()->UserInfo(delta);
    reply->modData()->UserItems(std::make_shared<List<Ptr<UserItem>>>(1, bought));
    return Write(reply);
}

}  // namespace Zentro::Glimmark::DevServer
