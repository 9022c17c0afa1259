/*
 * Binding a member colours the attack and need texts by element, shows the energy need at once and
 * subscribes to the member's energy, so later changes count the need text to its new value.
 * UpdateAttack counts the attack text up, and Collapse forgets the value it reached. The need, the
 * attack and the light have a tween each, and a running one is killed before its successor starts.
 * preEnergyNeed and preAttack hold the last targets, from which the next count starts.
 */
#include "client/battle/units/BattleAlly.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/sound/Sounds.h"
#include "client/ui/widgets/ColorHelper.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
namespace G = Zentro::Glimmark;

namespace {

void Write(const Ref<Text>& text, int value) {
    if (Text* t = text.Get()) t->text(value > 0 ? std::to_string(value) : std::string());
}

}  // namespace

BattleAlly::BattleAlly(const BattleAlly& o)
    : BattleUnit(o), Attack(o.Attack), UniqueNeed(o.UniqueNeed), Light(o.Light), FriendIcon(o.FriendIcon) {}

void BattleAlly::RemapRefs(const CloneMap& m) {
    BattleUnit::RemapRefs(m);
    m.Remap(Attack);
    m.Remap(UniqueNeed);
    m.Remap(Light);
    m.Remap(FriendIcon);
}

void BattleAlly::OnCreate() { FindCollapsable(); }

Collapsable* BattleAlly::FindCollapsable() {
    // The lookup is cached, and tried again on the next call as long as it found nothing.
    if (!collapsable) collapsable = GetNode().GetComponent<::Collapsable>();
    return collapsable.Get();
}

void BattleAlly::OnMemberChanged() {
    BattleUnit::OnMemberChanged();
    // Dropped before the early return, so a head bound to no member stops hearing the previous
    // one.
    energyChanged_.Reset();
    if (!member || !member->Monster()) return;
    const G::MonsterInfo& monster = *member->Monster();
    const Color colour = ColorHelper::GetCareerColor(monster.Element());
    if (Text* attack = Attack.Get()) attack->color = colour;
    if (Text* need = UniqueNeed.Get()) {
        need->color = colour;
        // A member without a unique spell skips the block below, so a need left by the previous
        // member has to be cleared here.
        need->text("");
    }
    if (member->UniqueSpell()) {
        // Not animated, because preEnergyNeed still belongs to the member shown before.
        SetEnergyText(EnergyNeed(), false);
        const Ref<BattleAlly> self(this);
        energyChanged_ = {member->EnergyChanged, [self](G::Member&) {
                              if (BattleAlly* ally = self.Get(); ally && !ally->IsBeingDestroyed())
                                  ally->SetEnergyText(ally->EnergyNeed(), true);
                          }};
    }
    if (Image* friendIcon = FriendIcon.Get()) friendIcon->GetNode().SetActive(monster.IsStriker());
}

int BattleAlly::EnergyNeed() const { return member ? GetEnergyNeed(member->Energy().Value()) : 0; }

int BattleAlly::GetEnergyNeed(float energy) const {
    if (!member || !member->UniqueSpell() || !member->UniqueSpell()->SpellInfo()) return 0;
    const int needed = member->UniqueSpell()->SpellInfo()->EnergyNeeded();
    // Only whole points of energy count: with 10 needed, an energy of 7.9 leaves 3, and 12 leaves
    // 0 rather than -2.
    return std::max(0, needed - static_cast<int>(std::trunc(energy)));
}

void BattleAlly::SetEnergyText(int energyNeed, bool animate) {
    energyTween.Kill(false);
    const Ref<Text> text = UniqueNeed;
    if (animate) {
        // Copied because preEnergyNeed is overwritten below, while the tween may read its start
        // value later.
        const int from = preEnergyNeed;
        energyTween =
            Tweens::To<int32_t>([from] { return from; }, [text](int32_t v) { Write(text, v); }, energyNeed, 0.5)
                .SetTarget(*this);
    } else {
        Write(text, energyNeed);
    }
    // Holds the target, not the number on screen: a count from 8 to 5 that is cut short at 6 is
    // followed by one starting from 5.
    preEnergyNeed = energyNeed;
}

Tween BattleAlly::UpdateAttack(float attack) {
    // Compared with the target of the last count, so repeated calls neither replay the sound nor
    // restart the tween.
    if (attack == preAttack) return updateAttackTween.IsActive() ? updateAttackTween : Tween();
    if (ViewSystem* root = ViewSystem::Current())
        if (ISoundSeam* sound = root->Sound()) sound->PlaySound(Sounds::SD_SCORE);
    updateAttackTween.Kill(false);
    const float from = preAttack;
    const Ref<Text> text = Attack;
    updateAttackTween = Tweens::To<float>([from] { return from; },
                                          [text](float v) {
                                              if (Text* t = text.Get())
                                                  t->text(std::to_string(static_cast<int64_t>(std::trunc(v))));
                                          },
                                          attack, 0.5)
                            .SetTarget(*this);
    preAttack = attack;
    return updateAttackTween;
}

void BattleAlly::Expand() {
    if (::Collapsable* panel = FindCollapsable()) panel->Expand(true);
}

void BattleAlly::Collapse() {
    if (::Collapsable* panel = FindCollapsable()) panel->Collapse(true);
    // With 0 remembered, a following UpdateAttack(0) counts as unchanged and leaves the text
    // alone.
    preAttack = 0;
}

void BattleAlly::CheckAndShowLight() {
    CanvasGroup* light = Light.Get();
    if (!light || EnergyNeed() > 0) return;
    // A hide still fading would switch the light off after this show.
    lightTween.Kill(false);
    // Activated before the fade, since HideLight leaves the node inactive.
    light->GetNode().SetActive(true);
    lightTween = ViewTweens::Fade(*light, 1, 0.3);
}

void BattleAlly::HideLight() {
    CanvasGroup* light = Light.Get();
    if (!light) return;
    lightTween.Kill(false);
    const Ref<CanvasGroup> group(light);
    // The node is switched off only once the fade has run out, so the light does not vanish
    // abruptly.
    lightTween = ViewTweens::Fade(*light, 0, 0.3).OnComplete([group] {
        if (CanvasGroup* g = group.Get()) g->GetNode().SetActive(false);
    });
}

void BattleAlly::OnDestroyed() {
    BattleUnit::OnDestroyed();
    energyChanged_.Reset();
}
