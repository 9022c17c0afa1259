#pragma once
// The live spell one member holds for one record. Made by name (SpellRegistry): a record whose
// implementation name selects a spell class gets that class, any other the base behaviour here:
// target choice, hit and critical rolls, the damage or healing of each hit, and the record's buff
// on the members hit.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/core/Event.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class AttackAction;
class AttackDamage;
class BuffInfo;
class HitTargetEventArgs;
class IDestroyScore;
class Member;
class SpellInfo;
class Targets;

class Spell {
public:
    // The parameter of the gem attack.
    static constexpr std::string_view DamageField = "Damage";

    Spell(Model::Ptr<Glimmark::SpellInfo> spell, Member* speller);
    Spell(const Spell&) = delete;
    Spell& operator=(const Spell&) = delete;
    virtual ~Spell();

    // An object of the record's class (SpellRegistry::Catalogue), the base class for an unknown
    // implementation name.
    static Model::Ptr<Spell> CreateSpell(const Model::Ptr<Glimmark::SpellInfo>& spellInfo, Member* speller);

    std::string ToString() const;

    const Model::Ptr<Glimmark::SpellInfo>& SpellInfo() const { return spellInfo_; }
    void SpellInfo(Model::Ptr<Glimmark::SpellInfo> v) { spellInfo_ = std::move(v); }
    Member* Speller() const { return speller_; }
    void Speller(Member* v) { speller_ = v; }
    int32_t Level() const { return level_; }
    void Level(int32_t v) { level_ = v; }

    // Whether the spell may be used now: control effects, energy or the gems of this round.
    bool CanCast() const;
    // Gems of the speller's element destroyed this round x "Damage"; 0 without a destroy score.
    float GemAttack() const;
    // The attack the view shows before the team action; 0 unless a default spell with a score.
    float FinalAttack() const;

    float GetAdditionalValue(std::string_view property, float defaultValue) const;
    float GetAdditionalValue(std::string_view property, int32_t level, float defaultValue) const;

    // Subscribes the hit handler to the speller's HitTarget, then OnAttach; Detach the reverse.
    void Attach();
    void Detach();

    // The damage or healing of one hit of the attack on a listed target; rolls hit and critical on
    // the target's entry.
    Model::Ptr<AttackDamage> GetDamage(const Model::Ptr<AttackAction>& attack, Member* target, int32_t hit,
                                       const IDestroyScore* score);
    // Rolls against the target's level and on success attaches the buff at once through the
    // current director.
    void AttachBuff(const Model::Ptr<BuffInfo>& buff, Member* target, int32_t overlay);
    void DetachBuff(const Model::Ptr<BuffInfo>& buff, Member* target);

    virtual bool AttachBuffOnHit() const { return true; }
    virtual Model::Ptr<Targets> GetPreferredTargets();
    // Null when the record has no buff record.
    virtual Model::Ptr<Targets> GetBuffTargets();
    virtual float GetHitRate(const Member& target) const;
    virtual float GetCriticalRate(const Member& target) const;

protected:
    virtual void OnAttach() {}
    virtual void OnDetach() {}
    // After a hit of this spell was applied to its target.
    virtual void OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) { (void)damage; }
    // The last step of every hit that did not miss.
    virtual void OnFixDamage(const Model::Ptr<AttackDamage>& damage) { (void)damage; }

    // Draws for the current battle's random source; true with probability rate.
    static bool Roll(float rate);
    // The current director's destroy score of the speller's team; null without one.
    Model::Ptr<IDestroyScore> SpellerScore() const;

private:
    float GemAttack(const IDestroyScore* score) const;
    void Speller_HitTarget(Member& sender, const HitTargetEventArgs& e);

    Model::Ptr<Glimmark::SpellInfo> spellInfo_;
    Member* speller_;
    int32_t level_;
    Model::SubscriptionId hitSubscription_ = 0;
};

}  // namespace Zentro::Glimmark
