#pragma once
// What SirenSong and Starfall share: a particle volley over the enemies whose collisions each
// show an impact and shake the enemy field, and whose end strikes every target at once.
#include <string>

#include "client/battle/effectlayer/ParticleCollision.h"
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class ParticleVolleyEffect : public ActiveEffect {
public:
    // The names of one volley's pieces.
    struct Names {
        const char* volley;
        const char* impact;
        const char* sound;
        const char* flash;
    };

    ParticleVolleyEffect(Model::Ptr<AttackAnimationController> controller, Names names)
        : ActiveEffect(std::move(controller)), names_(names) {}

    // Local position in the effect layer.
    static constexpr float VolleyX = 312;
    static constexpr float VolleyY = 807;
    static constexpr float ImpactShake = 0.4f;
    // A volley still alive after this long is taken as over, so the battle goes on.
    static constexpr double MostSeconds = 10;

    void PlayToAlly() override { PlayGenericEnemyAttack(names_.flash); }
    void PlayToEnemy() override;
    // One particle collision: an impact where it happened and a shake of the enemy field; the
    // hits all come when the volley is over.
    void Collision_CollisionHit(ParticleCollision& sender, const TEventArgs<Platform::ParticleCollisionEvent>& e);

private:
    Platform::Routine DoPlayToEnemy(Keep keep);

    Names names_;
};

}  // namespace Zentro::Glimmark::Effects
