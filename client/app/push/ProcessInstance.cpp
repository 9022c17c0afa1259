/*
 * Keeps a slot that the first claimant holds until it releases it.
 */
#include "client/app/push/ProcessInstance.h"

#include "platform/engine/Engine.h"

bool ProcessInstance::Claim(Platform::Component& self) {
    if (Platform::Component* other = live_.Get(); other && other != &self) {
        self.GetEngine().Destroy(self.GetNode());
        return false;
    }
    live_ = self;
    self.GetEngine().KeepAcrossLoads(self.GetNode());
    return true;
}

void ProcessInstance::Release(const Platform::Component& self) {
    // A rejected duplicate also gets destroyed, and must not empty the slot.
    if (live_.Get() == &self) live_ = {};
}
