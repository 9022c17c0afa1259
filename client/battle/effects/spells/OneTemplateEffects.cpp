/*
 * Drives a family of spells from constant rows of data, with one shared routine. Each constructor
 * binds its class to a row, and Play uses that row's enemy flash to choose between dispatch by
 * side and the routine for everyone. Run then takes the opening, the template, the hits and the
 * closing in that order, and waits on the tween that PlaceTemplates returns.
 */
#include "client/battle/effects/spells/OneTemplateEffects.h"

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/spells/SpellTemplates.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

using Opening = OneTemplateSpell::Opening;
using Place = OneTemplateSpell::Place;

constexpr OneTemplateSpell FlyHammer{SpellTemplates::FlyHammer.name, Opening::LaunchAndBullets, Place::OnEachTarget,
                                     {0, 30}, "E008"};
constexpr OneTemplateSpell GodEclipse{SpellTemplates::GodEclipse.name, Opening::LaunchAndBullets,
                                      Place::OnEachTarget, {0, 0}, "E008"};
// The two trailing values are handBackBeforeHits, off here, and flashAfterHits, on.
constexpr OneTemplateSpell ThunderRun{SpellTemplates::ThunderRun.name, Opening::Launch, Place::OnEachTarget, {0, 0},
                                      "E006", false, true};
// The offset has no effect in this row, since the first-target case doesn't read it.
constexpr OneTemplateSpell Pyroblast{SpellTemplates::Pyroblast.name, Opening::Launch, Place::OnFirstTarget, {0, 0},
                                     "E004"};
// The null flash makes an enemy's cast run the hero's routine. The trailing true hands the picture
// back before the hits.
constexpr OneTemplateSpell Petrify{SpellTemplates::Petrify.name, Opening::Rune, Place::AtPoint, {0, 223}, nullptr,
                                   true};
constexpr OneTemplateSpell PietyWard{SpellTemplates::PietyWard.name, Opening::RuneAndHealing, Place::AtPoint,
                                     {0, 156}, nullptr};
constexpr OneTemplateSpell WarCry{SpellTemplates::WarCry.name, Opening::RuneAndHealing, Place::AtPoint, {0, 206},
                                  nullptr};
// With a null template name Run skips the whole placing stage, so the place and the point are
// unused.
constexpr OneTemplateSpell SilentArea{nullptr, Opening::Rune, Place::AtPoint, {0, 0}, "E009"};

}  // namespace

// The base class keeps a reference to the row, not a copy. That holds because the rows are
// namespace constants that last as long as the program; a temporary row would leave the reference
// dangling.
FlyHammerEffect::FlyHammerEffect(Model::Ptr<AttackAnimationController> c) : OneTemplateEffect(std::move(c), FlyHammer) {}
GodEclipseEffect::GodEclipseEffect(Model::Ptr<AttackAnimationController> c)
    : OneTemplateEffect(std::move(c), GodEclipse) {}
ThunderRunEffect::ThunderRunEffect(Model::Ptr<AttackAnimationController> c)
    : OneTemplateEffect(std::move(c), ThunderRun) {}
PyroblastEffect::PyroblastEffect(Model::Ptr<AttackAnimationController> c) : OneTemplateEffect(std::move(c), Pyroblast) {}
PetrifyEffect::PetrifyEffect(Model::Ptr<AttackAnimationController> c) : OneTemplateEffect(std::move(c), Petrify) {}
PietyWardEffect::PietyWardEffect(Model::Ptr<AttackAnimationController> c) : OneTemplateEffect(std::move(c), PietyWard) {}
WarCryEffect::WarCryEffect(Model::Ptr<AttackAnimationController> c) : OneTemplateEffect(std::move(c), WarCry) {}
SilentAreaEffect::SilentAreaEffect(Model::Ptr<AttackAnimationController> c)
    : OneTemplateEffect(std::move(c), SilentArea) {}

// Without an enemy flash both sides share one routine, so the base class's dispatch is bypassed.
// The check for an empty target list then has to be made here, before the routine starts.
void OneTemplateEffect::Play() {
    if (spell_.enemyFlash) {
        ActiveEffect::Play();
        return;
    }
    if (CompleteIfNoTargets()) return;
    Start(Run(Self()));
}

void OneTemplateEffect::PlayToEnemy() { Start(Run(Self())); }

void OneTemplateEffect::PlayToAlly() {
    if (spell_.enemyFlash)
        PlayGenericEnemyAttack(spell_.enemyFlash);
    else
        Start(Run(Self()));
}

// Returns the tween of the last instance started, and leaves that instance's node in placed. If
// nothing could be shown, the tween is empty and placed stays unset; the hits then follow about a
// frame after the opening.
Tween OneTemplateEffect::PlaceTemplates(Ref<Node>& placed) {
    const std::string name = spell_.templateName;
    Tween last;
    // A missing animation returns early and so keeps the previous tween: with targets A and B
    // where only A has a unit, the wait is on A's picture.
    const auto play = [&](TweenAnimation* animation) {
        if (!animation) return;
        placed = Ref<Node>(animation->GetNode());
        last = animation->Play();
    };
    switch (spell_.place) {
        case Place::OnEachTarget:
            // A target without a unit gets no picture; the hits wait for the last one shown.
            if (const Model::Ptr<Targets>& targets = Attack()->Targets())
                for (const Model::Ptr<Target>& target : std::vector<Model::Ptr<Target>>(targets->TargetList()))
                    if (target) play(TakeBeside(name, GetUnit(target->Member()), spell_.at.x, spell_.at.y));
            break;
        case Place::OnFirstTarget: play(TakeBeside(name, GetUnit(FirstTarget()))); break;
        case Place::AtPoint: play(TakeAt(name, spell_.at.x, spell_.at.y)); break;
    }
    return last;
}

// The healing spells leave out both the dark background and its reversal at the end, and show the
// healing layer between the rune and the hits instead.
Routine OneTemplateEffect::Run(Keep) {
    const bool healing = spell_.opening == Opening::RuneAndHealing;
    if (!healing) DoDarkBackground();
    if (spell_.opening == Opening::Rune || healing) {
        co_await DoRuneAnimation();
    } else {
        co_await DoLaunchAnimation();
        if (spell_.opening == Opening::LaunchAndBullets) co_await DoBulletDrop();
    }
    if (healing)
        if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->ShowHealingLayer();
    if (spell_.templateName) {
        Ref<Node> placed;
        // Every instance uses the same template and starts in the same call, so waiting for the
        // last one covers the others.
        Platform::WaitUntil ended = WaitFor(PlaceTemplates(placed));
        co_await ended;
        // Only the last placed node is handed back, which suits a row that shows a single picture,
        // as Petrify does. The node may have gone during the wait, hence the check.
        if (spell_.handBackBeforeHits && placed.Alive()) PoolManager::Pool().Destroy(placed);
    }
    if (healing)
        if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideHealingLayer();
    RaiseHitAll();
    if (spell_.flashAfterHits)
        if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->ShowFlashLayer(FlashSeconds);
    // Completion comes after the hits and the start of the flash, but doesn't wait for the flash
    // to end.
    RaiseCompleted();
    if (!healing) DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
