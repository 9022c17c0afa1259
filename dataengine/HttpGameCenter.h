#pragma once
// The account centre: logins, registration, account names, the push token, the entry to a game
// server, the phone check code and binding, the password reset. Passwords travel as their digest.
#include <cstdint>
#include <string>

#include "dataengine/HttpBase.h"
#include "model/account/GameUser.h"
#include "model/account/LoginInfo.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/RespUserData.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::DataEngine {

class HttpGameCenter : public HttpBase {
public:
    using LoginReply = Model::RespCommonObject<Model::Ptr<Model::LoginInfo>>;
    using ServerReply = Model::RespCommonObject<Model::Ptr<Model::RespUserData>>;
    using NamesReply = Model::RespCommonList<std::string>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;

    void loginUserServer(int32_t accountId, int32_t serverId, HttpCompletedEventHandler<ServerReply> completedEvent,
                         Failed failedEvent);

    // Every login marks the account valid on success. A caller that must tell why a login failed
    // (a headless run) may pass a failure delegate: it hears of every failure, with its
    // RespBase::failureDetail, also of one that shows no box.
    void doLoginByUser(const Model::Ptr<Model::GameUser>& user, HttpCompletedEventHandler<LoginReply> completedEvent,
                       Failed failedEvent = nullptr);
    void doFastLogin(HttpCompletedEventHandler<LoginReply> completedEvent, Failed failedEvent = nullptr);
    void doLoginByGcid(const std::string& gcid, HttpCompletedEventHandler<LoginReply> completedEvent);
    void doLoginByUser(const std::string& userName, const std::string& pwd,
                       HttpCompletedEventHandler<LoginReply> completedEvent);
    void doLoginByUuid(const std::string& uuid, Model::AccountType accType,
                       HttpCompletedEventHandler<LoginReply> completedEvent);

    void registerUserName(const std::string& userName, const std::string& pwd, const std::string& gcid,
                          HttpCompletedEventHandler<Model::RespBase> completedEvent);
    void genAccountNames(HttpCompletedEventHandler<NamesReply> completedEvent);
    void registerPushToken(const std::string& token, const std::string& channel,
                           HttpCompletedEventHandler<Model::RespBase> completedEvent);
    void createUserData(int32_t accountId, int32_t serverId, const std::string& nickName,
                        HttpCompletedEventHandler<Model::RespUserData> completedEvent);
    void sendCheckCode(const std::string& phone, HttpCompletedEventHandler<Model::RespBase> completedEvent);
    void bindUserPhone(const std::string& phone, const std::string& userName, const std::string& code,
                       HttpCompletedEventHandler<Model::RespBase> completedEvent);
    void resetUserPwd(const std::string& phone, const std::string& pwd, const std::string& code,
                      HttpCompletedEventHandler<Model::RespBase> completedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
