#pragma once
// Glowing shots from the muzzle at the top left, one per target entry (the core may pick one
// enemy several times), each leaving a trail and striking on arrival; the last arrival completes
// the attack and brightens the background. An enemy's cast flashes "E008" once per target.
#include "client/battle/effects/shots/ShotVolleyEffect.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class BattleUnit;
class TweenAnimation;

namespace Zentro::Glimmark::Effects {

class RandomShootEffect : public ShotVolleyEffect {
public:
    using ShotVolleyEffect::ShotVolleyEffect;

    static constexpr const char* ShotTemplate = "RandomShootEffect";
    static constexpr const char* FlashTemplate = "E008";

    // One shot, placed at the muzzle (unturned) when made; its flight routine owns it and the
    // volley.
    class ShootEffect {
    public:
        ShootEffect(std::shared_ptr<RandomShootEffect> effect, TweenAnimation* anim);
        void LocateStartPosition();
        // The flight to the unit after `delay`; none without a picture.
        Platform::Tween MoveToTarget(BattleUnit& target, double delay,
                                     const Model::Ptr<AttackAnimationController>& controller);
        // On arrival: the glow off and the trail left to fade, which then removes the shot.
        void Land();

    private:
        std::shared_ptr<RandomShootEffect> effect;
        Platform::Ref<TweenAnimation> anim;
    };

    // Also brightens the background.
    void RaiseCompleted() override;
    void PlayToAlly() override { DoPlayToAlly(FlashTemplate); }
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
    // Strikes at the shot's arrival, or at its departure when it has no unit or picture.
    Platform::Routine Fly(Keep keep, ShootEffect shot, Model::Ptr<Member> member, double delay);
};

}  // namespace Zentro::Glimmark::Effects
