#pragma once
// The hit effects that show their impact with one template beside the struck enemy
// (BeatenEffect::PlayGenericBeatenAnimation), and the two that show the number alone because
// their attack effects draw the impacts. One row per spell; the class of a row is its
// GenericBeatenEffect<Hit>.
#include <array>

#include "client/battle/effects/BeatenEffect.h"
#include "platform/engine/Vector.h"

namespace Zentro::Glimmark::Effects {

struct GenericHit {
    // The class's name without the namespace.
    const char* className;
    const char* templateName;
    Platform::Vec2 offset;
    // Seconds from the start to the number.
    float delay;
    // The template's look: a sheet of 9 frames played at `fps` (its length 8 / fps seconds, once;
    // the instance then returns itself to the pool) in `tint`.
    const char* art;
    int fps;
    Platform::Color tint;

    double Seconds() const { return 8.0 / fps; }
};

enum class Hit {
    ChainFrost,
    Death,
    DieoutAxe,
    GodEclipse,
    IcePath,
    OpenFire,
    Petrify,
    PoisonousBite,
    Pyroblast,
    RandomShoot,
    Requiem,
    Snipe,
    SpikeRaid,
    StrongShock,
    TacticalNuke,
    ThunderRun,
    Count
};

const std::array<GenericHit, static_cast<size_t>(Hit::Count)>& GenericHits();

// Only on an enemy; a hero struck by the same spell shows the number alone.
class GenericBeatenEffectBase : public BeatenEffect {
public:
    GenericBeatenEffectBase(Model::Ptr<AttackDamage> damage, Model::Ptr<AnimationController> controller, Hit hit)
        : BeatenEffect(std::move(damage), std::move(controller)), hit_(hit) {}
    void PlayEnemyBeaten() override;

private:
    Hit hit_;
};

template <Hit H>
class GenericBeatenEffect final : public GenericBeatenEffectBase {
public:
    GenericBeatenEffect(Model::Ptr<AttackDamage> damage, Model::Ptr<AnimationController> controller)
        : GenericBeatenEffectBase(std::move(damage), std::move(controller), H) {}
};

using ChainFrostBeatenEffect = GenericBeatenEffect<Hit::ChainFrost>;
using DeathBeatenEffect = GenericBeatenEffect<Hit::Death>;
using DieoutAxeBeatenEffect = GenericBeatenEffect<Hit::DieoutAxe>;
using GodEclipseBeatenEffect = GenericBeatenEffect<Hit::GodEclipse>;
using IcePathBeatenEffect = GenericBeatenEffect<Hit::IcePath>;
using OpenFireBeatenEffect = GenericBeatenEffect<Hit::OpenFire>;
using PetrifyBeatenEffect = GenericBeatenEffect<Hit::Petrify>;
using PoisonousBiteBeatenEffect = GenericBeatenEffect<Hit::PoisonousBite>;
using PyroblastBeatenEffect = GenericBeatenEffect<Hit::Pyroblast>;
using RandomShootBeatenEffect = GenericBeatenEffect<Hit::RandomShoot>;
using RequiemBeatenEffect = GenericBeatenEffect<Hit::Requiem>;
using SnipeBeatenEffect = GenericBeatenEffect<Hit::Snipe>;
using SpikeRaidBeatenEffect = GenericBeatenEffect<Hit::SpikeRaid>;
using StrongShockBeatenEffect = GenericBeatenEffect<Hit::StrongShock>;
using TacticalNukeBeatenEffect = GenericBeatenEffect<Hit::TacticalNuke>;
using ThunderRunBeatenEffect = GenericBeatenEffect<Hit::ThunderRun>;

// The number only, on either side; having a class keeps the enemy default hit away from them.
class SirenSongBeatenEffect final : public BeatenEffect {
public:
    using BeatenEffect::BeatenEffect;
};
class StarfallBeatenEffect final : public BeatenEffect {
public:
    using BeatenEffect::BeatenEffect;
};

}  // namespace Zentro::Glimmark::Effects
