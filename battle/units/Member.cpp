/*
 * Turns a MonsterInfo record into a live unit and carries it through turns, hits and death. A turn
 * starts with one of the Take...Action methods, which only build an action; BeginAttack and
 * EndAttack then bracket the attack, and EndAttack returns the member to waiting. The movement
 * state ties these together: it holds the countdown to the next attack and also marks death.
 * Damage goes through HP() and DEF(), so members of a team with shared pools drain the same
 * points. TakeDamage records the last harmful hit, and Die reads it to reward the killer.
 */
#include "battle/units/Member.h"

#include <algorithm>
#include <cmath>

#include "battle/Config.h"
#include "battle/RandomHelper.h"
#include "battle/actions/ActionEventArgs.h"
#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/actions/AttackEventArgs.h"
#include "battle/actions/MemberAction.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffEventArgs.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/director/Director.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Damage.h"
#include "battle/units/DamageEventArgs.h"
#include "battle/units/FloatCast.h"
#include "battle/units/HitTargetEventArgs.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark {

namespace {
// The defence points soak at most this share of a hit's physical and magic parts.
constexpr float SoakFactor = 0.7f;

Model::Ptr<AttackAction> NewAttack(Member* actor, Model::Ptr<SpellInfo> spell) {
    auto attack = std::make_shared<AttackAction>();
    attack->Actor(actor);
    attack->SpellInfo(std::move(spell));
    return attack;
}
}  // namespace

Member::Member(Model::Ptr<MonsterInfo> monster, Glimmark::Team* team)
    : monster_(monster ? std::move(monster) : std::make_shared<MonsterInfo>()), team_(team) {
    // Without a team the side keeps its initial None.
    if (team_) side_ = team_->Side();
    hp_.BaseValue(monster_->HP());
    // ResetFull copies the current maximum, so the base value has to be set first. The member's
    // own hp_ and def_ are filled here, and a team's shared pools are left alone.
    hp_.ResetFull();
    def_.BaseValue(monster_->DEF());
    def_.ResetFull();

    physicsAttack_.BaseValue(monster_->PhysicsAttack());
    physicsAttack_.HitRate(monster_->PhysicsHitRate());
    physicsAttack_.CriticalRate(monster_->PhysicsCriticalRate());
    physicsAttack_.CriticalDamage(monster_->PhysicsCriticalDamage());
    physicsDefense_.BaseValue(monster_->PhysicsDefense());
    physicsDefense_.DodgeRate(monster_->PhysicsDodgeRate());
    magicAttack_.BaseValue(monster_->MagicAttack());
    magicAttack_.HitRate(monster_->MagicHitRate());
    magicAttack_.CriticalRate(monster_->MagicCriticalRate());
    magicAttack_.CriticalDamage(monster_->MagicCriticalDamage());
    magicDefense_.BaseValue(monster_->MagicDefense());
    magicDefense_.DodgeRate(monster_->MagicDodgeRate());

    // The handler captures this, which holds because a Member can be neither copied nor assigned.
    energy_.ValueChanged.Subscribe([this](ValueEx&) { EnergyChanged.Raise(*this); });

    for (const Model::Ptr<SpellInfo>& info : monster_->Spells()) {
        if (!info) continue;
        Model::Ptr<Spell> spell = Spell::CreateSpell(info, this);
        spells_.push_back(spell);
        switch (info->TriggerType()) {
            case Glimmark::TriggerType::Default:
            // Default and Enemy spells share one slot, so the last of them in the record's order
            // becomes the default spell. Spells with other triggers are reachable only through
            // spells_.
            case Glimmark::TriggerType::Enemy: defaultSpell_ = spell; break;
            case Glimmark::TriggerType::Active: uniqueSpell_ = spell; break;
            default: break;
        }
    }
    Wait();
}

Member::~Member() = default;

std::string Member::ToString() const { return monster_->Name(); }

Glimmark::HP& Member::HP() { return team_ && team_->HP() ? *team_->HP() : hp_; }
const Glimmark::HP& Member::HP() const { return team_ && team_->HP() ? *team_->HP() : hp_; }
Glimmark::DEF& Member::DEF() { return team_ && team_->DEF() ? *team_->DEF() : def_; }
const Glimmark::DEF& Member::DEF() const { return team_ && team_->DEF() ? *team_->DEF() : def_; }

// The null test matters during construction: the constructor's Wait asks IsDead before any
// movement exists.
bool Member::IsDead() const { return movement_ && movement_->State() == MovementState::Dead; }

void Member::Load() {
    for (const Model::Ptr<Spell>& spell : spells_) spell->Attach();
}

void Member::Unload() {
    for (const Model::Ptr<Spell>& spell : spells_) spell->Detach();
}

void Member::Wait() {
    // Death is final: nothing brings a dead member back to waiting.
    if (IsDead()) return;
    movement_ = Glimmark::Movement::CreateWaitingMovement(*this);
    OnRoundRemainChanged();
}

Model::Ptr<MemberAction> Member::TakeDefaultAction() {
    // The stun test comes before the countdown, so a stunned turn does not bring the next attack
    // nearer.
    if (IsStun()) return MemberAction::CreateWaitAction(this);
    // A remainder of 1 means attack now. Starting from 3, the first turn leaves 2, the second
    // leaves 1 and the third attacks.
    if (movement_->State() == MovementState::Waiting && movement_->RoundRemain() >= 2) {
        movement_->RoundRemain(movement_->RoundRemain() - 1);
        OnRoundRemainChanged();
        return MemberAction::CreateWaitAction(this);
    }
    if (!IsDead() && defaultSpell_ && defaultSpell_->CanCast()) {
        Model::Ptr<AttackAction> attack = NewAttack(this, defaultSpell_->SpellInfo());
        // A record may already ask for as many hits as an int32 holds.
        if (RandomHelper::HitRate(monster_->ComboRate()))
            attack->TotalHit(ClampToInt32(static_cast<int64_t>(attack->TotalHit()) + 1));
        return attack;
    }
    return MemberAction::CreateWaitAction(this);
}

Model::Ptr<MemberAction> Member::TakeUniqueSpellAction() {
    // This turns away a dead member and one in the middle of an attack; TakeAction adds the stun
    // test. The countdown is not consulted, so the unique spell need not wait for it.
    if (movement_->State() != MovementState::Waiting) return nullptr;
    if (!uniqueSpell_ || !uniqueSpell_->CanCast()) return nullptr;
    return TakeAction(uniqueSpell_->SpellInfo());
}

Model::Ptr<MemberAction> Member::TakeAction(const Model::Ptr<SpellInfo>& spell) {
    if (IsStun() || IsDead()) return nullptr;
    return NewAttack(this, spell);
}

void Member::BeginAttack(const Model::Ptr<SpellInfo>& spell) {
    if (IsDead()) return;
    movement_ = std::make_shared<Glimmark::Movement>(MovementState::Attack, spell, 0);
}

// The order is part of the contract: energy is spent first, so AttackEnd listeners already see it
// gone, and only then does a new countdown start. The gain is set to 0 rather than lowered by the
// cost, so energy above the cost is lost too. A member that died during its attack still raises
// AttackEnd, but Wait leaves it dead.
void Member::EndAttack(const Model::Ptr<AttackAction>& action) {
    if (action && action->SpellInfo() && action->SpellInfo()->TriggerType() == Glimmark::TriggerType::Active)
        energy_.Gain(0.0f);
    if (AttackEnd.HasSubscribers()) AttackEnd.Raise(*this, AttackEventArgs(action));
    Wait();
}

void Member::NotifyHitTarget(const Model::Ptr<AttackDamage>& damage) {
    if (HitTarget.HasSubscribers()) HitTarget.Raise(*this, HitTargetEventArgs(damage));
}

void Member::NoticeEndAction(const Model::Ptr<MemberAction>& action) {
    if (auto attack = std::dynamic_pointer_cast<AttackAction>(action)) {
        if (attack->SpellInfo() && attack->SpellInfo()->TriggerType() == Glimmark::TriggerType::Active) return;
    }
    if (ActionEnd.HasSubscribers()) ActionEnd.Raise(*this, ActionEventArgs(action));
}

Model::Ptr<Spell> Member::GetSpell(const Model::Ptr<SpellInfo>& spell) const {
    if (!spell) return nullptr;
    for (const Model::Ptr<Spell>& s : spells_)
        if (s->SpellInfo() == spell) return s;
    return nullptr;
}

Model::Ptr<Buff> Member::GetBuff(const Model::Ptr<BuffInfo>& buff) const {
    return buff ? GetBuff(buff->Name()) : nullptr;
}

// The name is a buff's identity: two different records with the same name count as the same buff.
Model::Ptr<Buff> Member::GetBuff(std::string_view buffName) const {
    for (const Model::Ptr<Buff>& buff : buffs_)
        if (buff->BuffInfo() && buff->BuffInfo()->Name() == buffName) return buff;
    return nullptr;
}

void Member::AttachBuff(const Model::Ptr<AttachBuffAction>& buffAction) {
    if (!buffAction || !buffAction->Buff()) return;
    if (Model::Ptr<Buff> existing = GetBuff(buffAction->Buff())) {
        existing->Refresh(buffAction);
        return;
    }
    Model::Ptr<Buff> buff = Buff::CreateBuff(buffAction);
    // The buff joins the list before Attach runs, so code called from Attach can already find it.
    // Listeners hear of it last, once it is in effect.
    buffs_.push_back(buff);
    buff->Attach();
    OnBuffAttached(buff);
}

void Member::ClearBuff(const Model::Ptr<BuffInfo>& buffInfo) {
    // This local pointer keeps the buff alive after the erase, for the event that follows.
    Model::Ptr<Buff> buff = GetBuff(buffInfo);
    if (!buff) return;
    buff->Detach();
    buffs_.erase(std::find(buffs_.begin(), buffs_.end(), buff));
    OnBuffDetached(buff);
}

// Healing of defence comes before the soaking, so restored points can already absorb this same
// hit. Reaching 0 hit points does not call Die from here; the caller has to.
void Member::TakeDamage(const Model::Ptr<Damage>& damage) {
    if (!damage) return;
    OnBeforeTakeDamage(damage);
    Glimmark::HP& hp = HP();
    Glimmark::DEF& def = DEF();
    def.Heal(damage->DEFHealing().Value());
    const float energy = damage->EnergyHealing().Value();
    if (energy != 0.0f) energy_.Gain(energy_.Gain() + energy);
    const float total = damage->TotalDamage();
    if (total > 0.0f) {
        // Each part counts as TotalDamage counts it: a shield that took more than its part leaves
        // nothing of that part, rather than a negative amount that would let the pool grow.
        const float base =
            std::max(0.0f, damage->PhysicsDamage().Damage()) + std::max(0.0f, damage->MagicDamage().Damage());
        // Only the physical and magic parts can be soaked. With 60 physical, 40 magic and a total
        // of 120, defence takes at most 70 and at least 50 reaches the hit points.
        const float soaked = def.AbosorbDamage(base, SoakFactor);
        hp.TakeDamage(total - soaked);
        latestDamage_ = damage;
        // Energy is earned on the whole hit, including what defence soaked.
        HealEnergy(total);
    } else {
        // A total of 0 or less heals. Healing 50 at 80 of 100 hit points fills them and passes the
        // 30 left over to defence.
        const float overflow = hp.TakeDamage(total);
        if (overflow > 0.0f) def.Heal(overflow);
    }
    OnAfterTakeDamage(damage);
}

void Member::HealEnergy(float damage) {
    const float max = HP().MaxHP() + DEF().MaxDEF();
    // No maximum means no share to measure: nothing is gained rather than an infinite amount.
    if (!(max > 0.0f)) return;
    // A hit of 150 against 800 hit points and 200 defence points yields 0.15 of the factor.
    const float gain = Config::HPEnergyFactor() * damage / max;
    if (!std::isfinite(gain)) return;
    energy_.Gain(energy_.Gain() + gain);
}

int32_t Member::ChargeEnergy(int32_t destroyCount) {
    if (!uniqueSpell_ || destroyCount <= 0) return 0;
    // A buff may have set the energy per gem to 0 or below: such gems charge nothing.
    if (!(perDestroyEnergy_ > 0.0f)) return 0;
    const float missing = static_cast<float>(uniqueSpell_->SpellInfo()->EnergyNeeded()) - energy_.Value();
    if (!(missing >= 0.0f)) return 0;
    // Rounding up lets the last gem overshoot: with 6 missing at 4 per gem, 1.5 becomes 2 gems and
    // 8 energy is added. Fewer destroyed gems cap the count.
    const int32_t used = std::min(TruncateToInt32(std::ceil(missing / perDestroyEnergy_)), destroyCount);
    if (used <= 0) return 0;
    energy_.Gain(energy_.Gain() + static_cast<float>(used) * perDestroyEnergy_);
    return used;
}

void Member::Die() {
    if (IsDead()) return;
    // Spells and buffs are detached while the member does not yet count as dead. Buffs go newest
    // first, and one BuffClear stands for all of them.
    for (const Model::Ptr<Spell>& spell : spells_) spell->Detach();
    if (!buffs_.empty()) {
        while (!buffs_.empty()) {
            Model::Ptr<Buff> buff = buffs_.back();
            buff->Detach();
            buffs_.pop_back();
        }
        OnBuffClear();
    }
    movement_ = Glimmark::Movement::Dead();

    const Model::Ptr<Director> director = Director::Current();
    if (!director || director->BattleType() != BattleType::PVE || !latestDamage_) return;
    Member* killer = latestDamage_->Attacker();
    // The victim is already marked dead here, so a member killed by its own damage gets no reward.
    if (!killer || !killer->UniqueSpell() || killer->IsDead()) return;
    auto gift = NewAttack(killer, SpellInfo::CreateHealingSpell(0.0f, 0.0f, Config::KillEnergy()));
    director->Execute(gift);
}

// Event arguments are built only when somebody listens. An override that does not call the base
// method silences its event.
void Member::OnRoundRemainChanged() {
    if (RoundRemainChanged.HasSubscribers()) RoundRemainChanged.Raise(*this);
}
void Member::OnBeforeTakeDamage(const Model::Ptr<Damage>& damage) {
    if (BeforeTakeDamage.HasSubscribers()) BeforeTakeDamage.Raise(*this, DamageEventArgs(damage));
}
void Member::OnAfterTakeDamage(const Model::Ptr<Damage>& damage) {
    if (AfterTakeDamage.HasSubscribers()) AfterTakeDamage.Raise(*this, DamageEventArgs(damage));
}
void Member::OnBuffAttached(const Model::Ptr<Buff>& buff) {
    if (BuffAttached.HasSubscribers()) BuffAttached.Raise(*this, BuffEventArgs(buff));
}
void Member::OnBuffDetached(const Model::Ptr<Buff>& buff) {
    if (BuffDetached.HasSubscribers()) BuffDetached.Raise(*this, BuffEventArgs(buff));
}
void Member::OnBuffClear() {
    if (BuffClear.HasSubscribers()) BuffClear.Raise(*this);
}

}  // namespace Zentro::Glimmark
