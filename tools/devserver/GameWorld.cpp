/*
 * Answers a wire request by looking up its operation, checking that the asked side plays it, and
 * running its handler on the one shared World. The control calls change that same World between
 * requests; they and the handlers run under mutex_, so a test may alter the world while a server
 * thread answers. Centre handlers get the world alone, game handlers also the logged-in player. A
 * BadRequest or standard exception from a handler becomes a parameter-error reply.
 */
#include "tools/devserver/GameWorld.h"

#include <exception>
#include <map>

#include "tools/devserver/PointClock.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

GameWorld::GameWorld(Ptr<GameDictionary> design, Clock clock) : world_(std::move(design), std::move(clock)) {}

void GameWorld::SetAddresses(std::string centerBase, std::string gameUrl) {
    std::lock_guard lock(mutex_);
    world_.centerBase = std::move(centerBase);
    world_.gameUrl = std::move(gameUrl);
}

void GameWorld::AddNamedAccount(const std::string& userName, const std::string& pwdDigest) {
    std::lock_guard lock(mutex_);
    world_.NewAccount()->userName(userName);
    world_.passwords[userName] = pwdDigest;
}

void GameWorld::SetDesignVersion(int32_t version, bool reload) {
    std::lock_guard lock(mutex_);
    world_.designs.MarkAll(version);
    world_.designReload = reload;
}

void GameWorld::ChangeDesign(std::string_view json) {
    std::lock_guard lock(mutex_);
    world_.designs.Apply(json);
}

void GameWorld::ResetDesign() {
    std::lock_guard lock(mutex_);
    world_.designs.Reset();
    world_.designReload = false;
}

void GameWorld::ResetPlayers() {
    std::lock_guard lock(mutex_);
    std::map<int32_t, std::string> names;  // account -> nickname
    // The nicknames must be copied out before clear() destroys the players that hold them; the
    // last loop then makes a new player for each account collected here.
    for (const auto& [id, p] : world_.players) names[p.accountId] = p.acc->UserInfo()->nickName();
    world_.players.clear();
    // Open battles go with their players, so a level battle's token from before the reset no
    // longer finds its battle.
    world_.levelBattles.clear();
    world_.pvpBattles.clear();
    for (const auto& [accountId, name] : names) world_.NewPlayer(accountId).acc->UserInfo()->nickName(name);
}

void GameWorld::SetLogin(LoginSetting setting) {
    std::lock_guard lock(mutex_);
    world_.login = std::move(setting);
}

void GameWorld::SetSystemUrl(std::optional<std::string> url) {
    std::lock_guard lock(mutex_);
    world_.systemUrl = std::move(url);
}

bool GameWorld::SetPoints(int32_t userId, std::vector<int32_t> functionIds) {
    std::lock_guard lock(mutex_);
    auto it = world_.players.find(userId);
    if (it == world_.players.end()) return false;
    it->second.points = std::move(functionIds);
    return true;
}

std::string GameWorld::CheckCodeOf(const std::string& phone) {
    std::lock_guard lock(mutex_);
    auto it = world_.checkCodes.find(phone);
    return it == world_.checkCodes.end() ? std::string() : it->second;
}

std::string GameWorld::SuccessWithoutRecord() const { return world_.Generic(); }

std::string GameWorld::Failure(int32_t state, std::optional<int32_t> msgType, const std::string& errPath) const {
    auto r = std::make_shared<RespBase>();
    r->state(state);
    // Without msgType the reply carries the state alone; with it, an error path is added whose tid
    // repeats the state.
    if (msgType) {
        auto path = std::make_shared<ErrorPath>();
        path->tid(state);
        path->msgType(*msgType);
        path->errDesc("Injected failure");
        path->errPath(errPath);
        r->errorPath(path);
    }
    return world_.Write(r);
}

std::optional<std::string> GameWorld::Handle(Side side, const std::string& op, const WireRequest& request) {
    const OpTable::Op* found = OpTable::All().Find(op);
    // An operation neither server plays gets the generic answer, from either.
    if (!found) return world_.Generic();
    // Null, unlike a failure reply, tells the caller that the other server plays this operation;
    // the world is still untouched.
    if (found->side != side) return std::nullopt;
    std::lock_guard lock(mutex_);
    try {
        if (!request.device) return world_.DataFailure(RespBase::ParamError, "The request holds no device block");
        // Centre operations run before the player lookup, because creating a player or logging in
        // must work while there is none.
        if (found->center) return found->center(world_, request);
        Player* p = world_.PlayerOf(request);
        if (!p) return world_.DataFailure(400, "Please log in again");
        // This comes before the handler, so that the handler's own checks see the player as
        // Regenerate leaves it.
        Regenerate(world_, *p);
        return found->game(world_, *p, request);
    } catch (const BadRequest& e) {
        // A BadRequest's own message reaches the client, while other exceptions get a fixed text.
        // Neither undoes changes already made, so handlers read the payload before they change the
        // world.
        return world_.DataFailure(RespBase::ParamError, e.message);
    } catch (const std::exception&) {
        return world_.DataFailure(RespBase::ParamError, "The payload cannot be read");
    }
}

}  // namespace Zentro::Glimmark::DevServer
