/*
 * Turns account actions into requests to the centre address: each method fills a GameUser or
 * UserData with the fields its action needs and passes it to doAsyncWeb. The login variants differ
 * only in which identity fields they set and all end in the doLoginByUser overload that takes a
 * GameUser, so a change to the login request belongs there. Methods without a failure parameter
 * pass nullptr in its place.
 */
#include "dataengine/HttpGameCenter.h"

#include "dataengine/DataManage.h"
#include "dataengine/DataUtils.h"
#include "dataengine/ParamHelper.h"
#include "model/account/ProviderManage.h"
#include "model/account/UserData.h"

namespace Zentro::Glimmark::DataEngine {

using Model::GameUser;
using Model::Ptr;
using Model::RespBase;
using Model::UserData;

namespace {

// Ignores the reply it is given. It is a template because the step's parameter must match the
// reply type, LoginReply for a login and RespBase for a registration.
template <class T>
void MarkValid(const Ptr<T>&) {
    Model::ProviderManage::SharedInstance()->IsAccountValid(true);
}

}  // namespace

void HttpGameCenter::loginUserServer(int32_t accountId, int32_t serverId,
                                     HttpCompletedEventHandler<ServerReply> completedEvent, Failed failedEvent) {
    // UserData serves here as a plain request body with the two ids; the local player's record is
    // not involved.
    auto data = std::make_shared<UserData>();
    data->accountId(accountId);
    data->serverId(serverId);
    // Entering a server passes LongConectTime() as the last argument, which the other requests
    // here leave at its default.
    doAsyncWeb<ServerReply>(getCenterByPath("Account/login_user_server"), ParamHelper::getObjectParam(data),
                            std::move(completedEvent), std::move(failedEvent), true, nullptr, LongConectTime());
}

void HttpGameCenter::doLoginByUser(const Ptr<GameUser>& user, HttpCompletedEventHandler<LoginReply> completedEvent,
                                   Failed failedEvent) {
    doAsyncWeb<LoginReply>(getCenterByPath("Account/login"), ParamHelper::getObjectParam(user),
                           std::move(completedEvent), std::move(failedEvent), true, &MarkValid<LoginReply>);
}

void HttpGameCenter::doFastLogin(HttpCompletedEventHandler<LoginReply> completedEvent, Failed failedEvent) {
    // A fast login sends a GameUser with no identity field set, neither name, uuid nor gcid.
    doLoginByUser(std::make_shared<GameUser>(), std::move(completedEvent), std::move(failedEvent));
}

void HttpGameCenter::doLoginByGcid(const std::string& gcid, HttpCompletedEventHandler<LoginReply> completedEvent) {
    auto user = std::make_shared<GameUser>();
    user->gcid(gcid);
    // The failure delegate is left at its default of nullptr, as in the two login variants below.
    doLoginByUser(user, std::move(completedEvent));
}

void HttpGameCenter::doLoginByUser(const std::string& userName, const std::string& pwd,
                                   HttpCompletedEventHandler<LoginReply> completedEvent) {
    auto user = std::make_shared<GameUser>();
    user->userName(userName);
    // The digest is taken here, so callers pass the password as typed. Registration and reset
    // apply the same getMd5; all three must stay alike, or a password set by one would no longer
    // match at login. The GameUser overload does no hashing and sends pwd as it finds it.
    user->pwd(DataUtils::getMd5(pwd));
    doLoginByUser(user, std::move(completedEvent));
}

void HttpGameCenter::doLoginByUuid(const std::string& uuid, Model::AccountType accType,
                                   HttpCompletedEventHandler<LoginReply> completedEvent) {
    auto user = std::make_shared<GameUser>();
    user->uuid(uuid);
    // The enum is sent as its number, so the values of AccountType are part of the protocol and
    // must not be renumbered.
    user->accType(static_cast<int32_t>(accType));
    doLoginByUser(user, std::move(completedEvent));
}

void HttpGameCenter::registerUserName(const std::string& userName, const std::string& pwd, const std::string& gcid,
                                      HttpCompletedEventHandler<RespBase> completedEvent) {
    auto user = std::make_shared<GameUser>();
    user->userName(userName);
    user->gcid(gcid);
    user->pwd(DataUtils::getMd5(pwd));
    // A registration marks the account valid through the same step as a login.
    doAsyncWeb<RespBase>(getCenterByPath("Account/register_user_name"), ParamHelper::getObjectParam(user),
                         std::move(completedEvent), nullptr, true, &MarkValid<RespBase>);
}

void HttpGameCenter::genAccountNames(HttpCompletedEventHandler<NamesReply> completedEvent) {
    auto data = std::make_shared<UserData>();
    // The server id is added when a player is already loaded; before that the request goes out
    // without one.
    if (const auto& player = DataManage::Current().AccInfo()->UserInfo()) data->serverId(player->serverId());
    doAsyncWeb<NamesReply>(getCenterByPath("Account/gen_account_name"), ParamHelper::getObjectParam(data),
                           std::move(completedEvent), nullptr);
}

void HttpGameCenter::registerPushToken(const std::string& token, const std::string& channel,
                                       HttpCompletedEventHandler<RespBase> completedEvent) {
    auto data = std::make_shared<UserData>();
    data->tid(DataManage::Current().UserId());
    // The token travels in the nickName field and the user id in tid; this body is not a name
    // change.
    data->nickName(token);
    data->channel(channel);
    doAsyncWeb<RespBase>(getCenterByPath("Account/register_push_token"), ParamHelper::getObjectParam(data),
                         std::move(completedEvent), nullptr);
}

// Creates the player on one server for an account that exists already: both ids come from the
// caller, not from the loaded player.
void HttpGameCenter::createUserData(int32_t accountId, int32_t serverId, const std::string& nickName,
                                    HttpCompletedEventHandler<Model::RespUserData> completedEvent) {
    auto data = std::make_shared<UserData>();
    data->nickName(nickName);
    data->accountId(accountId);
    data->serverId(serverId);
    doAsyncWeb<Model::RespUserData>(getCenterByPath("Account/create_user_data"), ParamHelper::getObjectParam(data),
                                    std::move(completedEvent), nullptr);
}

// First half of binding a phone or resetting a password: the code asked for here is what the
// caller later passes as code to bindUserPhone or resetUserPwd.
void HttpGameCenter::sendCheckCode(const std::string& phone, HttpCompletedEventHandler<RespBase> completedEvent) {
    auto user = std::make_shared<GameUser>();
    user->phone(phone);
    doAsyncWeb<RespBase>(getCenterByPath("Account/send_check_code"), ParamHelper::getObjectParam(user),
                         std::move(completedEvent), nullptr);
}

void HttpGameCenter::bindUserPhone(const std::string& phone, const std::string& userName, const std::string& code,
                                   HttpCompletedEventHandler<RespBase> completedEvent) {
    auto user = std::make_shared<GameUser>();
    user->phone(phone);
    user->checkCode(code);
    user->userName(userName);
    doAsyncWeb<RespBase>(getCenterByPath("Account/bind_user_phone"), ParamHelper::getObjectParam(user),
                         std::move(completedEvent), nullptr);
}

// The account is identified by phone and check code alone; no user name is sent.
void HttpGameCenter::resetUserPwd(const std::string& phone, const std::string& pwd, const std::string& code,
                                  HttpCompletedEventHandler<RespBase> completedEvent) {
    auto user = std::make_shared<GameUser>();
    user->phone(phone);
    user->checkCode(code);
    user->pwd(DataUtils::getMd5(pwd));
    doAsyncWeb<RespBase>(getCenterByPath("Account/reset_user_pwd"), ParamHelper::getObjectParam(user),
                         std::move(completedEvent), nullptr);
}

}  // namespace Zentro::Glimmark::DataEngine
