#pragma once
// Test support for the buff classes: the unit battle with a fixed draw sequence, records by
// implementation name, and blows that reach a member exactly as given (no defence, no rolls).
#include <initializer_list>
#include <string>
#include <utility>

#include "battle/FixedRandomSource.h"
#include "battle/RandomHelper.h"
#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/MemberAction.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/units/BuffDamage.h"
#include "battle/units/UnitTesting.h"

namespace Zentro::Glimmark::Testing {

class BuffBattle {
public:
    // Every roll succeeds unless its rate is 0 (draw 0 against rate x 100).
    BuffBattle() : draws_({0}), scope_(&draws_) {}
    // A pending animation and its executor keep each other: play them all out.
    ~BuffBattle() { battle.Play(); }
    BuffBattle(const BuffBattle&) = delete;
    BuffBattle& operator=(const BuffBattle&) = delete;

    static Model::Ptr<MonsterInfo> Unit(const std::string& name, float hp = 1000, float def = 0) {
        auto unit = std::make_shared<MonsterInfo>();
        unit->Name(name);
        unit->HP(hp);
        unit->DEF(def);
        unit->PhysicsAttack(100);
        unit->MagicAttack(100);
        return unit;
    }

    // A record whose Name selects the class; `name` overrides the Name, keeping the class.
    static Model::Ptr<BuffInfo> Record(const std::string& implementation,
                                       std::initializer_list<std::pair<const char*, float>> values,
                                       const std::string& name = std::string()) {
        auto info = std::make_shared<BuffInfo>(7);
        info->Name(name.empty() ? implementation : name);
        info->AssemblyType(implementation);
        info->Rounds(3);
        info->Rate(1);
        for (const auto& [k, v] : values) info->AdditionalValues().Set(k, v);
        return info;
    }

    static Model::Ptr<AttachBuffAction> AttachOf(const Model::Ptr<BuffInfo>& info, Member& target, Member& caster) {
        auto action = std::make_shared<AttachBuffAction>();
        action->Actor(&caster);
        action->Buff(info);
        action->Target(&target);
        return action;
    }

    // Attaches (or refreshes) through the director, as a spell's hit does; returns the held buff.
    Model::Ptr<Buff> Attach(const Model::Ptr<BuffInfo>& info, Member& target, Member& caster) {
        battle.director->Execute(AttachOf(info, target, caster));
        return target.GetBuff(info);
    }

    // Physical, magic and real damage as given, minus a healing of hit points.
    static Model::Ptr<BuffDamage> Blow(float physical, float magic = 0, float real = 0, float healing = 0) {
        auto damage = std::make_shared<BuffDamage>();
        damage->PhysicsDamage().Attack(physical);
        damage->MagicDamage().Attack(magic);
        damage->RealDamage().BaseValue(real);
        damage->HPHealing().BaseValue(healing);
        return damage;
    }

    // One of the member's turns in a team action: its buffs trigger and count down.
    static void Turn(Member& member) { member.NoticeEndAction(MemberAction::CreateWaitAction(&member)); }

    UnitBattle battle;

private:
    FixedRandomSource draws_;
    RandomHelper::Scope scope_;
};

}  // namespace Zentro::Glimmark::Testing
