#pragma once
// Behaviour attached to a node. Hooks run on the main thread from the frame loop, never on an
// inactive node, a disabled component or one whose Destroy has been called:
//   OnCreate       once, when the node is (or first becomes) active; after a scene build or a clone
//                  only once the whole tree is set up
//   OnEnabled / OnDisabled   each time the component starts or stops running
//   OnFirstFrame   once, in the first frame it runs, before its first OnFrame
//   OnFrame, OnAfterFrame    per frame, in creation order
//   OnDestroyed    when it is really destroyed (end of frame), if OnCreate ran
//   OnAppPause, OnAppFocus, OnAppQuit, OnSizeChanged
// Each concrete class names itself with GLIM_COMPONENT, which gives it its static type name (the
// object pool's key) and its copy for clones; handles into the cloned tree are fixed in RemapRefs.
#include <memory>
#include <string_view>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Platform {

class Engine;
class Node;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps the settings of the class and starts its life anew.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override = default;

    virtual std::string_view TypeName() const = 0;
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // Points the handles of a fresh copy at the copies of their targets.
    virtual void RemapRefs(const CloneMap&) {}

    Node& GetNode() const { return *node_; }
    Engine& GetEngine() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node, and running (its enable hook has run).
    bool IsActiveAndEnabled() const { return running_; }

    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(RoutineStep step);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnSizeChanged() {}

private:
    friend class Engine;
    friend class Node;
    friend class RoutineScheduler;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;      // OnCreate ran
    bool running_ = false;      // OnEnabled ran without a matching OnDisabled
    bool started_ = false;      // OnFirstFrame ran
    bool startQueued_ = false;  // waiting for its first frame
    bool awakeQueued_ = false;  // waiting for the end of a set-up batch
    int routines_ = 0;
};

}  // namespace Platform

// Names a concrete component class: GLIM_COMPONENT(HealthBar) in its body.
#define GLIM_COMPONENT(Name)                                                                                         \
public:                                                                                                              \
    static constexpr std::string_view StaticTypeName = #Name;                                                        \
    std::string_view TypeName() const override { return StaticTypeName; }                                            \
    std::unique_ptr<::Platform::Component> CloneComponent() const override { return std::make_unique<Name>(*this); } \
                                                                                                                     \
private:
