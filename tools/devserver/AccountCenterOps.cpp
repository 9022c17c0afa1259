// The account centre's account operations: logins, the entry to a game server, registration,
// account names, phone binding, passwords, nicknames and push tokens.
#include "model/account/ComItem.h"
#include "model/account/LoginInfo.h"
#include "model/account/RespUserData.h"
#include "model/account/UserData.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// The first identifier that is not empty decides how the account is sought: user name, then gcid,
// then uuid with accType, then the device's did. There is no falling through: a gcid that matches
// nothing ends in a new account even when the request also has a uuid that would match.
std::string Login(World& w, const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    Ptr<GameUser> account;
    auto find = [&](auto&& match) {
        for (auto& [id, a] : w.accounts)
            if (match(*a)) return a;
        return Ptr<GameUser>();
    };
    if (!asked->userName().empty()) {
        auto pwd = w.passwords.find(asked->userName());
        // An unknown name and a wrong password get the same answer, and both return before an
        // account can be made.
        if (pwd == w.passwords.end() || pwd->second != asked->pwd())
            return w.DataFailure(RespBase::UserPwdError, "Wrong user name or password");
        account = find([&](const GameUser& a) { return a.userName() == asked->userName(); });
    } else if (!asked->gcid().empty()) {
        account = find([&](const GameUser& a) { return a.gcid() == asked->gcid(); });
    } else if (!asked->uuid().empty()) {
        account = find([&](const GameUser& a) { return a.uuid() == asked->uuid() && a.accType() == asked->accType(); });
    } else {
        int64_t did = request.device->did();
        // A did of 0 is not looked up, so devices without one are not taken for each other.
        // Accounts with a user name are skipped too: once a device's guest has been registered, a
        // bare login from that device makes a new guest.
        if (did != 0) account = find([&](const GameUser& a) { return a.did() == did && a.userName().empty(); });
    }
    if (!account) {
        account = w.NewAccount(asked->gcid());
        // Only what identifies the account is kept; an empty text would go on the wire as "".
        if (!asked->uuid().empty()) account->uuid(asked->uuid());
        account->accType(asked->accType());
        // The did is kept only for an account made without gcid and uuid, so a later bare login
        // from this device does not find an account made through either of them.
        if (asked->gcid().empty() && asked->uuid().empty()) account->did(request.device->did());
    }
    const LoginSetting& set = w.login;
    auto info = std::make_shared<LoginInfo>();
    info->time(w.clock());
    if (set.isVip || set.phone) {
        // The setting shows in the reply; the account itself keeps what it has.
        auto shown = LitConverter::ToObject<Ptr<GameUser>>(LitConverter::ToJson(account, true));
        if (set.isVip) shown->isVip(*set.isVip);
        if (set.phone) shown->phone(*set.phone);
        info->gameUser(shown);
    } else {
        info->gameUser(account);
    }
    info->servers(w.Servers());
    // The list is made even when the account has no player yet, so a first login answers with an
    // empty list, not a null one.
    auto datas = std::make_shared<List<Ptr<UserData>>>();
    for (auto& [id, p] : w.players) {
        if (p.accountId != account->tid()) continue;
        auto d = std::make_shared<UserData>();
        d->tid(p.userId);
        d->accountId(p.accountId);
        d->serverId(p.acc->UserInfo()->serverId());
        d->nickName(p.acc->UserInfo()->nickName());
        d->userLevel(p.acc->UserInfo()->userLevel());
        datas->push_back(d);
    }
    info->userDatas(datas);
    info->recommendServerId(set.recommendServerId.value_or(World::kServerId));
    if (set.notify) info->notify(*set.notify);
    if (set.showServer) info->showServer(*set.showServer);
    return w.Write(ObjectReply(info));
}

// The listed server of that id; null when the centre lists none of it.
Ptr<ServerInfo> ListedServer(const World& w, int32_t serverId) {
    if (auto servers = w.Servers())
        for (const auto& s : *servers)
            if (s->tid() == serverId) return s;
    return nullptr;
}

// Entering a server creates the account's player on the first visit and reuses it afterwards. Both
// refusals come before NewPlayer, so an entry that fails leaves no player behind.
std::string LoginUserServer(World& w, const WireRequest& request) {
    auto asked = PayloadOf<UserData>(request);
    if (!w.accounts.count(asked->accountId())) return w.DataFailure(RespBase::ParamError, "No such account");
    auto server = ListedServer(w, asked->serverId());
    if (!server) return w.DataFailure(RespBase::ParamError, "No such server");
    // A player is looked up under 1000 plus its account id, so account 5 has key 1005.
    // CreateUserData tests the same key, and the two must change together.
    auto it = w.players.find(1000 + asked->accountId());
    Player& p = it != w.players.end() ? it->second : w.NewPlayer(asked->accountId());
    // One player per account whichever listed server it enters; its role shows on the last one.
    p.acc->UserInfo()->serverId(server->tid());
    auto reply = std::make_shared<RespUserData>();
    reply->time(w.clock());
    auto d = std::make_shared<UserData>();
    d->tid(p.userId);
    d->accountId(p.accountId);
    d->serverId(server->tid());
    d->nickName(p.acc->UserInfo()->nickName());
    reply->userData(d);
    reply->server(server);
    return w.Write(ObjectReply(reply));
}

// The payload is a UserData put to another use: tid names the player and nickName carries the
// token. A new token replaces the previous one.
std::string RegisterPushToken(World& w, const WireRequest& request) {
    auto asked = PayloadOf<UserData>(request);
    auto it = w.players.find(asked->tid());
    if (it == w.players.end()) return w.DataFailure(RespBase::ParamError, "No such player");
    it->second.pushToken = asked->nickName();
    return w.Generic();
}

std::string RegisterUserName(World& w, const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    if (asked->userName().empty() || asked->pwd().empty())
        return w.DataFailure(RespBase::ParamError, "A name and a password are needed");
    // The password table is what reserves a name, so it is checked before any account is touched;
    // a refused registration changes nothing.
    if (w.passwords.count(asked->userName())) return w.DataFailure(RespBase::ParamError, "The name is taken");
    Ptr<GameUser> account;
    // A guest account of this device, or the one of that gcid, takes the name; else a new account.
    for (auto& [id, a] : w.accounts) {
        // With a gcid in the request only the gcid counts. Without one the device's did must match
        // and the account must still be nameless, so that a second registration on a device does
        // not rename the first one's account.
        bool same = !asked->gcid().empty() ? a->gcid() == asked->gcid()
                                           : a->did() == request.device->did() && a->userName().empty();
        if (same) {
            account = a;
            break;
        }
    }
    if (!account) account = w.NewAccount(asked->gcid());
    account->userName(asked->userName());
    // Passwords are keyed by user name, not by account id. Login checks this table first and then
    // seeks the account by the same name, so both writes are needed for a named login to work.
    w.passwords[asked->userName()] = asked->pwd();
    return w.Generic();
}

// Counts up from the next account number until three free names are found. With nextAccount at 12
// and hero13 taken, the answer is hero12, hero14 and hero15. Nothing is reserved, so a name may be
// taken before it is registered.
std::string GenAccountName(World& w, const WireRequest&) {
    auto names = std::make_shared<List<std::string>>();
    for (int32_t n = w.nextAccount; names->size() < 3; ++n) {
        std::string name = "hero" + std::to_string(n);
        if (!w.passwords.count(name)) names->push_back(name);
    }
    return w.Write(ListReply(names));
}

// Unlike LoginUserServer, this refuses an account that already has a player. All checks precede
// NewPlayer, so a refusal leaves the world as it was.
std::string CreateUserData(World& w, const WireRequest& request) {
    auto asked = PayloadOf<UserData>(request);
    if (!w.accounts.count(asked->accountId())) return w.DataFailure(RespBase::ParamError, "No such account");
    if (!ListedServer(w, asked->serverId())) return w.DataFailure(RespBase::ParamError, "No such server");
    if (w.players.count(1000 + asked->accountId())) return w.DataFailure(RespBase::ParamError, "The player exists");
    Player& p = w.NewPlayer(asked->accountId());
    p.acc->UserInfo()->serverId(asked->serverId());
    // An empty nickname in the request leaves the one NewPlayer gave, and the reply reads the name
    // back from the player.
    if (!asked->nickName().empty()) p.acc->UserInfo()->nickName(asked->nickName());
    auto reply = std::make_shared<RespUserData>();
    auto d = std::make_shared<UserData>();
    d->tid(p.userId);
    d->accountId(p.accountId);
    d->serverId(asked->serverId());
    d->nickName(p.acc->UserInfo()->nickName());
    reply->userData(d);
    // The RespUserData is written bare here, while LoginUserServer wraps it in ObjectReply, so the
    // two replies differ in shape.
    return w.Write(reply);
}

std::string SendCheckCode(World& w, const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    if (asked->phone().empty()) return w.DataFailure(RespBase::ParamError, "No phone number");
    // One code is held per phone: asking again overwrites the earlier code, which then no longer
    // works.
    w.checkCodes[asked->phone()] = std::to_string(w.nextCode++);
    return w.Generic();
}

std::string BindUserPhone(World& w, const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    auto code = w.checkCodes.find(asked->phone());
    if (code == w.checkCodes.end() || code->second != asked->checkCode())
        return w.DataFailure(RespBase::ParamError, "Wrong check code");
    for (auto& [id, a] : w.accounts) {
        // Guests have an empty user name, so without the second test a request with no name would
        // bind the phone to the first guest.
        if (a->userName() != asked->userName() || asked->userName().empty()) continue;
        a->phone(asked->phone());
        a->isBind(1);
        // The code is spent only once the phone is bound. A request with an unknown user name
        // leaves it valid for another try.
        w.checkCodes.erase(code);
        return w.Generic();
    }
    return w.DataFailure(RespBase::ParamError, "No such account");
}

// The account is found by the phone bound to it, not by a name in the request. The code is used up
// only when a password was really replaced, so an empty password or an unbound phone does not cost
// the caller its code.
std::string ResetUserPwd(World& w, const WireRequest& request) {
    auto asked = PayloadOf<GameUser>(request);
    auto code = w.checkCodes.find(asked->phone());
    if (code == w.checkCodes.end() || code->second != asked->checkCode())
        return w.DataFailure(RespBase::ParamError, "Wrong check code");
    if (asked->pwd().empty()) return w.DataFailure(RespBase::ParamError, "No password");
    for (auto& [id, a] : w.accounts) {
        // Nameless accounts are passed over because the password table has no key for them; the
        // first named account with this phone gets the new password.
        if (a->phone() != asked->phone() || a->userName().empty()) continue;
        w.passwords[a->userName()] = asked->pwd();
        w.checkCodes.erase(code);
        return w.Generic();
    }
    return w.DataFailure(RespBase::ParamError, "No account holds this phone");
}

std::string ResetNickName(World& w, const WireRequest& request) {
    auto asked = PayloadOf<UserData>(request);
    // The player comes from the device's userId, not from the payload, so the body cannot choose
    // whose nickname changes.
    auto it = w.players.find(request.device->userId());
    if (it == w.players.end()) return w.DataFailure(400, "Please log in again");
    if (asked->nickName().empty()) return w.DataFailure(RespBase::ParamError, "No nickname");
    it->second.acc->UserInfo()->nickName(asked->nickName());
    return w.Write(ListReply(std::make_shared<List<Ptr<ComItem>>>()));
}

}  // namespace

// Center handlers receive the world and the request but no Player. Those that need a player look
// it up themselves.
void AddAccountCenterOps(OpTable& table) {
    table.Center("Account/login", Login);
    table.Center("Account/login_user_server", LoginUserServer);
    table.Center("Account/register_push_token", RegisterPushToken);
    table.Center("Account/register_user_name", RegisterUserName);
    table.Center("Account/gen_account_name", GenAccountName);
    table.Center("Account/create_user_data", CreateUserData);
    table.Center("Account/send_check_code", SendCheckCode);
    table.Center("Account/bind_user_phone", BindUserPhone);
    table.Center("Account/reset_user_pwd", ResetUserPwd);
    table.Center("Account/reset_nick_name", ResetNickName);
}

}  // namespace Zentro::Glimmark::DevServer
