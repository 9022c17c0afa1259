#pragma once
// A scene object: a name, a parent, ordered children, its own and its effective active state, a
// 2D transform (position, rotation about z, scale; z of positions passes through) and components.
// Nodes are made, cloned and destroyed through the Engine.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"

namespace Platform {

class Engine;
class Scene;

class Node final : public Object {
public:
    ~Node() override;
    Node(const Node&) = delete;

    Engine& GetEngine() const { return *engine_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- hierarchy
    Node* Parent() const { return parent_; }
    Node& Root();
    size_t ChildCount() const { return children_.size(); }
    Node& Child(size_t i) const { return *children_.at(i); }
    // Null moves the node to the top level of the active scene. A template and a live node never
    // mix: such a move is refused with an error line.
    void SetParent(Node* parent, bool keepWorldPosition = false);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node& ancestor) const;
    // A path of child names below this node ("Panel/Ok"), inactive nodes included.
    Node* Find(std::string_view path) const;

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // A template lives outside every scene: no hooks, never found, drawn or hit.
    bool IsTemplate() const { return template_; }
    // Null for templates and for nodes of an unloaded scene awaiting their destroy.
    Scene* GetScene() const { return scene_; }

    // --- transform
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    // Degrees; the 2D transform turns by z only.
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float WorldRotation() const;
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // --- components
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // Components being destroyed are not found. A final class is found by its name, a short
    // compare, then confirmed by its type: a cast's type check against every other component is
    // most of the cost of the rectangle and canvas look-ups made all over each frame.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_final_v<T> && requires { T::StaticTypeName; }) {
            for (const auto& owned : components_) {
                Component* c = owned.get();
                if (c->TypeName() == T::StaticTypeName && typeid(*c) == typeid(T) && !c->IsBeingDestroyed())
                    return static_cast<T*>(c);
            }
        } else {
            for (const auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsBeingDestroyed()) out.push_back(t);
        return out;
    }
    // This node first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const Node& n) { return (found = n.GetComponent<T>()) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const Node& n) {
            for (T* t : n.GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    // This node first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Node* n = this; n; n = n->parent_)
            if (includeInactive || n->activeInHierarchy_)
                if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    Component* GetComponentByTypeName(std::string_view typeName) const;
    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t i) const { return *components_.at(i); }

    // Tells the node's running components that its size changed (the UI toolkit calls it).
    void NotifySizeChanged();

private:
    friend class Engine;
    Node(Engine& engine, std::string name);

    void Attach(std::unique_ptr<Component> c);
    // Visits this node and its descendants until `visit` returns true.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return false;
        if (visit(*this)) return true;
        for (const auto& child : children_)
            if (child->Walk(includeInactive, visit)) return true;
        return false;
    }

    Engine* engine_;
    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    Vec3 localEuler_{};
};

}  // namespace Platform
