#include "dataengine/HttpSystemData.h"

namespace Zentro::Glimmark::DataEngine {

void HttpSystemData::GetServerList(HttpCompletedEventHandler<ServersReply> completedEvent) {
    getCommonList<ServersReply>("ServerInfo", std::move(completedEvent), nullptr);
}

void HttpSystemData::GetSystemConfig(HttpCompletedEventHandler<ConfigsReply> completedEvent) {
    getCommonList<ConfigsReply>("SystemConfig", std::move(completedEvent), nullptr);
}

void HttpSystemData::CheckVersionUpdate(HttpCompletedEventHandler<VersionReply> completedEvent) {
    getCommonObject<VersionReply>("system/system_update", std::move(completedEvent), nullptr);
}

void HttpSystemData::GetSystemInfo(HttpCompletedEventHandler<InfoReply> completedEvent) {
    getCommonObject<InfoReply>("system/system_info", std::move(completedEvent), nullptr);
}

}  // namespace Zentro::Glimmark::DataEngine
