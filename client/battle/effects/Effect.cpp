/*
 * Supplies the helpers that effects share for finding units, running routines and placing pooled
 * animations in the battle. Units and the effect layer come from EffectUtility, instances from
 * EffectFactory::CreateAnimation. TakeAtUnit and TakeAt both go through TakeOnLayer and then set
 * scale and place, while TakeBeside works without the layer. Each of them checks for its unit or
 * layer before asking for an instance, so a failed call leaves no unused one behind.
 */
#include "client/battle/effects/Effect.h"

#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/list/LayoutExtentions.h"
#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

namespace Zentro::Glimmark::Effects {

namespace {

constexpr float DefaultShake = 0.4f;

}  // namespace

BattleUnit* Effect::GetUnit(const Member* member) { return EffectUtility::GetUnit(member); }

void Effect::DoShakeEnemyField(float duration) {
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer())
        layer->ShakeEnemyField(duration > 0 ? duration : DefaultShake);
}

Platform::RoutineHandle Effect::Start(Platform::Routine routine) {
    return EffectUtility::StartCoroutine(std::move(routine));
}

Platform::WaitUntil Effect::WaitFor(Platform::Tween tween) {
    // Asked once at the wait itself, then each frame from the next one on.
    return Platform::WaitUntil{[tween, asked = false]() mutable {
        // For a tween that is already inactive the first question still answers false and the
        // second, a frame later, answers true, which gives the one-frame minimum.
        if (!asked) {
            asked = true;
            return false;
        }
        return !tween.IsActive();
    }};
}

TweenAnimation* Effect::TakeOnLayer(const std::string& key) {
    Platform::RectTransform* layer = EffectUtility::EffectLayerTransform();
    if (!layer) return nullptr;
    TweenAnimation* animation = EffectFactory::CreateAnimation(key);
    if (animation) LayoutExtentions::SetParentEx(Platform::RectTransform::Of(animation->GetNode()), *layer);
    return animation;
}

TweenAnimation* Effect::TakeBeside(const std::string& key, BattleUnit* unit, float offsetX, float offsetY) {
    if (!unit) return nullptr;
    Platform::Node& unitNode = unit->GetNode();
    TweenAnimation* animation = EffectFactory::CreateAnimation(key);
    if (!animation) return nullptr;
    Platform::Node& node = animation->GetNode();
    // The parent is set first because the local scale and place below are read against it.
    node.SetParent(unitNode.Parent(), false);
    node.SetLocalScale({1, 1, 1});
    const Platform::Vec3 at = unitNode.LocalPosition();
    node.SetLocalPosition({at.x + offsetX, at.y + offsetY, 0});
    return animation;
}

TweenAnimation* Effect::TakeAtUnit(const std::string& key, BattleUnit* unit) {
    TweenAnimation* animation = unit ? TakeOnLayer(key) : nullptr;
    if (!animation) return nullptr;
    Platform::Node& node = animation->GetNode();
    node.SetLocalScale({1, 1, 1});
    // The world place is used because the unit's local place is relative to its own parent, which
    // need not be the layer.
    node.SetPosition(unit->GetNode().Position());
    return animation;
}

TweenAnimation* Effect::TakeAt(const std::string& key, float x, float y) {
    TweenAnimation* animation = TakeOnLayer(key);
    if (!animation) return nullptr;
    Platform::Node& node = animation->GetNode();
    node.SetLocalScale({1, 1, 1});
    node.SetLocalPosition({x, y, 0});
    return animation;
}

}  // namespace Zentro::Glimmark::Effects
