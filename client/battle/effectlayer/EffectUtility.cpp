/*
 * Looks up the current battle afresh on each call and keeps no pointer between calls. Without a
 * battle the lookups give null, StartCoroutine gives an empty handle and the shake does nothing.
 * PlaySound goes through the sound system instead and needs no battle.
 */
#include "client/battle/effectlayer/EffectUtility.h"

#include "battle/units/Member.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleEnemy.h"
#include "client/ui/animation/ShakeAnimation.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/sound/SoundSystem.h"
#include "platform/engine/EngineLog.h"
#include "platform/media/AudioClip.h"

using namespace Platform;
namespace G = Zentro::Glimmark;

// Null both without a battle and when the battle has no effect layer, so callers need just one
// test.
BattleEffectLayer* EffectUtility::EffectLayer() {
    Battle* battle = Battle::Current();
    return battle ? battle->EffectLayer.Get() : nullptr;
}

RectTransform* EffectUtility::EffectLayerTransform() {
    BattleEffectLayer* layer = EffectLayer();
    return layer ? RectTransform::Find(layer->GetNode()) : nullptr;
}

// The side picks the lookup: Side::Ally goes to GetPlayer, whatever else to GetEnemy. A null
// member gives null, so callers may pass an actor unchecked.
BattleUnit* EffectUtility::GetUnit(const G::Member* member) {
    Battle* battle = Battle::Current();
    if (!battle || !member) return nullptr;
    BattleUnit* unit = nullptr;
    if (member->Side() == G::Side::Ally)
        unit = battle->GetPlayer(member);
    else
        unit = battle->GetEnemy(member);
    // A unit destroyed this frame is as good as gone: nothing more is drawn on it.
    return unit && !unit->IsBeingDestroyed() && !unit->GetNode().IsBeingDestroyed() ? unit : nullptr;
}

RoutineHandle EffectUtility::StartCoroutine(Routine routine) {
    Battle* battle = Battle::Current();
    return battle ? battle->StartRoutine(std::move(routine)) : RoutineHandle{};
}

void EffectUtility::PlaySound(const std::string& clipName, float delay) {
    AudioClipPtr clip = ResourceLoader::Load<AudioClip>(clipName);
    // Nothing remembers names already reported, so two calls for the same missing clip log two
    // warnings.
    if (!clip) EngineLog::Warning("Can't find audio: " + clipName);
    if (SoundSystem* sound = SoundSystem::Current()) sound->PlaySoundWithDelay(clip, 1, delay);
}

void EffectUtility::ShakeBattleField() {
    Battle* battle = Battle::Current();
    // Covers a missing battle and an unset animation alike: both leave the pointer null.
    if (ShakeAnimation* shake = battle ? battle->FullShackAnimation.Get() : nullptr) shake->Shake();
}
