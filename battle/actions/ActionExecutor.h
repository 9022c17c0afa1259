#pragma once
// Carries out one member's turn, or a burst of actions that belong to it: applies each action,
// asks the card view for its animation and completes when the last animation has. Actions that
// spells and buffs start meanwhile join it through Director::Execute.
//
// idle -> running (an animation runs) -> completing (Completing raised; handlers may add actions,
// which falls back to running) -> completed (Completed raised; further actions are refused).
// An action without animation takes an idle executor through completion inside Execute.
#include <memory>
#include <optional>
#include <vector>

#include "model/core/Event.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class AnimationController;
class AttackAction;
class AttackAnimationController;
class AnimationHitEventArgs;
class Member;
class MemberAction;

class ActionExecutor : public std::enable_shared_from_this<ActionExecutor> {
public:
    using StateEvent = Model::Event<const ActionExecutor&>;

    static constexpr const char* CompletedWarning = "*****Warning: Can't execute action on a completed executor.*****";

    explicit ActionExecutor(Member* owner);
    ActionExecutor(const ActionExecutor&) = delete;
    ActionExecutor& operator=(const ActionExecutor&) = delete;
    virtual ~ActionExecutor() = default;

    StateEvent& Completed() { return *completed_; }
    StateEvent& Completing() { return *completing_; }

    // True while no animation runs.
    bool IsCompleted() const { return controllers_.empty(); }
    // True once Completed was raised.
    bool HasCompleted() const { return hasCompleted_; }
    bool IsCanceled() const { return isCanceled_; }
    Member* Owner() const { return owner_; }

    void Execute(const Model::Ptr<MemberAction>& action);
    // Runs until the controller completes; the executor stays alive that long.
    void Add(const Model::Ptr<AnimationController>& controller);
    void Remove(const AnimationController& controller);
    // After a give-up: later hits change nothing.
    void Cancel() { isCanceled_ = true; }
    void RemoveCompletingHandlers() { completing_.emplace(); }
    void RemoveCompletedHandlers() { completed_.emplace(); }

    virtual void OnCompleted();

private:
    void BeginAttack(const Model::Ptr<AttackAction>& attack, Model::Ptr<AnimationController>& controller);
    void OnHit(const Model::Ptr<AttackAction>& attack, const AnimationHitEventArgs& e);

    // Not owned: the view holds its controllers, and they hold this executor through their
    // completion handlers. Owning them too would make a cycle that outlives a dropped view.
    std::vector<std::weak_ptr<AnimationController>> controllers_;
    bool completingStep_ = false;
    bool hasCompleted_ = false;
    bool isCanceled_ = false;
    Member* owner_ = nullptr;
    // Replaced whole to drop every handler: the event type has no "remove all".
    std::optional<StateEvent> completed_{std::in_place};
    std::optional<StateEvent> completing_{std::in_place};
};

}  // namespace Zentro::Glimmark
