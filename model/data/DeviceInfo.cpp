/*
 * Maps the platform name given by a registered query to a purchase store. RegisterQuery and
 * PayType share one mutex-guarded registry, which holds the queries by name and the platform
 * handle PayType has found. Registering or removing the platform query drops that handle, so the
 * next PayType call searches the map again.
 */
#include "model/data/DeviceInfo.h"

#include <map>
#include <memory>
#include <mutex>

namespace Zentro::Glimmark::Model {

namespace {

struct Queries {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const DeviceInfo::Query>, std::less<>> byName;
    std::shared_ptr<const DeviceInfo::Query> platform;  // the handle, once looked up
};

Queries& Registry() {
    static Queries queries;
    return queries;
}

}  // namespace

void DeviceInfo::RegisterQuery(std::string_view name, Query query) {
    Queries& q = Registry();
    std::lock_guard lock(q.mutex);
    if (query)
        q.byName[std::string(name)] = std::make_shared<const Query>(std::move(query));
    else
        q.byName.erase(std::string(name));
    if (name == kPlatformQuery) q.platform.reset();  // looked up afresh
}

PayType DeviceInfo::PayType() {
    std::shared_ptr<const Query> query;
    {
        Queries& q = Registry();
        std::lock_guard lock(q.mutex);
        if (!q.platform) {
            auto found = q.byName.find(kPlatformQuery);
            if (found != q.byName.end()) q.platform = found->second;
        }
        // The shared pointer keeps the query alive once the lock is released, even if another
        // thread replaces it meanwhile. Running it unlocked also lets a query call RegisterQuery
        // without deadlocking.
        query = q.platform;
    }
    if (!query) return PayType::ptNone;
    const std::string platform = (*query)();
    if (platform == "IPhonePlayer") return PayType::ptAppleStore;
    if (platform == "Android") return PayType::ptGoogleStore;
    return PayType::ptNone;
}

}  // namespace Zentro::Glimmark::Model
