#pragma once
// A volley of shots from the muzzle at the top left, one per target, each turned towards its
// target and striking it on arrival; the last arrival completes the attack. An enemy's cast
// flashes "E004" over the field once per target.
#include "client/battle/effects/shots/ShotVolleyEffect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

class BattleUnit;
class TweenAnimation;

namespace Zentro::Glimmark::Effects {

class OpenFireEffect : public ShotVolleyEffect {
public:
    using ShotVolleyEffect::ShotVolleyEffect;

    static constexpr const char* ShotTemplate = "OpenFire1";
    static constexpr const char* FlashTemplate = "E004";

    // One shot: placed at the muzzle when made, then flown to its target by its own routine,
    // which owns it and, through it, the volley.
    class ShootEffect {
    public:
        // `anim` or `target` may be null (a missing template or unit): the shot then strikes
        // its member at its departure, with no picture.
        ShootEffect(std::shared_ptr<OpenFireEffect> parent, TweenAnimation* anim, BattleUnit* target,
                    Model::Ptr<Member> member);
        void LocateStartPosition();
        Platform::RoutineHandle MoveToTarget(double delay, Model::Ptr<AttackAnimationController> controller);

    private:
        static Platform::Routine DoMoveToTarget(ShootEffect shot, double delay,
                                                Model::Ptr<AttackAnimationController> controller);

        std::shared_ptr<OpenFireEffect> parent;
        Platform::Ref<TweenAnimation> anim;
        Platform::Ref<BattleUnit> target;
        Model::Ptr<Member> member;
        // The target's place in the effect layer, taken when the shot is placed.
        Platform::Vec3 targetPosition{};
    };

    void PlayToAlly() override { DoPlayToAlly(FlashTemplate); }
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
