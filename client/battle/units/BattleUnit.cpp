/*
 * Binds a battle member to its figure on screen. SetupMember drops the old buff subscriptions,
 * stores the member, lets the virtual OnMemberChanged draw it and then follows its buffs, so
 * derived units replace or extend the drawing without touching the buff part. Buff events are
 * passed on to BuffList when the unit has one. Damage numbers are pooled objects placed on the
 * shared effect layer, not children of the unit.
 */
#include "client/battle/units/BattleUnit.h"

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffEventArgs.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "client/battle/effectlayer/DamageText.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/units/BattleBuffList.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/widgets/ColorHelper.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
namespace G = Zentro::Glimmark;

BattleUnit::BattleUnit(const BattleUnit& o)
    : Component(o),
      Career(o.Career),
      HeadImage(o.HeadImage),
      BorderImage(o.BorderImage),
      BuffList(o.BuffList),
      DamagePosition(o.DamagePosition),
      DamageFontSize(o.DamageFontSize),
      DamageRaise(o.DamageRaise),
      Click(o.Click) {}

// Copied references still name the nodes of the source; this turns them to their counterparts in
// the clone. A derived class has to call it and then remap its own.
void BattleUnit::RemapRefs(const CloneMap& m) {
    m.Remap(Career);
    m.Remap(HeadImage);
    m.Remap(BorderImage);
    m.Remap(BuffList);
    Click.Remap(m);
}

void BattleUnit::SetupMember(MemberPtr value) {
    // Reset before the member changes, so that the old member's buffs cannot reach the row of the
    // new one.
    buffAttached_.Reset();
    buffDetached_.Reset();
    buffClear_.Reset();
    // Stored before OnMemberChanged, which takes no argument and reads this field.
    member = std::move(value);
    OnMemberChanged();
    FollowBuffs();
}

void BattleUnit::FollowBuffs() {
    if (!member || IsBeingDestroyed()) return;
    // Handles, not the unit: an event raised after the unit's object went finds nothing to show.
    const Ref<BattleUnit> self(this);
    buffAttached_ = {member->BuffAttached, [self](G::Member&, const G::BuffEventArgs& e) {
                         if (BattleUnit* unit = self.Get(); self.Alive() && unit->BuffList)
                             unit->BuffList->AddBuff(e.Buff());
                     }};
    buffDetached_ = {member->BuffDetached, [self](G::Member&, const G::BuffEventArgs& e) {
                         if (BattleUnit* unit = self.Get(); self.Alive() && unit->BuffList)
                             unit->BuffList->RemoveBuff(e.Buff());
                     }};
    buffClear_ = {member->BuffClear, [self](G::Member&) {
                      if (BattleUnit* unit = self.Get(); self.Alive() && unit->BuffList) unit->BuffList->Clear();
                  }};
    // Buffs attached before this binding raised their events earlier, so they are added by hand.
    if (BattleBuffList* list = BuffList.Get()) list->AddBuffs(member->Buffs());
}

void BattleUnit::OnMemberChanged() {
    if (!member || !member->Monster()) return;
    const G::MonsterInfo& monster = *member->Monster();
    ShowPicture(Career, ResourceLoader::LoadElement(static_cast<int32_t>(monster.Element())), {0, 0, 0, 0});
    ShowPicture(HeadImage, ResourceLoader::LoadHead(monster.ImageId()), FigureFallback());
    ShowPicture(BorderImage, ResourceLoader::LoadHeadBorder(monster.Quality()), {0, 0, 0, 0});
}

void BattleUnit::ShowPicture(const Ref<Image>& image, SpritePtr sprite, Color fallback) {
    Image* target = image.Get();
    if (!target) return;
    // Must run before the move below, which empties `sprite`. White is set again when there is a
    // picture, because an earlier fallback may have left its tint; a fallback with alpha 0 hides
    // the image.
    target->color = sprite ? Color{1, 1, 1, 1} : fallback;
    target->sprite(std::move(sprite));
}

Color BattleUnit::FigureFallback() const {
    // Without a member the Fire colour stands in. Each channel is scaled by 0.55, so (1, 0.6, 0.2)
    // becomes (0.55, 0.33, 0.11), fully opaque.
    const Color c =
        ColorHelper::GetCareerColor(member && member->Monster() ? member->Monster()->Element() : G::Element::Fire);
    return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
}

void BattleUnit::ShowDamage(const std::string& damageText, G::SpellType spellType, bool isCritical) {
    RectTransform* layer = EffectUtility::EffectLayerTransform();
    // Checked before taking a text from the pool, so none is left without a parent.
    if (!layer) return;
    DamageText* text = PoolManager::Pool().Instantiate<DamageText>();
    if (!text) return;
    Node& node = text->GetNode();
    node.SetParent(&layer->GetNode(), false);
    node.SetLocalScale({1, 1, 1});
    // The damage point is in the unit's space but the number is a child of the layer, so it goes
    // to world space and from there into the layer's. This keeps it on the unit even if the two
    // differ in scale or position.
    node.SetLocalPosition(layer->GetNode().InverseTransformPoint(GetNode().TransformPoint({0, DamagePosition, 0})));
    // Anything that is not Damage, Support included, takes the healing colours.
    const bool damage = spellType == G::SpellType::Damage;
    text->Setup(damageText, DamageFontSize, damage ? DamageText::DamageTop : DamageText::HealingTop,
                damage ? DamageText::DamageBottom : DamageText::HealingBottom, DamageRaise);
    text->PlayDamageAnimation(isCritical);
}

void BattleUnit::Shake() {
    // Finishing the running shake puts the node back at rest; otherwise the new one would settle
    // at a displaced position.
    shakeTween.Kill(true);
    shakeTween = Tweens::ShakePosition(GetNode(), 0.3, {20, 20, 0}, 20, 90, false, true);
}

void BattleUnit::OnPointerClick(PointerEventData&) { Click.Invoke(*this); }

void BattleUnit::OnDestroyed() {
    buffAttached_.Reset();
    buffDetached_.Reset();
    buffClear_.Reset();
    // Listeners added at run time may capture other objects, so they are released with the unit.
    Click.RemoveAllListeners();
}
