/*
 * Lends out copies of registered templates and takes them back for reuse. HandOut looks for a free
 * instance under the name and falls back to Create; Destroy marks it free again and parks it under
 * the holder, where the next HandOut or Cache finds it. The inUse flag decides whether an instance
 * may be lent, not its parent or active state. Pointers to Instance point into the vectors in
 * instances_, so they hold only until that list grows or is pruned.
 */
#include "client/ui/pool/PoolManager.h"

#include <algorithm>

#include "client/ui/pool/IPoolItem.h"
#include "platform/engine/Engine.h"

using namespace Platform;

PoolManager& PoolManager::Pool() {
    if (!pool_) pool_ = std::make_unique<PoolManager>();
    return *pool_;
}

void PoolManager::Reset() { pool_.reset(); }

void PoolManager::RegisterPrefab(const std::string& name, Component& prefab) {
    auto [it, added] = prefabs_.try_emplace(name, &prefab);
    // A template that went with its scene gives way: a second battle registers its own.
    if (!added && !it->second.Alive()) it->second = Ref<Component>(&prefab);
}

void PoolManager::DropGone(std::vector<Instance>& list) {
    std::erase_if(list, [](const Instance& i) { return !i.node.Alive(); });
}

// Searches the lists of all names, so the cost of a hand-back grows with the number of instances.
PoolManager::Instance* PoolManager::Find(const Ref<Node>& node) {
    for (auto& [name, list] : instances_)
        for (Instance& i : list)
            if (i.node == node) return &i;
    return nullptr;
}

const PoolManager::Instance* PoolManager::Find(const Ref<Node>& node) const {
    return const_cast<PoolManager*>(this)->Find(node);
}

bool PoolManager::IsInUse(const Node& node) const {
    const Instance* i = Find(Ref<Node>(const_cast<Node*>(&node)));
    return i && i->inUse;
}

size_t PoolManager::InstanceCount(const std::string& name) const {
    auto it = instances_.find(name);
    return it == instances_.end() ? 0 : it->second.size();
}

Component* PoolManager::HandOut(const std::string& name, Pick pick) {
    Instance* chosen = nullptr;
    Component* result = nullptr;
    if (auto it = instances_.find(name); it != instances_.end()) {
        auto& list = it->second;
        DropGone(list);
        // Walks from the newest instance to the oldest and takes the first free one.
        for (size_t i = list.size(); i-- > 0;) {
            Instance& candidate = list[i];
            if (candidate.inUse) continue;
            // The cached component serves only the same pick function. Asking for another
            // component type, or the component having died, forces a new lookup.
            if (candidate.pickedBy != pick || !candidate.picked.Alive()) {
                candidate.picked = pick(*candidate.node.Get());
                candidate.pickedBy = pick;
            }
            chosen = &candidate;
            break;
        }
    }
    if (!chosen) {
        chosen = Create(name);
        if (chosen) {
            chosen->picked = pick(*chosen->node.Get());
            chosen->pickedBy = pick;
        }
    }
    // With no template, or a node lacking the requested component, the caller gets null and the
    // instance stays free.
    if (!chosen || !(result = chosen->picked.Get())) return nullptr;
    chosen->inUse = true;
    Node& node = *chosen->node.Get();
    // Active before the hook, so OnInstantiate works on an active node. The parent is left as it
    // was; placing the object is up to the caller.
    node.SetActive(true);
    if (IPoolItem* item = chosen->Item()) item->OnInstantiate();
    return result;
}

// Adds a copy that is not yet in use, and returns null when the name has no living template or
// there is no current engine.
PoolManager::Instance* PoolManager::Create(const std::string& name) {
    auto it = prefabs_.find(name);
    if (it == prefabs_.end()) return nullptr;
    Component* prefab = it->second.Get();
    Engine* engine = Engine::Current();
    if (!prefab || !engine) return nullptr;
    Node& copy = engine->Instantiate(prefab->GetNode());
    Instance instance;
    instance.node = copy;
    for (size_t i = 0; i < copy.ComponentCount(); ++i)
        if (auto* item = dynamic_cast<IPoolItem*>(&copy.ComponentAt(i))) {
            instance.item = item;
            // The raw item pointer is valid only while its component lives, so this handle is kept
            // beside it for Item() to check.
            instance.itemComponent = &copy.ComponentAt(i);
            break;
        }
    std::vector<Instance>& list = instances_[name];
    list.push_back(instance);
    return &list.back();
}

// Tops up the free instances to count: with 3 free and a count of 5, two are made. Free ones
// beyond count are moved to the target as well, and those in use are not counted.
void PoolManager::Cache(const std::string& name, int count, Node* parent) {
    Node& target = parent ? *parent : Recycle();
    int counted = 0;
    if (auto it = instances_.find(name); it != instances_.end()) {
        auto& list = it->second;
        DropGone(list);
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].inUse) continue;
            Node* n = list[i].node.Get();
            n->SetLocalScale({1, 1, 1});
            n->SetParent(&target);
            ++counted;
        }
    }
    for (; counted < count; ++counted) {
        Instance* made = Create(name);
        if (!made) return;
        made->node->SetParent(&target);
    }
}

void PoolManager::Destroy(Ref<Node> ref, bool /*moveToRecycle*/) {
    Instance* instance = Find(ref);
    // A second hand-back finds inUse already false, so the OnDestroy hook runs once per loan.
    if (instance && instance->inUse) {
        instance->inUse = false;
        if (IPoolItem* item = instance->Item(); item && ref.Get()) item->OnDestroy();
    }
    if (!ref.Alive()) return;
    Node* object = ref.Get();
    // The pool did not make this object and has no record to reuse it by, so it is destroyed.
    if (!instance) {
        object->GetEngine().Destroy(*object);
        return;
    }
    Node& holder = Recycle();
    if (object->Parent() == &holder)
        object->SetAsLastSibling();
    else
        object->SetParent(&holder);
    // Deactivated only after the hook, which may still need the object shown.
    object->SetActive(false);
}

void PoolManager::DestroyUnusedInstances() {
    // Whatever is parked under the holder goes with it; instances cached under another parent are
    // not touched by this.
    if (Node* holder = recycle_.Get()) holder->GetEngine().Destroy(*holder);
    recycle_ = {};
    for (auto& [name, list] : instances_) DropGone(list);
    std::erase_if(instances_, [](const auto& entry) { return entry.second.empty(); });
}

Node& PoolManager::Recycle() {
    // A holder already on its way out would take newly parked objects with it, so a new one is
    // made.
    if (Node* holder = recycle_.Get(); holder && !holder->IsBeingDestroyed()) return *holder;
    Node& holder = Engine::Current()->CreateNode(RecycleName);
    recycle_ = holder;
    return holder;
}
