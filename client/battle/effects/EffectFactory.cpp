/*
 * Chooses and makes the effect object for an attack, a hit or a buff, and hands out pooled
 * animations and sounds by name. One registry, filled by the constructor, maps full class names to
 * constructors of three kinds. Each Create method forms a name from the spell or buff, looks it up
 * among its own kind and otherwise falls back to a general class, so an unregistered name still
 * gets an effect. CreateAnimation and PlaySound do not use the registry; they go to the pool, the
 * resource loader and the sound system.
 */
#include "client/battle/effects/EffectFactory.h"

#include <algorithm>

#include "battle/actions/AttackAction.h"
#include "battle/actions/BuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"
#include "battle/units/Team.h"
#include "client/battle/effects/BeatenEffect.h"
#include "client/battle/effects/BuffEffect.h"
#include "client/battle/effects/DefaultAttackEffect.h"
#include "client/battle/effects/EnemyDefaultBeatenEffect.h"
#include "client/battle/effects/EnemyEffect.h"
#include "client/battle/effects/GenericActiveEffect.h"
#include "client/battle/effects/GenericAttackEffect.h"
#include "client/battle/effects/hits/HitEffects.h"
#include "client/battle/effects/shots/ShotEffects.h"
#include "client/battle/effects/spells/SpellEffects.h"
#include "client/battle/effects/staged/StagedEffects.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/sound/SoundSystem.h"
#include "platform/media/AudioClip.h"

namespace Zentro::Glimmark::Effects {

namespace {

std::string FullName(const std::string& name) { return EffectFactory::Namespace + name; }

// A missing member or team gives Side::None, which the callers treat as not being an enemy: a
// default attack by an actor without a team gets DefaultAttackEffect.
Side TeamSide(const Member* member) {
    const Team* team = member ? member->Team() : nullptr;
    return team ? team->Side() : Side::None;
}

}  // namespace

EffectFactory& EffectFactory::Instance() {
    static EffectFactory factory;
    return factory;
}

EffectFactory::EffectFactory() {
    AddAttack<DefaultAttackEffect>("DefaultAttackEffect");
    AddAttack<EnemyEffect>("EnemyEffect");
    AddAttack<GenericActiveEffect>("GenericActiveEffect");
    AddAttack<GenericAttackEffect>("GenericAttackEffect");
    AddBeaten<BeatenEffect>("BeatenEffect");
    AddBeaten<EnemyDefaultBeatenEffect>("EnemyDefaultBeatenEffect");
    AddBuff<BuffEffect>("BuffEffect");
    // The families receive *this because calling Instance() from here would re-enter the
    // initialization of the static that is still being built.
    HitEffects::Register(*this);
    SpellEffects::Register(*this);
    ShotEffects::Register(*this);
    StagedEffects::Register(*this);
}

// The first registration of a name wins, and a later one is ignored without notice. The three
// kinds share one map, so a name taken by an attack cannot also be registered for a hit or a buff.
void EffectFactory::RegisterAttackEffect(const std::string& fullName, AttackConstructor make) {
    registry_.try_emplace(fullName, std::move(make));
}

void EffectFactory::RegisterBeatenEffect(const std::string& fullName, BeatenConstructor make) {
    registry_.try_emplace(fullName, std::move(make));
}

void EffectFactory::RegisterBuffEffect(const std::string& fullName, BuffConstructor make) {
    registry_.try_emplace(fullName, std::move(make));
}

std::vector<std::string> EffectFactory::Names(Kind kind) const {
    std::vector<std::string> names;
    for (const auto& [name, make] : registry_)
        // Kind follows the order of the constructor variant.
        if (make.index() == static_cast<size_t>(kind)) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// A name registered under another kind gives null just like an unknown one, because get_if checks
// which constructor type the entry holds.
template <class C>
const C* EffectFactory::Find(const std::string& fullName) const {
    auto it = registry_.find(fullName);
    return it == registry_.end() ? nullptr : std::get_if<C>(&it->second);
}

// The controller must not be null, but its attack or spell may be. Default and enemy triggers pick
// a fixed class; any other spell is looked up by its own name, so "NoSuchBolt" asks for
// "NoSuchBoltEffect".
Model::Ptr<AttackEffect> EffectFactory::CreateAttackEffect(
    const Model::Ptr<AttackAnimationController>& controller) const {
    const Model::Ptr<AttackAction>& attack = controller->Attack();
    const Glimmark::SpellInfo* spell = attack ? attack->SpellInfo().get() : nullptr;
    const TriggerType trigger = spell ? spell->TriggerType() : TriggerType::None;
    std::string name;
    if (trigger == TriggerType::Default)
        name = FullName(TeamSide(attack->Actor()) == Side::Enemy ? "EnemyEffect" : "DefaultAttackEffect");
    else if (trigger == TriggerType::Enemy)
        name = FullName("EnemyEffect");
    else
        name = FullName((spell ? spell->Name() : std::string()) + "Effect");
    // A constructor may return null, and the choice then goes on as if the name were not
    // registered.
    if (const AttackConstructor* make = Find<AttackConstructor>(name))
        if (Model::Ptr<AttackEffect> effect = (*make)(controller)) return effect;
    // The spell needs no null check here: without one the trigger is None, so the first condition
    // already fails.
    if (trigger == TriggerType::Active && spell->SpellType() == SpellType::Damage)
        return std::make_shared<GenericActiveEffect>(controller);
    return std::make_shared<GenericAttackEffect>(controller);
}

Model::Ptr<BeatenEffect> EffectFactory::CreateBeatenEffect(const Model::Ptr<AttackDamage>& damage,
                                                           const Model::Ptr<AnimationController>& controller) const {
    const Model::Ptr<AttackAction>& attack = damage->Attack();
    const Glimmark::SpellInfo* spell = attack ? attack->SpellInfo().get() : nullptr;
    const bool onEnemy = TeamSide(damage->Target()) == Side::Enemy;
    // Decided before the lookup by name, so a hit class registered for a default attack's spell is
    // not used when the target is an enemy.
    if (spell && spell->TriggerType() == TriggerType::Default && onEnemy)
        return std::make_shared<EnemyDefaultBeatenEffect>(damage, controller);
    // Without a spell the name is plain "BeatenEffect", which the constructor registers, so such a
    // hit is settled by the lookup and not by the type and side below.
    const std::string name = FullName((spell ? spell->Name() : std::string()) + "BeatenEffect");
    if (const BeatenConstructor* make = Find<BeatenConstructor>(name))
        if (Model::Ptr<BeatenEffect> effect = (*make)(damage, controller)) return effect;
    const SpellType type = spell ? spell->SpellType() : SpellType::Damage;
    if (type == SpellType::Damage && onEnemy) return std::make_shared<EnemyDefaultBeatenEffect>(damage, controller);
    return std::make_shared<BeatenEffect>(damage, controller);
}

Model::Ptr<BuffEffect> EffectFactory::CreateBuffEffect(const Model::Ptr<BuffAction>& action,
                                                       const Model::Ptr<AnimationController>& controller) const {
    const Model::Ptr<BuffInfo>& buff = action->Buff();
    const std::string name = FullName((buff ? buff->Name() : std::string()) + "BuffEffect");
    if (const BuffConstructor* make = Find<BuffConstructor>(name))
        if (Model::Ptr<BuffEffect> effect = (*make)(action, controller)) return effect;
    return std::make_shared<BuffEffect>(action, controller);
}

namespace {
// Counts for the whole process and is not reset here. It is a plain integer without locking, so
// CreateAnimation must not run on several threads at once.
uint64_t animationsTaken = 0;
}  // namespace

TweenAnimation* EffectFactory::CreateAnimation(const std::string& key) {
    PoolManager& pool = PoolManager::Pool();
    // The pool is asked first. Only when it gives nothing is the template loaded and registered
    // under its key, so later calls can be served without loading it again.
    TweenAnimation* instance = pool.Instantiate<TweenAnimation>(key);
    if (!instance) {
        TweenAnimation* prefab = ResourceLoader::Load<TweenAnimation>(key);
        if (!prefab) return nullptr;
        pool.RegisterPrefab(key, *prefab);
        instance = pool.Instantiate<TweenAnimation>(key);
    }
    // Reused instances count as well as new ones, while a failed take does not.
    if (instance) ++animationsTaken;
    return instance;
}

uint64_t EffectFactory::AnimationsTaken() { return animationsTaken; }

void EffectFactory::PlaySound(const std::string& name) {
    Platform::AudioClipPtr clip = ResourceLoader::Load<Platform::AudioClip>(name);
    if (!clip) return;
    if (SoundSystem* sound = SoundSystem::Current()) sound->PlaySound(clip, 1);
}

}  // namespace Zentro::Glimmark::Effects
