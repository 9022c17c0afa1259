/*
 * Drives the frame loop and owns the nodes, which sit in the child list of their parent or, at the
 * top, in a scene, the kept scene, the templates or limbo. Hooks can change nearly anything, so
 * structural work is put off: scene loads wait for the start of a frame, first frames for their
 * step, OnCreate for the end of a set-up batch, and deletion for ProcessDestroys. Until then a
 * destroyed object is merely flagged, which keeps the raw component pointers in the engine's lists
 * valid while hooks run.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// The engine constructed last; an older engine that is destroyed later leaves it alone.
Engine* gCurrent = nullptr;

}  // namespace

// Rounds to the nearest microsecond, so a product that lands a hair under a whole number does not
// lose one; 0.25 gives 250000.
int64_t SecondsToUs(double seconds) { return std::llround(seconds * 1e6); }

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

Engine::Engine(Clock& clock, std::string rootSceneName)
    : clock_(clock), rootSceneName_(std::move(rootSceneName)), routines_(time_) {
    // Sampled here so that the first frame's delta counts from construction and not from the
    // clock's own zero.
    lastSampleUs_ = clock_.MonotonicUs();
    // There is a loaded scene from the start, and unloading or replacing scenes keeps it so;
    // active_ relies on this.
    scenes_.push_back(std::make_unique<Scene>(rootSceneName_));
    active_ = scenes_.back().get();
    gCurrent = this;
}

Engine::~Engine() {
    // Destroy hooks run below, and from here on SetTweenSystem drops what it is given.
    tearingDown_ = true;
    // Every object gets its destroy hooks while all the others still exist.
    auto destroyAll = [this](std::vector<std::unique_ptr<Node>>& nodes) {
        for (auto& n : nodes) Destroy(*n);
    };
    for (auto& s : scenes_) destroyAll(s->roots_);
    destroyAll(kept_.roots_);
    destroyAll(limbo_);
    destroyAll(templates_);
    // Repeats until the queue is empty, so objects that the hooks destroy in turn get their own
    // hooks as well.
    ProcessDestroys();
    routines_.Clear();
    tweens_.reset();
    queue_.Clear();
    scenes_.clear();
    kept_.roots_.clear();
    limbo_.clear();
    templates_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

// ---------------------------------------------------------------- frame

void Engine::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0; }

void Engine::SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

void Engine::SetTweenSystem(std::unique_ptr<FrameSystem> system) {
    if (!tearingDown_) tweens_ = std::move(system);
}

void Engine::RunFrame() {
    if (inFrame_) {
        EngineLog::Error("A frame cannot run inside a frame");
        return;
    }
    inFrame_ = true;

    // 1 clocks; the scaled part keeps its fraction of a microsecond for the next frame
    const int64_t now = clock_.MonotonicUs();
    // A clock reading behind the last one counts as no time passed.
    const int64_t real = std::max<int64_t>(0, now - lastSampleUs_);
    lastSampleUs_ = now;
    // At scale 0.5 and 5 us per frame, the first frame gives 2.5: 2 is used and 0.5 carried. The
    // next gives 3.0, so 10 real microseconds make exactly 5 scaled ones.
    const double exact = static_cast<double>(real) * static_cast<double>(timeScale_) + scaleCarry_;
    const int64_t scaled = static_cast<int64_t>(std::floor(exact));
    scaleCarry_ = exact - static_cast<double>(scaled);
    ++time_.frameCount;
    time_.realDeltaUs = real;
    time_.scaledDeltaUs = scaled;
    time_.realTimeUs += real;
    time_.scaledTimeUs += scaled;
    ProcessSceneLoads();

    // 2, 3
    if (inputHook_) Call(inputHook_);
    if (firstInFrameHook_) Call(firstInFrameHook_);

    // 4 first frames of what was queued before this step; the rest wait for the next frame
    const size_t starting = startPending_.size();
    // By index, because OnFirstFrame may enable components and so grow the list.
    for (size_t i = 0; i < starting; ++i) {
        Component* c = startPending_[i];
        // Cleared even when the hook is skipped: a component switched off before its first frame
        // can then be queued again by Enable.
        c->startQueued_ = false;
        if (c->running_ && !c->started_ && !c->destroying_) {
            c->started_ = true;
            Call([c] { c->OnFirstFrame(); });
        }
    }
    startPending_.erase(startPending_.begin(), startPending_.begin() + static_cast<std::ptrdiff_t>(starting));

    // 5
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        // Components added during this pass lie beyond the count taken at its start. Entries are
        // not removed before ProcessDestroys, so the indexes hold.
        Component* c = components_[i];
        if (c->started_ && c->running_ && !c->destroying_) Call([c] { c->OnFrame(); });
    }
    // 6, 7
    routines_.Advance();
    // After the routines and before OnAfterFrame, which therefore sees the tweened values of this
    // frame.
    if (tweens_) tweens_->Advance(time_);
    // 8
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->running_ && !c->destroying_) Call([c] { c->OnAfterFrame(); });
    }
    // 9 .. 11
    ProcessDestroys();
    if (layoutHook_) Call(layoutHook_);
    if (renderHook_) Call(renderHook_);
    inFrame_ = false;
}

void Engine::ForEachRunning(const std::function<void(Component&)>& f) {
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        // Does not ask for started_, so a component can get these events before its first frame.
        if (c->running_ && !c->destroying_) Call([&] { f(*c); });
    }
}

void Engine::RaisePause(bool paused) {
    // The queue switches first, so the hooks find it in the new state both on pausing and on
    // resuming.
    queue_.SetPaused(paused);
    ForEachRunning([paused](Component& c) { c.OnAppPause(paused); });
}

void Engine::RaiseFocus(bool focused) {
    ForEachRunning([focused](Component& c) { c.OnAppFocus(focused); });
}

void Engine::RaiseQuit() {
    ForEachRunning([](Component& c) { c.OnAppQuit(); });
}

// ---------------------------------------------------------------- node ownership

std::vector<std::unique_ptr<Node>>& Engine::OwnerOf(const Node& node) {
    // The parent is asked first: a child also carries the template flag or scene of its tree, yet
    // its owner is the parent's list.
    if (node.parent_) return node.parent_->children_;
    if (node.template_) return templates_;
    if (node.scene_) return node.scene_->roots_;
    return limbo_;
}

// Takes the node out of its owning list and hands it to the caller, who must place it again or let
// it die. Its scene_ must still match the list it is in, or the search finds nothing and returns
// null.
std::unique_ptr<Node> Engine::Detach(Node& node) {
    auto& owner = OwnerOf(node);
    for (auto it = owner.begin(); it != owner.end(); ++it)
        if (it->get() == &node) {
            std::unique_ptr<Node> self = std::move(*it);
            owner.erase(it);
            node.parent_ = nullptr;
            return self;
        }
    return nullptr;
}

// Each node stores its scene, so a move has to rewrite the whole subtree; OwnerOf and MakeNode
// read the field.
void Engine::SetSceneOfTree(Node& node, Scene* scene) {
    node.scene_ = scene;
    for (auto& child : node.children_) SetSceneOfTree(*child, scene);
}

void Engine::AdoptTopLevel(std::unique_ptr<Node> node, Scene* scene) {
    node->parent_ = nullptr;
    SetSceneOfTree(*node, scene);
    scene->roots_.push_back(std::move(node));
}

// Links the node before working out its active state, which depends on the parent and the template
// flag. A parent of the wrong kind is logged and dropped, and the node is made at top level
// instead.
Node& Engine::MakeNode(std::string name, Node* parent, bool active, bool isTemplate) {
    if (parent && parent->template_ != isTemplate) {
        EngineLog::Error("Node '" + name + "' cannot be made under '" + parent->name_ +
                         "': templates and scene objects do not mix");
        parent = nullptr;
    }
    std::unique_ptr<Node> n(new Node(*this, std::move(name)));
    Node& ref = *n;
    ref.activeSelf_ = active;
    ref.template_ = isTemplate;
    if (parent) {
        ref.parent_ = parent;
        ref.scene_ = parent->scene_;
        // Joins the parent's end: it needs no queue entry, as it is deleted together with the
        // parent.
        if (parent->destroying_) ref.destroying_ = true;
        parent->children_.push_back(std::move(n));
    } else if (isTemplate) {
        templates_.push_back(std::move(n));
    } else {
        // While a builder runs, top-level nodes go to the scene being built, even if another one
        // is active.
        AdoptTopLevel(std::move(n), building_ ? building_ : active_);
    }
    UpdateActive(ref);
    return ref;
}

Node& Engine::CreateNode(std::string name, Node* parent, bool active) {
    return MakeNode(std::move(name), parent, active, false);
}

// Marked active itself, though UpdateActive keeps a template inactive in the hierarchy; clones
// take the mark over and come out active.
Node& Engine::CreateTemplate(std::string name, Node* parent) { return MakeNode(std::move(name), parent, true, true); }

void Engine::KeepAcrossLoads(Node& node) {
    // The whole tree moves, even when the call names a node deep inside it.
    Node& root = node.Root();
    if (root.template_ || root.destroying_ || root.scene_ == &kept_) return;
    std::unique_ptr<Node> self = Detach(root);
    AdoptTopLevel(std::move(self), &kept_);
}

Node* Engine::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/Menu/Panel/Button" becomes the root name "Menu" and the rest "Panel/Button". If one root
    // of that name lacks the rest, the search goes on to the next.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (first.empty()) return nullptr;
    auto search = [&](const Scene& s) -> Node* {
        for (const auto& root : s.roots_)
            if (!root->destroying_ && root->name_ == first)
                if (Node* found = root->Find(rest)) return found;
        return nullptr;
    };
    for (const auto& s : scenes_)
        if (Node* n = search(*s)) return n;
    return search(kept_);
}

// ---------------------------------------------------------------- life cycle

void Engine::AttachComponent(Node& node, std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.node_ = &node;
    node.components_.push_back(std::move(c));
    // Components of templates stay out of the frame lists, so they get no hooks.
    if (node.template_) return;
    components_.push_back(&ref);
    if (node.destroying_) {
        // Attached too late to live: it gets no OnCreate, and the mark has it taken off the frame
        // list with the others.
        MarkDestroying(ref);
        return;
    }
    if (node.activeInHierarchy_) Activate(ref);
}

void Engine::UpdateActive(Node& node) {
    const bool parentActive = node.parent_ ? node.parent_->activeInHierarchy_ : true;
    const bool now = node.activeSelf_ && parentActive && !node.template_;
    // No change here means none below either, so the walk stops.
    if (now == node.activeInHierarchy_) return;
    node.activeInHierarchy_ = now;
    // A hook may flip this node back or add components. The nested call has then dealt with the
    // flip, so the loop stops when the flag no longer matches.
    for (size_t i = 0; i < node.components_.size() && node.activeInHierarchy_ == now; ++i) {
        Component& c = *node.components_[i];
        if (now)
            Activate(c);
        else
            Deactivate(c);
    }
    // Each child works from the flag as it is now, so after a flip this walk changes nothing
    // twice.
    for (size_t i = 0; i < node.children_.size(); ++i) UpdateActive(*node.children_[i]);
}

void Engine::Activate(Component& c) {
    if (c.destroying_) return;
    if (!c.created_) {
        if (setupDepth_ > 0) {
            // A node can be switched off and on within a batch; the flag keeps its components from
            // being listed twice.
            if (!c.awakeQueued_) {
                c.awakeQueued_ = true;
                awakePending_.emplace_back(&c);
            }
            return;
        }
        Create(c);
    } else if (c.enabled_ && !c.running_) {
        Enable(c);
    }
}

void Engine::Create(Component& c) {
    // Set before the hook, so a node switched off and on inside OnCreate does not create the
    // component again.
    c.created_ = true;
    Call([&c] { c.OnCreate(); });
    // OnCreate may have destroyed or disabled the component, deactivated its node, or already got
    // it enabled, hence the full check.
    if (!c.destroying_ && c.enabled_ && !c.running_ && c.node_->activeInHierarchy_) Enable(c);
}

void Engine::Enable(Component& c) {
    c.running_ = true;
    Call([&c] { c.OnEnabled(); });
    // OnEnabled may have switched the component off again. One that has had its first frame is not
    // queued a second time.
    if (c.running_ && !c.started_ && !c.startQueued_ && !c.destroying_) {
        c.startQueued_ = true;
        startPending_.push_back(&c);
    }
}

void Engine::Deactivate(Component& c) {
    if (c.running_) {
        c.running_ = false;
        Call([&c] { c.OnDisabled(); });
    }
    // Deactivating a node stops the routines of its components, running or not; disabling a
    // component through SetComponentEnabled does not.
    if (c.routines_ > 0) routines_.StopAll(c);
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // The setting is stored regardless; Create or Activate acts on it once the node is active.
    if (!c.created_ || c.destroying_ || !c.node_->activeInHierarchy_) return;
    if (enabled) {
        if (!c.running_) Enable(c);
    } else if (c.running_) {
        c.running_ = false;
        Call([&c] { c.OnDisabled(); });
    }
}

void Engine::EndSetupBatch() {
    // Batches nest, and the outermost one runs the waiting OnCreate hooks.
    if (--setupDepth_ > 0) return;
    // A hook may open and close another batch, whose pass walks and clears this same list, so the
    // size is read afresh each turn.
    for (size_t i = 0; i < awakePending_.size(); ++i) {
        Component* c = awakePending_[i].Get();
        if (!c) continue;
        c->awakeQueued_ = false;
        // What was destroyed or deactivated during set-up is passed over; a later activation can
        // still create the latter.
        if (!c->created_ && !c->destroying_ && c->node_->activeInHierarchy_) Create(*c);
    }
    awakePending_.clear();
}

void Engine::MarkDestroying(Component& c) {
    if (c.destroying_) return;
    // Stops the per-frame hooks and routines at once, while OnDisabled and OnDestroyed wait for
    // ProcessDestroys.
    c.destroying_ = true;
    compactComponents_ = true;
    if (c.routines_ > 0) routines_.StopAll(c);
}

void Engine::MarkDestroying(Node& node) {
    node.destroying_ = true;
    for (auto& c : node.components_) MarkDestroying(*c);
    for (auto& child : node.children_) MarkDestroying(*child);
}

void Engine::Destroy(Node& node) {
    if (node.destroying_) return;
    MarkDestroying(node);
    // One entry stands for the whole tree, whose other members were marked above.
    destroyQueue_.emplace_back(&node);
}

void Engine::QueueDestroy(Node& node) {
    // Looks for an entry and not at destroying_, so it also serves a node that was marked along
    // with its parent and has no entry of its own.
    const bool queued =
        std::any_of(destroyQueue_.begin(), destroyQueue_.end(), [&](const Ref<Object>& r) { return r.Get() == &node; });
    if (!queued) destroyQueue_.emplace_back(&node);
}

void Engine::Destroy(Component& component) {
    if (component.destroying_) return;
    MarkDestroying(component);
    destroyQueue_.emplace_back(&component);
}

void Engine::FinishDestroy(Node& node) {
    for (size_t i = 0; i < node.components_.size(); ++i) {
        Component& c = *node.components_[i];
        if (c.running_) {
            // Both flags are cleared before their hooks. A component destroyed on its own and
            // again with its node in one batch thus gets each hook once.
            c.running_ = false;
            Call([&c] { c.OnDisabled(); });
        }
        if (c.created_) {
            c.created_ = false;
            Call([&c] { c.OnDestroyed(); });
        }
    }
    // A hook may move a child out of this tree: the next one then takes its place.
    for (size_t i = 0; i < node.children_.size();) {
        Node* child = node.children_[i].get();
        FinishDestroy(*child);
        if (i < node.children_.size() && node.children_[i].get() == child) ++i;
    }
}

void Engine::ProcessDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        // Hooks may destroy more objects; those land in the emptied queue and form the next round.
        batch.swap(destroyQueue_);
        // Hooks first, while everything of the batch still exists.
        for (const Ref<Object>& r : batch) {
            Object* o = r.Get();
            if (auto* n = dynamic_cast<Node*>(o)) {
                FinishDestroy(*n);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->running_) {
                    c->running_ = false;
                    Call([c] { c->OnDisabled(); });
                }
                if (c->created_) {
                    c->created_ = false;
                    Call([c] { c->OnDestroyed(); });
                }
            }
        }
        if (compactComponents_) {
            // These lists hold plain pointers, so they must be purged before the objects are freed
            // below.
            std::erase_if(components_, [](const Component* c) { return c->destroying_; });
            std::erase_if(startPending_, [](const Component* c) { return c->destroying_; });
            compactComponents_ = false;
        }
        for (const Ref<Object>& r : batch) {
            // Looked up again, because an earlier entry may have taken this object with it; the
            // handle then gives null and both branches are skipped.
            Object* o = r.Get();
            if (auto* n = dynamic_cast<Node*>(o)) {
                std::unique_ptr<Node> gone = Detach(*n);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                auto& list = c->node_->components_;
                std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            }
        }
    }
}

// ---------------------------------------------------------------- clones

Node* Engine::CloneTree(const Node& original, Node* parent, CloneMap& map, std::vector<Component*>& copies) {
    // Must run inside a set-up batch: otherwise OnCreate would run on a half-made copy whose
    // handles still point into the original. The copy of a template is an ordinary scene node.
    Node& n = MakeNode(original.name_, parent, original.activeSelf_, false);
    n.localPosition_ = original.localPosition_;
    n.localScale_ = original.localScale_;
    n.localEuler_ = original.localEuler_;
    map.Add(original, n);
    for (const auto& c : original.components_) {
        // Left out of the map too, so handles to it are not redirected.
        if (c->destroying_) continue;
        std::unique_ptr<Component> copy = c->CloneComponent();
        Component* raw = copy.get();
        map.Add(*c, *raw);
        AttachComponent(n, std::move(copy));
        copies.push_back(raw);
    }
    for (const auto& child : original.children_)
        if (!child->destroying_) CloneTree(*child, &n, map, copies);
    return &n;
}

Node& Engine::Instantiate(const Node& original, Node* parent) {
    if (parent && parent->template_) {
        EngineLog::Error("A copy of '" + original.name_ + "' cannot be put under the template '" + parent->name_ + "'");
        parent = nullptr;
    }
    // The copy would be walked while it is made, without end.
    if (parent && (parent == &original || parent->IsChildOf(original))) {
        EngineLog::Error("A copy of '" + original.name_ + "' cannot be put inside '" + original.name_ + "' itself");
        parent = nullptr;
    }
    SetupBatch batch(*this);
    CloneMap map;
    std::vector<Component*> copies;
    Node* root = CloneTree(original, parent, map, copies);
    // Waits until the whole tree is copied, since a handle may point at a node cloned later. The
    // batch closes after this, so OnCreate sees the remapped handles.
    for (Component* c : copies) Call([&] { c->RemapRefs(map); });
    return *root;
}

// ---------------------------------------------------------------- scenes

void Engine::AddScene(std::string name, SceneBuilder builder) {
    for (SceneEntry& e : sceneEntries_)
        if (e.name == name) {
            // Adding a known name replaces its builder; a load already waiting uses the new one,
            // as it is looked up by name.
            e.builder = std::move(builder);
            return;
        }
    sceneEntries_.push_back({std::move(name), std::move(builder)});
}

bool Engine::LoadScene(const std::string& name, LoadSceneMode mode) {
    const bool known =
        std::any_of(sceneEntries_.begin(), sceneEntries_.end(), [&](const SceneEntry& e) { return e.name == name; });
    if (!known) {
        EngineLog::Error("Scene '" + name + "' couldn't be loaded: no scene of that name was added");
        return false;
    }
    // True means queued, not loaded: the scene is built when a frame next processes its loads.
    pendingLoads_.push_back({name, mode});
    return true;
}

Scene* Engine::FindScene(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

bool Engine::UnloadScene(const std::string& name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->name_ == name; });
    if (it == scenes_.end()) {
        EngineLog::Error("Scene '" + name + "' couldn't be unloaded: it is not loaded");
        return false;
    }
    Scene& scene = **it;
    for (auto& root : scene.roots_) {
        Destroy(*root);
        // With no scene set, OwnerOf looks in limbo_, which is where ProcessDestroys must find the
        // node to delete it.
        SetSceneOfTree(*root, nullptr);
        limbo_.push_back(std::move(root));
    }
    scene.roots_.clear();
    // Noted now, because the scene is gone after the erase.
    const bool wasActive = active_ == &scene;
    if (building_ == &scene) building_ = nullptr;
    scenes_.erase(it);
    // Unloading the last scene leaves a fresh empty one under the root name, so there is one to
    // make active.
    if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>(rootSceneName_));
    if (wasActive) active_ = scenes_.front().get();
    return true;
}

void Engine::BuildScene(const SceneEntry& entry, Scene& scene) {
    Scene* outer = building_;
    building_ = &scene;
    {
        SetupBatch batch(*this);
        Call([&] { entry.builder(*this); });
        // Restored before the batch closes, so top-level nodes made by OnCreate go to the active
        // scene, which after an additive load is not the one just built.
        building_ = outer;
    }
}

void Engine::ProcessSceneLoads() {
    if (pendingLoads_.empty()) return;
    std::vector<PendingLoad> loads;
    // Loads requested by a builder or an OnCreate hook wait for the next frame, so a scene that
    // reloads itself cannot loop here.
    loads.swap(pendingLoads_);
    for (const PendingLoad& load : loads) {
        auto entry = std::find_if(sceneEntries_.begin(), sceneEntries_.end(),
                                  [&](const SceneEntry& e) { return e.name == load.name; });
        if (entry == sceneEntries_.end()) continue;
        const SceneEntry e = *entry;  // a builder may add scenes
        if (load.mode == LoadSceneMode::Single) {
            for (auto& s : scenes_) {
                for (auto& root : s->roots_) {
                    // The old objects get their destroy hooks at the end of this frame, after the
                    // new scene's OnCreate. Kept nodes are not in scenes_ and stay.
                    Destroy(*root);
                    SetSceneOfTree(*root, nullptr);
                    limbo_.push_back(std::move(root));
                }
            }
            scenes_.clear();
        }
        scenes_.push_back(std::make_unique<Scene>(e.name));
        Scene& scene = *scenes_.back();
        // Set before the build, so builder and hooks see the new scene as active; an additive load
        // leaves the active scene alone.
        if (load.mode == LoadSceneMode::Single) active_ = &scene;
        BuildScene(e, scene);
    }
}

}  // namespace Platform
