#pragma once
// An attack with a spell: its targets and buff targets are taken once, so every hit of the attack
// sees the same ones.
#include <cstdint>
#include <optional>

#include "battle/actions/MemberAction.h"

namespace Zentro::Glimmark {

class Spell;
class SpellInfo;
class Targets;

class AttackAction : public MemberAction {
public:
    // The parameter that gives an attack's number of hits.
    static constexpr const char* HitTotalField = "HIT_Total";

    AttackAction() : MemberAction(ActionType::Attack) {}

    const Model::Ptr<Glimmark::SpellInfo>& SpellInfo() const { return spellInfo_; }
    void SpellInfo(Model::Ptr<Glimmark::SpellInfo> v) { spellInfo_ = std::move(v); }

    // Resolved anew on every read: the actor's own spell for the record, else a new one made by name
    // for the actor. Null without an actor or a record.
    Model::Ptr<Glimmark::Spell> Spell();

    // The explicit count once set; else the record's "HIT_Total" at the spell's level; else 1.
    int32_t TotalHit();
    void TotalHit(int32_t v) { totalHit_ = v; }

    // Taken from the spell's preferred targets on first read when there are an actor and a record.
    const Model::Ptr<Glimmark::Targets>& Targets();
    void Targets(Model::Ptr<Glimmark::Targets> v) { expectTargets_ = std::move(v); }
    // Taken from the spell's buff targets on first read; null when the record carries no buff.
    const Model::Ptr<Glimmark::Targets>& BuffTargets();

private:
    Model::Ptr<Glimmark::SpellInfo> spellInfo_;
    Model::Ptr<Glimmark::Spell> spell_;
    Model::Ptr<Glimmark::Targets> expectTargets_;
    Model::Ptr<Glimmark::Targets> expectBuffTargets_;
    bool buffTargetsTaken_ = false;
    std::optional<int32_t> totalHit_;
};

}  // namespace Zentro::Glimmark
