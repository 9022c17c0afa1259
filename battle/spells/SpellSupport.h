#pragma once
// What spells share: the kind of the current battle, healing the speller at once, and executing an
// action now through the current director.
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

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
};

}  // namespace Zentro::Glimmark
