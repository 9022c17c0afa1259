#include "model/account/ProviderManage.h"

namespace Zentro::Glimmark::Model {

namespace {
// Published once the instance exists, so that SI() can answer without creating it.
std::atomic<ProviderManage*> gInstance{nullptr};
}  // namespace

ProviderManage* ProviderManage::SharedInstance() {
    // The function-local static gives the locked, once-only creation; the instance is never
    // destroyed, so services reached from other statics' destructors stay reachable.
    static ProviderManage* const instance = [] {
        auto* created = new ProviderManage();
        gInstance.store(created, std::memory_order_release);
        return created;
    }();
    return instance;
}

ProviderManage* ProviderManage::SI() { return gInstance.load(std::memory_order_acquire); }

std::optional<bool> ProviderManage::IsAccountValid() const {
    switch (isAccountValid_.load(std::memory_order_acquire)) {
        case Validity::Valid: return true;
        case Validity::Invalid: return false;
        case Validity::Unknown: break;
    }
    return std::nullopt;
}

void ProviderManage::IsAccountValid(std::optional<bool> value) {
    const Validity v = !value ? Validity::Unknown : (*value ? Validity::Valid : Validity::Invalid);
    isAccountValid_.store(v, std::memory_order_release);
}

}  // namespace Zentro::Glimmark::Model
