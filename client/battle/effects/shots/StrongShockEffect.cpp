#include "client/battle/effects/shots/StrongShockEffect.h"

#include <memory>
#include <vector>

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

using Pending = std::vector<Model::Ptr<Target>>;

// Strikes, from the last entry to the first, each target whose centre the wave has reached. The
// unit centre and the wave are both compared in the effect layer's coordinates, whatever the
// wave's parent.
void StrikePassed(AttackAnimationController& controller, Pending& pending, const Node& wave) {
    BattleEffectLayer* layer = EffectUtility::EffectLayer();
    if (!layer) return;
    const float waveX = layer->GetNode().InverseTransformPoint(wave.Position()).x;
    for (size_t i = pending.size(); i-- > 0;) {
        Member* member = pending[i]->Member();
        BattleUnit* unit = EffectUtility::GetUnit(member);
        if (!unit) continue;
        if (layer->PositionToEffectLayer(RectTransform::Of(unit->GetNode())).x > waveX) continue;
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        controller.RaiseHit(member->SharedFromThis(), 0);
    }
}

}  // namespace

void StrongShockEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine StrongShockEffect::DoPlayToEnemy(Keep keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    auto pending = std::make_shared<Pending>();
    for (const Model::Ptr<Target>& target : Attack()->Targets()->TargetList())
        if (target && target->Member()) pending->push_back(target);
    BattleEffectLayer* layer = EffectUtility::EffectLayer();
    // The wave runs at the height of the first target on the field.
    BattleUnit* first = nullptr;
    for (size_t i = 0; i < pending->size() && !first; ++i) first = GetUnit((*pending)[i]->Member());
    TweenAnimation* wave = first && layer ? TakeOnLayer(WaveTemplate) : nullptr;
    const Ref<TweenAnimation> waveRef(wave);
    Tween sweep;
    if (wave) {
        Node& node = wave->GetNode();
        RectTransform& rt = RectTransform::Of(node);
        node.SetLocalScale({1, 1, 1});
        const float w = RectTransform::Of(layer->GetNode()).rect().width;
        const Vec3 c = layer->PositionToEffectLayer(RectTransform::Of(first->GetNode()));
        rt.anchoredPosition({-w / 2 - StartOutside, 0});
        node.SetLocalPosition({node.LocalPosition().x, c.y, 0});
        node.SetParent(first->GetNode().Parent(), true);
        wave->Play();
        const Vec2 from = rt.anchoredPosition();
        RectTransform* moved = &rt;
        Ref<Node> waveNode(node);
        Model::Ptr<AttackAnimationController> controller = Controller();
        sweep = Tweens::To<Vec2>([moved] { return moved->anchoredPosition(); },
                                 [moved](Vec2 v) { moved->anchoredPosition(v); }, Vec2{EndRight - from.x, from.y},
                                 SweepSeconds)
                    .SetEase(Ease::Linear)
                    .SetTarget(node)
                    .OnUpdate([keep, controller, pending, waveNode] {
                        if (const Node* n = waveNode.Get()) StrikePassed(*controller, *pending, *n);
                    });
    }
    if (sweep) {
        Platform::WaitUntil swept = WaitFor(sweep);
        co_await swept;
    } else {
        co_await WaitSeconds{SweepSeconds};
    }
    if (TweenAnimation* gone = waveRef.Get()) PoolManager::Pool().Destroy(Ref<Node>(gone->GetNode()));
    // Whatever the wave never passed (a unit beyond its end, or none on screen) is struck now, in
    // list order, so no damage is lost.
    for (const Model::Ptr<Target>& target : *pending) Controller()->RaiseHit(target->Member()->SharedFromThis(), 0);
    pending->clear();
    RaiseCompleted();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
