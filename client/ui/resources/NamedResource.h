#pragma once
// Named resources set on a scene or view: an asset (a sprite, a texture, a clip) or a template
// node. The dictionary keeps the first entry of a name; asking for an entry as another type than
// it holds is an error (std::bad_cast), not a silent none.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/media/Asset.h"

struct NamedResource {
    std::string Name;
    std::shared_ptr<Platform::Asset> Resource;
    // A template instead of an asset.
    Platform::Ref<Platform::Node> Object;
};

class NamedResourceDictionary {
public:
    NamedResourceDictionary() = default;
    explicit NamedResourceDictionary(const std::vector<NamedResource>& entries);

    const NamedResource* Find(const std::string& key) const;

    // None when the name is absent; std::bad_cast when the entry is of another type.
    template <class T>
    auto GetResource(const std::string& key) const {
        const NamedResource* e = Find(key);
        if constexpr (std::is_base_of_v<Platform::Asset, T>) {
            if (!e) return std::shared_ptr<T>();
            auto t = std::dynamic_pointer_cast<T>(e->Resource);
            if (!t) throw std::bad_cast();
            return t;
        } else {
            if (!e) return static_cast<T*>(nullptr);
            Platform::Node* node = e->Object.Get();
            T* t = node ? node->GetComponent<T>() : nullptr;
            if (!t) throw std::bad_cast();
            return t;
        }
    }

private:
    std::unordered_map<std::string, NamedResource> resources_;
};
