#pragma once
// What spells share: the kind of the current battle, healing the speller at once, executing an
// action now through the current director, and the share of a blow that splash targets take.
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class AttackDamage;
class Member;
class MemberAction;

class SpellSupport {
public:
    SpellSupport() = delete;

    // True only while the current director runs an arena battle.
    static bool IsArenaBattle();
    // An attack of the built-in healing record on the speller alone, executed now through the
    // current director.
    static void HealSpeller(Member& speller, float hp, float def, float energy);
    // Executes the action now through the current director; logs when there is none.
    static void ExecuteNow(const Model::Ptr<MemberAction>& action);
    // When the damage's target is a splash target of its attack (priority below 0), scales both its
    // physical and magic parts by `share` and answers true.
    static bool ScaleSplashDamage(const Model::Ptr<AttackDamage>& damage, float share);
};

}  // namespace Zentro::Glimmark
