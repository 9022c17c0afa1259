#pragma once
// The account centre's common lists and system records.
#include "dataengine/HttpBase.h"
#include "model/account/AppVersion.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/account/ServerInfo.h"
#include "model/account/SystemInfo.h"
#include "model/data/GDSystemConfig.h"

namespace Zentro::Glimmark::DataEngine {

class HttpSystemData : public HttpBase {
public:
    using ServersReply = Model::RespCommonList<Model::Ptr<Model::ServerInfo>>;
    using ConfigsReply = Model::RespCommonList<Model::Ptr<Model::GDSystemConfig>>;
    using VersionReply = Model::RespCommonObject<Model::Ptr<Model::AppVersion>>;
    using InfoReply = Model::RespCommonObject<Model::Ptr<Model::SystemInfo>>;

    void GetServerList(HttpCompletedEventHandler<ServersReply> completedEvent);
    void GetSystemConfig(HttpCompletedEventHandler<ConfigsReply> completedEvent);
    void CheckVersionUpdate(HttpCompletedEventHandler<VersionReply> completedEvent);
    void GetSystemInfo(HttpCompletedEventHandler<InfoReply> completedEvent);
};

}  // namespace Zentro::Glimmark::DataEngine
