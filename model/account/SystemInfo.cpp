/*
 * Keeps one process-wide system id behind a mutex; each new SystemInfo takes the id current at
 * that moment, so a later SetDefaultSid leaves records already built unchanged.
 */
#include "model/account/SystemInfo.h"

#include <mutex>

namespace Zentro::Glimmark::Model {

namespace {

struct Setting {
    std::mutex mutex;
    std::string sid = "4e7a1c3f-9b2d-4c8e-a615-2f0d8b93c7e4";
};

Setting& SidSetting() {
    static Setting setting;
    return setting;
}

}  // namespace

SystemInfo::SystemInfo() {
    serverVersion("0.9");
    sid(DefaultSid());
}

Ptr<RespCommonObjectExt> SystemInfo::getRespSystem() {
    auto reply = std::make_shared<RespCommonObjectExt>();
    reply->obj(std::make_shared<SystemInfo>());
    return reply;
}

void SystemInfo::SetDefaultSid(std::string sid) {
    Setting& s = SidSetting();
    std::lock_guard lock(s.mutex);
    s.sid = std::move(sid);
}

// The copy is made under the lock, so a concurrent SetDefaultSid cannot change the text mid-read.
std::string SystemInfo::DefaultSid() {
    Setting& s = SidSetting();
    std::lock_guard lock(s.mutex);
    return s.sid;
}

}  // namespace Zentro::Glimmark::Model
