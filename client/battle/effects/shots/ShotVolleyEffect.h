#pragma once
// What the two shot volleys share: the count of shots still in flight, whose last arrival
// completes the attack, and the enemy caster's flash over the field per target.
#include <string>
#include <vector>

#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class ShotVolleyEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr float MuzzleX = -334;
    static constexpr float MuzzleY = 653;
    // Shot i leaves i times this after the first.
    static constexpr double ShotInterval = 0.2;
    // Canvas units per second.
    static constexpr float ShotSpeed = 900;

    // Counts one shot down; the one that was last completes the attack.
    void RemoveShot();

protected:
    // The enemy's cast: a flash of `flashKey` over the layer and a hit per target, 0.3 s apart,
    // then the completion when the last flash ends.
    Platform::RoutineHandle DoPlayToAlly(std::string flashKey);

    // One shot per target entry with a member: their members, and shotCount set to their number.
    std::vector<Model::Ptr<Member>> TakeAim();

    int shotCount = 0;
};

}  // namespace Zentro::Glimmark::Effects
