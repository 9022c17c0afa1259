/*
 * Writes the replies of the loopback servers and makes the accounts and players they work on. Each
 * reply passes through `Write`, which stamps it with the clock and turns it into text; the
 * refusals fill in a state and an error path first. `NewPlayer` files a player under 1000 plus the
 * account id, so account 2 becomes user 1002, and `PlayerOf` finds it again by the user id in a
 * request's envelope.
 */
#include "tools/devserver/World.h"

#include "tools/devserver/Inventory.h"

#include "model/account/ServerInfo.h"
#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

// The header declares `design` before `designs`, whose initialiser reads it, so the order of those
// two members must stay.
World::World(Ptr<GameDictionary> design_, Clock clock_) : design(std::move(design_)), clock(std::move(clock_)) {}

// Sets the time on the record passed in, so a reply that is kept and written again gets a new
// time.
std::string World::Write(const Ptr<RespBase>& reply) const {
    reply->time(clock());
    return LitConverter::ToSimplifyJson(reply, true, true);
}

std::string World::Generic() const { return Write(std::make_shared<RespBase>()); }

std::string World::DataFailure(int32_t state, const std::string& desc) const {
    auto r = std::make_shared<RespBase>();
    r->state(state);
    auto path = std::make_shared<ErrorPath>();
    path->tid(state);
    path->errDesc(desc);
    r->errorPath(path);
    return Write(r);
}

std::string World::DesignFailure(ErrorPathType path) const { return DesignFailure(path, std::make_shared<RespBase>()); }

// The state is set even when the table has no row for the code; the reply then goes out without an
// error path. Should several rows share a tid, the last one counts.
std::string World::DesignFailure(ErrorPathType path, const Ptr<RespBase>& r) const {
    const auto errorPathId = static_cast<int32_t>(path);
    r->state(errorPathId);
    if (design->ErrorPaths()) {
        for (const auto& row : *design->ErrorPaths()) {
            if (row->tid() != errorPathId) continue;
            // Hides the parameter of the same name, whose number is already kept in `errorPathId`.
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

// The request must have an envelope, as `device` is used unchecked. Null means no such player;
// otherwise the pointer stays valid while other players are added, since a `std::map` does not
// move its entries.
Player* World::PlayerOf(const WireRequest& request) {
    auto it = players.find(request.device->userId());
    return it == players.end() ? nullptr : &it->second;
}

Ptr<GameUser> World::NewAccount(const std::string& gcid) {
    auto account = std::make_shared<GameUser>();
    account->tid(nextAccount++);
    account->gcid(gcid.empty() ? "gc" + std::to_string(account->tid()) : gcid);
    accounts[account->tid()] = account;
    return account;
}

// Three cases: no setting gives the one built-in server, a setting that holds null gives null, and
// a list gives its servers.
Ptr<List<Ptr<ServerInfo>>> World::Servers() const {
    if (login.servers) {
        if (!*login.servers) return nullptr;
        auto servers = std::make_shared<List<Ptr<ServerInfo>>>();
        for (const auto& s : **login.servers) {
            // A copy, so that the game address is not written into the records of the login
            // setting.
            auto copy = std::make_shared<ServerInfo>();
            copy->tid(s->tid());
            copy->serverIndex(s->serverIndex());
            copy->serverName(s->serverName());
            copy->userCount(s->userCount());
            copy->serverUrl(gameUrl);  // every listed server is this one game server
            servers->push_back(copy);
        }
        return servers;
    }
    auto server = std::make_shared<ServerInfo>();
    server->tid(kServerId);
    server->serverName("Loopback");
    server->serverUrl(gameUrl);
    return std::make_shared<List<Ptr<ServerInfo>>>(1, server);
}

// For an account that already has a player this returns the same entry and replaces only the
// fields set below; stars, chests and the other members keep their values.
Player& World::NewPlayer(int32_t accountId) {
    Player& p = players[1000 + accountId];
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
    // Two heroes with their skills, neither the arena rival's (hero 2): a level battle of a team, and
    // an arena battle of two other teams.
    auto cards = std::make_shared<ObservableCollection<Ptr<UserCard>>>();
    for (int32_t cardId : {1, 3}) {
        auto card = std::make_shared<UserCard>();
        // Taken before the card is added, so heroes 1 and 3 get the tids 1 and 2.
        card->tid(static_cast<int32_t>(cards->Count()) + 1);
        card->userId(p.userId);
        card->qualityId(1);
        card->star(1);
        card->cardId(cardId);
        card->cardLv(1);
        card->cardSkills(StartingSkills(*this, p.userId, cardId));
        cards->Add(card);
    }
    p.acc->UserCards(cards);
    // Mails and activities come with requests of their own, not with the account.
    p.acc->UserMails(nullptr);
    p.acc->GameActivitys(nullptr);
    // Present but empty, unlike the two null collections above.
    p.acc->BuyInfos(std::make_shared<ObservableCollection<Ptr<BuyInfo>>>());
    p.acc->UserHeaders(std::make_shared<ObservableCollection<Ptr<UserHeader>>>());
    p.acc->AccountConfigs(std::make_shared<ObservableCollection<Ptr<AccountConfig>>>());
    p.acc->finishStorys(std::make_shared<ObservableCollection<int32_t>>());
    return p;
}

}  // namespace Zentro::Glimmark::DevServer
