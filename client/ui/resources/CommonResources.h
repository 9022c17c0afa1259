/*
 * Answers look-ups by name from a dictionary that copies Resources, so the list must be complete
 * before the first look-up.
 */
#pragma once
// The resource list a scene root carries; its dictionary is built on the first look-up.
#include <optional>
#include <string>
#include <vector>

#include "client/ui/resources/NamedResource.h"
#include "platform/engine/Component.h"

class CommonResources : public Platform::Component {
    GLIM_COMPONENT(CommonResources)

public:
    std::vector<NamedResource> Resources;

    // Object is the only node reference in an entry; the asset is a shared_ptr and needs no
    // remapping.
    void RemapRefs(const Platform::CloneMap& m) override {
        for (NamedResource& r : Resources) m.Remap(r.Object);
    }

    const NamedResource* GetResource(const std::string& key) { return Dictionary().Find(key); }
    template <class T>
    auto GetResource(const std::string& key) {
        return Dictionary().GetResource<T>(key);
    }

private:
    const NamedResourceDictionary& Dictionary() {
        // Built once: later edits of Resources don't show in look-ups.
        if (!resources_) resources_.emplace(Resources);
        return *resources_;
    }
    std::optional<NamedResourceDictionary> resources_;
};
