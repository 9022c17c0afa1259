#pragma once
// One unit in a battle: its live attribute values, energy, spells, buffs, movement and control
// counters, and the events the view and the buffs listen to.
//
// Ownership: a team holds its members by Model::Ptr (SharedFromThis gives one for the views);
// everything else (actions, damages, targets, spells, buffs, taunts) refers to a member by a plain
// Member*, valid as long as the battle, so that no reference cycle keeps a battle alive.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/units/AttackValue.h"
#include "battle/units/DEF.h"
#include "battle/units/DefenseValue.h"
#include "battle/units/HP.h"
#include "battle/units/Movement.h"
#include "battle/units/Side.h"
#include "battle/units/ValueEx.h"
#include "model/core/Event.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class ActionEventArgs;
class AttachBuffAction;
class AttackAction;
class AttackDamage;
class AttackEventArgs;
class Buff;
class BuffEventArgs;
class BuffInfo;
class Damage;
class DamageEventArgs;
class HitTargetEventArgs;
class MemberAction;
class MonsterInfo;
class Spell;
class SpellInfo;
class Team;

class Member : public std::enable_shared_from_this<Member> {
public:
    using HitTargetEvent = Model::Event<Member&, const HitTargetEventArgs&>;
    using AttackEndEvent = Model::Event<Member&, const AttackEventArgs&>;
    using ActionEndEvent = Model::Event<Member&, const ActionEventArgs&>;
    using DamageEvent = Model::Event<Member&, const DamageEventArgs&>;
    using BuffEvent = Model::Event<Member&, const BuffEventArgs&>;
    using PlainEvent = Model::Event<Member&>;

    // The team may be null for a member built on its own (tests); such a member has side None.
    Member(Model::Ptr<MonsterInfo> monster, Glimmark::Team* team);
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    virtual ~Member();

    // The attack hit a target (not raised for misses).
    HitTargetEvent HitTarget;
    AttackEndEvent AttackEnd;
    // After each turn in a team action, except a unique-spell attack.
    ActionEndEvent ActionEnd;
    PlainEvent EnergyChanged;
    PlainEvent RoundRemainChanged;
    DamageEvent BeforeTakeDamage;
    DamageEvent AfterTakeDamage;
    BuffEvent BuffAttached;
    BuffEvent BuffDetached;
    // All buffs went at death (no BuffDetached for them).
    PlainEvent BuffClear;

    Model::Ptr<Member> SharedFromThis() { return shared_from_this(); }
    virtual std::string ToString() const;

    const Model::Ptr<MonsterInfo>& Monster() const { return monster_; }
    void Monster(Model::Ptr<MonsterInfo> v) { monster_ = std::move(v); }
    Glimmark::Team* Team() const { return team_; }
    void Team(Glimmark::Team* v) { team_ = v; }
    const Model::Ptr<Glimmark::Movement>& Movement() const { return movement_; }
    void Movement(Model::Ptr<Glimmark::Movement> v) { movement_ = std::move(v); }
    Glimmark::Side Side() const { return side_; }
    void Side(Glimmark::Side v) { side_ = v; }

    // The team's shared pools for a union team, else the member's own.
    Glimmark::HP& HP();
    const Glimmark::HP& HP() const;
    Glimmark::DEF& DEF();
    const Glimmark::DEF& DEF() const;
    AttackValue& PhysicsAttack() { return physicsAttack_; }
    const AttackValue& PhysicsAttack() const { return physicsAttack_; }
    DefenseValue& PhysicsDefense() { return physicsDefense_; }
    const DefenseValue& PhysicsDefense() const { return physicsDefense_; }
    AttackValue& MagicAttack() { return magicAttack_; }
    const AttackValue& MagicAttack() const { return magicAttack_; }
    DefenseValue& MagicDefense() { return magicDefense_; }
    const DefenseValue& MagicDefense() const { return magicDefense_; }
    ValueEx& Energy() { return energy_; }
    const ValueEx& Energy() const { return energy_; }

    // The member that taunts this one, or null.
    Member* TauntTarget() const { return tauntTarget_; }
    void TauntTarget(Member* v) { tauntTarget_ = v; }
    const Model::Ptr<Spell>& DefaultSpell() const { return defaultSpell_; }
    void DefaultSpell(Model::Ptr<Spell> v) { defaultSpell_ = std::move(v); }
    const Model::Ptr<Spell>& UniqueSpell() const { return uniqueSpell_; }
    void UniqueSpell(Model::Ptr<Spell> v) { uniqueSpell_ = std::move(v); }
    const std::vector<Model::Ptr<Spell>>& Spells() const { return spells_; }
    // In the order attached.
    const std::vector<Model::Ptr<Buff>>& Buffs() const { return buffs_; }
    float PerDestroyEnergy() const { return perDestroyEnergy_; }
    void PerDestroyEnergy(float v) { perDestroyEnergy_ = v; }
    // The last damage with a positive total; names the killer.
    const Model::Ptr<Damage>& LatestDamage() const { return latestDamage_; }

    bool IsDead() const;
    bool IsStun() const { return stunCount_ > 0; }
    bool IsSilence() const { return silenceCount_ > 0; }
    bool IsDisarm() const { return disarmCount_ > 0; }
    // Overlapping control effects stack: each buff adds one on attach and takes it on detach.
    void Stun() { ++stunCount_; }
    void ClearStun() { --stunCount_; }
    void Silence() { ++silenceCount_; }
    void ClearSilence() { --silenceCount_; }
    void Disarm() { ++disarmCount_; }
    void ClearDisarm() { --disarmCount_; }

    // Attaches every spell (the battle or the stage begins) / detaches them (it ends).
    void Load();
    void Unload();
    void Wait();

    // The member's turn in a team action: an attack with the default spell, or a wait action.
    Model::Ptr<MemberAction> TakeDefaultAction();
    // The unique spell's attack; null unless waiting, not stunned and the spell can be cast.
    Model::Ptr<MemberAction> TakeUniqueSpellAction();
    // An attack with that spell; null while stunned.
    Model::Ptr<MemberAction> TakeAction(const Model::Ptr<SpellInfo>& spell);

    void BeginAttack(const Model::Ptr<SpellInfo>& spell);
    void EndAttack(const Model::Ptr<AttackAction>& action);
    void NotifyHitTarget(const Model::Ptr<AttackDamage>& damage);
    void NoticeEndAction(const Model::Ptr<MemberAction>& action);

    // The first spell whose record is that very record; null for null.
    Model::Ptr<Spell> GetSpell(const Model::Ptr<SpellInfo>& spell) const;
    Model::Ptr<Buff> GetBuff(const Model::Ptr<BuffInfo>& buff) const;
    Model::Ptr<Buff> GetBuff(std::string_view buffName) const;
    // A new buff, or a refresh of the held buff of the same name.
    void AttachBuff(const Model::Ptr<AttachBuffAction>& buffAction);
    void ClearBuff(const Model::Ptr<BuffInfo>& buffInfo);

    // Applies a hit or a buff trigger: defence soaks up to 70 % of the physical and magic parts.
    void TakeDamage(const Model::Ptr<Damage>& damage);
    // Energy for damage taken, by the share of the maximum hit and defence points.
    void HealEnergy(float damage);
    // Energy for destroyed gems of the member's element; returns the gems used.
    int32_t ChargeEnergy(int32_t destroyCount);
    void Die();

protected:
    virtual void OnRoundRemainChanged();
    virtual void OnBeforeTakeDamage(const Model::Ptr<Damage>& damage);
    virtual void OnAfterTakeDamage(const Model::Ptr<Damage>& damage);
    virtual void OnBuffAttached(const Model::Ptr<Buff>& buff);
    virtual void OnBuffDetached(const Model::Ptr<Buff>& buff);
    virtual void OnBuffClear();

private:
    int32_t stunCount_ = 0;
    int32_t silenceCount_ = 0;
    int32_t disarmCount_ = 0;
    Model::Ptr<Damage> latestDamage_;
    Model::Ptr<MonsterInfo> monster_;
    Glimmark::Team* team_ = nullptr;
    Model::Ptr<Glimmark::Movement> movement_;
    Glimmark::Side side_ = Glimmark::Side::None;
    Glimmark::HP hp_;
    Glimmark::DEF def_;
    AttackValue physicsAttack_;
    DefenseValue physicsDefense_;
    AttackValue magicAttack_;
    DefenseValue magicDefense_;
    ValueEx energy_;
    Member* tauntTarget_ = nullptr;
    Model::Ptr<Spell> defaultSpell_;
    Model::Ptr<Spell> uniqueSpell_;
    std::vector<Model::Ptr<Spell>> spells_;
    std::vector<Model::Ptr<Buff>> buffs_;
    float perDestroyEnergy_ = 1.0f;
};

}  // namespace Zentro::Glimmark
