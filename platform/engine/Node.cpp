/*
 * Implements the scene tree: moving nodes between owners, ordering siblings, finding by path and
 * converting between local and world space. A node is owned by a unique_ptr in its parent's child
 * list or in a list the engine keeps, so moves detach it from one list and hand it to another.
 * World values are not cached; they are computed by recursion through the parents at each call.
 * Changes of parent or of the own active flag end in the engine's UpdateActive, which brings the
 * effective state up to date.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace Platform {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Scales, then turns about z, then translates. With scale 2, 90 degrees and offset (1, 1), the
// point (3, 0) becomes (6, 0), then (0, 6), then (1, 7).
Vec3 ApplyLocal(Vec3 p, Vec3 t, float deg, Vec3 s) {
    const float c = std::cos(deg * kDegToRad), n = std::sin(deg * kDegToRad);
    const float x = p.x * s.x, y = p.y * s.y;
    return {x * c - y * n + t.x, x * n + y * c + t.y, p.z * s.z + t.z};
}

// A zero scale has no inverse; returning 0 keeps infinities and NaN from a division by zero out of
// the transforms.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

// Undoes ApplyLocal in reverse order: offset, turn, scale. On an axis with scale 0 the original
// coordinate is lost and comes back as 0.
Vec3 InverseLocal(Vec3 w, Vec3 t, float deg, Vec3 s) {
    const float c = std::cos(deg * kDegToRad), n = std::sin(deg * kDegToRad);
    const float dx = w.x - t.x, dy = w.y - t.y;
    return {SafeDiv(dx * c + dy * n, s.x), SafeDiv(-dx * n + dy * c, s.y), SafeDiv(w.z - t.z, s.z)};
}

}  // namespace

Node::Node(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return *n;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // IsChildOf counts the node itself, so this one test refuses both a self-parent and a cycle.
    if (parent && parent->IsChildOf(*this)) {
        EngineLog::Error("Node '" + name_ + "' cannot become a child of itself or of its own child");
        return;
    }
    if (parent && parent->template_ != template_) {
        EngineLog::Error("Node '" + name_ + "' cannot move between a template and a scene");
        return;
    }
    // World values must be read before the detach, while parent_ still names the old parent.
    const Vec3 world = Position();
    const float rotation = WorldRotation();
    const Vec3 scale = LossyScale();

    // A node leaving a tree that is being destroyed still goes with it (it was asked for with the
    // tree's root); one entering such a tree goes with that tree.
    if (destroying_ && (!parent || !parent->destroying_)) engine_->QueueDestroy(*this);
    // From here the local pointer is the node's only owner, so each branch below must hand it on;
    // otherwise the node would be deleted at the end of this call.
    std::unique_ptr<Node> self = engine_->Detach(*this);
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        engine_->SetSceneOfTree(*this, parent->scene_);
        if (parent->destroying_) engine_->MarkDestroying(*this);
    } else if (template_) {
        parent_ = nullptr;
        engine_->templates_.push_back(std::move(self));
    } else {
        engine_->AdoptTopLevel(std::move(self), &engine_->ActiveScene());
    }
    if (keepWorldPosition) {
        // parent_ is the new parent by now, so the world point is converted into its space.
        SetPosition(world);
        const float parentRotation = parent_ ? parent_->WorldRotation() : 0;
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        // Rotations add up along the chain: a world rotation of 90 under a parent turned by 30
        // gives a local 60.
        localEuler_.z = rotation - parentRotation;
        // A parent scale of 0 on an axis cannot be undone, so the local scale there becomes 0.
        localScale_ = {SafeDiv(scale.x, parentScale.x), SafeDiv(scale.y, parentScale.y),
                       SafeDiv(scale.z, parentScale.z)};
    }
    engine_->UpdateActive(*this);
}

size_t Node::SiblingIndex() const {
    const auto& v = engine_->OwnerOf(*this);
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(size_t index) {
    auto& v = engine_->OwnerOf(*this);
    const size_t from = SiblingIndex();
    // The index is the place wanted after the move, and too large a value means last. Moving a in
    // [a, b, c] to 2 erases it, giving [b, c], then inserts at 2, giving [b, c, a].
    index = std::min(index, v.size() - 1);
    if (from == index) return;
    std::unique_ptr<Node> self = std::move(v[from]);
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(from));
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(engine_->OwnerOf(*this).size() - 1); }

void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

Node* Node::Find(std::string_view path) const {
    // An empty path yields this node itself.
    const Node* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Leading, doubled and trailing slashes give empty parts, which are skipped: "/Panel//Ok"
        // finds the same node as "Panel/Ok".
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : at->children_)
            if (!child->destroying_ && child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Node*>(at);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // This is the node's own flag; a node switched on under an inactive parent stays inactive in
    // the hierarchy.
    activeSelf_ = active;
    engine_->UpdateActive(*this);
}

// The local position is a point in the parent's space, so the node's own rotation and scale play
// no part.
Vec3 Node::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Node::SetPosition(Vec3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

float Node::WorldRotation() const { return localEuler_.z + (parent_ ? parent_->WorldRotation() : 0); }

// Multiplies axis by axis and ignores rotation, so under a turned node with uneven scale it is
// only an approximation.
Vec3 Node::LossyScale() const {
    const Vec3 p = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec3 Node::TransformPoint(Vec3 local) const {
    const Vec3 inParent = ApplyLocal(local, localPosition_, localEuler_.z, localScale_);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Recurses to the root first and undoes the transforms from there downwards, the reverse of
// TransformPoint.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return InverseLocal(inParent, localPosition_, localEuler_.z, localScale_);
}

Component* Node::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->IsBeingDestroyed() && c->TypeName() == typeName) return c.get();
    return nullptr;
}

void Node::NotifySizeChanged() {
    // Walks by index and rereads the size, because a hook may add components and so invalidate
    // iterators; the reference stays good when the vector grows, as the components live on the
    // heap.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.running_ && !c.IsBeingDestroyed()) Engine::Call([&c] { c.OnSizeChanged(); });
    }
}

void Node::Attach(std::unique_ptr<Component> c) { engine_->AttachComponent(*this, std::move(c)); }

}  // namespace Platform
