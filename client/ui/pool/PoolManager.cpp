#include "client/ui/pool/PoolManager.h"

#include <algorithm>

#include "client/ui/pool/IPoolItem.h"
#include "platform/engine/Engine.h"

using namespace Platform;

namespace {

IPoolItem* PoolItemOf(Node& node) {
    for (size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* item = dynamic_cast<IPoolItem*>(&node.ComponentAt(i));
            item && !node.ComponentAt(i).IsBeingDestroyed())
            return item;
    return nullptr;
}

}  // namespace

PoolManager& PoolManager::Pool() {
    if (!pool_) pool_ = std::make_unique<PoolManager>();
    return *pool_;
}

void PoolManager::Reset() { pool_.reset(); }

void PoolManager::RegisterPrefab(const std::string& name, Component& prefab) { prefabs_.try_emplace(name, &prefab); }

void PoolManager::ReleaseInUse(const Ref<Node>& node) { std::erase(inUse_, node); }

void PoolManager::DropGone(std::vector<Ref<Node>>& list) {
    for (size_t i = list.size(); i-- > 0;)
        if (!list[i].Alive()) {
            ReleaseInUse(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

bool PoolManager::IsInUse(const Node& node) const {
    return std::find(inUse_.begin(), inUse_.end(), Ref<Node>(const_cast<Node*>(&node))) != inUse_.end();
}

size_t PoolManager::InstanceCount(const std::string& name) const {
    auto it = instances_.find(name);
    return it == instances_.end() ? 0 : it->second.size();
}

Component* PoolManager::HandOut(const std::string& name, Pick pick) {
    Component* result = nullptr;
    if (auto it = instances_.find(name); it != instances_.end()) {
        auto& list = it->second;
        for (size_t i = list.size(); i-- > 0;) {
            if (!list[i].Alive()) {
                ReleaseInUse(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (IsInUse(*list[i].Get())) continue;
            result = pick(*list[i].Get());
            break;
        }
    }
    if (!result)
        if (Node* fresh = Create(name)) result = pick(*fresh);
    if (!result) return nullptr;
    Node& node = result->GetNode();
    inUse_.push_back(node);
    node.SetActive(true);
    if (IPoolItem* item = PoolItemOf(node)) item->OnInstantiate();
    return result;
}

Node* PoolManager::Create(const std::string& name) {
    auto it = prefabs_.find(name);
    if (it == prefabs_.end()) return nullptr;
    Component* prefab = it->second.Get();
    Engine* engine = Engine::Current();
    if (!prefab || !engine) return nullptr;
    Node& copy = engine->Instantiate(prefab->GetNode());
    instances_[name].push_back(copy);
    return &copy;
}

void PoolManager::Cache(const std::string& name, int count, Node* parent) {
    Node& target = parent ? *parent : Recycle();
    int counted = 0;
    if (auto it = instances_.find(name); it != instances_.end()) {
        auto& list = it->second;
        DropGone(list);
        for (size_t i = list.size(); i-- > 0;) {
            Node* n = list[i].Get();
            if (IsInUse(*n)) continue;
            n->SetLocalScale({1, 1, 1});
            n->SetParent(&target);
            ++counted;
        }
    }
    for (; counted < count; ++counted) {
        Node* n = Create(name);
        if (!n) return;
        n->SetParent(&target);
    }
}

void PoolManager::Destroy(Ref<Node> ref, bool /*moveToRecycle*/) {
    if (auto it = std::find(inUse_.begin(), inUse_.end(), ref); it != inUse_.end()) {
        inUse_.erase(it);
        if (Node* n = ref.Get())
            if (IPoolItem* item = PoolItemOf(*n)) item->OnDestroy();
    }
    if (!ref.Alive()) return;
    Node* object = ref.Get();
    for (auto& [name, list] : instances_)
        if (std::find(list.begin(), list.end(), ref) != list.end()) {
            Node& holder = Recycle();
            if (object->Parent() == &holder)
                object->SetAsLastSibling();
            else
                object->SetParent(&holder);
            object->SetActive(false);
            return;
        }
    object->GetEngine().Destroy(*object);
}

void PoolManager::DestroyUnusedInstances() {
    if (Node* holder = recycle_.Get()) holder->GetEngine().Destroy(*holder);
    recycle_ = {};
    for (auto& [name, list] : instances_) DropGone(list);
    std::erase_if(instances_, [](const auto& entry) { return entry.second.empty(); });
}

Node& PoolManager::Recycle() {
    if (Node* holder = recycle_.Get(); holder && !holder->IsBeingDestroyed()) return *holder;
    Node& holder = Engine::Current()->CreateNode(RecycleName);
    recycle_ = holder;
    return holder;
}
