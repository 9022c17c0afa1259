/*
 * Carries a spell from the check that it can be cast, through the choice of targets and the damage
 * of each hit, to the reaction when a hit lands. Derived spells override the target pickers and
 * the hooks OnAttach, OnDetach, OnFixDamage and OnSpellHitTarget. GetDamage works out the numbers
 * and records hit and critical on the attack's target entry. The reaction and the buff come later,
 * through the speller's HitTarget event, and so need Attach to have run. Numbers particular to a
 * spell are looked up by name and level in its record.
 */
#include "battle/spells/Spell.h"

#include <cstdint>

#include "battle/Config.h"
#include "battle/IDestroyScore.h"
#include "battle/LogHelper.h"
#include "battle/RandomHelper.h"
#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/director/Director.h"
#include "battle/spells/PositionHelper.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/SpellRegistry.h"
#include "battle/spells/SpellSupport.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/HitTargetEventArgs.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"

namespace Zentro::Glimmark {

namespace {
// The element's number doubles as the cell colour when the score is asked for counts and chains.
int32_t ColorOf(const Member& member) { return static_cast<int32_t>(member.Monster()->Element()); }

Model::Ptr<Targets> TargetsOf(const std::vector<Member*>& members) {
    auto targets = std::make_shared<Targets>();
    for (Member* member : members) targets->AddTarget(member);
    return targets;
}
}  // namespace

// The level is read from the member because the parameter has been moved from, so spellInfo_ must
// be declared before level_. Without a record the level is 1.
Spell::Spell(Model::Ptr<Glimmark::SpellInfo> spell, Member* speller)
    : spellInfo_(std::move(spell)), speller_(speller), level_(spellInfo_ ? spellInfo_->Level() : 1) {}

Spell::~Spell() = default;

Model::Ptr<Spell> Spell::CreateSpell(const Model::Ptr<Glimmark::SpellInfo>& spellInfo, Member* speller) {
    return SpellRegistry::Catalogue().Create(spellInfo, speller);
}

std::string Spell::ToString() const { return spellInfo_ ? spellInfo_->Name() : std::string(); }

bool Spell::Roll(float rate) { return RandomHelper::HitRate(rate); }

// Null without a current director, a speller or its team; callers treat that as no score.
Model::Ptr<IDestroyScore> Spell::SpellerScore() const {
    const Model::Ptr<Director> director = Director::Current();
    if (!director || !speller_ || !speller_->Team()) return nullptr;
    return director->GetDestroyScore(*speller_->Team());
}

// Disarm blocks physics spells and silence blocks all others, before any cost is looked at. An
// Active spell then needs enough energy, and a Default one at least one cell of the speller's
// colour in the score.
bool Spell::CanCast() const {
    const Glimmark::DamageType damageType = spellInfo_->DamageType();
    if (speller_->IsDisarm() && damageType == Glimmark::DamageType::Physics) return false;
    if (speller_->IsSilence() && damageType != Glimmark::DamageType::Physics) return false;
    switch (spellInfo_->TriggerType()) {
        case Glimmark::TriggerType::Active:
            return speller_->Energy().Value() >= static_cast<float>(spellInfo_->EnergyNeeded());
        case Glimmark::TriggerType::Default: {
            const Model::Ptr<IDestroyScore> score = SpellerScore();
            return score && score->GetCellCount(ColorOf(*speller_)) > 0;
        }
        default: return true;
    }
}

// Cells of the speller's colour times the record's damage per cell: 4 cells at 10 add 40.
float Spell::GemAttack(const IDestroyScore* score) const {
    if (!score) return 0.0f;
    return static_cast<float>(score->GetCellCount(ColorOf(*speller_))) * GetAdditionalValue(DamageField, 0.0f);
}

float Spell::GemAttack() const { return GemAttack(SpellerScore().get()); }

// The attack before any target is known, so defence, hit and critical play no part; zero unless
// the trigger is Default and there is a score. With attack 100, gem attack 20, chain 2 and combo
// 1, and both factors at 0.1, it gives 120 x 1.3 = 156.
float Spell::FinalAttack() const {
    const Model::Ptr<IDestroyScore> score = SpellerScore();
    if (spellInfo_->TriggerType() != Glimmark::TriggerType::Default || !score) return 0.0f;
    const AttackValue& attack =
        spellInfo_->DamageType() == Glimmark::DamageType::Physics ? speller_->PhysicsAttack() : speller_->MagicAttack();
    const int32_t color = ColorOf(*speller_);
    const float bonus = 1.0f + static_cast<float>(score->GetChainCount(color)) * Config::ChainAttackFactor() +
                        static_cast<float>(score->Combo()) * Config::ComboAttackFactor();
    return (attack.Value() + GemAttack(score.get())) * bonus;
}

float Spell::GetAdditionalValue(std::string_view property, float defaultValue) const {
    return GetAdditionalValue(property, level_, defaultValue);
}

float Spell::GetAdditionalValue(std::string_view property, int32_t level, float defaultValue) const {
    return Glimmark::SpellInfo::GetAdditionalValue(spellInfo_->AdditionalValues(), property, level, defaultValue);
}

void Spell::Attach() {
    // Once only: a second subscription would run the hit handler twice per hit.
    if (hitSubscription_ != 0 || !speller_) return;
    // The handler captures this, so Detach has to run before the spell is destroyed. A nonzero
    // handle is also the mark of being attached.
    hitSubscription_ = speller_->HitTarget.Subscribe(
        [this](Member& sender, const HitTargetEventArgs& e) { Speller_HitTarget(sender, e); });
    OnAttach();
}

void Spell::Detach() {
    if (hitSubscription_ == 0) return;
    speller_->HitTarget.Unsubscribe(hitSubscription_);
    // Cleared before the hook runs, so a repeated Detach returns at once and a later Attach
    // subscribes again.
    hitSubscription_ = 0;
    OnDetach();
}

Model::Ptr<Targets> Spell::GetPreferredTargets() {
    return TargetsOf(PositionHelper::GetEnimies(*speller_, spellInfo_->TargetSide(), spellInfo_->AttackRange()));
}

// Null means the spell has no buff, while an empty list means that nobody living qualifies. A
// limit of zero or less takes the whole side.
Model::Ptr<Targets> Spell::GetBuffTargets() {
    const Model::Ptr<BuffInfo> buff = spellInfo_->BuffInfo();
    if (!buff) return nullptr;
    const Side side = spellInfo_->TargetSide();
    if (buff->MaxTargets() <= 0) return TargetsOf(PositionHelper::GetAllEnimies(*speller_, side));
    // A draw of its own, independent of GetPreferredTargets, so the two lists may name different
    // members.
    return TargetsOf(PositionHelper::GetEnimies(*speller_, side, buff->MaxTargets()));
}

// Active spells and those that deal no damage have a rate of 1. Otherwise the target's dodge is
// taken off the hit rate, 0.95 - 0.2 = 0.75, and the result is not clamped here. Damage types
// other than physics use the magic pair.
float Spell::GetHitRate(const Member& target) const {
    if (spellInfo_->TriggerType() == Glimmark::TriggerType::Active ||
        spellInfo_->SpellType() != Glimmark::SpellType::Damage)
        return 1.0f;
    if (spellInfo_->DamageType() == Glimmark::DamageType::Physics)
        return speller_->PhysicsAttack().HitRate() - target.PhysicsDefense().DodgeRate();
    return speller_->MagicAttack().HitRate() - target.MagicDefense().DodgeRate();
}

float Spell::GetCriticalRate(const Member& target) const {
    (void)target;
    if (spellInfo_->SpellType() != Glimmark::SpellType::Damage) return 0.0f;
    float rate = 0.0f;
    switch (spellInfo_->DamageType()) {
        case Glimmark::DamageType::Magic: rate = speller_->MagicAttack().CriticalRate(); break;
        case Glimmark::DamageType::Physics: rate = speller_->PhysicsAttack().CriticalRate(); break;
        default: break;
    }
    // The record's bonus is added for every damage type, even one with no critical rate of its
    // own.
    return rate + GetAdditionalValue("Critical_Rate", 0.0f);
}

// Works out one hit and writes its hit and critical flags into the attack's target entry. Without
// a target, or on a miss, the record goes back with no amounts set and OnFixDamage is not called.
// The critical roll follows the hit roll and is made only for a hit, so reordering them would
// change the sequence of random draws.
Model::Ptr<AttackDamage> Spell::GetDamage(const Model::Ptr<AttackAction>& attack, Member* target, int32_t hit,
                                          const IDestroyScore* score) {
    auto damage = std::make_shared<AttackDamage>();
    damage->Attack(attack);
    damage->Target(target);
    damage->Hit(hit);
    if (!target) return damage;
    const Model::Ptr<Targets>& targets = attack ? attack->Targets() : nullptr;
    Model::Ptr<Target> entry = targets ? targets->GetTarget(target) : nullptr;
    // Only listed targets are asked for; should another be, it joins the list, so that whether the
    // hit missed can still be read from the attack.
    if (!entry) entry = targets ? targets->AddTarget(target) : std::make_shared<Target>(target);

    entry->IsHit(Roll(GetHitRate(*target)));
    if (!entry->IsHit()) return damage;
    entry->IsCritical(Roll(GetCriticalRate(*target)));

    const Glimmark::DamageType damageType = spellInfo_->DamageType();
    if (damageType == Glimmark::DamageType::Physics || damageType == Glimmark::DamageType::Magic) {
        const bool physics = damageType == Glimmark::DamageType::Physics;
        DamageValue& dv = physics ? damage->PhysicsDamage() : damage->MagicDamage();
        const AttackValue& atk = physics ? speller_->PhysicsAttack() : speller_->MagicAttack();
        const DefenseValue& def = physics ? target->PhysicsDefense() : target->MagicDefense();
        // The unscaled value, because the attack's scale joins the others further down and would
        // otherwise count twice.
        dv.Attack(atk.NoScaleValue());
        const Glimmark::TriggerType trigger = spellInfo_->TriggerType();
        if (trigger == Glimmark::TriggerType::Default && score) {
            const int32_t color = ColorOf(*speller_);
            dv.Attack(dv.Attack() + GemAttack(score));
            dv.Scale(dv.Scale() + static_cast<float>(score->GetChainCount(color)) * Config::ChainAttackFactor());
            dv.Scale(dv.Scale() + static_cast<float>(score->Combo()) * Config::ComboAttackFactor());
        } else if (trigger == Glimmark::TriggerType::Active) {
            // Replaces the plain attack set above. With Y 50, X 1.5 and attack 100 this is 200,
            // and a damage field of 20 then makes 220. X defaults to 1, so a record without it
            // keeps the full attack.
            dv.Attack(GetAdditionalValue("Y", 0.0f) + GetAdditionalValue("X", 1.0f) * atk.NoScaleValue());
            dv.Attack(dv.Attack() + GetAdditionalValue(DamageField, 0.0f));
        }
        dv.Defense(def.NoScaleValue());
        // The two scales are netted before they are added: equal scales cancel exactly.
        dv.Scale(dv.Scale() + (atk.Scale() - def.Scale()));
        // Last, so that a critical multiplies the chain, combo and net scales together: 1.5 with a
        // critical damage of 2 becomes 3.
        if (entry->IsCritical()) dv.Scale(dv.Scale() * atk.CriticalDamage());
    } else if (spellInfo_->SpellType() == Glimmark::SpellType::Healing) {
        // With HL_HP 100, Y 20, X 0.5 and magic attack 200 the base is 220. Since X defaults to 1,
        // a healing record that leaves it out still heals by the whole magic attack.
        damage->HPHealing().BaseValue(GetAdditionalValue("HL_HP", 0.0f) + GetAdditionalValue("Y", 0.0f) +
                                      GetAdditionalValue("X", 1.0f) * speller_->MagicAttack().NoScaleValue());
        damage->DEFHealing().BaseValue(GetAdditionalValue("HL_DEF", 0.0f));
        damage->EnergyHealing().BaseValue(GetAdditionalValue("HL_Energy", 0.0f));
    }
    // After every other step, so overrides adjust the finished figures.
    OnFixDamage(damage);
    return damage;
}

void Spell::Speller_HitTarget(Member& sender, const HitTargetEventArgs& e) {
    (void)sender;
    const Model::Ptr<AttackDamage>& damage = e.Damage();
    // The event reports the speller's hits from any of its spells; comparing the record picks out
    // this one's. The test is on the shared record, not on the Spell object.
    if (!damage || !damage->Attack() || damage->Attack()->SpellInfo() != spellInfo_) return;
    OnSpellHitTarget(damage);
    if (!AttachBuffOnHit()) return;
    const Model::Ptr<BuffInfo> buff = spellInfo_->BuffInfo();
    if (!buff) return;
    const Model::Ptr<Targets>& buffTargets = damage->Attack()->BuffTargets();
    // The list is checked before the roll, so a target outside it uses up no random number.
    // AttachBuff then makes a second roll, on level.
    if (buffTargets && buffTargets->Contains(damage->Target()) && Roll(buff->Rate()))
        AttachBuff(buff, damage->Target(), 1);
}

void Spell::AttachBuff(const Model::Ptr<BuffInfo>& buff, Member* target, int32_t overlay) {
    if (!buff || !target) return;
    float rate = 1.0f;
    if (buff->MaxAttachLevel() >= 1) {
        const int64_t difference = static_cast<int64_t>(buff->MaxAttachLevel()) - target->Monster()->Level();
        // Each level of the target above the limit costs 2%: limit 60 against level 70 gives -10 /
        // 50 + 1 = 0.8, and 50 levels above gives 0. At or below the limit the rate is at least 1,
        // and a limit under 1 turns the rule off. The 64-bit difference cannot overflow.
        rate = static_cast<float>(difference) / 50.0f + 1.0f;
    }
    if (!Roll(rate)) return;
    auto action = std::make_shared<AttachBuffAction>();
    action->Actor(speller_);
    action->Buff(buff);
    action->Target(target);
    action->Overlay(overlay);
    SpellSupport::ExecuteNow(action);
}

// Makes no roll, so unlike attaching, removal does not depend on the target's level.
void Spell::DetachBuff(const Model::Ptr<BuffInfo>& buff, Member* target) {
    auto action = std::make_shared<DetachBuffAction>();
    action->Actor(speller_);
    action->Buff(buff);
    action->Target(target);
    SpellSupport::ExecuteNow(action);
}

}  // namespace Zentro::Glimmark
