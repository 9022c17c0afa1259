/*
 * Plays a chain spell bounce by bounce. Play sorts the attack's targets into targetGroups and then
 * hands over to the base class. A hero's cast sends a frost wave from the caster and raises one
 * group's hits per bounce, while an enemy's cast turns the same groups into one flash each. Both
 * paths read targetGroups, so Play has to fill it first.
 */
#include "client/battle/effects/spells/ChainFrostEffect.h"

#include <map>

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/spells/SpellTemplates.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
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
    // The map's ascending keys give the order of the bounces: priorities listed as 2, 1, 1 become
    // two groups, the pair with priority 1 first. A group exists only once a target is put in it,
    // so none is empty.
    std::map<int32_t, std::vector<Model::Ptr<Target>>> byPriority;
    if (const Model::Ptr<Targets>& targets = Attack() ? Attack()->Targets() : nullptr)
        for (const Model::Ptr<Target>& target : targets->TargetList())
            if (target) byPriority[target->Priority()].push_back(target);
    for (auto& [priority, group] : byPriority) targetGroups.push_back(std::move(group));
    ActiveEffect::Play();
}

void ChainFrostEffect::PlayToEnemy() { Start(HeroRoutine(Self())); }

void ChainFrostEffect::PlayToAlly() {
    std::vector<Strike> strikes;
    for (const auto& group : targetGroups) {
        Strike& strike = strikes.emplace_back();
        for (const Model::Ptr<Target>& target : group) strike.members.push_back(target->Member());
    }
    PlayFlashPerStrike(EnemyFlash, std::move(strikes));
}

void ChainFrostEffect::RaiseHits(const std::vector<Model::Ptr<Target>>& group) {
    for (const Model::Ptr<Target>& target : group) RaiseHit(target->Member(), 0);
}

// The ring grows for 0.3 s and its fade runs from 0.2 s to 0.3 s, so both end together, 0.1 s
// before the next bounce's wave.
void ChainFrostEffect::FrostWave() {
    EffectFactory::PlaySound(Sound);
    BattleUnit* caster = GetUnit(Attack()->Actor());
    if (TweenAnimation* ring = TakeAtUnit(SpellTemplates::FrostRing, caster)) {
        // Captured by value, because the callbacks run after this method has returned.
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
    // The loop holds a reference into targetGroups across its waits, so the list must not change
    // while the routine runs. Two bounces strike 0.2 s and 0.6 s after the rune and complete at
    // 0.9 s.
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

}  // namespace Zentro::Glimmark::Effects
