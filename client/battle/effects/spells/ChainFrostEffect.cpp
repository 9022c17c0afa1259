#include "client/battle/effects/spells/ChainFrostEffect.h"

#include <map>

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/spells/SpellTemplates.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/list/LayoutExtentions.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

constexpr Vec2 RingEnd{1440, 1440};
constexpr Vec2 DustEnd{320, 320};
constexpr const char* Sound = "SD_ChainFrost";
constexpr const char* EnemyFlash = "E001";

}  // namespace

void ChainFrostEffect::Play() {
    targetGroups.clear();
    std::map<int32_t, std::vector<Model::Ptr<Target>>> byPriority;
    if (const Model::Ptr<Targets>& targets = Attack() ? Attack()->Targets() : nullptr)
        for (const Model::Ptr<Target>& target : targets->TargetList())
            if (target) byPriority[target->Priority()].push_back(target);
    for (auto& [priority, group] : byPriority) targetGroups.push_back(std::move(group));
    ActiveEffect::Play();
}

void ChainFrostEffect::PlayToEnemy() { Start(HeroRoutine(Self())); }

void ChainFrostEffect::PlayToAlly() { Start(EnemyRoutine(Self())); }

void ChainFrostEffect::RaiseHits(const std::vector<Model::Ptr<Target>>& group) {
    for (const Model::Ptr<Target>& target : group) RaiseHit(target->Member(), 0);
}

void ChainFrostEffect::FrostWave() {
    EffectFactory::PlaySound(Sound);
    BattleUnit* caster = GetUnit(Attack()->Actor());
    if (TweenAnimation* ring = TakeAtUnit(SpellTemplates::FrostRing, caster)) {
        Ref<Node> handle(ring->GetNode());
        const auto handBack = [handle] { PoolManager::Pool().Destroy(handle); };
        Tween grow = ViewTweens::Size(RectTransform::Of(ring->GetNode()), RingEnd, RingSeconds);
        // Without a picture to fade, the ring goes when it has grown.
        if (Image* image = ring->GetNode().GetComponent<Image>())
            ViewTweens::Alpha(*image, 0, RingFadeSeconds).SetDelay(RingFadeDelay).OnComplete(handBack);
        else
            grow.OnComplete(handBack);
    }
    if (TweenAnimation* dust = TakeAtUnit(SpellTemplates::FrostDust, caster)) {
        Ref<Node> handle(dust->GetNode());
        ViewTweens::Size(RectTransform::Of(dust->GetNode()), DustEnd, DustSeconds).OnComplete([handle] {
            PoolManager::Pool().Destroy(handle);
        });
    }
}

Routine ChainFrostEffect::HeroRoutine(Keep) {
    DoDarkBackground();
    co_await DoRuneAnimation();
    for (const auto& group : targetGroups) {
        FrostWave();
        co_await WaitSeconds{BeforeHits};
        RaiseHits(group);
        co_await WaitSeconds{AfterHits};
    }
    co_await WaitSeconds{BeforeCompletion};
    RaiseCompleted();
    DoLightBackground();
}

Routine ChainFrostEffect::EnemyRoutine(Keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    Tween last;
    std::vector<Ref<Node>> flashes;
    for (const auto& group : targetGroups) {
        EffectUtility::ShakeBattleField();
        if (auto* flash = dynamic_cast<EnemyAnimation*>(TakeOnLayer(EnemyFlash))) {
            LayoutExtentions::FillInParent(RectTransform::Of(flash->GetNode()));
            last = flash->QuickPlay();
            flashes.emplace_back(flash->GetNode());
        }
        RaiseHits(group);
        co_await WaitSeconds{EnemyGroupSeconds};
    }
    Platform::WaitUntil ended = WaitFor(last);
    co_await ended;
    RaiseCompleted();
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideDamageLayer();
    DoLightBackground();
    // Each flash ends before the next one's, so the last one's end frees them all; handed back,
    // the next cast takes them again rather than new ones.
    for (const Ref<Node>& flash : flashes) PoolManager::Pool().Destroy(flash);
}

}  // namespace Zentro::Glimmark::Effects
