#pragma once
// The frame loop and the owner of every node, scene, routine and the main-thread queue. One engine
// runs on the main thread; Current() is the one alive (tests make one per case).
//
// A frame runs, in this order:
//   1 clocks (scaled delta = real delta x time scale, and unscaled), then scene loads asked for
//   2 input hook            3 first-in-frame hook      4 pending OnFirstFrame
//   5 OnFrame, in creation order                       6 routines
//   7 tweens                8 OnAfterFrame             9 deferred destroys
//   10 layout hook          11 render hook
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/MainQueue.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"

namespace Platform {

enum class LoadSceneMode { Single, Additive };

// Makes the root objects of a scene (with Engine::CreateNode; they land in that scene).
using SceneBuilder = std::function<void(Engine&)>;

// A system the frame loop advances at a fixed step (the tweens).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Advance(const FrameTime& time) = 0;
};

class Engine {
public:
    // The clock must outlive the engine.
    explicit Engine(Clock& clock, std::string rootSceneName = "Root");
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // Runs a hook; one that throws is logged and the frame goes on.
    template <class F>
    static void Call(F&& hook) {
        try {
            hook();
        } catch (const std::exception& e) {
            EngineLog::Exception(e);
        } catch (...) {
            EngineLog::Write(LogType::Exception, "unknown exception");
        }
    }

    // --- frame
    void RunFrame();
    const FrameTime& Time() const { return time_; }
    bool InFrame() const { return inFrame_; }
    Clock& GetClock() const { return clock_; }
    int64_t WallMs() const { return clock_.WallMs(); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps);

    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
    // The slot that runs first in every frame, before any component (the server clock tick).
    void SetFirstInFrameHook(std::function<void()> hook) { firstInFrameHook_ = std::move(hook); }
    bool HasFirstInFrameHook() const { return static_cast<bool>(firstInFrameHook_); }
    void SetLayoutHook(std::function<void()> hook) { layoutHook_ = std::move(hook); }
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
    void SetTweenSystem(std::unique_ptr<FrameSystem> system);
    FrameSystem* GetTweenSystem() const { return tweens_.get(); }
    bool IsTearingDown() const { return tearingDown_; }

    // --- application
    void RaisePause(bool paused);
    void RaiseFocus(bool focused);
    void RaiseQuit();
    bool IsPaused() const { return queue_.IsPaused(); }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    MainQueue& MainThread() { return queue_; }
    RoutineScheduler& Routines() { return routines_; }

    // --- nodes
    // Without a parent the node lands at the top level of the active scene (or of the scene being built).
    Node& CreateNode(std::string name, Node* parent = nullptr, bool active = true);
    Node& CreateTemplate(std::string name, Node* parent = nullptr);
    // Copies the subtree with its components; handles inside it are remapped to the copies.
    Node& Instantiate(const Node& original, Node* parent = nullptr);
    // Deferred to the end of the frame; the node's subtree goes with it.
    void Destroy(Node& node);
    void Destroy(Component& component);
    void KeepAcrossLoads(Node& node);
    // "Root/Child/Grandchild" over the loaded scenes and the kept objects, inactive ones included.
    Node* Find(std::string_view path) const;

    // Within a batch, OnCreate and OnEnabled wait until the outermost batch ends, so that a tree is
    // complete and set up before its first hook (scene builds and clones run in one).
    class SetupBatch {
    public:
        explicit SetupBatch(Engine& e) : e_(e) { ++e_.setupDepth_; }
        ~SetupBatch() { e_.EndSetupBatch(); }
        SetupBatch(const SetupBatch&) = delete;
        SetupBatch& operator=(const SetupBatch&) = delete;

    private:
        Engine& e_;
    };

    // --- scenes
    void AddScene(std::string name, SceneBuilder builder);
    // Done at the start of the next frame. An unknown name fails with an error line.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    bool UnloadScene(const std::string& name);
    Scene& ActiveScene() const { return *active_; }
    Scene* FindScene(std::string_view name) const;
    size_t SceneCount() const { return scenes_.size(); }
    Scene& SceneAt(size_t i) const { return *scenes_.at(i); }
    // The objects kept across loads (drawn and hit like a scene of their own).
    const Scene& KeptScene() const { return kept_; }

private:
    friend class Node;
    friend class Component;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };

    void EndSetupBatch();

    // node ownership
    std::unique_ptr<Node> Detach(Node& node);
    std::vector<std::unique_ptr<Node>>& OwnerOf(const Node& node);
    void AdoptTopLevel(std::unique_ptr<Node> node, Scene* scene);
    void SetSceneOfTree(Node& node, Scene* scene);
    Node& MakeNode(std::string name, Node* parent, bool active, bool isTemplate);

    // life cycle
    void AttachComponent(Node& node, std::unique_ptr<Component> c);
    void Register(Component& c);
    void UpdateActive(Node& node);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void Create(Component& c);
    void Enable(Component& c);
    void SetComponentEnabled(Component& c, bool enabled);
    void MarkDestroying(Node& node);
    // Adds a node already marked to the destroys of step 9, once.
    void QueueDestroy(Node& node);
    void MarkDestroying(Component& c);
    void ProcessDestroys();
    void FinishDestroy(Node& node);
    void ForEachRunning(const std::function<void(Component&)>& f);

    Node* CloneTree(const Node& original, Node* parent, CloneMap& map, std::vector<Component*>& copies);
    void ProcessSceneLoads();
    void BuildScene(const SceneEntry& entry, Scene& scene);

    Clock& clock_;
    FrameTime time_;
    int64_t lastSampleUs_ = 0;
    double scaleCarry_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = 60;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    std::string rootSceneName_;

    std::function<void()> inputHook_, firstInFrameHook_, layoutHook_, renderHook_;
    std::unique_ptr<FrameSystem> tweens_;
    MainQueue queue_;
    RoutineScheduler routines_;

    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    Scene kept_{"KeptAcrossLoads"};
    std::vector<std::unique_ptr<Node>> templates_;
    std::vector<std::unique_ptr<Node>> limbo_;  // nodes of unloaded scenes, awaiting their destroy
    std::vector<SceneEntry> sceneEntries_;
    std::vector<PendingLoad> pendingLoads_;

    std::vector<Component*> components_;  // live, non-template, in creation order
    std::vector<Component*> startPending_;
    std::vector<Ref<Component>> awakePending_;
    std::vector<Ref<Object>> destroyQueue_;
    bool compactComponents_ = false;
    int setupDepth_ = 0;
};

}  // namespace Platform
