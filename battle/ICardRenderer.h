#pragma once
// The heroes' and enemies' view.
#include "battle/AnimationController.h"
#include "battle/AttackAnimationController.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Member;
class SpellAction;
class AttackAction;
class AttackDamage;
class AttachBuffAction;
class DetachBuffAction;
class TriggerBuffAction;

class ICardRenderer {
public:
    virtual ~ICardRenderer() = default;

    virtual void PlayActionAnimation(const Model::Ptr<Member>& member) = 0;
    virtual Model::Ptr<AnimationController> PlaySpellingAnimation(const Model::Ptr<SpellAction>& action) = 0;
    virtual Model::Ptr<AnimationController> StopSpellingAnimation(const Model::Ptr<SpellAction>& action) = 0;
    // Never null: raises Hit for every impact and target, then Completed once.
    virtual Model::Ptr<AttackAnimationController> PlayAttackAnimation(const Model::Ptr<AttackAction>& attack) = 0;
    // Null when there is nothing to wait for.
    virtual Model::Ptr<AnimationController> PlayHitAnimation(const Model::Ptr<AttackDamage>& damage) = 0;
    virtual Model::Ptr<AnimationController> PlayAttachBuffAnimation(const Model::Ptr<AttachBuffAction>& action) = 0;
    virtual Model::Ptr<AnimationController> PlayDetachBuffAnimation(const Model::Ptr<DetachBuffAction>& action) = 0;
    virtual Model::Ptr<AnimationController> PlayTriggerBuffAnimation(const Model::Ptr<TriggerBuffAction>& action) = 0;
    // Not waited for.
    virtual Model::Ptr<AnimationController> PlayDeadAnimation(const Model::Ptr<Member>& member) = 0;
    virtual void UpdateWaitRound(const Model::Ptr<Member>& member) = 0;
};

}  // namespace Zentro::Glimmark
