#pragma once
// Instances of registered templates kept for reuse: handed out active, handed back parked
// inactive under the holder "[Recycle]". Instances are told apart by their handles; one whose
// object is gone (with its scene) is dropped on the next walk that finds it. One per engine: the
// UI root resets it when its engine goes.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

class IPoolItem;

class PoolManager {
public:
    static constexpr const char* RecycleName = "[Recycle]";

    static PoolManager& Pool();
    static void Reset();

    // A name already registered keeps its first template while that lives.
    void RegisterPrefab(const std::string& name, Platform::Component& prefab);
    void RegisterPrefab(Platform::Component& prefab) { RegisterPrefab(std::string(prefab.TypeName()), prefab); }
    void UnregisterPrefab(const std::string& name) { prefabs_.erase(name); }
    void UnregisterPrefab(const Platform::Component& prefab) { UnregisterPrefab(std::string(prefab.TypeName())); }

    template <class T>
    T* Instantiate(const std::string& name) {
        return static_cast<T*>(
            HandOut(name, [](Platform::Node& n) -> Platform::Component* { return n.GetComponent<T>(); }));
    }
    template <class T>
    T* Instantiate() {
        return Instantiate<T>(std::string(T::StaticTypeName));
    }
    template <class T>
    T* CreateInstance(const std::string& name) {
        Instance* made = Create(name);
        Platform::Node* n = made ? made->node.Get() : nullptr;
        return n ? n->GetComponent<T>() : nullptr;
    }
    template <class T>
    void CacheInstances(const std::string& name, int count, Platform::Node* parent = nullptr) {
        Cache(name, count, parent);
    }
    template <class T>
    void CacheInstances(int count, Platform::Node* parent = nullptr) {
        Cache(std::string(T::StaticTypeName), count, parent);
    }

    // Hands an object back: parked if the pool made it, destroyed otherwise. The flag is kept for
    // the callers' sake and changes nothing.
    void Destroy(Platform::Ref<Platform::Node> object, bool moveToRecycle = true);
    void Destroy(Platform::Component* component, bool moveToRecycle = true) {
        if (component) Destroy(Platform::Ref<Platform::Node>(component->GetNode()), moveToRecycle);
    }
    void DestroyUnusedInstances();
    Platform::Node& Recycle();

    bool IsInUse(const Platform::Node& node) const;
    size_t InstanceCount(const std::string& name) const;

private:
    using Pick = Platform::Component* (*)(Platform::Node&);
    // One object the pool made. Its reset hook and the component last asked for are looked up
    // once, not on every hand-out (the type tests were most of a hand-out's cost).
    struct Instance {
        Platform::Ref<Platform::Node> node;
        Platform::Ref<Platform::Component> itemComponent;
        IPoolItem* item = nullptr;
        Pick pickedBy = nullptr;
        Platform::Ref<Platform::Component> picked;
        bool inUse = false;

        IPoolItem* Item() const { return itemComponent.Alive() ? item : nullptr; }
    };

    Platform::Component* HandOut(const std::string& name, Pick pick);
    Instance* Create(const std::string& name);
    void Cache(const std::string& name, int count, Platform::Node* parent);
    static void DropGone(std::vector<Instance>& list);
    Instance* Find(const Platform::Ref<Platform::Node>& node);
    const Instance* Find(const Platform::Ref<Platform::Node>& node) const;

    std::unordered_map<std::string, Platform::Ref<Platform::Component>> prefabs_;
    std::unordered_map<std::string, std::vector<Instance>> instances_;
    Platform::Ref<Platform::Node> recycle_;
    static inline std::unique_ptr<PoolManager> pool_;
};
