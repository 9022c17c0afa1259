/*
 * Turns the target list into shots or enemy flashes and counts shots down to the completion;
 * TakeAim sets the count RemoveShot lowers, so it comes first.
 */
#include "client/battle/effects/shots/ShotVolleyEffect.h"

#include <vector>

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void ShotVolleyEffect::RemoveShot() {
    // Tests the count before the decrement: of three shots, the third call sees 1 and completes.
    if (shotCount-- <= 1) RaiseCompleted();
}

std::vector<Model::Ptr<Member>> ShotVolleyEffect::TakeAim() {
    std::vector<Model::Ptr<Member>> members;
    for (const Model::Ptr<Target>& target : Attack()->Targets()->TargetList())
        if (target && target->Member()) members.push_back(target->Member()->SharedFromThis());
    shotCount = static_cast<int>(members.size());
    return members;
}

RoutineHandle ShotVolleyEffect::DoPlayToAlly(std::string flashKey) {
    std::vector<Strike> strikes;
    // An entry without a member still gets its strike here, whereas TakeAim drops it.
    for (const Model::Ptr<Target>& target : Attack()->Targets()->TargetList())
        strikes.push_back({{target ? target->Member() : nullptr}, 0});
    return PlayFlashPerStrike(std::move(flashKey), std::move(strikes));
}

}  // namespace Zentro::Glimmark::Effects
